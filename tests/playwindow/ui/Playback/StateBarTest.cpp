/*
 * Checks the bar under a play window, which stacks a toolbar and a time slider, and whose play
 * type decides which of them show and how tall it is. The first fixture has no surface to play on
 * and drives the bar by direct calls. The second adds a surface whose controller tells the bar of
 * found records, playing time and stops; record colours are read from pixels of the drawn slider.
 * The third repeats one check for several operator actions: the slider's mark must stand where the
 * picture is.
 */
#include "GatePlayback.h"

#include <OvixGUIToolkit/timeslider/MultiTimeSlider.h>
#include <ReplayCore/PlaybackCamera.h>
#include <ReplayCore/PlaybackFile.h>
#include <playwindow/controller/Playback/InstantPlaybackController.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <playwindow/ui/Playback/InstantPlaybackDisplayWnd.h>
#include <playwindow/ui/Playback/PlaybackMenuManager.h>
#include <playwindow/ui/Playback/StreamPlayStateBarSupportTimeSlider.h>
#include <support/Operator.h>
#include <support/Printers.h>
#include <support/RecorderFaults.h>
#include <support/Site.h>
#include <support/SliderCursorCases.h>
#include <support/Wait.h>

#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

#include <functional>

namespace {

using OvixPlayWindow::CInstantPlaybackController;
using OvixPlayWindow::CInstantPlaybackDisplayWnd;
using OvixPlayWindow::CPlaybackMenuManager;
using OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider;
using Bar = CStreamPlayStateBarSupportTimeSlider;
using testing::ElementsAre;
using Slider = OvixGUIToolkit::CMultiTimeSlider;

class StateBar : public testing::Test {
protected:
    // The body runs after the members are built and the destructor's body before they go, so this
    // set-up spans the test itself but not the making of the menus and the bar.
    StateBar() { InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get()); }
    ~StateBar() override { UninitPlayWindowLogical(); }

    void enableToolBar(bool enabled)
    {
        ASSERT_TRUE(site.localDataManager()->getVideoSystemConfig()->set(host::VideoSetting::ToolBarEnabled, enabled));
    }

    // The height that each play type reports, from 0 to 6.
    QList<int> heights()
    {
        QList<int> reported;
        QSignalSpy changed(&bar, &Bar::SignalChangedToolBarHeight);
        for (int type = 0; type <= 6; ++type) {
            bar.SetPlayType(type, false, false);
            reported << bar.GetToolBarHeight();
        }
        // The signal comes once for each SetPlayType, even where the height stays the same, as
        // from type 2 to type 3 with the toolbar on, both 24. That is why the counts can be
        // compared one to one.
        for (int index = 0; index < changed.count(); ++index)
            EXPECT_EQ(changed.at(index).at(0).toInt(), reported.at(index));
        EXPECT_EQ(changed.count(), reported.size());
        return reported;
    }

    test::Site site;
    QWidget window;
    CLiveViewMenuMgr liveMenu{&window};
    CPlaybackMenuManager playbackMenu{&window};
    Bar bar{&liveMenu, &playbackMenu, nullptr, &window};
};

TEST_F(StateBar, IsAsTallAsWhatTheWindowShowsNeeds)
{
    enableToolBar(true);
    // A row is 24 high, and types 1, 4 and 6 need two, 48. Without the toolbar these three drop to
    // 24 and type 0 to nothing, while types 2, 3 and 5 keep their 24 whatever the setting says.
    EXPECT_THAT(heights(), ElementsAre(24, 48, 24, 24, 48, 24, 48));
    enableToolBar(false);
    EXPECT_THAT(heights(), ElementsAre(0, 24, 24, 24, 24, 24, 24));
}

TEST_F(StateBar, ShowsTheSliderOnlyForRecords)
{
    window.show();
    std::vector<bool> shown;
    for (int type = 0; type <= 5; ++type) {
        bar.SetPlayType(type, false, false);
        shown.push_back(bar.TimeSlider()->isVisibleTo(&bar));
    }
    EXPECT_THAT(shown, ElementsAre(false, true, false, false, true, false));
}

