/*
 * Checks a tip window that lists addresses one to a line and sizes itself to them, and the helper
 * that wraps a line too wide for it. The helper is static, so it is tested with plain font metrics
 * and no window.
 */
#include <playwindow/ui/Device/ShowIPTipWindow.h>

#include <QFontMetrics>

#include <gmock/gmock.h>

namespace {

using OvixPlayWindow::CShowIPTipWindow;

TEST(ShowIPTipWindow, ShowsOneLineForEachAddressAndGrowsWithThem)
{
    CShowIPTipWindow tip;
    // The blank line in the middle and the break at the end are both dropped, which leaves three
    // lines.
    tip.SetTipText("10.0.0.1\n10.0.0.2\n\n10.0.0.3\n");
    EXPECT_EQ(tip.TipText(), "10.0.0.1\n10.0.0.2\n10.0.0.3");
    const int threeLines = tip.height();
    tip.SetTipText("10.0.0.1");
    EXPECT_EQ(tip.TipText(), "10.0.0.1");
    EXPECT_GT(threeLines, tip.height());

    tip.SetTipText("");
    EXPECT_EQ(tip.TipText(), "");
}

TEST(ShowIPTipWindow, BreaksALongLineOneCharacterBeforeTheLimit)
{
    const QFontMetrics metrics(QFont{});
    const QString line(200, QLatin1Char('8'));
    const QString wrapped = CShowIPTipWindow::WrapLine(line, metrics, CShowIPTipWindow::kMostLineWidth);
    const QStringList pieces = wrapped.split('\n');
    ASSERT_GT(pieces.size(), 1);
    EXPECT_EQ(pieces.join(QString()), line);
    for (const QString& piece : pieces)
        EXPECT_LT(metrics.horizontalAdvance(piece), CShowIPTipWindow::kMostLineWidth);
    // The first piece stops one character before the one at which the width is reached.
    const int digit = metrics.horizontalAdvance(QLatin1Char('8'));
    // The division rounds up, and the last 1 turns a count into an index. With a limit of 300 and
    // a digit 7 wide, 306 / 7 is 43, so the width is reached at index 42 and the first piece has
    // 41 characters.
    const int reachedAt = (CShowIPTipWindow::kMostLineWidth + digit - 1) / digit - 1;
    EXPECT_EQ(pieces.front().size(), reachedAt - 1);

    EXPECT_EQ(CShowIPTipWindow::WrapLine("192.168.1.20", metrics, CShowIPTipWindow::kMostLineWidth), "192.168.1.20");
}

} // namespace
