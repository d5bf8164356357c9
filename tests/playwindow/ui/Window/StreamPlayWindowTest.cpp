/*
 * Drives a stream play window the way an operator, the camera library and the page would, and
 * checks what it shows in return. A test typically starts a live view with play(), feeds library
 * states in with report() or Qt events with send(), then reads the tip, the notices, the overlays
 * and the menu entries. The window, the simulated site, the recorded notices and the list of
 * states are shared through the fixture. States arrive asynchronously, so a test waits with
 * await() or waitUntil() before it checks what depends on them. Tests with a second window start
 * it with playOn() and compare it with the first.
 */
#include "../PlayWindowFixture.h"

#include <OvixGUIToolkit/dialogs/InformationDlg.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <devices/DeviceRegistry.h>
#include <resources/EnglishTranslator.h>
#include <site/CameraRecords.h>
#include <support/ContextMenu.h>
#include <support/Operator.h>

#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>

namespace {

using namespace Bedrock::Error;
using ovixzentor::IVideoSystemConfig;

// Expected texts are looked up by code at run time, so the tests follow the error table and hold
// no copies of its messages.
QString textOf(ErrorCode error)
{
    return ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(error);
}

// A plain background has a colour or two; a camera's picture has many.
bool showsAPicture(QWidget& widget)
{
    // Sampling every seventh pixel both ways keeps the check cheap: a 400 by 300 shot gives 58
    // columns by 43 rows, 2494 samples. An empty grab yields no colour at all and so counts as no
    // picture.
    const QImage shot = widget.grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 0; x < shot.width(); x += 7)
            colours.insert(shot.pixel(x, y));
    return colours.size() > 16;
}

class PlayWindow : public PlayWindowFixture {
protected:
    bool rightClickOpensMenu() { return test::rightClickOpensMenu(window); }

    // The position indexes QMenu::actions(), which includes separators, so adding or moving any
    // entry of the submenu shifts the positions that the tests pass in.
    void chooseStream(int position) { action(Menu::ActionStreamType)->menu()->actions().at(position)->trigger(); }
};

TEST_F(PlayWindow, IdleItHasNoNativeHandleNoMenuAndNothingToClose)
{
    // The pointer enters first, because the title and the close button of a playing window appear
    // on Enter. Without this event their absence would say nothing about the idle state.
    send(QEvent(QEvent::Enter));
    EXPECT_FALSE(shows("m_pCloseBtn") || shows("m_pTitleWidget"));
    EXPECT_FALSE(rightClickOpensMenu());
    // internalWinId() answers 0 until a native handle exists, whereas winId() would create the
    // handle that this line checks for.
    EXPECT_EQ(child("m_pLiveViewWindow")->internalWinId(), 0u);
    // Without a picture there is nothing to steer.
    ASSERT_NE(action(Menu::ActionPtzControl), nullptr);
    EXPECT_FALSE(action(Menu::ActionPtzControl)->isEnabled());
}

// Qt by default also turns the siblings of a native widget native. The neighbour therefore shares
// the parent page and is shown before the play, so that it would be caught up if handles spread.
TEST_F(PlayWindow, PlayingItGivesItsOverlaysANativeHandleButNotItsNeighbours)
{
    QList<Menu::LiveViewActionType> noActions;
    CStreamPlayWindow neighbour(noActions, noPlaybackActions, nullptr, nullptr, &page, true, 0);
    neighbour.show();
    play();
    EXPECT_NE(child("m_pTitleWidget")->internalWinId(), 0u);
    EXPECT_EQ(neighbour.internalWinId(), 0u);
}

