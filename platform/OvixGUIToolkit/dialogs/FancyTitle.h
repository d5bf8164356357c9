// The title bar of a frameless window, by which the operator can move that window.
#pragma once

#include <QFrame>

#include <optional>

namespace OvixGUIToolkit {

class CFancyTitle : public QFrame {
    Q_OBJECT

public:
    using QFrame::QFrame;

    /// While it is off, the mouse events go to the parent.
    void SetWindowMovable(bool movable) { m_movable = movable; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_movable = true;
    std::optional<QPoint> m_grip;
};

} // namespace OvixGUIToolkit