TEST_F(StateBar, KeepsALockedPlayTypeForGood)
{
    bar.SetPlayType(CStreamPlayToolBar::TaskLiveView, false, false);
    bar.LockPlayType();
    // Made after the first SetPlayType, which sends a height of its own; from here on the lock
    // must keep the bar silent.
    QSignalSpy changed(&bar, &Bar::SignalChangedToolBarHeight);
    bar.SetPlayType(CStreamPlayToolBar::TaskPlayback, false, false);
    bar.OnStopPlayBack();
    EXPECT_EQ(bar.GetPlayType(), CStreamPlayToolBar::TaskLiveView);
    EXPECT_EQ(bar.ToolBar()->GetPlayType(), CStreamPlayToolBar::TaskLiveView);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(StateBar, CentresTheSliderOnTheFirstTickAfterAStopOnly)
{
    bar.SetTimeRange(QDate(2026, 3, 1), QDate(2026, 3, 1));
    const time_t first = QDateTime(QDate(2026, 3, 1), QTime(10, 0)).toSecsSinceEpoch();
    bar.OnUpdateTimeSlider(first);
    EXPECT_EQ(bar.TimeSlider()->GetSpanType(), OvixGUIToolkit::TimeSliderOneScale1Hour);
    EXPECT_EQ(bar.TimeSlider()->GetPlayTime(0), QDateTime::fromSecsSinceEpoch(first));

    // The operator zooms out; the next tick moves the mark and leaves the zoom.
    bar.TimeSlider()->SetSpanType(OvixGUIToolkit::TimeSliderOneScale24Hours);
    bar.OnUpdateTimeSlider(first + 60);
    EXPECT_EQ(bar.TimeSlider()->GetSpanType(), OvixGUIToolkit::TimeSliderOneScale24Hours);
    EXPECT_EQ(bar.TimeSlider()->GetPlayTime(0), QDateTime::fromSecsSinceEpoch(first + 60));

    // A stop makes the next tick count as the first again, so the zoom returns from 24 hours to
    // one.
    bar.OnStopPlayBack();
    bar.OnUpdateTimeSlider(first + 120);
    EXPECT_EQ(bar.TimeSlider()->GetSpanType(), OvixGUIToolkit::TimeSliderOneScale1Hour);
}

TEST_F(StateBar, TellsOfAClickOnTheSliderWithoutAPlaybackToSeek)
{
    QSignalSpy clicked(&bar, &Bar::signalTaskPlaybackSetTime);
    emit bar.TimeSlider()->SignalMouseClick(1'772'000'000);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<time_t>(), 1'772'000'000);
}

TEST_F(StateBar, HandsTheToolbarWhatTheWindowKnowsOfTheCamera)
{
    liveMenu.CreateMenu({CLiveViewMenuMgr::ActionFireSource, CLiveViewMenuMgr::ActionCapture});
    bar.SetMenuManagers(&liveMenu, &playbackMenu);
    bar.resize(400, 24);
    window.show();
    QWidget* fire = bar.ToolBar()->Button(CStreamPlayToolBar::FireSourceButton);
    ASSERT_NE(fire, nullptr);

    OvixPlayWindow::PlayToolBarDeviceState state;
    state.deviceId = "device";
    // The button needs both this flag and a camera that has the fire source. With the flag alone
    // it stays hidden, with both it shows, and clearing the flag hides it at once, without another
    // update for the camera.
    bar.SetFireSourceInfoVisible(true);
    bar.UpdateToolBarForCamera(state);
    EXPECT_FALSE(fire->isVisibleTo(&window));
    state.set(ToolbarCameraInfo::FireSource);
    bar.UpdateToolBarForCamera(state);
    EXPECT_TRUE(fire->isVisibleTo(&window));
    bar.SetFireSourceInfoVisible(false);
    EXPECT_FALSE(fire->isVisibleTo(&window)) << "the camera is no longer linked to a door";
}

// The colours that the operator knows the record types by.
const QColor kTimed("#2196f3");
const QColor kMotion(248, 71, 126);
const QColor kCommand(21, 184, 155);

// Where on the slider's tracks a time lies, below the heads of the play marks.
QPoint pointOf(const Slider& slider, std::time_t time)
{
    const QRect scale = slider.GetTimeRect();
    // Doubles, because the share of the visible range is below 1 and would become 0 in whole
    // numbers. With 9:50 to 10:50 in view, 10:20 gives 0.5 and so the middle of the scale.
    const double begin = double(slider.GetVisibleBegin().toSecsSinceEpoch());
    const double end = double(slider.GetVisibleEnd().toSecsSinceEpoch());
    return {scale.left() + int((double(time) - begin) / (end - begin) * scale.width()), slider.height() - 3};
}

// Draws the slider into an image and reads one pixel. The time has to be in view, so tests call
// look() first; a time outside gives a point beside the scale. Widget and image coordinates agree
// at a device pixel ratio of 1.
QColor colourAt(Slider& slider, std::time_t time)
{
    return slider.grab().toImage().pixelColor(pointOf(slider, time));
}

// A window whose surface plays the camera's records instantly, with the bar at its bottom.
class StateBarInPlayback : public testing::Test {
protected:
    StateBarInPlayback()
    {
        InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());
        EXPECT_TRUE(site.localDataManager()->getVideoSystemConfig()->set(host::VideoSetting::ToolBarEnabled, true));
        window.resize(640, 400);
        surface.setGeometry(0, 0, 640, 352);
        // Room for both rows, 352 + 48 = 400, although the bar starts in live view with one row of
        // 24.
        bar.setGeometry(0, 352, 640, 48);
        bar.SetPlayType(CStreamPlayToolBar::LiveView, false, false);
        window.show();
    }
    ~StateBarInPlayback() override
    {
        // The order matters: playback stops first, the controller goes while surface and bar can
        // still hear it, and the set-up is undone last. After the deletion the reference to the
        // controller must not be used.
        surface.StopInstantPlayback();
        // The controller reports its last stop as it goes, which the surface hears only while it is whole.
        delete surface.GetInstantController();
        UninitPlayWindowLogical();
    }

    /// Binds files of our own to a device that takes them without starting to play.
    [[nodiscard]] bool handOver(const std::vector<ReplayCore::CPlaybackFile*>& files)
    {
        gate.amendRecords(
            [](host::CameraRecords& records) { records.device.deviceCategory = ovixzentor::Device::RestrictedDevice; });
        // Playing starts at the first file's beginning, so the list must not be empty.
        return instant.StartInstantPlaybackByFiles(&surface, &gate, files, files.front()->GetFileBegTime());
    }

    static std::time_t at(int hour, int minute) { return QDateTime(kDay, QTime(hour, minute)).toSecsSinceEpoch(); }
    void look(int hour, int minute) { bar.TimeSlider()->SetCurrentTime(QDateTime(kDay, QTime(hour, minute))); }

    // Fixed once when the program starts, so a run across midnight keeps using one day.
    static inline const QDate kDay = QDate::currentDate();
    test::Site site;
    host::CCamera& gate = site.camera("Gate");
    QWidget window;
    CLiveViewMenuMgr liveMenu{&window};
    CPlaybackMenuManager playbackMenu{&window};
    CInstantPlaybackDisplayWnd surface{&playbackMenu, &window};
    // Refers into the surface, so it has to be declared after it; the bar comes later still, as it
    // is given both menus and the surface.
    CInstantPlaybackController& instant = *surface.GetInstantController();
    Bar bar{&liveMenu, &playbackMenu, &surface, &window};
    // The last argument is the record type that decides the colour: 0 timed, 1 motion, 5 command.
    // The three files follow one another without a gap from 10:00 to 10:40.
    ReplayCore::CDVRContinuousFile timed{0, "timed", at(10, 0), at(10, 20), 0};
    ReplayCore::CDVRContinuousFile motion{1, "motion", at(10, 20), at(10, 30), 1};
    ReplayCore::CDVRContinuousFile command{2, "command", at(10, 30), at(10, 40), 5};
};

