// The operator's clicks on a playback's controls and its time slider while the player is still on the way to a time
// clicked before, over a recorder that can be made to answer late.
#include "GatePlayback.h"

#include <OvixGUIToolkit/timeslider/MultiTimeSlider.h>
#include <ReplayCore/PlaybackCamera.h>
#include <playwindow/controller/Playback/InstantPlaybackController.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <playwindow/ui/Playback/InstantPlaybackDisplayWnd.h>
#include <playwindow/ui/Playback/PlaybackMenuManager.h>
#include <playwindow/ui/Playback/StreamPlayStateBarSupportTimeSlider.h>
#include <support/RecorderFaults.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using OvixPlayWindow::CInstantPlaybackController;
using OvixPlayWindow::CPlaybackRemoteEvent;
using Action = OvixPlayWindow::PlaybackMenuParam::PlaybackActionType;
using State = OvixPlayWindow::PlaybackState;
using Slider = OvixGUIToolkit::CMultiTimeSlider;

/// A window whose surface plays the gate's last two hours from half an hour back, with the bar at its bottom.
class ClicksDuringASeek : public testing::Test {
protected:
    ClicksDuringASeek()
    {
        // Paired with UninitPlayWindowLogical in the destructor, which runs after the playback has
        // stopped and its controller is deleted.
        InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());
        EXPECT_TRUE(site.localDataManager()->getVideoSystemConfig()->set(host::VideoSetting::ToolBarEnabled, true));
        // From here on the gate's records come through faults, which was built around the source
        // they had before, so a test can hold back a single fetch.
        site.device("Gate").features(gate.getChannelNo())->records.keep(faults);
        QList<Action> every;
        // Walks the enum by number, both ends included, so that the menu has an entry for each
        // action a test may pick or ask about.
        for (int number = Action::ActionReversePlay; number <= Action::ActionPrivacy; ++number)
            every.append(static_cast<Action>(number));
        playbackMenu.InitMenu(every);
        window.resize(640, 400);
        surface.setGeometry(0, 0, 640, 352);
        bar.setGeometry(0, 352, 640, 48);
        window.show();
        // The window is the connection's context, so no event is delivered to the lambda once the
        // window is gone.
        QObject::connect(&instant, &CInstantPlaybackController::SignalPlaybackEvent, &window,
                         [this](const CPlaybackRemoteEvent& event) { heard.push_back(event.GetState()); });
    }
    ~ClicksDuringASeek() override
    {
        // Comes first, so that no fetch is still held back when the playback is told to stop.
        faults->letGo();
        surface.StopInstantPlayback();
        // The member instant refers to this controller, so nothing may use it after this line.
        delete surface.GetInstantController();
        UninitPlayWindowLogical();
    }

    void SetUp() override
    {
        // Done here and not in the constructor because ASSERT_TRUE needs a function that returns
        // void; a failure in SetUp also keeps the test body from running.
        ASSERT_TRUE(playTheLastTwoHours(surface, bar, instant, gate));
        instant.GetFilesTimeRange(first, last);
    }

    void pick(Action action)
    {
        OvixPlayWindow::PlaybackMenuParam param;
        param.eActionType = action;
        emit playbackMenu.SignalPlaybackMenuTriggered(param);
    }
    void click(std::time_t time) { bar.OnTimeSliderClicked(time); }
    /// A time whose record the player has not fetched yet, and whose fetch waits until let go.
    std::time_t stalledTime(int minutes)
    {
        // Half a minute past a full minute after first: 20 minutes give first + 1230 seconds.
        const std::time_t sought = first + minutes * 60 + 30;
        // The stall is set for the start of the minute that holds the time, since the division
        // drops the seconds. If first lies on a full minute, first + 1230 is held at first + 1200.
        // This has to be set before the click that causes the fetch.
        faults->stallFetchOf(sought / 60 * 60);
        return sought;
    }
    [[nodiscard]] bool stalledAt(std::time_t sought)
    {
        // Has to round just as stalledTime does, or it would ask about a fetch that was never
        // held.
        return test::waitUntil([&] { return faults->isStalledAt(sought / 60 * 60); });
    }
    [[nodiscard]] bool hears(State state)
    {
        // Finds the state anywhere in what was heard, older events included, so a test clears
        // heard first when only a new event should count.
        return test::waitUntil([&] { return std::count(heard.begin(), heard.end(), state) > 0; });
    }
    bool offers(Action action) { return playbackMenu.IsActionVisible(action) && playbackMenu.IsActionEnabled(action); }

    test::Site site;
    host::CCamera& gate = site.camera("Gate");
    // Reads the source while it is still the original one; the constructor puts faults in its
    // place only after the members exist.
    const std::shared_ptr<RecorderFaults> faults =
        std::make_shared<RecorderFaults>(site.device("Gate").features(gate.getChannelNo())->records.state().source);
    QWidget window;
    CLiveViewMenuMgr liveMenu{&window};
    OvixPlayWindow::CPlaybackMenuManager playbackMenu{&window};
    OvixPlayWindow::CInstantPlaybackDisplayWnd surface{&playbackMenu, &window};
    CInstantPlaybackController& instant = *surface.GetInstantController();
    OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider bar{&liveMenu, &playbackMenu, &surface, &window};
    std::vector<State> heard;
    std::time_t first = 0;
    std::time_t last = 0;
};

