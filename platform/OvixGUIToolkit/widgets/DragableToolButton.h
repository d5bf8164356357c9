// A tool button that can be dragged, to be dropped elsewhere or to be taken off its parent.
#pragma once

#include <QToolButton>
#include <QVariantMap>

namespace OvixGUIToolkit {

class CDragableToolButton : public QToolButton {
    Q_OBJECT

public:
    using QToolButton::QToolButton;

    /// Sets a dynamic property on the QMimeData of every drag.
    void SetDragProperty(const QString& name, const QVariant& value) { m_dragProperties.insert(name, value); }

signals:
    void signalDragging(bool dragging);
    /// The button was let go outside its parent.
    void signalDragout();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void drag();

    QVariantMap m_dragProperties;
    QPoint m_pressedAt;
};

} // namespace OvixGUIToolkit