TEST_F(StateBarInPlayback, ShowsTheRecordsFoundInTheColoursOfTheirTypesAndTurnsToPlayback)
{
    bar.SetTimeRange(kDay, kDay);
    QSignalSpy heights(&bar, &Bar::SignalChangedToolBarHeight);
    ASSERT_TRUE(handOver({&timed, &motion, &command}));

    EXPECT_EQ(bar.GetPlayType(), CStreamPlayToolBar::CameraPlayback);
    EXPECT_EQ(bar.ToolBar()->GetPlayType(), CStreamPlayToolBar::CameraPlayback);
    ASSERT_EQ(heights.count(), 1);
    EXPECT_EQ(heights.at(0).at(0).toInt(), 48);
    EXPECT_TRUE(bar.TimeSlider()->isVisible());

    look(10, 20);
    Slider& slider = *bar.TimeSlider();
    EXPECT_EQ(colourAt(slider, at(10, 10)), kTimed);
    EXPECT_EQ(colourAt(slider, at(10, 25)), kMotion);
    EXPECT_EQ(colourAt(slider, at(10, 35)), kCommand);
    const QColor unrecorded = colourAt(slider, at(10, 45));
    EXPECT_THAT(unrecorded, testing::Not(testing::AnyOf(kTimed, kMotion, kCommand)));
}

