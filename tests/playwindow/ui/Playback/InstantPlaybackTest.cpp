// A live window that plays its camera's latest records in place of the live picture, and goes back to it.
#include <Bedrock/ErrorPairs.h>
#include <LiveCore/CycleClock.h>
#include <LiveCore/PreviewICamera.h>
#include <OvixGUIToolkit/dialogs/ChaseDialog.h>
#include <devices/AudioInputs.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/controller/LiveView/LiveViewControllerPlugin.h>
#include <playwindow/controller/Playback/InstantPlaybackController.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <playwindow/ui/Audio/AudioStreamPlayWnd.h>
#include <playwindow/ui/LiveView/StreamKeyConfigWindow.h>
#include <playwindow/ui/LiveView/StreamPlayStateBar.h>
#include <playwindow/ui/PTZ/OnScreenPtzController.h>
#include <playwindow/ui/Playback/InstantPlaybackDisplayWnd.h>
#include <playwindow/ui/Playback/PlaybackMenuManager.h>
#include <playwindow/ui/Playback/StreamPlayStateBarSupportTimeSlider.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>
#include <support/Notices.h>
#include <support/Printers.h>
#include <support/RecorderFaults.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include <OvixGUIToolkit/timeslider/MultiTimeSlider.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>

namespace {

using Menu = CLiveViewMenuMgr;
using OvixPlayWindow::CInstantPlaybackDisplayWnd;
using OvixPlayWindow::PlaybackMenuParam;
using namespace std::chrono_literals;

// The simulated recorder has a record for each whole minute that has passed, so a moment in the running minute is
// past the end of its records.
constexpr int kSecondsBack = 180;
// The simulated records begin with whole seconds, and a seek lands on the picture at or before its time.
constexpr int kToleranceSeconds = 5;

// "Gate" and "Dock" in "Yard", "Lobby" in "Hall"; "Dock" is filmed with its sound, and the yard has the microphone
// of the reception desk, which hears speech.
host::SiteDescription yardAndHall()
{
    const auto camera = [](const char* name, bool sound) {
        devices::ChannelSpec channel;
        channel.name = name;
        channel.hasSound = sound;
        return channel;
    };
    host::SiteDescription site;
    site.groups.push_back({"Yard", {camera("Gate", false), camera("Dock", true)}});
    for (const devices::DemonstrationAudioInput& input : devices::demonstrationAudioInputs()) {
        if (input.channel.name == "Reception Desk")
            site.groups.back().audioInputs.push_back(input.channel);
    }
    site.groups.push_back({"Hall", {camera("Lobby", false)}});
    return site;
}

class WindowInstantPlayback : public testing::Test, private CLiveViewControllerPlugin {
protected:
    WindowInstantPlayback()
    {
        InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());
        page.resize(800, 600);
        window.setGeometry(100, 100, 402, 300);
        page.show();
        test::settle();
    }
    ~WindowInstantPlayback() override { UninitPlayWindowLogical(); }

    void playLive(const std::string& camera = "Gate")
    {
        bool played = false;
        const auto connection = QObject::connect(&window, &CStreamPlayWindow::SignalUpdateLiveViewState,
                                                 [&](const OvixPlayWindow::CLiveViewEvent& event) {
                                                     played |= event.GetState() == LiveCore::PlaySucceeded;
                                                 });
        ASSERT_TRUE(window.StartLiveView(site.camera(camera).getGUID(), ovixzentor::Stream::SubStream, false));
        ASSERT_TRUE(test::waitUntil([&] { return played; }));
        QObject::disconnect(connection);
    }

    /// Starts the window's own round of Gate and Dock, each shown for `kRoundDwellSeconds`, and waits until Gate plays.
    void playRound()
    {
        bool played = false;
        const auto connection = QObject::connect(&window, &CStreamPlayWindow::SignalUpdateLiveViewState,
                                                 [&](const OvixPlayWindow::CLiveViewEvent& event) {
                                                     played |= event.GetState() == LiveCore::PlaySucceeded;
                                                 });
        const QStringList round{QString::fromStdString(site.camera("Gate").getGUID()),
                                QString::fromStdString(site.camera("Dock").getGUID())};
        ASSERT_TRUE(window.StartCycle(round, {ovixzentor::Stream::SubStream, ovixzentor::Stream::SubStream},
                                      kRoundDwellSeconds));
        ASSERT_TRUE(test::waitUntil([&] { return played; }));
        QObject::disconnect(connection);
    }
    static constexpr unsigned kRoundDwellSeconds = 60;

