/*
 * Draws a short-lived, half-transparent notice with the keys for leaving full screen and for
 * locking. Showing the dialog starts a one-shot timer that hides it again, so the caller need not
 * close it. The text is painted directly, with the small Line helper placing keys and words one
 * after another.
 */
#include "FullScreenNotifyWidget.h"

#include <DeskSharedCore/ConfigMgr.h>
#include <OvixGUIToolkit/style/StyleSheet.h>

#include <QPainter>
#include <QTimer>

namespace WatchDeckPlugin {
namespace {

constexpr std::chrono::seconds kShowTime{1};
constexpr QSize kSize(400, 300);
constexpr QColor kBackground(0, 0, 0, 100);
constexpr int kFontPixels = 24;
constexpr int kPadding = 10; // around a text, both sides together
constexpr int kVerticalPadding = 2;
constexpr int kHalfLineGap = 10;
constexpr int kGapAfterEscape = 10;
constexpr int kGapAfterLockKey = 5;
constexpr int kFirstLineSpacing = 22;

// Writes one line of keys and words from left to right.
class Line {
public:
    Line(QPainter& painter, int left, int top) : m_painter(painter), m_left(left), m_top(top) {}

    void word(const QString& text, int padding) { write(text, padding); }
    // A key is a word with a frame: write returns the box that it filled, and the frame is drawn
    // along it.
    void key(const QString& name) { m_painter.drawRect(write(name, kPadding)); }
    void gap(int width) { m_left += width; }

private:
    // Moves the left edge on by the box's width, so the next item starts where this one ends. With
    // a top of 100 and a font height of 28, the box runs from 98 and is 32 high.
    QRect write(const QString& text, int padding)
    {
        const QFontMetrics metrics = m_painter.fontMetrics();
        const QRect box(m_left, m_top - kVerticalPadding, metrics.horizontalAdvance(text) + padding,
                        metrics.height() + 2 * kVerticalPadding);
        m_painter.drawText(box, Qt::AlignCenter, text);
        m_left += box.width();
        return box;
    }

    QPainter& m_painter;
    int m_left;
    const int m_top;
};

// Called for each paint, so a changed language gets its font the next time the notice is drawn.
QFont noticeFont()
{
    const auto language = desksharedcore::CConfigMgr::Instance()->getLanguage();
    QFont font(OvixGUIToolkit::getFontInfoByLanguage(language).family);
    font.setPixelSize(kFontPixels);
    return font;
}

} // namespace

CFullScreenNotifyWidget::CFullScreenNotifyWidget(QWidget* parent) : QDialog(parent), m_pHideTimer(new QTimer(this))
{
    // A window manager would keep the notice below the full-screen window.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                   | Qt::X11BypassWindowManagerHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kSize);

    m_pHideTimer->setInterval(kShowTime);
    m_pHideTimer->setSingleShot(true);
    connect(m_pHideTimer, &QTimer::timeout, this, &QWidget::hide);
}

void CFullScreenNotifyWidget::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped); // else a translucent window may stay unpainted when it is shown again
    // Starting a timer that still runs restarts it, so a notice shown again gets its full time.
    m_pHideTimer->start();
    QDialog::showEvent(event);
}

void CFullScreenNotifyWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The window has no background of its own, so this fill supplies the dimming, at an alpha of
    // 100 out of 255.
    painter.fillRect(rect(), kBackground);
    painter.setPen(Qt::white);
    painter.setFont(noticeFont());

    const QString escape = QStringLiteral("ESC");
    const QString quit = tr("QuitFullScreen");
    const QFontMetrics metrics = painter.fontMetrics();
    const QPoint centre = rect().center();
    // Centres the first line; the second starts at the same left edge. Texts 178 wide in all give
    // (178 + 22) / 2 = 100, and so a start at 199 - 100 = 99.
    const int left = centre.x() - (metrics.horizontalAdvance(escape + quit) + kFirstLineSpacing) / 2;

    // The line's top lies its own height and the half gap above the centre. With a height of 28
    // and the centre at 149, the text spans 111 to 139 and the second line starts at 159.
    Line first(painter, left, centre.y() - kHalfLineGap - metrics.height());
    first.key(escape);
    first.gap(kGapAfterEscape);
    first.word(quit, 0);

    Line second(painter, left, centre.y() + kHalfLineGap);
    second.key(QStringLiteral("Ctrl"));
    second.word(QStringLiteral(" + "), kPadding);
    second.key(QStringLiteral("L"));
    second.gap(kGapAfterLockKey);
    second.word(tr("Locked"), kPadding);
}

} // namespace WatchDeckPlugin