TEST_F(StateBarInPlayback, ANewFindTakesThePlaceOfTheLastOneAlsoWhenTheBarIsLocked)
{
    bar.SetTimeRange(kDay, kDay);
    bar.SetPlayType(CStreamPlayToolBar::TaskLiveView, false, false);
    bar.LockPlayType();
    // Watches from after the lock: new records must reach the slider, but neither the type nor the
    // height may move.
    QSignalSpy heights(&bar, &Bar::SignalChangedToolBarHeight);
    ASSERT_TRUE(handOver({&timed, &motion}));
    look(10, 20);
    EXPECT_EQ(colourAt(*bar.TimeSlider(), at(10, 25)), kMotion);

    ReplayCore::CDVRContinuousFile later{0, "later", at(10, 30), at(10, 40), 1};
    ASSERT_TRUE(handOver({&later}));
    EXPECT_NE(colourAt(*bar.TimeSlider(), at(10, 10)), kTimed) << "the first find is gone";
    EXPECT_EQ(colourAt(*bar.TimeSlider(), at(10, 35)), kMotion);
    EXPECT_EQ(bar.GetPlayType(), CStreamPlayToolBar::TaskLiveView);
    EXPECT_EQ(bar.ToolBar()->GetPlayType(), CStreamPlayToolBar::TaskLiveView);
    EXPECT_EQ(heights.count(), 0);
}

TEST_F(StateBarInPlayback, AFindOfNothingClearsTheSliderAndStillTurnsToPlayback)
{
    bar.SetTimeRange(kDay, kDay);
    ASSERT_TRUE(handOver({&timed}));
    // Back to live view, so that the turn to playback after the empty find can be told from the
    // one that handOver caused.
    bar.SetPlayType(CStreamPlayToolBar::LiveView, false, false);

    // The simulated recorders keep a day of records.
    QSignalSpy found(&instant, &CInstantPlaybackController::SignalSearchFileSucc);
    const std::time_t now = std::time(nullptr);
    surface.StartInstantPlayback(&gate, now - 4 * 86400, now - 3 * 86400, now - 3 * 86400);
    ASSERT_TRUE(test::waitUntil([&] { return !found.isEmpty(); }));
    look(10, 10);
    EXPECT_NE(colourAt(*bar.TimeSlider(), at(10, 10)), kTimed);
    EXPECT_EQ(bar.GetPlayType(), CStreamPlayToolBar::CameraPlayback);
}

TEST_F(StateBarInPlayback, GrowsFollowsThePlayingTimeAndSeeksWhereTheSliderIsClicked)
{
    EXPECT_EQ(bar.GetToolBarHeight(), 24);
    const std::time_t now = std::time(nullptr);
    // Takes both dates from the times, since shortly after midnight two hours ago is still
    // yesterday.
    bar.SetTimeRange(QDateTime::fromSecsSinceEpoch(now - 7200).date(), QDateTime::fromSecsSinceEpoch(now).date());
    QSignalSpy heights(&bar, &Bar::SignalChangedToolBarHeight);
    ASSERT_TRUE(surface.StartInstantPlayback(&gate, now - 7200, now, now - 1800));
    ASSERT_TRUE(test::waitUntil([&] { return !heights.isEmpty(); }));
    EXPECT_EQ(heights.last().at(0).toInt(), 48);

    // The mark moves with the picture's time, and the first tick has brought it into view.
    Slider& slider = *bar.TimeSlider();
    // Waits until the picture is two seconds past its start, so the mark is compared with a time
    // that really moves and not with the starting point.
    ASSERT_TRUE(test::waitUntil([&] { return slider.GetPlayTime(0) && instant.GetOSDTime() >= now - 1800 + 2; }));
    ASSERT_TRUE(test::waitUntil([&] {
        return slider.GetPlayTime(0)->toSecsSinceEpoch() >= now - 1800 + 2
               && std::abs(slider.GetPlayTime(0)->toSecsSinceEpoch() - instant.GetOSDTime()) <= 1;
    }));
    EXPECT_EQ(slider.GetSpanType(), OvixGUIToolkit::TimeSliderOneScale1Hour);
    EXPECT_LE(slider.GetVisibleBegin().toSecsSinceEpoch(), now - 1800);
    EXPECT_GE(slider.GetVisibleEnd().toSecsSinceEpoch(), now - 1800);

    QSignalSpy told(&bar, &Bar::signalTaskPlaybackSetTime);
    const std::time_t target = slider.GetVisibleBegin().toSecsSinceEpoch() + 300;
    QTest::mouseClick(&slider, Qt::LeftButton, {}, pointOf(slider, target));
    ASSERT_EQ(told.count(), 1);
    // A pixel stands for several seconds: an hour over at most 640 pixels is 5.6 seconds or more
    // each. The click therefore lands near the target only, and the picture is compared with the
    // time that was told.
    const std::time_t clicked = told.at(0).at(0).value<time_t>();
    EXPECT_NEAR(double(clicked), double(target), 60.0);
    ASSERT_TRUE(test::waitUntil([&] { return std::abs(instant.GetOSDTime() - clicked) <= 2; }))
        << "the picture is at " << instant.GetOSDTime() << " after a click at " << clicked;
    EXPECT_TRUE(instant.IsSequencePlaybacking());
}