    // As the operator picks it in the live view's menu.
    void chooseSecondsBack(const QString& caption)
    {
        QMenu* durations = window.GetLiveViewMenuMgr()->GetInstantPlaybackMenu();
        ASSERT_TRUE(durations);
        for (QAction* entry : durations->actions()) {
            if (entry->text() == caption)
                return entry->trigger();
        }
        FAIL() << "no entry " << caption.toStdString();
    }

    void setDeviceClock(std::chrono::seconds ahead)
    {
        site.device("Gate").clock().adjust([ahead](devices::Clock& clock) { clock.offset = ahead; });
    }

    CInstantPlaybackDisplayWnd* display() const { return window.findChild<CInstantPlaybackDisplayWnd*>(); }
    OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider* bar() const
    {
        return window.findChild<OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider*>();
    }
    bool playsBack() const { return window.IsInstantPlayback() && display() && display()->isVisible(); }
    QWidget* liveVideo() const { return window.findChild<QLabel*>("m_pLiveViewWindow"); }

    // How far the picture shown is from the moment given, in seconds.
    long long offBy(std::time_t expected) const
    {
        return std::llabs(static_cast<long long>(display()->GetInstantController()->GetOSDTime() - expected));
    }

    bool liveActionShown(Menu::LiveViewActionType type)
    {
        return window.GetLiveViewMenuMgr()->GetAction(type)->isVisible();
    }

    test::Site site{yardAndHall()};
    test::Notices notices;
    QWidget page;
    QList<Menu::LiveViewActionType> liveViewActions{Menu::ActionStopLiveView, Menu::ActionCapture,
                                                    Menu::ActionRecord,       Menu::ActionStreamType,
                                                    Menu::ActionSound,        Menu::ActionInstantPlayback};
    QList<PlaybackMenuParam::PlaybackActionType> playbackActions{
        PlaybackMenuParam::ActionPlay, PlaybackMenuParam::ActionPause, PlaybackMenuParam::ActionCapture,
        PlaybackMenuParam::ActionClip, PlaybackMenuParam::ActionSwitchToLiveView};
    CStreamPlayWindow window{liveViewActions, playbackActions, cameras(), nullptr, &page, true, 0};

private:
    CLiveViewControllerPlugin* cameras() { return this; }
    ovixzentor::IElement* GetCameraByID(const std::string& id) const override
    {
        for (const auto& group : site.groupManager()->getGroups()) {
            if (const auto element = site.groupManager()->CreateElementCopy(group->getGUID(), id))
                return element.get();
        }
        return nullptr;
    }
};

TEST_F(WindowInstantPlayback, PlaysTheLastSecondsByTheDevicesClockAndGoesBackToTheRunningLiveView)
{
    // The device's clock is hours behind this machine's, and its records are there for the last day.
    constexpr auto kBehind = -3h;
    setDeviceClock(kBehind);
    playLive();
    QSignalSpy playType(&window, &CStreamPlayWindow::SignalPlayTypeChanged);

    chooseSecondsBack("3m");
    const std::time_t deviceNow = std::time(nullptr) + std::chrono::seconds(kBehind).count();
    ASSERT_TRUE(test::waitUntil([&] { return playsBack(); }));
    EXPECT_FALSE(liveVideo()->isVisible());
    EXPECT_TRUE(window.IsPreviewing());
    EXPECT_EQ(playType.takeFirst(), QVariantList{true});
    EXPECT_TRUE(test::waitUntil([&] { return offBy(deviceNow - kSecondsBack) <= kToleranceSeconds; }))
        << "plays at " << display()->GetInstantController()->GetOSDTime() << ", not " << deviceNow - kSecondsBack;

    // The playback hides the live view's actions, which must all be back for the live view that went on.
    emit display()->signalPlayBackToolBarShow();
    EXPECT_FALSE(liveActionShown(Menu::ActionStopLiveView));
    PlaybackMenuParam back;
    back.eActionType = PlaybackMenuParam::ActionSwitchToLiveView;
    emit window.findChild<OvixPlayWindow::CPlaybackMenuManager*>()->SignalPlaybackMenuTriggered(back);

    EXPECT_FALSE(window.IsInstantPlayback());
    EXPECT_FALSE(display()->isVisible());
    EXPECT_TRUE(liveVideo()->isVisible());
    EXPECT_EQ(playType.takeFirst(), QVariantList{false});
    EXPECT_TRUE(window.IsLiveViewing());
    for (const auto action : {Menu::ActionStopLiveView, Menu::ActionSound, Menu::ActionCapture})
        EXPECT_TRUE(liveActionShown(action)) << action;
}