TEST_F(PlayWindow, ShowsItsTitleUnderThePointerAndClosesByItsButton)
{
    QSignalSpy closed(&window, &CStreamPlayWindow::SignalPlayClosedByBtn);
    play();
    EXPECT_FALSE(shows("m_pTitleWidget"));

    send(QEvent(QEvent::Enter));
    EXPECT_EQ(child<QLabel>("m_pWndLabel")->text(), "Gate");
    // The detail line is waited for rather than read at once, as it depends on the running stream.
    // The pattern ties the stream's name to the start of the text and the picture size, 640*360,
    // to a later place.
    EXPECT_TRUE(test::waitUntil(
        [&] { return child<QLabel>("m_pDetailLabel")->text().contains(QRegExp(R"(^Sub-stream\(.*640\*360)")); }));
    send(QEvent(QEvent::Leave));
    EXPECT_FALSE(shows("m_pCloseBtn") || shows("m_pTitleWidget"));

    // Leave has just hidden the overlays, so the pointer has to come back before the button can be
    // seen and clicked.
    send(QEvent(QEvent::Enter));
    ASSERT_TRUE(shows("m_pCloseBtn"));
    child<QPushButton>("m_pCloseBtn")->click();
    await(LiveCore::PreviewStopped);
    EXPECT_FALSE(window.IsPreviewing() || shows("m_pCloseBtn") || shows("m_pTitleWidget"));
    // Closing ends the picture but not the selection: the window stays the selected one, and the
    // signal of the button is sent once.
    EXPECT_TRUE(window.IsSelected());
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(PlayWindow, FitsThePictureToTheScale)
{
    // Each call leaves its scale set on the window, so the last one made, OriginalScale, is still
    // in force when the play starts below.
    const auto rectAt = [this](IVideoSystemConfig::ViewScale scale) {
        window.SetScaleType(scale);
        return window.GetPlayRect();
    };
    window.resize(602, 300);
    // One pixel at the left and right is kept free: a width of 602 leaves 600 for the picture,
    // starting at x = 1, while the height is used in full.
    EXPECT_EQ(rectAt(IVideoSystemConfig::FillScale), QRect(1, 0, 600, 300));
    // At a height of 300 a 4:3 picture is 400 wide. The 200 left over are split in two, which puts
    // it at 1 + 100 = 101.
    EXPECT_EQ(rectAt(IVideoSystemConfig::Scale4To3), QRect(101, 0, 400, 300));
    window.resize(322, 300);
    // Here the width is the limit: 320 * 9 / 16 = 180, and (300 - 180) / 2 = 60 is left above and
    // below.
    EXPECT_EQ(rectAt(IVideoSystemConfig::Scale16To9), QRect(1, 60, 320, 180));
    // Before a stream plays there is no original size to keep to, so the whole area is given.
    EXPECT_EQ(rectAt(IVideoSystemConfig::OriginalScale), QRect(1, 0, 320, 300));

    play();
    // With the 640*360 stream running, the original scale has a shape to follow. It is 16:9, hence
    // the same rectangle as for Scale16To9 above.
    EXPECT_EQ(window.GetPlayRect(), QRect(1, 60, 320, 180));
}

TEST_F(PlayWindow, TellsOnceOfALostStreamAndOfItsReturn)
{
    QSignalSpy uploaded(&window, &CStreamPlayWindow::signalUploadPrevieErrorCode);
    play();
    EXPECT_TRUE(rightClickOpensMenu());

    report(LiveCore::StreamException, kStreamLost);
    // The library may repeat a failure while it keeps trying. The second report must add neither a
    // notice nor another upload of the error code, which the two counts of 1 below check.
    report(LiveCore::StreamException, kStreamLost);
    EXPECT_EQ(notices.count("FailedToGetStreamStartReconnection"), 1);
    EXPECT_EQ(tip(), "Reconnecting" + textOf(kStreamLost));
    EXPECT_TRUE(notices.events().contains("Gate Reconnecting " + textOf(kStreamLost)));
    EXPECT_EQ(uploaded.count(), 1);
    // While the stream is lost the window does not count as live viewing, and its menu is withheld
    // until StreamConnected arrives.
    EXPECT_FALSE(window.IsLiveViewing());
    EXPECT_FALSE(rightClickOpensMenu());

    // The tip tells of this window's own camera, which is still there: another camera's leaving must not take away
    // the news of its failure.
    window.RemoveCamera(guid("Dock"));
    EXPECT_FALSE(tip().isEmpty());

    report(LiveCore::StreamConnected);
    EXPECT_TRUE(notices.saw("GateReconnected"));
    EXPECT_TRUE(tip().isEmpty());
    EXPECT_TRUE(window.IsLiveViewing());
}

// The reports follow one another within a single play, so each expectation also shows that the tip
// of the state before has been replaced. The front part of the tip comes from the state and the
// error together, the rest from the text of the error.
TEST_F(PlayWindow, ChoosesTheTipByStateAndError)
{
    constexpr ErrorCode kInterrupted{4, 1633};
    play();
    report(LiveCore::StreamException, kWrongStreamKey);
    // A wrong stream key puts nothing over the picture, yet the event list still records the
    // reconnection with its reason.
    EXPECT_TRUE(tip().isEmpty());
    EXPECT_TRUE(notices.events().contains("Gate Reconnecting " + textOf(kWrongStreamKey)));

    report(LiveCore::StreamException, kInterrupted);
    EXPECT_EQ(tip(), "Ovix-Zentor_Client.8e2cadb8763f48229e0844fb85515672.msg" + textOf(kInterrupted));
    report(LiveCore::Connecting, kDeviceOffline);
    EXPECT_EQ(tip(), "ConnectingToTheDevice" + textOf(kDeviceOffline));
    // None of these troubles ends the preview; the window still holds its camera while it shows a
    // tip.
    EXPECT_TRUE(window.IsPreviewing());
}

TEST_F(PlayWindow, PutsTheOtherTroublesOfTheDeviceInANotice)
{
    play();
    // All five states are reported with the same error, but only the audio and the two PTZ notices
    // carry its text. Low disk space and a rejected key are told without it.
    const struct {
        LiveCore::NotifyCode state;
        QString notice;
    } cases[] = {
        {LiveCore::DiskSpaceLow, "InsufficientHDDSpaceForFiles"},
        {LiveCore::TwoWayAudioError, "Two-wayAudioError" + textOf(kDeviceOffline)},
        {LiveCore::PtzException, "PTZException" + textOf(kDeviceOffline)},
        {LiveCore::PtzControlFailed, "ControllingPTZFailed" + textOf(kDeviceOffline)},
        {LiveCore::StreamKeyRejected, "Gate VerificationCodeError"},
    };
    // The stored key is cleared first, since the last case, StreamKeyRejected, gives a notice only
    // then.
    site.camera("Gate").amendRecords([](host::CameraRecords& records) { records.device.verifyText.clear(); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // The list is emptied for each state, so that ElementsAre proves exactly one notice for it
        // and not a remainder of the round before.
        notices.clear();
        report(c.state, kDeviceOffline);
        EXPECT_THAT(notices.shown(), testing::ElementsAre(c.notice));
    }

    // Only a camera without a stored key is told that its key is wrong.
    site.camera("Gate").amendRecords([](host::CameraRecords& records) { records.device.verifyText = "ABCDEF"; });
    notices.clear();
    report(LiveCore::StreamKeyRejected, kDeviceOffline);
    EXPECT_TRUE(notices.shown().isEmpty());
    EXPECT_TRUE(window.IsPreviewing());
}

TEST_F(PlayWindow, ANoticeAboutItsCameraTakesThePlaceOfTheStreamFailure)
{
    Resources::CEnglishTranslator english;
    // The translator gives the notices their English wording. As a QTranslator it takes itself out
    // of the application when it is destroyed at the end of the test, which matters to tests that
    // compare untranslated keys.
    QApplication::installTranslator(&english);
    site.camera("Gate").amendRecords([](host::CameraRecords& records) { records.device.verifyText.clear(); });
    for (const LiveCore::NotifyCode later : {LiveCore::StreamKeyRejected, LiveCore::LiveViewTimedOut}) {
        SCOPED_TRACE(later);
        play();
        // Dialogs are closed after the play and before the failure, so the count of one below
        // covers the failure alone.
        OvixGUIToolkit::CInformationDlg::CloseAll();
        report(LiveCore::StreamException, kDeviceOffline);
        ASSERT_THAT(OvixGUIToolkit::CInformationDlg::ShownTexts(), testing::SizeIs(1));
        report(later, kDeviceOffline);
        const QStringList shown = OvixGUIToolkit::CInformationDlg::ShownTexts();
        // Still one dialog after the second report: the new notice took the place of the failure.
        // Had it been added beside it, there would be two.
        ASSERT_THAT(shown, testing::SizeIs(1));
        EXPECT_TRUE(shown.front().startsWith("Gate ")) << shown.front().toStdString();
    }
}

// Recorders often number their cameras alike. Whether a notice replaces another depends on the camera, not on its name.
TEST_F(PlayWindow, ACameraThatComesBackLeavesTheFailureOfAnotherOfTheSameName)
{
    const std::string elsewhere = site.addCamera("Hall", "Gate").getGUID();
    const auto other = neighbour();
    const struct {
        const char* reconnecting;
        std::string camera;
        int shown;
    } cases[] = {
        {"the failed camera", guid(), 1},
        {"another camera named alike", elsewhere, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reconnecting);
        // The first case reconnects the fixture's window itself, the second one the neighbour,
        // which plays the other camera.
        CStreamPlayWindow& on = c.camera == guid() ? window : *other;
        if (&on != &window)
            playOn(on, c.camera);
        play();
        // Both windows are playing by now, and whatever their starts brought up is cleared before
        // the failures are reported.
        OvixGUIToolkit::CInformationDlg::CloseAll();
        notices.clear();

        report(LiveCore::StreamException, kDeviceOffline);
        if (&on != &window)
            reportOn(on, c.camera, LiveCore::StreamException, kDeviceOffline);
        // In the second case both cameras have failed. The return of the neighbour's camera
        // replaces that camera's own failure, so two dialogs remain: the failure in the fixture's
        // window and the news of the return. In the first case the news replaces the single
        // failure, and one remains.
        reportOn(on, c.camera, LiveCore::StreamConnected);
        ASSERT_TRUE(notices.saw("GateReconnected"));

        const QStringList shown = OvixGUIToolkit::CInformationDlg::ShownTexts();
        EXPECT_EQ(shown.size(), c.shown) << shown.join(" | ").toStdString();
        EXPECT_EQ(shown.last(), "GateReconnected");
        if (c.shown > 1)
            EXPECT_TRUE(shown.front().startsWith("FailedToGetStreamStartReconnection\nGate: "));
    }
}

TEST_F(PlayWindow, TheErrorOfAnUnknownCameraStaysUntilItIsClosed)
{
    play();
    // An id that cannot be found fails at once with false, and the view that was running is
    // stopped as well. The reason stays as a tip although nothing plays any more.
    EXPECT_FALSE(window.StartLiveView("nobody", 0, false));
    await(LiveCore::PreviewStopped);
    EXPECT_EQ(tip(), textOf(kCameraNotFound));

    send(QEvent(QEvent::Enter));
    // An idle window offers no close button, but one with an error does, because clicking it is
    // how the operator gets rid of the tip.
    ASSERT_TRUE(shows("m_pCloseBtn"));
    child<QPushButton>("m_pCloseBtn")->click();
    EXPECT_TRUE(tip().isEmpty());
}

TEST_F(PlayWindow, ClosesWhenItsChannelNoLongerExists)
{
    devices::DeviceSpec spec = site.device("Gate").spec();
    // The device stays registered and the camera keeps its record; just the channel behind it is
    // gone. So the start is accepted, unlike that of an unknown camera, and the view ends later
    // without leaving a tip.
    spec.channels.clear();
    devices::CDeviceRegistry::Instance()->add(spec);

    ASSERT_TRUE(window.StartLiveView(guid(), 0, false));
    await(LiveCore::PreviewStopped);
    EXPECT_TRUE(tip().isEmpty());
}

TEST_F(PlayWindow, AfterATimeOutThePlayButtonStartsTheStoredStream)
{
    Resources::CEnglishTranslator english;
    QApplication::installTranslator(&english);
    play();
    report(LiveCore::LiveViewTimedOut);
    await(LiveCore::PreviewStopped);
    ASSERT_TRUE(shows("m_pPlayButton"));
    // The button is centred: (201, 150) is the middle of a 402 by 300 window, and its corner lies
    // 17 to the left and 17 above. After the resize to 200 by 100 the middle is (100, 50), so the
    // position has to follow the window's size.
    EXPECT_EQ(child("m_pPlayButton")->pos(), QPoint(201 - 17, 150 - 17));
    window.resize(200, 100);
    EXPECT_EQ(child("m_pPlayButton")->pos(), QPoint(100 - 17, 50 - 17));
    EXPECT_TRUE(notices.saw("Gate has been halted after 5 minutes of viewing. Press the play button"));

    // The stream type is changed after the time-out, so the main stream can only come up if the
    // button reads the camera's stored type instead of repeating the sub-stream of the view that
    // ended.
    site.camera("Gate").setStreamType(ovixzentor::Stream::MainStream);
    child<QPushButton>("m_pPlayButton")->click();
    await(LiveCore::PlaySucceeded);
    EXPECT_EQ(window.GetPreviewCamera(), &site.camera("Gate"));
    EXPECT_EQ(window.GetLiveViewController()->GetLastStreamTypeOfRealStream(), ovixzentor::Stream::MainStream);
    EXPECT_FALSE(shows("m_pPlayButton"));
}

TEST_F(PlayWindow, RecordsFromItsMenuUntilItsCameraLeaves)
{
    play();
    action(Menu::ActionRecord)->trigger();
    await(LiveCore::RecordStarted);
    EXPECT_TRUE(shows("m_pLabRecordState"));
    // The same entry starts and stops a recording, and each change is awaited before the next
    // trigger, because the state icon follows the library's answer.
    action(Menu::ActionRecord)->trigger();
    await(LiveCore::RecordStopped);
    EXPECT_FALSE(shows("m_pLabRecordState"));

    window.StartRecord();
    await(LiveCore::RecordStarted);
    // The id is copied while the camera is still on the site, as RemoveCamera() needs it after the
    // camera has gone.
    const std::string gate = guid();
    site.removeCamera("Gate");
    window.RemoveCamera(gate);
    test::settle();
    // One call has to end the preview and the running recording and hide the state bar, with no
    // separate stop of the recording.
    EXPECT_FALSE(window.IsPreviewing() || window.IsRecording() || shows("Windows_m_pStateBar"));
    EXPECT_FALSE(states.contains(LiveCore::PreviewStopped));
    // The camera left; nobody stopped its live view.
    EXPECT_THAT(test::operationLog(ScreenModelKit::OperationLog::StopLiveView), testing::IsEmpty());
}

TEST_F(PlayWindow, ARestartByTheLibraryKeepsTheCameraAndDropsTheSoundIcon)
{
    play();
    report(LiveCore::SoundOpened);
    EXPECT_TRUE(shows("m_pLabVoiceState"));

    report(LiveCore::RestartRequested);
    await(LiveCore::PlaySucceeded);
    // The restart ends in a new PlaySucceeded for the same camera object. The sound icon belonged
    // to the play before and must not be carried over.
    EXPECT_EQ(window.GetPreviewCamera(), &site.camera("Gate"));
    EXPECT_FALSE(shows("m_pLabVoiceState"));
}

TEST_F(PlayWindow, StoresTheChosenStreamAndAsksThePageToRestart)
{
    int restarts = 0;
    QObject::connect(&window, &CStreamPlayWindow::signalStreamChangedLiveView,
                     [&](const std::string& camera) { restarts += camera == guid(); });
    play();

    struct Choice {
        int position;
        int streamType;
        bool autoChange;
    };
    constexpr int kAutomatic = 10;
    // Position and stream type differ: position 6 stores type 7. The automatic entry works as a
    // switch: the first choice sets autoChange and keeps type 7, the second clears it and falls
    // back to type 0. The first element names Choice so that the type of the list can be deduced.
    for (const Choice choice : {Choice{5, 5, false}, {6, 7, false}, {kAutomatic, 7, true}, {kAutomatic, 0, false}}) {
        chooseStream(choice.position);
        EXPECT_EQ(site.camera("Gate").getStreamParam().streamType, choice.streamType);
        EXPECT_EQ(site.camera("Gate").getStreamParam().autoChange, choice.autoChange);
    }
    EXPECT_EQ(restarts, 4);
}

// The fisheye expansion and the ball linkage go by the device alone, decided anew at each right click: neither a
// panoramic picture nor a bound PTZ panel is asked for.
TEST_F(PlayWindow, OffersTheExpansionAndTheBallLinkageForEveryCameraThatItsDeviceServesItself)
{
    const auto linkage = windowWith({Menu::ActionStopLiveView, Menu::ActionFisheyeExpansion, Menu::ActionBallLinkage});
    const auto offered = [&](Menu::LiveViewActionType type) {
        return linkage->GetLiveViewMenuMgr()->GetAction(type)->isVisible();
    };
    const struct {
        const char* device;
        int registerProtocol;
        int deviceCategory;
        bool offered;
    } cases[] = {
        {"ordinary camera", ovixzentor::Device::DirectProtocol, ovixzentor::Device::EncodingDevice, true},
        {"category unknown", ovixzentor::Device::DirectProtocol, -1, true},
        {"registered with the platform", ovixzentor::Device::PlatformProtocol, ovixzentor::Device::EncodingDevice,
         false},
        {"access-control device", ovixzentor::Device::DirectProtocol, 102, false},
        {"intercom", ovixzentor::Device::DirectProtocol, 15, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        // The view is stopped before the records change, so that the next playOn() starts the
        // camera anew with the records of this case.
        linkage->StopLiveView();
        site.camera("Gate").amendRecords([&c](host::CameraRecords& records) {
            records.device.registerProtocol = c.registerProtocol;
            records.device.deviceCategory = c.deviceCategory;
        });
        playOn(*linkage, guid());

        QObject scope;
        // The timer is armed before the menu opens, since the menu runs an event loop of its own
        // and the emit below returns only once it is closed. With scope as context, a timer that
        // has not fired dies at the end of the round.
        QTimer::singleShot(0, &scope, [] {
            if (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
        });
        emit linkage->customContextMenuRequested({10, 10});
        // Visibility can be read after the menu has closed, because it is kept by the actions and
        // not by the popup.
        EXPECT_EQ(offered(Menu::ActionBallLinkage), c.offered);
        EXPECT_EQ(offered(Menu::ActionFisheyeExpansion), c.offered);
    }
}

// What each kind of camera offers follows the records that the host gives it; an entry that is offered whatever the
// camera and cannot work there tells why when it is chosen.
TEST_F(PlayWindow, OffersWhatTheHostsRecordsOfEachKindOfCameraAllow)
{
    const auto menu =
        windowWith({Menu::ActionStopLiveView, Menu::ActionPtzControl, Menu::ActionTwoWayAudio, Menu::ActionTimeSync,
                    Menu::ActionTemperatureInfo, Menu::ActionFisheyeExpansion, Menu::ActionBallLinkage});
    // An entry counts as offered only when it is both visible and enabled; a greyed one, like the
    // PTZ entry of an idle window, does not.
    const auto offered = [&](Menu::LiveViewActionType type) {
        const QAction* entry = menu->GetLiveViewMenuMgr()->GetAction(type);
        return entry->isVisible() && entry->isEnabled();
    };
    const auto streamAddress = [](host::CameraDescription& c) { c.mainAddress = "file:///clips/gate.mp4"; };
    const auto simulated = [](host::CameraDescription&) {};
    const auto cloud = [](host::CameraDescription& c) { c.throughCloud = true; };
    const struct {
        const char* kind;
        std::function<void(host::CameraDescription&)> describe;
        bool ptz, talk, time, temperatures;
    } cases[] = {
        // The fisheye expansion and the dome linkage are offered for all three.
        {"stream address", streamAddress, false, false, true, false},
        {"simulated", simulated, true, true, true, true},
        {"through the cloud", cloud, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        menu->StopLiveView();
        host::CameraDescription description;
        description.name = "Gate";
        c.describe(description);
        // The device id is read before the records are replaced, so that the new ones still tie
        // the camera to the same device.
        const std::string device = site.camera("Gate").getDeviceGUID();
        site.camera("Gate").amendRecords([&](host::CameraRecords& records) {
            records = host::recordsOf(description, device);
            // The channel's own talk flag is off for all three kinds. The two-way audio expected
            // of the simulated camera must therefore come from its other records.
            records.channel.talkSupported = false;
        });
        playOn(*menu, guid());
        test::rightClickOpensMenu(*menu);
        EXPECT_EQ(offered(Menu::ActionPtzControl), c.ptz);
        EXPECT_EQ(offered(Menu::ActionTwoWayAudio), c.talk);
        EXPECT_EQ(offered(Menu::ActionTimeSync), c.time);
        EXPECT_EQ(offered(Menu::ActionTemperatureInfo), c.temperatures);
        EXPECT_TRUE(offered(Menu::ActionFisheyeExpansion));
        EXPECT_TRUE(offered(Menu::ActionBallLinkage));
    }
}

TEST_F(PlayWindow, ShowTemperaturesOnACameraThatMeasuresNoneTellsWhyAndKeepsOffering)
{
    const auto menu = windowWith({Menu::ActionStopLiveView, Menu::ActionTemperatureInfo});
    playOn(*menu, guid());
    QAction* temperatures = menu->GetLiveViewMenuMgr()->GetAction(Menu::ActionTemperatureInfo);
    // The entry is chosen twice, because a failed first choice could have switched it to its
    // opposite. The second round proves that it still asks to show the temperatures and fails with
    // the same reason.
    for (int choice = 1; choice <= 2; ++choice) {
        SCOPED_TRACE(choice);
        notices.clear();
        temperatures->trigger();
        EXPECT_TRUE(notices.saw("ShowingTemperaturesFailed"));
        EXPECT_TRUE(notices.saw(textOf(kNotSupported)));
        EXPECT_EQ(temperatures->text(), "ShowTemperatureInformation");
    }
}

TEST_F(PlayWindow, MarksOutliveAReconnectionButNotAStop)
{
    play();
    action(Menu::ActionShieldedArea)->trigger();
    action(Menu::ActionExhaustGasInfo)->trigger();
    // A loss followed by PlaySucceeded is a reconnection of the same view, so the switched entry
    // of the shielded area keeps its text.
    report(LiveCore::StreamException, kStreamLost);
    report(LiveCore::PlaySucceeded);
    EXPECT_EQ(action(Menu::ActionShieldedArea)->text(), "HiddenShieldingAreaJCWyKiypVT");
    EXPECT_EQ(action(Menu::ActionExhaustGasInfo)->text(), "DisplayExhaustGasInfUsXmWXnq");

    // Starting another camera in the same window ends the view of the first, and the entry returns
    // to offering the display. The trigger after it shows that it switches from there as usual.
    play("Dock");
    EXPECT_EQ(action(Menu::ActionShieldedArea)->text(), "DisplayShieldedArea");
    action(Menu::ActionShieldedArea)->trigger();
    EXPECT_EQ(action(Menu::ActionShieldedArea)->text(), "HiddenShieldingAreaJCWyKiypVT");
}

TEST_F(PlayWindow, SwitchesTheCamerasSmartRule)
{
    // The rule is switched off beforehand, so the first trigger has a known state to turn: Off to
    // On, and the second one back to Off.
    site.camera("Gate").setSmartRuleEnable(false);
    play();
    action(Menu::ActionSmartRule)->trigger();
    EXPECT_EQ(site.camera("Gate").getResourceRecord().iSmartRuleState, ovixzentor::SmartRule::On);
    EXPECT_EQ(action(Menu::ActionSmartRule)->text(), "Ovix-Zentor_Client.DisableSmartRule.button");
    action(Menu::ActionSmartRule)->trigger();
    EXPECT_EQ(site.camera("Gate").getResourceRecord().iSmartRuleState, ovixzentor::SmartRule::Off);
}

// What one camera lacks must not stay offered from the last one, nor stay hidden for the next.
TEST_F(PlayWindow, OffersManualThermometryAndTheDetectorsSilenceOnlyForACameraThatHasThem)
{
    // The two entries are added before neighbour() builds the second window, as the checks ask
    // that window's menu for them.
    liveViewActions << Menu::ActionManualThermometry << Menu::ActionCancelAlarm;
    const std::unique_ptr<CStreamPlayWindow> other = neighbour();
    const auto offered = [&](Menu::LiveViewActionType type) {
        return other->GetLiveViewMenuMgr()->GetAction(type)->isVisible();
    };
    const struct {
        bool thermometry;
        bool detector;
    } cases[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "thermometry " << c.thermometry << ", detector " << c.detector);
        site.camera("Dock").amendRecords([&](host::CameraRecords& records) {
            records.ability.manualThermometry = c.thermometry;
            records.ability.cancelAlarm = c.detector;
        });
        playOn(*other, guid("Dock"));
        EXPECT_EQ(offered(Menu::ActionManualThermometry), c.thermometry);
        EXPECT_EQ(offered(Menu::ActionCancelAlarm), c.detector);

        // The plain camera is played after every combination. After {true, true} both entries have
        // to vanish again, and the next camera with an ability must bring its entry back.
        playOn(*other, guid("Gate"));
        EXPECT_FALSE(offered(Menu::ActionManualThermometry)) << "a plain camera";
        EXPECT_FALSE(offered(Menu::ActionCancelAlarm)) << "a plain camera";
    }
}

TEST_F(PlayWindow, OnlyAPlayingWindowDragsAndOnlyPastTheStartDistance)
{
    // The window whose drag was started, or -1; the drag is cancelled at once.
    const auto dragFrom = [this](int distance) {
        QVariant from = -1;
        QObject scope;
        // A drag runs its own event loop inside the mouse move, so the check has to be queued
        // beforehand. It finds the QDrag as a child of the window, reads the index from its data
        // and sends Escape to let the loop return.
        QTimer::singleShot(0, &scope, [&] {
            if (const QDrag* drag = window.findChild<QDrag*>()) {
                from = drag->mimeData()->property("CStreamPlayWindowDragFrom");
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&window, &escape);
            }
        });
        const QPoint press(50, 50);
        send(QMouseEvent(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        send(QMouseEvent(QEvent::MouseMove, press + QPoint(distance, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier));
        send(QMouseEvent(QEvent::MouseButtonRelease, press, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        // If no drag began, the queued check has not run yet. It runs here, while the variables
        // that it refers to still exist.
        test::settle();
        return from.toInt();
    };
    window.SetWndIndex(70);
    QSignalSpy selected(&window, &CStreamPlayWindow::SignalPlayWindowSelected);
    const int farEnough = QApplication::startDragDistance();

    // Without a picture the same stroke merely selects the window, which the count of 1 confirms.
    EXPECT_EQ(dragFrom(farEnough), -1);
    EXPECT_EQ(selected.count(), 1);
    play();
    // The threshold itself is enough: one pixel less starts nothing, and exactly
    // startDragDistance() starts a drag that carries the window's index, 70.
    EXPECT_EQ(dragFrom(farEnough - 1), -1);
    EXPECT_EQ(dragFrom(farEnough), 70);
}

TEST_F(PlayWindow, OnlyAControlDoubleClickOnAZeroChannelAsksForItsZoom)
{
    QSignalSpy clicks(&window, &CStreamPlayWindow::SignalLiveViewPlayWindowDoubleClick);
    const auto doubleClick = [&](Qt::KeyboardModifiers keys) {
        send(QMouseEvent(QEvent::MouseButtonDblClick, {21, 30}, Qt::LeftButton, Qt::LeftButton, keys));
        // takeLast() removes the click that it returns, so each call looks at its own double
        // click.
        return clicks.takeLast();
    };
    site.camera("Dock").amendRecords(
        [](host::CameraRecords& records) { records.channel.channelKind = ovixzentor::Channel::ZeroChannel; });

    play("Gate");
    // The position is told relative to the picture, which starts one pixel from the left edge: x =
    // 21 becomes 20, y stays 30. The flag needs both the Control key and a zero channel, and here
    // the channel is an ordinary one.
    EXPECT_EQ(doubleClick(Qt::ControlModifier), QVariantList({20, 30, false}));
    play("Dock");
    EXPECT_EQ(doubleClick(Qt::NoModifier), QVariantList({20, 30, false}));
    EXPECT_EQ(doubleClick(Qt::ControlModifier), QVariantList({20, 30, true}));
}

// The page covers its play area with the cycle editor while the operator may still start cameras from the tree.
TEST_F(PlayWindow, AWindowStartedWhileItsPageIsCoveredShowsEveryPictureOnceItCanBeSeen)
{
    QStackedWidget pages(&page);
    pages.setGeometry(0, 0, 800, 600);
    // Adding them to the stack makes these two its children. Being declared after it they are
    // destroyed before it, and the play window before its parent grid, so no parent deletes a
    // widget that lives on the stack frame.
    QWidget grid;
    QWidget editor;
    pages.addWidget(&grid);
    pages.addWidget(&editor);
    CStreamPlayWindow covered(liveViewActions, noPlaybackActions, cameraSource(), nullptr, &grid, true, 0);
    // This window is not the fixture's own, so its states have to be passed into the shared list
    // here.
    QObject::connect(&covered, &CStreamPlayWindow::SignalUpdateLiveViewState,
                     [this](const OvixPlayWindow::CLiveViewEvent& event) { states << event.GetState(); });
    covered.setGeometry(0, 0, 402, 300);
    pages.show();
    test::settle();
    QWidget& video = *covered.findChild<QWidget*>("m_pLiveViewWindow");
    // The baseline: an idle video area must not pass as a picture, or the waits below would prove
    // nothing.
    ASSERT_FALSE(showsAPicture(video));

    pages.setCurrentWidget(&editor);
    test::settle();
    playOn(covered, guid("Gate"));
    test::settle();
    EXPECT_FALSE(video.isVisible());
    // Nothing is restarted here. The picture of the view that began under cover has to appear just
    // because the window can be seen again.
    pages.setCurrentWidget(&grid);
    EXPECT_TRUE(test::waitUntil([&] { return showsAPicture(video); }));

    // Once the window has shown a picture, the next camera must not depend on what the first one left behind.
    playOn(covered, guid("Dock"));
    EXPECT_TRUE(test::waitUntil([&] { return showsAPicture(video); }));
    // The third start repeats the covered case in a window that has already been seen with a
    // picture.
    pages.setCurrentWidget(&editor);
    playOn(covered, guid("Gate"));
    pages.setCurrentWidget(&grid);
    EXPECT_TRUE(test::waitUntil([&] { return showsAPicture(video); }));
}

} // namespace
