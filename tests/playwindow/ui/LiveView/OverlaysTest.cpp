/*
 * Checks the place, visibility and texts of three widgets laid over a live picture: the bar of
 * state icons, the event tip and the title. Each test builds its overlay on the stack over the
 * fixture's 400 by 300 window, so the overlay is gone before its parent. Inner labels are found by
 * object name through that window. The tip is not expected to follow a resize by itself: the tests
 * resize the window and then call `AdjustTip`.
 */
#include <LiveCore/PreviewObserver.h>
#include <playwindow/ui/LiveView/LiveViewEventTip.h>
#include <playwindow/ui/LiveView/LiveViewWndTitle.h>
#include <playwindow/ui/LiveView/StreamPlayStateBar.h>
#include <support/Printers.h>
#include <support/Wait.h>

#include <QLabel>
#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

class Overlays : public testing::Test {
protected:
    Overlays()
    {
        window.resize(400, 300);
        // A child counts as visible only while its parent is shown, so without this every
        // `isVisible` check on an overlay would be false.
        window.show();
    }

    QLabel* label(const char* name) { return window.findChild<QLabel*>(name); }

    QWidget window;
};

TEST_F(Overlays, TheStateBarHugsTheRightEdgeAndGoesWithItsLastIcon)
{
    CStreamPlayStateBar bar(1, &window, -1);
    bar.AddState(CStreamPlayStateBar::ManualRecord);
    bar.AddState(CStreamPlayStateBar::SoundOpen);
    // Two icons of 24 make 48, and one pixel stays free at the right: 400 - 48 - 1 = 351.
    EXPECT_EQ(bar.geometry(), QRect(351, 0, 48, 24));
    bar.SetOffset(24);
    bar.RemoveState(CStreamPlayStateBar::SoundOpen);
    // One icon less and an offset of 24 cancel out: 400 - 24 - 1 - 24 = 351. A negative offset
    // counts as 0, which gives 375.
    EXPECT_EQ(bar.geometry(), QRect(351, 0, 24, 24));
    bar.SetOffset(-5);
    EXPECT_EQ(bar.x(), 375);

    EXPECT_TRUE(bar.isVisible());
    bar.RemoveState(CStreamPlayStateBar::ManualRecord);
    EXPECT_FALSE(bar.isVisible());
}

TEST_F(Overlays, TheStateBarShowsForAnyStateButOnlyWhileEnabled)
{
    CStreamPlayStateBar bar(1, &window, -1);
    QSignalSpy resized(&bar, &CStreamPlayStateBar::signalSizeChange);
    const auto scheduled = static_cast<CStreamPlayStateBar::State>(CStreamPlayStateBar::ScheduleRecord);
    bar.AddState(scheduled);
    EXPECT_TRUE(bar.isVisible());
    // This state has no icon, so the bar is shown with no width, at 400 - 0 - 1 = 399.
    EXPECT_EQ(bar.geometry(), QRect(399, 0, 0, 24));
    bar.RemoveState(scheduled);
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(resized.size(), 2);

    bar.SetStateBarEnabled(false);
    bar.AddState(CStreamPlayStateBar::SoundOpen);
    EXPECT_FALSE(bar.isVisible());
    // While disabled the bar neither shows nor announces a size, so the count stays at the two
    // from before.
    EXPECT_EQ(resized.size(), 2);

    // The state taken while disabled still counts.
    bar.SetStateBarEnabled(true);
    bar.AddState(CStreamPlayStateBar::TwoWayTalk);
    EXPECT_EQ(bar.geometry(), QRect(351, 0, 48, 24));
    bar.ClearAllState();
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(bar.width(), 0);
}

TEST_F(Overlays, TheSpeedShowsOnlyDuringAPlayback)
{
    CStreamPlayStateBar bar(1, &window, -1);
    const QLabel* speed = label("m_pLabPlaybackSpeed");
    bar.SetPlaybackSpeed(1);
    EXPECT_TRUE(speed->isHidden());

    bar.AddState(CStreamPlayStateBar::InstantPlayback);
    // The value is an exponent of two: -4 gives 1/16 and 3 gives 8. Beyond 4 either way, as with 5
    // and -5, no speed is shown.
    for (const auto& [value, text] : {std::pair{-4, "1/16x"}, {5, ""}, {0, "1x"}, {-5, ""}, {3, "8x"}}) {
        bar.SetPlaybackSpeed(value);
        // A hidden label may still hold its former text, so it is read as empty.
        EXPECT_EQ(speed->isVisible() ? speed->text() : QString(), text);
    }
    bar.RemoveState(CStreamPlayStateBar::InstantPlayback);
    EXPECT_FALSE(bar.isVisible());
}

