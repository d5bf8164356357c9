/*
 * These tests hand the plug-in events from outside, such as alarms, joystick commands, user
 * switches, changed video settings and shortages of disk space, and check which windows, tree rows
 * and counters react. Most play a camera on the second screen as well, because an event that
 * reached the primary page alone would otherwise go unnoticed. Many effects arrive after the call
 * that causes them, so the checks either poll with waitUntil() or let pending work finish with
 * settle() first. A few tests compare the state straight after the call on purpose, to show that
 * something stays as it was or is already done.
 */
#include "ContainerTest.h"

#include <RelayTelemetry/RelayTelemetryInfoManager.h>
#include <TalkbackKit/Capture.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/controller/Voice/CameraVoiceTalkController.h>
#include <playwindow/ui/Alarm/CameraStateParentBar.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <playwindow/ui/PTZ/OnScreenPtzController.h>
#include <playwindow/ui/Playback/StreamPlayStateBarSupportTimeSlider.h>
#include <support/Notices.h>
#include <support/Operator.h>
#include <support/Pictures.h>
#include <viewmodels/MainViewGroupModel.h>

#include <thread>

using namespace testing;

namespace {

class EventRouting : public test::ContainerTest {
protected:
    // Rows are looked up by getGUID(), whereas alarms and the lookup of showing windows take
    // getElementGUID().
    QModelIndex item(const std::string& camera) const
    {
        return screens().groupModel().GetElementIndexByElementID(site.camera(camera).getGUID());
    }

    // The row is looked up again on each poll, so no index is held while the tree changes. The
    // result is false when the icon does not come in time.
    bool iconBecomes(const std::string& camera, const QString& icon) const
    {
        return test::waitUntil([&] { return test::pictureOf(item(camera)) == icon; });
    }

    // The alarm is posted from a second thread, as a host may do it. That thread gets a pointer to
    // a local variable, so it must be joined before the function returns. The settle() afterwards
    // runs on the test's thread and lets the windows react, which is why callers may check
    // showsAlarm() at once.
    void postMotionAlarm(const std::string& camera, int state) const
    {
        WatchDeckPlugin::ClientAlarmEventData alarm;
        alarm.strSourceGUID = site.camera(camera).getElementGUID();
        alarm.iEventKind = 1;
        alarm.iAlarmType = 3;
        alarm.iAlarmState = state;
        std::thread(postMainViewAlarmMessage, &alarm).join();
        test::settle();
    }

    // A window without a strip counts as one without an alarm, so callers need not know whether
    // the strip has been made yet.
    static bool showsAlarm(const CStreamPlayWindow& playWindow)
    {
        const auto* strip = playWindow.findChild<CCameraStateParentBar*>();
        return strip && strip->HasVisibleState();
    }

    // The flag is tested before the preview is asked for its size. The size itself is not used. A
    // failed ASSERT leaves this helper and not the test that called it.
    static void waitForPicture(const CStreamPlayWindow& playWindow)
    {
        // Rendering starts before the first picture is decoded, and a snapshot needs a picture.
        unsigned width = 0;
        unsigned height = 0;
        ASSERT_TRUE(test::waitUntil([&] {
            const auto* controller = playWindow.GetLiveViewController();
            return controller->getPreviewFlag() && controller->GetPreview().GetPictureSize(width, height);
        }));
    }