TEST_F(WindowInstantPlayback, AnAudioInputPlaysWhatItHeardFromTheSameEntryAndGoesBackToItsPane)
{
    playLive();
    OvixPlayWindow::AudioStreamPlayWnd* pane = window.GetAudioStreamPlayWnd();
    ASSERT_TRUE(pane->StartAudioPreview(&site.audioInput("Reception Desk")));
    ASSERT_TRUE(
        test::waitUntil([&] { return window.IsAudioPreview() && pane->isVisible() && !window.IsPreviewing(); }));
    // Also once the camera that the input took the window from has told of its stop.
    QAction* entry = window.GetLiveViewMenuMgr()->GetAction(Menu::ActionInstantPlayback);
    EXPECT_TRUE(test::waitUntil([&] { return entry->isEnabled(); }));

    chooseSecondsBack("1m");
    const std::time_t now = std::time(nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return playsBack(); }));
    EXPECT_FALSE(pane->isVisible()) << "the pane goes on under the playback";
    EXPECT_TRUE(window.IsAudioPreview());
    EXPECT_TRUE(display()->GetInstantController()->IsAudioChannel());
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
        return label->text() == "Reception Desk";
    })) << "the input's name in the title";
    EXPECT_TRUE(test::waitUntil([&] { return offBy(now - 60) <= kToleranceSeconds; }))
        << "plays at " << display()->GetInstantController()->GetOSDTime() << ", not " << now - 60;

    PlaybackMenuParam back;
    back.eActionType = PlaybackMenuParam::ActionSwitchToLiveView;
    emit window.findChild<OvixPlayWindow::CPlaybackMenuManager*>()->SignalPlaybackMenuTriggered(back);
    EXPECT_FALSE(window.IsInstantPlayback());
    EXPECT_FALSE(display()->isVisible());
    EXPECT_TRUE(pane->isVisible());
    EXPECT_TRUE(window.IsAudioPreview());
}

// The mark stands at the sound's time once the playback has ended, however it got there. The input's one record runs
// up to the search's end, but its sound only to the last whole minute.
TEST_F(WindowInstantPlayback, AnAudioInputsMarkStaysAtTheSoundHeardAtTheEndOfItsRecords)
{
    OvixPlayWindow::AudioStreamPlayWnd* pane = window.GetAudioStreamPlayWnd();
    ASSERT_TRUE(pane->StartAudioPreview(&site.audioInput("Reception Desk")));
    ASSERT_TRUE(test::waitUntil([&] { return window.IsAudioPreview() && pane->isVisible(); }));
    chooseSecondsBack("3m");
    ASSERT_TRUE(test::waitUntil([&] { return playsBack() && bar()->TimeSlider()->GetPlayTime(0); }));
    OvixPlayWindow::CInstantPlaybackController& instant = *display()->GetInstantController();
    ASSERT_TRUE(instant.IsAudioChannel());
    std::time_t first = 0;
    std::time_t last = 0;
    instant.GetFilesTimeRange(first, last);
    ASSERT_LT(first, last);
    const auto mark = [&] { return bar()->TimeSlider()->GetPlayTime(0)->toSecsSinceEpoch(); };

    QSignalSpy stopped(&instant, &OvixPlayWindow::CInstantPlaybackController::SignalPlaybackStopped);
    // Two seconds before the record's end, which lies past the sound or within its last seconds, so that the sound
    // ends soon after; then past the end once the playback has ended.
    for (const std::time_t clicked : {last - 2, last + 600}) {
        SCOPED_TRACE(clicked - last);
        stopped.clear();
        bar()->OnTimeSliderClicked(clicked);
        ASSERT_TRUE(test::waitUntil([&] { return !stopped.isEmpty(); }));
        EXPECT_GE(instant.GetOSDTime(), last - 61) << "the sound of the last minute recorded";
        EXPECT_TRUE(test::waitUntil([&] { return mark() == instant.GetOSDTime(); }))
            << "the mark is at " << mark() << ", the sound at " << instant.GetOSDTime() << "; the records end at "
            << last;
    }
}