TEST_F(ClicksDuringASeek, ASeekOfAPausedPlaybackStaysPausedAndOffersPlay)
{
    pick(Action::ActionPause);
    ASSERT_TRUE(hears(State::Paused));
    ASSERT_TRUE(offers(Action::ActionPlay));
    heard.clear();

    const std::time_t sought = first + 600;
    click(sought);
    // The seek is announced as resumed play even though the playback is paused, so the menu must
    // not take this event as a reason to offer Pause.
    ASSERT_TRUE(hears(State::NormalPlayResumed));
    ASSERT_TRUE(test::waitUntil([&] { return std::abs(instant.GetOSDTime() - sought) <= 1; }));
    test::settle();
    EXPECT_TRUE(instant.IsPause());
    EXPECT_TRUE(offers(Action::ActionPlay));
    EXPECT_FALSE(playbackMenu.IsActionVisible(Action::ActionPause));
    // Two readings with a pause between them show that the picture stands still, which IsPause
    // alone would not prove.
    const std::time_t standing = instant.GetOSDTime();
    test::settle();
    EXPECT_EQ(instant.GetOSDTime(), standing);
}

TEST_F(ClicksDuringASeek, ADirectionChangeGoesOnFromTheTimeSoughtLast)
{
    const std::time_t sought = stalledTime(20);
    click(sought);
    // The reverse play must be picked while the fetch is really waiting; without this check the
    // seek could already be over and the test would show nothing.
    ASSERT_TRUE(stalledAt(sought));
    pick(Action::ActionReversePlay);
    faults->letGo();
    ASSERT_TRUE(test::waitUntil([&] { return instant.IsReversePlaybacking(); }));
    ASSERT_TRUE(hears(State::Started));
    // Until the new playback has a time, kNoTime would be compared with the time sought.
    ASSERT_TRUE(test::waitUntil([&] { return instant.GetOSDTime() != ReplayCore::CBasePlayback::kNoTime; }));
    // Reverse play moves on while the test waits, so a few seconds of distance are allowed.
    EXPECT_NEAR(double(instant.GetOSDTime()), double(sought), 5.0);
}

TEST_F(ClicksDuringASeek, ADirectionChangeKeepsTheSlidersScaleAndView)
{
    Slider& slider = *bar.TimeSlider();
    // Two steps move the scale away from where it started, so a slider set up afresh by the
    // direction change would be noticed.
    slider.OnSlotZoomIn();
    slider.OnSlotZoomIn();
    const int scale = slider.GetSpanType();
    const QDateTime begin = slider.GetVisibleBegin();
    heard.clear();
    pick(Action::ActionReversePlay);
    ASSERT_TRUE(hears(State::Started));
    const std::time_t from = instant.GetOSDTime();
    // Waits until the time has run back by more than a second, so the view is compared after the
    // playback has moved and not just after it started.
    ASSERT_TRUE(test::waitUntil([&] { return instant.GetOSDTime() < from - 1; }));
    test::settle();
    EXPECT_EQ(slider.GetSpanType(), scale);
    EXPECT_EQ(slider.GetVisibleBegin(), begin);
}

} // namespace