TEST_F(Overlays, TheTipCoversItsWindowWithTheIconAboveTheCentre)
{
    CLiveViewEventTip tip(&window);
    tip.ShowTip("Lost");
    // `ShowTip` with a text only sets it; showing the tip is left to the caller. An empty text,
    // however, hides it.
    EXPECT_FALSE(tip.isVisible());
    tip.show();
    window.resize(302, 402);
    tip.AdjustTip();
    // One pixel is left free on each side: 302 by 402 becomes 300 by 400 at (1, 1).
    EXPECT_EQ(tip.geometry(), QRect(1, 1, 300, 400));
    EXPECT_EQ(label("m_pLabel_Pic")->pos(), QPoint(132, 157));

    tip.ShowTip({});
    EXPECT_FALSE(tip.isVisible());
}

TEST_F(Overlays, TheTipWrapsALongMessageBelowItsIconAndGoesWithItsText)
{
    const QString message = QString("The device refused the connection. ").repeated(6);
    CLiveViewEventTip tip(&window);
    tip.ShowTip(message);
    tip.show();
    test::settle();
    const QLabel* icon = label("m_pLabel_Pic");
    const QLabel* text = label("m_pLabel_Info");
    EXPECT_EQ(text->toolTip(), message);
    // The label may be taller than its text, which is centred in it. Half the spare height plus
    // the margin gives where the text really starts.
    const int textTop = text->y() + (text->height() - text->heightForWidth(text->width())) / 2 + text->margin();
    EXPECT_LE(icon->geometry().bottom(), textTop);
    EXPECT_GT(text->heightForWidth(text->width()), 2 * text->fontMetrics().height());

    tip.ClearTip();
    tip.show();
    // Without a text the tip hides itself again here, even though it was just shown.
    tip.AdjustTip();
    EXPECT_FALSE(tip.isVisible());
    EXPECT_TRUE(text->toolTip().isEmpty());
}

TEST_F(Overlays, ASmallCellCutsALongMessageShortAndKeepsItWholeInTheTooltip)
{
    const QString message = "Connecting to the device. The device refused the connection. (50-401)";
    CLiveViewEventTip tip(&window);
    tip.ShowTip(message);
    tip.show();
    window.resize(162, 62);
    tip.AdjustTip();
    test::settle();
    const QLabel* text = label("m_pLabel_Info");
    // The character is the ellipsis. The label's own text is cut, while the tooltip and `GetText`
    // keep the whole message, from which the larger window restores it.
    EXPECT_TRUE(text->text().endsWith(QChar(0x2026))) << text->text().toStdString();
    EXPECT_LE(text->heightForWidth(text->width()), text->height());
    EXPECT_EQ(text->toolTip(), message);
    EXPECT_EQ(tip.GetText(), message);

    window.resize(602, 402);
    tip.AdjustTip();
    test::settle();
    EXPECT_EQ(text->text(), message);
}

TEST_F(Overlays, TheTitleDescribesTheStream)
{
    const struct {
        LiveCore::StreamInfo info;
        bool named;
        int streamType;
        const char* text;
    } cases[] = {
        {{1920, 1080, 320, 25, 0}, true, 1, "Sub-stream(2.56kbps, 1920*1080, 25fps)"},
        {{640, 360, 125, 0, 0}, false, 0, "1000bps, 640*360, 25fps"},
        {{640, 360, 126, 4, 1}, true, 6, "(1.00kbps, 640*360, 1/4fps)"},
    };
    CLiveViewWndTitle title(&window);
    for (const auto& [info, named, streamType, text] : cases) {
        title.SetStreamInfo(info, named, streamType);
        EXPECT_EQ(label("m_pDetailLabel")->text(), text);
    }
}

} // namespace