TEST_F(WindowInstantPlayback, BackOnTheLiveViewThePointerShowsTheOnVideoModeAgain)
{
    playLive();
    window.GetOnScreenPtzController()->SetMode(COnScreenPtzController::ManualTrack, true, false);
    chooseSecondsBack("3m");
    ASSERT_TRUE(test::waitUntil([&] { return playsBack(); }));
    window.GotoLiveView(true);
    EXPECT_EQ(window.cursor().shape(), Qt::CrossCursor);
}

TEST_F(WindowInstantPlayback, AClockThatCannotBeReadLeavesTheLiveViewOnlyWhenTheDeviceIsOffline)
{
    const struct {
        Bedrock::Error::ErrorCode fault;
        bool playsBack;
    } cases[] = {
        {Bedrock::Error::kDeviceOffline, false},
        {Bedrock::Error::kNotSupported, true},
    };
    playLive();
    for (const auto& c : cases) {
        notices.clear();
        site.device("Gate").clock().failWith(c.fault);
        window.StartInstantPlayback(&site.camera("Gate"), kSecondsBack);
        const std::time_t pcNow = std::time(nullptr);
        if (c.playsBack) {
            ASSERT_TRUE(test::waitUntil([&] { return playsBack(); })) << c.fault.code;
            // From this machine's time.
            EXPECT_TRUE(test::waitUntil([&] { return offBy(pcNow - kSecondsBack) <= kToleranceSeconds; }));
            window.GotoLiveView(true);
        } else {
            test::settle();
            EXPECT_FALSE(window.IsInstantPlayback());
            EXPECT_THAT(notices.shown(), testing::Contains("DeviceOfflineOrConnectionTimeout"));
        }
        EXPECT_TRUE(window.IsLiveViewing()) << c.fault.code;
    }
}

TEST_F(WindowInstantPlayback, ShowsTheStreamOfAForwardPlaybackInTheTitle)
{
    playLive();
    window.StartInstantPlayback(&site.camera("Gate"), kSecondsBack);
    // The live view goes on while the records are searched, and tells of its own stream.
    LiveCore::CPreviewObserver::Param live;
    live.code = LiveCore::StreamInfoChanged;
    live.cameraId = site.camera("Gate").getGUID();
    live.streamInfo = {1280, 720, 125000, 16, 0};
    window.GetLiveViewController()->Update(live);
    ASSERT_TRUE(test::waitUntil([&] { return playsBack() && display()->IsSequencePlaybacking(); }));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&window, &enter);
    EXPECT_EQ(window.findChild<QLabel*>("m_pDetailLabel")->text(), "") << "the live stream's figures stay";

    const int32_t stream[] = {1920, 1080, 320000, 25, 0};
    emit display()->signalAnalyzeResult(QByteArray(reinterpret_cast<const char*>(stream), sizeof stream));
    EXPECT_EQ(window.findChild<QLabel*>("m_pDetailLabel")->text(), "2560.00kbps, 1920*1080, 25fps");
}

TEST_F(WindowInstantPlayback, GoesWithTheLiveViewThatTheWindowStopsOrWhoseCameraLeaves)
{
    for (const bool removed : {false, true}) {
        playLive();
        window.StartInstantPlayback(&site.camera("Gate"), kSecondsBack);
        ASSERT_TRUE(test::waitUntil([&] { return playsBack(); }));
        if (removed)
            window.RemoveCamera(site.camera("Gate").getGUID());
        else
            window.StopLiveView();
        EXPECT_FALSE(window.IsInstantPlayback()) << removed;
        EXPECT_FALSE(display()->isVisible()) << removed;
        EXPECT_FALSE(display()->IsSequencePlaybacking()) << removed;
        EXPECT_FALSE(window.IsPreviewing()) << removed;
    }
}