TEST_F(StateBarInPlayback, ASliderClickWithoutTheRightToPlayBackSeeksNothing)
{
    const std::time_t now = std::time(nullptr);
    ASSERT_TRUE(surface.StartInstantPlayback(&gate, now - 7200, now, now - 1800));
    QSignalSpy started(&instant, &CInstantPlaybackController::SignalPlaybackStarted);
    ASSERT_TRUE(test::waitUntil([&] { return !started.isEmpty() && instant.GetOSDTime() >= now - 1800; }));

    // Denied only once the playback runs, so that the click alone meets the missing right.
    test::deny(ScreenModelKit::Right::Playback, gate.getGUID());
    QSignalSpy told(&bar, &Bar::signalTaskPlaybackSetTime);
    bar.OnTimeSliderClicked(now - 5400);
    EXPECT_EQ(told.count(), 1) << "the time is told in any case";
    // Gives a seek time to show itself. The click lies an hour before the starting point, so a
    // picture that had followed it would fail the next check.
    test::settle();
    EXPECT_GE(instant.GetOSDTime(), now - 1800);
}

TEST_F(StateBarInPlayback, AStopInPlaybackLeavesTheBarAsItIs)
{
    bar.SetTimeRange(kDay, kDay);
    ASSERT_TRUE(handOver({&timed}));
    QSignalSpy heights(&bar, &Bar::SignalChangedToolBarHeight);
    emit instant.SignalPlaybackStopped();
    EXPECT_EQ(bar.GetPlayType(), CStreamPlayToolBar::CameraPlayback);
    EXPECT_TRUE(bar.TimeSlider()->isVisible());
    EXPECT_EQ(heights.count(), 0);
}

// Declared ahead because the case type names the fixture, while the fixture derives from an
// interface on the case type.
class SliderCursor;

/// What the operator does to the playback of the gate's last two hours, which plays from half an hour back.
using CursorCase = test::CursorCase<SliderCursor>;

// Its helpers are public, and the controller is made so, because the cases are lambdas outside the
// class and reach the fixture through a reference.
class SliderCursor : public StateBarInPlayback, public testing::WithParamInterface<CursorCase> {
public:
    using StateBarInPlayback::instant;

    SliderCursor() { site.device("Gate").features(gate.getChannelNo())->records.keep(faults); }
    // Runs before the base's destructor, so the faults let go before the playback is stopped
    // there.
    ~SliderCursor() override { faults->letGo(); }

