// A bubble that lists the addresses of the clients that a camera serves, one a line.
#pragma once

#include <QFrame>

class QLabel;

namespace OvixPlayWindow {

/// It closes on the next click outside, as a popup does.
class CShowIPTipWindow : public QFrame {
    Q_OBJECT

public:
    /// Lines are wrapped at this width.
    static constexpr int kMostLineWidth = 290;

    explicit CShowIPTipWindow(QWidget* parent = nullptr);

    /// Lines are separated by "\n"; empty ones are left out. The bubble takes the size of the text.
    void SetTipText(const QString& text);
    QString TipText() const;

    /// Breaks a line that is wider than `width` one character before the place where it becomes so.
    static QString WrapLine(const QString& line, const QFontMetrics& metrics, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_pLabelTip;
};

} // namespace OvixPlayWindow