    // The window index comes first here because every call gives it, while ctrlJoysticKeyboard()
    // takes the window type before it.
    static void joystick(int windowIndex, int command, int index = 0, int windowType = 1)
    {
        ctrlJoysticKeyboard(windowType, windowIndex, command, false, index, 0, false);
    }
};

// The recording comes from the second window: a camera recorded in any window must not read as not recording.
TEST_F(EventRouting, TheTreeShowsWhatAnyWindowDoesWithACameraUntilTheUserSwitches)
{
    play("Gate", 0);
    CStreamPlayWindow& second = play("Gate", 0, 1);
    EXPECT_TRUE(iconBecomes("Gate", "CameraPlaying"));
    waitForPicture(second);
    second.StartRecord();
    EXPECT_TRUE(iconBecomes("Gate", "CameraRecording"));

    // The stop is not carried out within the call: Gate still plays right after it. Waiting for
    // the plain icon gives the stop time to happen, and only then may both screens be expected to
    // be empty.
    switchUserStopMainViewWorking();
    EXPECT_THAT(playing(), ElementsAre("Gate"));
    EXPECT_TRUE(iconBecomes("Gate", "Camera"));
    EXPECT_THAT((std::vector{playing(0), playing(1)}), Each(IsEmpty()));
}

TEST_F(EventRouting, TheTreeShowsWhichAudioInputsPlayAndADoubleClickTogglesOne)
{
    // The input is added after the page has opened, so the tree needs a settle() before it has a
    // row to click.
    const host::CAudioInput& reception = site.addAudioInput("Yard", "Reception");
    test::settle();
    const auto icon = [&] {
        return test::pictureOf(screens().groupModel().GetElementIndexByElementID(reception.getGUID()));
    };
    EXPECT_EQ(icon(), "AudioInputOnline");

    // The input starts in window 0, and the selection moves on to window 1.
    doubleClick("Reception");
    CStreamPlayWindow* playWindow = window(0);
    EXPECT_TRUE(test::waitUntil([&] { return icon() == "AudioInputPlaying"; }));
    EXPECT_TRUE(playWindow->IsAudioPreview());
    EXPECT_EQ(selected(), 1) << "the next idle window";

    // The double click acts on the selected window, which is window 1 by now. Without going back
    // to window 0 the second click would not meet the window that plays the input.
    area().SelectPlayWindow(playWindow);
    doubleClick("Reception");
    EXPECT_FALSE(playWindow->IsAudioPreview());
    EXPECT_TRUE(test::waitUntil([&] { return icon() == "AudioInputOnline"; }));
}

TEST_F(EventRouting, ANoticeOfTheFramesPermissionsIsAnnouncedAndStopsNothing)
{
    play("Gate", 0);
    // As the context of the connection, scope makes the lambda run on the test's thread although
    // the notice comes from another one, so the counter needs no lock. It is declared after the
    // counter and therefore disconnects before the counter goes.
    int announced = 0;
    const QObject scope;
    QObject::connect(CMainViewContainer::Instance(), &CMainViewContainer::signalUpdateFramePermession, &scope,
                     [&announced] { ++announced; });

    // join() ends the sending, not the delivery: the queued call of the lambda runs in the
    // settle() that follows.
    std::thread([] {
        CMainViewContainer::Instance()->Update({CSwitchUserMgrUpdateObserver::UpdateFramePermission});
    }).join();
    test::settle();
    EXPECT_EQ(announced, 1);
    EXPECT_THAT(playing(), ElementsAre("Gate"));
}

TEST_F(EventRouting, TheHostEndsTheTalkOfWhicheverWindowStartedIt)
{
    // Makes a generated tone the source of the talk, so the test does not depend on a real
    // microphone. The destructor takes the choice back even when an ASSERT ends the test early, so
    // that later tests do not inherit it.
    struct ToneMicrophone {
        ToneMicrophone()
        {
            TalkbackKit::SourceChoice tone;
            tone.kind = TalkbackKit::SourceKind::Tone;
            TalkbackKit::chooseSource(tone);
        }
        ~ToneMicrophone() { TalkbackKit::chooseSource(std::nullopt); }
    } microphone;
    // The talk starts in window 1 of the second screen, while stopVoiceTalk() names no window. The
    // plug-in itself has to find the talk that is open.
    const CStreamPlayWindow& gate = play("Gate", 1, 1);
    // Counted at the device, so the test sees that the talk really opens and closes there and not
    // merely that a button changes.
    const auto openTalks = [this] { return site.device("Gate").voiceTalk().state().openCount(); };
    gate.GetLiveViewMenuMgr()->GetAction(CLiveViewMenuMgr::ActionTwoWayAudio)->trigger();
    ASSERT_TRUE(test::waitUntil([&] { return openTalks() == 1; }));

    stopVoiceTalk();
    EXPECT_TRUE(test::waitUntil([&] { return openTalks() == 0; }));
    EXPECT_FALSE(CCameraVoiceTalkController::ExistingInstance()->IsVoiceTalking());
    // Ending the talk must leave the video of the same window alone.
    EXPECT_TRUE(gate.IsPreviewing());
}

TEST_F(EventRouting, AnAlarmReachesOnlyTheWindowsAndTheRowOfItsCamera)
{
    const CStreamPlayWindow& gate = play("Gate", 0, 1);
    const CStreamPlayWindow& dock = play("Dock", 0);
    postMotionAlarm("Gate", WatchDeckPlugin::AlarmState::kStart);
    // This window starts after the alarm message has gone by, so it can show the alarm only if the
    // state of the camera is kept and applied to new windows.
    const CStreamPlayWindow& later = play("Gate", 1);

    EXPECT_TRUE(test::waitUntil([&] { return showsAlarm(gate) && showsAlarm(later); }));
    EXPECT_FALSE(showsAlarm(dock));
    EXPECT_TRUE(iconBecomes("Gate", "CameraPlayingAlarm"));
    EXPECT_TRUE(iconBecomes("Dock", "CameraPlaying"));
    EXPECT_TRUE(item("Gate").data(Qt::ToolTipRole).toString().contains("MotionDetectionAlarm"));

    // One end message has to clear both windows, including the one that joined late.
    postMotionAlarm("Gate", WatchDeckPlugin::AlarmState::kEnd);
    EXPECT_FALSE(showsAlarm(gate) || showsAlarm(later));
    EXPECT_TRUE(iconBecomes("Gate", "CameraPlaying"));
}

TEST_F(EventRouting, TheScreensKnowWhichWindowsShowEachCameraAsTheyStartStopAndExchange)
{
    using Windows = std::vector<const CStreamPlayWindow*>;
    // Collects plain pointers so that the matchers can compare windows by identity. Where two
    // windows are expected the order is left open.
    const auto showing = [this](const std::string& camera) {
        const auto windows = screens().GetPlayWindowsShowing(site.camera(camera).getElementGUID());
        return Windows(windows.begin(), windows.end());
    };
    CStreamPlayWindow& first = play("Gate", 0);
    CStreamPlayWindow& second = play("Dock", 1);
    CStreamPlayWindow& other = play("Gate", 0, 1);
    EXPECT_THAT(showing("Gate"), UnorderedElementsAre(&first, &other));
    EXPECT_THAT(showing("Dock"), ElementsAre(&second));

    // Dock replaces Gate in the first window, so that window must move from one camera's list to
    // the other's and not stand in both.
    play("Dock", 0);
    EXPECT_THAT(showing("Gate"), ElementsAre(&other));
    EXPECT_THAT(showing("Dock"), UnorderedElementsAre(&first, &second));

    // Exchanging places restarts both cameras, each in the other's window.
    play("Gate", 1);
    // Before the exchange the first window shows Dock and the second shows Gate. Afterwards it is
    // the other way round, while the window on the second screen keeps Gate throughout. Waiting
    // for Dock to be in the second window alone also covers its removal from the first.
    emit second.SignalExchangePlayWindow(first.GetWindowIndex(), second.GetWindowIndex());
    EXPECT_TRUE(test::waitUntil([&] { return showing("Dock") == Windows{&second}; }));
    EXPECT_THAT(showing("Gate"), UnorderedElementsAre(&first, &other));

    first.StopLiveView();
    test::settle();
    EXPECT_THAT(showing("Gate"), ElementsAre(&other));

    // A page that is closed keeps its windows, but they show nothing any more.
    screens().page(1)->CloseWnd();
    test::settle();
    EXPECT_THAT(showing("Gate"), IsEmpty());
    EXPECT_FALSE(screens().openPage(1));

    // A window that goes leaves nothing behind.
    CStreamPlayWindow* gone = &play("Gate", 2);
    // Nothing is settled between the deletion and the check: the entry must be gone as soon as the
    // window is, or the lookup would hand out a pointer to a deleted object.
    delete gone;
    EXPECT_THAT(showing("Gate"), IsEmpty());
}

TEST_F(EventRouting, AnAlarmFollowsItsCameraIntoTheWindowThatItIsExchangedInto)
{
    CStreamPlayWindow& first = play("Gate", 0);
    CStreamPlayWindow& second = play("Dock", 1);
    postMotionAlarm("Gate", WatchDeckPlugin::AlarmState::kStart);
    ASSERT_TRUE(test::waitUntil([&] { return showsAlarm(first); }));

    // The alarm starts in the first window and has to leave it as well as appear in the second,
    // hence the wait for both conditions together.
    emit second.SignalExchangePlayWindow(first.GetWindowIndex(), second.GetWindowIndex());
    EXPECT_TRUE(test::waitUntil([&] { return showsAlarm(second) && !showsAlarm(first); }));

    postMotionAlarm("Gate", WatchDeckPlugin::AlarmState::kEnd);
    EXPECT_FALSE(showsAlarm(first) || showsAlarm(second));
    // Dock now plays in the first window. Its alarm has to appear there, which shows that alarms
    // go by the camera a window plays now and not by the one it played when it was set up.
    postMotionAlarm("Dock", WatchDeckPlugin::AlarmState::kStart);
    EXPECT_TRUE(showsAlarm(first));
    EXPECT_FALSE(showsAlarm(second));
}

// Code 707 selects the window at the place asked. Walking there by window numbers, from the selected window on,
// would end at another window once two windows have been exchanged, as here.
TEST_F(EventRouting, TheJoystickMovesTheSelectionByPlace)
{
    // Four windows, of which those at places 1 and 3 have changed places, so number and place no
    // longer agree for these two.
    page->SetSplitType(Split::Split4);
    page->GetCurrentController()->ExchangePlayWindow(1, 3);
    // Each step starts from the selection that the previous one left. Commands 702, 703, 704 and
    // 701 lead from place 0 to 1, 3, 2 and back to 0, and 706 and 705 go to 1 and back. Command
    // 707 then selects place 3. The next five steps must leave it there: places 4, -1 and 64 do
    // not exist among four windows, window type 5 is not accepted for 707, and command 25 does not
    // select. The last step shows that 707 still works.
    const struct {
        int command, index, windowType, selected;
    } steps[] = {
        {702, 0, 1, 1}, {703, 0, 1, 3}, {704, 0, 1, 2}, {701, 0, 1, 0},  {706, 0, 4, 1},
        {705, 0, 1, 0}, {707, 3, 1, 3}, {707, 4, 1, 3}, {707, -1, 1, 3}, {707, 64, 1, 3},
        {707, 1, 5, 3}, {25, 0, 1, 3},  {707, 1, 1, 1},
    };
    for (const auto& step : steps) {
        // The number of the selected window is read anew for every step, because it may differ
        // from the place that selected() reports.
        joystick(area().GetSelectedPlayWindow()->GetWindowIndex(), step.command, step.index, step.windowType);
        EXPECT_EQ(selected(), step.selected) << "step " << &step - steps;
    }
    // These window indexes do not belong to the primary page. The place asked for is 0 by default
    // and the selection stands at 1, so a call that was wrongly applied to this page would show.
    for (const int nowhere : {-1, 64, 256})
        joystick(nowhere, 707);
    EXPECT_EQ(selected(), 1);
}

TEST_F(EventRouting, TheJoystickTakesSnapshotsAndRecordsUntilTheDiskIsFull)
{
    const CStreamPlayWindow& gate = play("Gate", 0, 1);
    waitForPicture(gate);
    const test::Notices notices;
    // Index 64 reaches window 0 of the second screen, where Gate plays. The snapshot is recognised
    // by the file record that it leaves on the site, and the notices shown are printed if none
    // appears.
    joystick(64, 1);
    EXPECT_TRUE(test::waitUntil([&] { return !site.fileRecords().empty(); }))
        << notices.shown().join(" | ").toStdString();
    // Command 24 toggles: on, off and on again. The odd number of calls leaves a recording running
    // for the disk check below.
    for (const bool recording : {true, false, true}) {
        joystick(64, 24);
        EXPECT_EQ(gate.IsRecording(), recording);
    }

    // The shortage is reported twice, yet the operator must be told once. The live view goes on,
    // since only the recording needs the disk.
    for (int check = 0; check < 2; ++check)
        test::runShortOf(&ScreenModelKit::SystemReserves::recordDisk);
    EXPECT_FALSE(gate.IsRecording());
    EXPECT_TRUE(gate.IsPreviewing());
    EXPECT_EQ(notices.count("NoEnoughDiskSpaceForRecording"), 1);
}

// An audio input's recording fills the same disk.
TEST_F(EventRouting, ARecordDiskRunningShortEndsTheRecordingsOfAudioInputsToo)
{
    host::CAudioInput& desk = site.addAudioInput("Yard", "Desk");
    test::settle();
    // The input plays in window 1 of the primary page and is started directly on the window,
    // without the tree.
    CStreamPlayWindow& window = *screens().GetPlayWindows(0).at(1);
    ASSERT_TRUE(window.StartAudioPreview(&desk));
    ASSERT_TRUE(window.SwitchAudioRecord());
    ASSERT_TRUE(window.IsAudioRecord());
    const test::Notices notices;

    for (int check = 0; check < 2; ++check)
        test::runShortOf(&ScreenModelKit::SystemReserves::recordDisk);
    EXPECT_FALSE(window.IsAudioRecord());
    EXPECT_TRUE(window.IsAudioPreview());
    EXPECT_EQ(notices.count("NoEnoughDiskSpaceForRecording"), 1);
}

TEST_F(EventRouting, EveryWindowFollowsTheHostsPictureScaleAlsoAfterASecondStart)
{
    // The pages outlive UninitPreview(), so windows and settings have to be connected again by the
    // second start. A connection made only when a page is created would be missed here.
    UninitPreview(0);
    start();
    const CStreamPlayWindow& gate = play("Gate", 0, 1);
    waitForPicture(gate);
    // Scale 1 asks for 4:3 and scale 2 for 16:9. The tolerance allows for whole pixels: 400 by 301
    // gives 1.329, close enough to 1.333. The factor 1.0 keeps the division from being done in
    // integers.
    for (const auto& [scale, ratio] : {std::pair{1, 4.0 / 3}, {2, 16.0 / 9}}) {
        site.videoSystemConfig()->set(host::VideoSetting::ViewScale, scale);
        test::settle();
        EXPECT_NEAR(1.0 * gate.GetPlayRect().width() / gate.GetPlayRect().height(), ratio, 0.02);
    }
}

TEST_F(EventRouting, EveryPlayingWindowDocksItsToolbarWhenTheHostSaysSo)
{
    const CStreamPlayWindow& gate = play("Gate", 0, 1);
    waitForPicture(gate);
    // The bar is made when the window hears that its stream plays, which comes after the picture.
    const OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider* bar = nullptr;
    ASSERT_TRUE(test::waitUntil(
        [&] { return (bar = gate.findChild<OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider*>()) != nullptr; }));
    // Taken before the bar docks, as the measure for both checks below.
    const int whole = gate.GetPlayRect().height();

    // A docked bar takes its height away from the picture instead of covering it: a picture 300
    // high with a bar of 40 shrinks to 260. Undocking must give back the full height.
    site.videoSystemConfig()->set(host::VideoSetting::ToolBarClocked, true);
    EXPECT_TRUE(test::waitUntil([&] { return bar->isVisible(); }));
    EXPECT_EQ(gate.GetPlayRect().height(), whole - bar->height());

    site.videoSystemConfig()->set(host::VideoSetting::ToolBarClocked, false);
    EXPECT_TRUE(test::waitUntil([&] { return !bar->isVisible(); }));
    EXPECT_EQ(gate.GetPlayRect().height(), whole);
}

TEST_F(EventRouting, ThePointerOverTheVideoFollowsThePictureWhenTheHostDocksOrTurnsOffTheToolbar)
{
    const CStreamPlayWindow& gate = play("Gate", 0, 1);
    waitForPicture(gate);
    const OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider* bar = nullptr;
    ASSERT_TRUE(test::waitUntil(
        [&] { return (bar = gate.findChild<OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider*>()) != nullptr; }));
    const auto* onScreenPtz = gate.findChild<COnScreenPtzController*>();
    ASSERT_NE(onScreenPtz, nullptr);
    const int whole = gate.GetPlayRect().height();

    site.videoSystemConfig()->set(host::VideoSetting::ToolBarClocked, true);
    ASSERT_TRUE(test::waitUntil([&] { return gate.GetPlayRect().height() < whole; }));
    // Sizes are compared and not positions. If the pointer's rectangle kept the old height,
    // presses would be mapped to the wrong part of the picture.
    EXPECT_EQ(onScreenPtz->GetDisplayRect().size(), gate.GetPlayRect().size());

    // Docking stays switched on here, so the picture must grow back because the bar is turned off
    // altogether.
    site.videoSystemConfig()->set(host::VideoSetting::ToolBarEnabled, false);
    ASSERT_TRUE(test::waitUntil([&] { return gate.GetPlayRect().height() == whole; }));
    test::settle();
    EXPECT_EQ(onScreenPtz->GetDisplayRect().size(), gate.GetPlayRect().size());
}

TEST_F(EventRouting, TheRelayReportCountsThePlayingWindowsAndThoseThatCycleOnTheirOwn)
{
    play("Gate", 0);
    // The cycling window plays too, so it counts in both figures: Gate and the cycle make two
    // previews, of which one cycles.
    ASSERT_TRUE(page->StartGroupCycle(&site.group("Yard"), screens().GetPlayWindows(0).at(2), 60));
    test::settle();
    const auto report = relaytelemetry::CRelayTelemetryInfoManager::Instance()->report();
    EXPECT_EQ(report.previewing, 2);
    EXPECT_EQ(report.cycling, 1);
    EXPECT_EQ(report.relayed, 0);
}

// A bar that shows over the picture takes the presses on its part of it, so the on-video tools leave that part to
// it, as long as the host shows such bars at all.
TEST_F(EventRouting, EveryWindowLeavesThePictureUnderItsBarToTheBarWhileTheHostShowsBars)
{
    const CStreamPlayWindow& gate = play("Gate", 0, 1);
    waitForPicture(gate);
    const OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider* bar = nullptr;
    ASSERT_TRUE(test::waitUntil(
        [&] { return (bar = gate.findChild<OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider*>()) != nullptr; }));
    const QRect picture = gate.GetPlayRect();
    // The picture must reach down into the strip that the bar covers. Otherwise the lower point
    // would not lie under the bar and the loop would prove nothing.
    ASSERT_GT(picture.bottom(), gate.height() - bar->GetToolBarHeight());
    COnScreenPtzController& onVideo = *gate.GetOnScreenPtzController();
    // Digital zoom gives the on-video tools a reason to take a press, so a refusal can be put down
    // to the bar.
    onVideo.SetMode(COnScreenPtzController::DigitalZoom, true, false);
    // In the picture's own coordinates: its lowest row, and a row above the bar.
    const QPoint underTheBar(picture.width() / 2, picture.height() - 1);
    const QPoint aboveTheBar(picture.width() / 2, picture.height() / 4);

    // With bars off, both points belong to the tool. With bars on, the lower one is refused and
    // the upper one is still taken.
    for (const bool barsShown : {false, true}) {
        site.videoSystemConfig()->set(host::VideoSetting::ToolBarEnabled, barsShown);
        test::settle();
        EXPECT_EQ(onVideo.OnMousePress(underTheBar, nullptr), !barsShown) << barsShown;
        EXPECT_TRUE(onVideo.OnMousePress(aboveTheBar, nullptr)) << barsShown;
    }
    onVideo.SetMode(COnScreenPtzController::DigitalZoom, false, false);
}

// The page's tree lists custom views only, so work after the guide finds no default view of four windows to open, and
// the page stays as it was.
TEST_F(EventRouting, WorkAfterTheGuideOpensNoViewThatThePageDoesNotList)
{
    // The test means something only while this view is missing from the list, so that is checked
    // first.
    ASSERT_FALSE(screens().viewsModel(0)->GetDefaultViewIndexBySplitType(Split::Split4).isValid());
    play("Gate", 1);
    // Nine windows differ from the four that the guide's work looks for, so a view opened by
    // mistake would change the division.
    open(0)->SetSplitType(Split::Split9);
    CMainViewContainer::Instance()->OnStartWorkAfterGuide();
    test::settle();
    EXPECT_EQ(open(0)->GetSplitType(), Split::Split9);
    EXPECT_EQ(playing(), (Names{"", "Gate"}));
}

} // namespace