    void click(std::time_t time) { bar.OnTimeSliderClicked(time); }
    std::time_t pastTheEnd() const { return last + 600; }
    [[nodiscard]] bool ends()
    {
        // The spy keeps old stops, so a case that waits for a second stop has to clear it in
        // between, or this returns at once.
        return test::waitUntil([&] { return !stopped.isEmpty(); });
    }
    std::time_t shown() { return instant.GetOSDTime(); }
    void pick(OvixPlayWindow::PlaybackMenuParam::PlaybackActionType action)
    {
        OvixPlayWindow::PlaybackMenuParam param;
        param.eActionType = action;
        // Sent as the menu would send it, so the entry need be neither listed nor enabled.
        emit playbackMenu.SignalPlaybackMenuTriggered(param);
    }
    /// The mark stands at the picture's time, or while the picture moves follows it within a tick.
    [[nodiscard]] testing::AssertionResult markAtThePicture()
    {
        const Slider& slider = *bar.TimeSlider();
        // Without a mark or a picture time the distance counts as a whole day, far beyond either
        // limit, so the wait goes on instead of passing by chance.
        const auto apart = [&] {
            const std::optional<QDateTime> mark = slider.GetPlayTime(0);
            const std::time_t shown = instant.GetOSDTime();
            return mark && shown != ReplayCore::CBasePlayback::kNoTime ? std::abs(mark->toSecsSinceEpoch() - shown)
                                                                       : std::time_t(86400);
        };
        // Decided once before the wait: a stopped or paused picture must match the mark exactly, a
        // moving one may be a second ahead or behind.
        const bool still = !instant.IsPlaybacking() || instant.IsPause();
        if (test::waitUntil([&] { return apart() <= (still ? 0 : 1); }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the mark is " << apart() << " s from the picture at "
                                           << instant.GetOSDTime() << "; the records end at " << last;
    }

    // Built around the source that the gate's records have at that moment. As a member it is ready
    // before the constructor's body hands it back to those records.
    const std::shared_ptr<RecorderFaults> faults =
        std::make_shared<RecorderFaults>(site.device("Gate").features(gate.getChannelNo())->records.state().source);
    QSignalSpy stopped{&instant, &CInstantPlaybackController::SignalPlaybackStopped};
    std::time_t first = 0;
    std::time_t last = 0;
};

TEST_P(SliderCursor, ShowsTheTimeOfThePictureShown)
{
    ASSERT_TRUE(playTheLastTwoHours(surface, bar, instant, gate));
    // The end is taken from the records found, not from the clock; pastTheEnd() and the cases
    // count from it, so this must come before the action.
    instant.GetFilesTimeRange(first, last);
    // Forgets stops from the start of the playback, so that ends() answers for the case's own
    // clicks.
    stopped.clear();

    // A failed ASSERT inside the action leaves only the lambda, and the checks below still run.
    GetParam().act(*this);
    ASSERT_TRUE(markAtThePicture());
    if (GetParam().atTheEnd)
        EXPECT_GE(instant.GetOSDTime(), last - 2) << "the records end at " << last;
}

using PlaybackAction = OvixPlayWindow::PlaybackMenuParam::PlaybackActionType;

// Each case has a name, what the operator does, and whether the picture must then be within two
// seconds of the records' end. All begin with a click ten minutes past that end and wait for the
// stop, as what follows depends on a playback that has ended.
const std::vector<CursorCase> kCursorCases = test::cursorCases<SliderCursor>({
    {"APastTheEndOnceEnded",
     [](SliderCursor& t) {
         t.click(t.pastTheEnd());
         ASSERT_TRUE(t.ends());
         // Without this the next wait would be met by the first stop, before the second click had
         // any effect.
         t.stopped.clear();
         t.click(t.pastTheEnd() + 60);
         ASSERT_TRUE(t.ends());
     },
     true},
    {"PlayAfterAPastTheEnd",
     [](SliderCursor& t) {
         t.click(t.pastTheEnd());
         ASSERT_TRUE(t.ends());
         // Play has to leave the end: the wait asks for forward playing at a time more than two
         // seconds before it, which a picture resting on the last frame cannot meet.
         t.pick(PlaybackAction::ActionPlay);
         ASSERT_TRUE(
             test::waitUntil([&] { return t.instant.IsSequencePlaybacking() && t.instant.GetOSDTime() < t.last - 2; }));
     },
     false},
    {"ReversePlayAfterAPastTheEnd",
     [](SliderCursor& t) {
         t.click(t.pastTheEnd());
         ASSERT_TRUE(t.ends());
         t.pick(PlaybackAction::ActionReversePlay);
         ASSERT_TRUE(
             test::waitUntil([&] { return t.instant.IsReversePlaybacking() && t.instant.GetOSDTime() < t.last - 2; }));
     },
     false},
    {"APreviousFrameAfterAPastTheEnd",
     [](SliderCursor& t) {
         t.click(t.pastTheEnd());
         ASSERT_TRUE(t.ends());
         // Needs no wait of its own, as the check of the mark waits. One frame back is still
         // within two seconds of the end, hence the true below.
         t.pick(PlaybackAction::ActionSingleFrameReverse);
     },
     true},
});

// The case's name becomes the last part of the test's name, so it must be unique and hold letters
// and digits only, for example
// AfterAClick/SliderCursor.ShowsTheTimeOfThePictureShown/PlayAfterAPastTheEnd.
INSTANTIATE_TEST_SUITE_P(AfterAClick, SliderCursor, testing::ValuesIn(kCursorCases),
                         [](const testing::TestParamInfo<CursorCase>& info) { return std::string(info.param.name); });

} // namespace