// The page's sound button and volume slider act on the selected window, which hands them to what it shows.
TEST_F(WindowInstantPlayback, TheWindowsSoundIsThatOfThePlaybackWhileItIsShown)
{
    playLive("Dock");
    window.StartInstantPlayback(&site.camera("Dock"), kSecondsBack);
    ASSERT_TRUE(test::waitUntil([&] { return playsBack(); }));
    const LiveCore::CPreviewICamera& live = window.GetLiveViewController()->GetPreview();

    ASSERT_TRUE(test::waitUntil([&] { return window.OpenSound(); }));
    EXPECT_TRUE(display()->IsOpenSound());
    EXPECT_TRUE(window.IsOpenSound());
    EXPECT_FALSE(live.IsOpenSound());
    window.SetVolume(40);
    EXPECT_EQ(display()->GetVolume(), 40);
    EXPECT_EQ(window.GetVolume(), 40);
    window.CloseSound();
    EXPECT_FALSE(display()->IsOpenSound());
    EXPECT_FALSE(window.IsOpenSound());
}

// The page ends the window's own round of cameras, and with it the records that the window shows of one of them.
TEST_F(WindowInstantPlayback, GoesWithTheRoundOfCamerasThatThePageStops)
{
    ASSERT_NO_FATAL_FAILURE(playRound());
    window.StartInstantPlayback(window.GetPreviewCamera(), kSecondsBack);
    ASSERT_TRUE(test::waitUntil([&] { return playsBack(); }));

    window.StopPreviewCycle();
    EXPECT_FALSE(window.IsStreamCycling());
    EXPECT_FALSE(window.IsInstantPlayback());
    EXPECT_FALSE(display()->isVisible());
    EXPECT_FALSE(display()->IsSequencePlaybacking());
    EXPECT_TRUE(liveVideo()->updatesEnabled());
}

// A step of the window's own round, as a start of the page's round, takes the records of the camera that it leaves
// with it, whether they show already or are still searched for; they never stay over the next camera's live view.
TEST_F(WindowInstantPlayback, GoesWithTheCameraThatTheWindowsRoundLeaves)
{
    // The window keeps the timer of its round, which runs on the clock that was there when it was made.
    LiveCore::CManualCycleClock dwell;
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "searched for");
        ASSERT_NO_FATAL_FAILURE(playRound());
        window.StartInstantPlayback(window.GetPreviewCamera(), kSecondsBack);
        if (shown)
            ASSERT_TRUE(test::waitUntil([&] { return playsBack(); }));

        dwell.advance(kRoundDwellSeconds * 1000);
        ASSERT_EQ(window.GetPreviewCamera()->getName(), "Dock");
        EXPECT_FALSE(test::waitUntil([&] { return window.IsInstantPlayback(); }, 2s));
        EXPECT_FALSE(display()->isVisible());
        EXPECT_FALSE(display()->IsSequencePlaybacking());
        EXPECT_TRUE(liveVideo()->isVisible());
        EXPECT_TRUE(window.GetLiveViewController()->GetPreview().IsRendering());
        EXPECT_TRUE(window.IsStreamCycling());
        window.StopPreviewCycle();
    }
}

// The records are searched for a while. A playback asked for in that time goes with a stop or another start of the
// live view just as a shown one does, and never shows up later over the live picture.
TEST_F(WindowInstantPlayback, APlaybackThatHasNotShownYetGoesWithTheLiveViewThatStopsOrChanges)
{
    for (const bool restarted : {false, true}) {
        playLive();
        window.StartInstantPlayback(&site.camera("Gate"), kSecondsBack);
        ASSERT_FALSE(window.IsInstantPlayback()) << restarted;
        if (!restarted)
            window.StopLiveView();
        playLive();
        EXPECT_FALSE(test::waitUntil([&] { return window.IsInstantPlayback(); }, 2s)) << restarted;
        EXPECT_FALSE(display()->isVisible()) << restarted;
        EXPECT_TRUE(liveVideo()->isVisible()) << restarted;
        EXPECT_TRUE(window.GetLiveViewController()->GetPreview().IsRendering()) << restarted;
        window.StopLiveView();
    }
}

