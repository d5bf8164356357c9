// A label that reports clicks.
#pragma once

#include <QLabel>

namespace OvixGUIToolkit {

class CLabel : public QLabel {
    Q_OBJECT

public:
    /// Shows plain text, so that a name from a device cannot bring markup with it.
    explicit CLabel(QWidget* parent = nullptr);

signals:
    void SignalMouseClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace OvixGUIToolkit
