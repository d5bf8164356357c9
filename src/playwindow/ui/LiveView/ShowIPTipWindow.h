// A small bubble that lists the addresses of the clients connected to a camera, one to a line.
#pragma once

#include <QFrame>

class QLabel;

namespace OvixPlayWindow {

/// A popup, so that the next click elsewhere closes it.
class CShowIPTipWindow : public QFrame {
    Q_OBJECT

public:
    explicit CShowIPTipWindow(QWidget* parent = nullptr);

    /// Lines are separated by "\n"; empty ones are dropped and long ones broken to fit the bubble.
    void SetTipText(const QString& text);
    QString TipText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString wrapped(const QString& line) const;

    QLabel* m_pLabelTip;
};

} // namespace OvixPlayWindow