// The device's clock is read under a wait in which the window goes on: its round of cameras may move on, or the page
// may stop it. The playback asked for goes with that live view, and never starts afterwards over what the window
// shows by then.
TEST_F(WindowInstantPlayback, APlaybackAskedForWhileTheClockIsReadGoesWithTheLiveViewThatChangesMeanwhile)
{
    const struct {
        const char* name;
        std::function<void(LiveCore::CManualCycleClock&)> moveOn;
        const char* shownAfter;
    } cases[] = {
        {"the round moves on", [](LiveCore::CManualCycleClock& dwell) { dwell.advance(kRoundDwellSeconds * 1000); },
         "Dock"},
        {"the live view stops", [this](LiveCore::CManualCycleClock&) { window.StopLiveView(); }, nullptr},
    };
    // The window keeps the timer of its round, which runs on the clock that was there when it was made.
    LiveCore::CManualCycleClock dwell;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(playRound());
        ASSERT_EQ(window.GetPreviewCamera()->getName(), "Gate");

        // Long enough for the window to move on before the answer, also on a busy machine.
        site.device("Gate").clock().adjust([](devices::Clock& clock) {
            clock.answerDelay = std::chrono::seconds(1);
            clock.delayedReads = 0;
        });
        bool movedOn = false;
        QTimer mover;
        QObject::connect(&mover, &QTimer::timeout, [&] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            const bool waiting = std::any_of(windows.begin(), windows.end(), [](QWidget* widget) {
                return qobject_cast<OvixGUIToolkit::CChaseDialog*>(widget) && widget->isVisible();
            });
            if (!waiting || site.device("Gate").clock().state().delayedReads == 0)
                return;
            mover.stop();
            c.moveOn(dwell);
            movedOn = true;
        });
        mover.start(1);
        window.StartInstantPlayback(window.GetPreviewCamera(), kSecondsBack);
        mover.stop();
        site.device("Gate").clock().adjust([](devices::Clock& clock) { clock.answerDelay = {}; });
        ASSERT_TRUE(movedOn) << "the window moved on only after the device had answered";

        // The decision is taken when the wait ends: no search of the records has begun.
        ASSERT_NE(display(), nullptr);
        EXPECT_EQ(display()->GetInstantController()->GetSearchController()->GetElement(), nullptr);
        EXPECT_FALSE(test::waitUntil([&] { return window.IsInstantPlayback(); }, 2s));
        EXPECT_FALSE(display()->isVisible());
        EXPECT_FALSE(display()->IsSequencePlaybacking());
        const ovixzentor::ICamera* shown = window.GetPreviewCamera();
        if (c.shownAfter) {
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->getName(), c.shownAfter);
            EXPECT_TRUE(liveVideo()->isVisible());
            EXPECT_TRUE(window.GetLiveViewController()->GetPreview().IsRendering());
        } else {
            EXPECT_EQ(shown, nullptr);
        }
        window.StopPreviewCycle();
        window.StopLiveView();
    }
}

// A second playback asked for while the recorder is still searching for the first one's records drops that search,
// whose end the recorder reports late: that end is not the failure of the second one, which plays.
TEST_F(WindowInstantPlayback, ASecondPlaybackAskedForWhileTheFirstOnesRecordsAreSearchedIsTheOneThatPlays)
{
    devices::CRecordStore& records = site.device("Gate").features(site.camera("Gate").getChannelNo())->records;
    const auto faults = std::make_shared<RecorderFaults>(records.state().source);
    records.keep(faults);
    playLive();
    faults->stallSearches(true);
    chooseSecondsBack("3m");
    ASSERT_TRUE(faults->waitUntilStalled(true));
    chooseSecondsBack("1m");
    const std::time_t deviceNow = std::time(nullptr);
    faults->letGo();

    ASSERT_TRUE(test::waitUntil([&] { return playsBack(); }));
    EXPECT_TRUE(test::waitUntil([&] { return offBy(deviceNow - 60) <= kToleranceSeconds; }))
        << "plays at " << display()->GetInstantController()->GetOSDTime() << ", not " << deviceNow - 60;
    test::settle();
    EXPECT_TRUE(playsBack());
    EXPECT_TRUE(display()->IsSequencePlaybacking());
}

TEST_F(WindowInstantPlayback, AZeroChannelOrAMissingCameraNeverPlaysBack)
{
    playLive();
    window.StartInstantPlayback(nullptr, kSecondsBack);
    test::settle();
    EXPECT_FALSE(window.IsInstantPlayback());
    EXPECT_EQ(window.findChild<QLabel*>("m_pLabel_Info")->text().isEmpty(), false);
    ASSERT_NE(display(), nullptr) << "the bottom bar of a live picture follows the window's playback surface";
    EXPECT_FALSE(display()->isVisible());
    EXPECT_FALSE(display()->IsSequencePlaybacking());
}

TEST_F(WindowInstantPlayback, TheBottomBarFollowsThePlayingTimeAndSeeksWhereItsSliderIsClicked)
{
    playLive();
    window.StartInstantPlayback(&site.camera("Gate"), kSecondsBack);
    ASSERT_TRUE(test::waitUntil([&] { return playsBack() && display()->IsSequencePlaybacking(); }));
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->GetPlayType(), CStreamPlayToolBar::CameraPlayback);
    // The button and the menu entry agree: no Play while the playback plays forward.
    QToolButton* play = bar()->ToolBar()->PlaybackButton(PlaybackMenuParam::ActionPlay);
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(
        window.findChild<OvixPlayWindow::CPlaybackMenuManager*>()->IsActionVisible(PlaybackMenuParam::ActionPlay));
    EXPECT_FALSE(play->isVisibleTo(bar()));
    OvixGUIToolkit::CMultiTimeSlider& slider = *bar()->TimeSlider();

    // Not only the first tick: the mark keeps up with the picture.
    ASSERT_TRUE(test::waitUntil([&] { return slider.GetPlayTime(0).has_value(); }));
    const std::time_t firstMark = slider.GetPlayTime(0)->toSecsSinceEpoch();
    EXPECT_TRUE(test::waitUntil([&] { return slider.GetPlayTime(0)->toSecsSinceEpoch() >= firstMark + 2; }))
        << "the mark stays at " << firstMark;

    const std::time_t target = std::time(nullptr) - kSecondsBack - 600;
    emit slider.SignalMouseClick(target);
    EXPECT_TRUE(test::waitUntil([&] { return offBy(target) <= kToleranceSeconds; }))
        << "plays at " << display()->GetInstantController()->GetOSDTime() << ", not " << target;
}

TEST_F(WindowInstantPlayback, APlaybackActionActsOnceFromTheToolbarAndByItsId)
{
    playLive();
    window.StartInstantPlayback(&site.camera("Gate"), kSecondsBack);
    ASSERT_TRUE(test::waitUntil([&] { return playsBack() && display()->IsSequencePlaybacking(); }));
    QToolButton* clip = bar()->ToolBar()->PlaybackButton(PlaybackMenuParam::ActionClip);
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return clip->isEnabled(); }));

    // The button is the menu's entry, so the clip starts once and is not stopped again by a second road.
    clip->click();
    ASSERT_TRUE(test::waitUntil([&] { return display()->IsClips(); }));
    test::settle();
    EXPECT_TRUE(display()->IsClips());

    EXPECT_TRUE(window.TriggerPlaybackAction(PlaybackMenuParam::ActionClip));
    EXPECT_TRUE(test::waitUntil([&] { return !display()->IsClips(); }));

    EXPECT_TRUE(window.TriggerPlaybackAction(PlaybackMenuParam::ActionSwitchToLiveView));
    EXPECT_FALSE(window.IsInstantPlayback());
    EXPECT_TRUE(window.IsLiveViewing());
    // Without a playback the clip has nothing to act on.
    EXPECT_TRUE(window.TriggerPlaybackAction(PlaybackMenuParam::ActionClip));
    test::settle();
    EXPECT_FALSE(display()->IsClips());
}

TEST_F(WindowInstantPlayback, AStreamKeyPromptStopsThePlaybackAndTheRightKeyStartsItAgain)
{
    playLive();
    window.StartInstantPlayback(&site.camera("Gate"), kSecondsBack);
    ASSERT_TRUE(test::waitUntil([&] { return playsBack() && display()->IsSequencePlaybacking(); }));

    // The live view's report of a key that the device asks for.
    LiveCore::CPreviewObserver::Param param;
    param.code = LiveCore::StreamKeyNeeded;
    param.cameraId = site.camera("Gate").getGUID();
    window.GetLiveViewController()->Update(param);
    auto* prompt = window.findChild<OvixPlayWindow::CStreamKeyConfigWindow*>("m_pStreamKeyConfigWindow");
    ASSERT_TRUE(test::waitUntil([&] { return prompt->isVisible(); }));
    EXPECT_FALSE(display()->IsSequencePlaybacking());

    emit prompt->SignalStreamKeyCorrect();
    const std::time_t now = std::time(nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return display()->IsSequencePlaybacking(); }));
    EXPECT_TRUE(test::waitUntil([&] { return offBy(now - kSecondsBack) <= kToleranceSeconds; }));
}

} // namespace
