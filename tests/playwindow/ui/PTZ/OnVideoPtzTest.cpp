#include "../PlayWindowFixture.h"

#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/PermissionManager.h>
#include <ovixzentor/IPTZInfo.h>
#include <playwindow/controller/PTZ/PTZControl.h>
#include <playwindow/ui/PTZ/OnScreenPtzController.h>
#include <playwindow/ui/PTZ/PTZControlWnd.h>
#include <playwindow/ui/PTZ/WindowPtz.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

using Controller = COnScreenPtzController;

host::SiteDescription domeSite()
{
    host::CameraDescription dome;
    dome.name = "Gate";
    dome.ptz = devices::PtzKind::Dome;
    host::CameraDescription plain;
    plain.name = "Plain";
    host::CameraDescription tower = dome;
    tower.name = "Tower";
    return {{{"Yard", {dome, plain, tower}}}, {}, std::chrono::hours(24)};
}

// A live dome in the window, with the page's panel bound to it.
class OnVideoPtz : public PlayWindowFixture {
protected:
    OnVideoPtz() : PlayWindowFixture(domeSite())
    {
        play();
        panel.SetCamera(&site.camera("Gate"), {});
        panel.SetPTZEnable(true);
        window.SetPtzControlWnd(&panel);
    }
    ~OnVideoPtz() override { ScreenModelKit::CPermissionManager::Instance()->grantAll(); }

    devices::Dome dome() { return site.device("Gate").features(1)->dome.state(); }

    QWidget* video(CStreamPlayWindow* on = nullptr)
    {
        return (on ? on : &window)->findChild<QWidget*>("m_pLiveViewWindow");
    }

    void dragOnVideo(const QPoint& from, const QPoint& to, CStreamPlayWindow* on = nullptr)
    {
        CStreamPlayWindow& target = on ? *on : window;
        const QPoint origin = video(&target)->mapTo(&target, QPoint(0, 0));
        QTest::mousePress(&target, Qt::LeftButton, {}, origin + from);
        QMouseEvent move(QEvent::MouseMove, origin + to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &move);
        QTest::mouseRelease(&target, Qt::LeftButton, {}, origin + to);
    }

    CPTZControlWnd panel{&page, false, false, false};
};

TEST_F(OnVideoPtz, APositioningBoxDraggedOnTheVideoReachesTheDome)
{
    window.GetOnScreenPtzController()->On3DPositionChange(true);
    const QSize picture = video()->size();
    dragOnVideo({10, 20}, {110, 120});
    ASSERT_TRUE(test::waitUntil([&] { return !dome().zoomBoxes.empty(); }));
    ASSERT_EQ(dome().zoomBoxes.size(), 1U);
    const std::array<int, 5> expected{10 * 255 / picture.width(), 20 * 255 / picture.height(),
                                      110 * 255 / picture.width(), 120 * 255 / picture.height(), 0};
    EXPECT_EQ(dome().zoomBoxes.front(), expected);
}

TEST_F(OnVideoPtz, NothingMovesTheCameraWithoutThePtzRight)
{
    ScreenModelKit::CPermissionManager::Instance()->deny(ScreenModelKit::Right::PtzControl, guid());
    const size_t before = dome().commands().size();

    window.GetLiveViewMenuMgr()->GetAction(Menu::ActionPtzControl)->trigger();
    ASSERT_EQ(window.GetOnScreenPtzController()->GetMode(), Controller::PtzByMouse);
    dragOnVideo({5, 5}, {5, 5});
    // One notice, on the release.
    EXPECT_EQ(notices.count("UserHasNoPermission"), 1);
    // The ball linkage tracks with the camera, so it is refused as well.
    emit window.GetOnScreenPtzController()->SignalBallLinkage(0.1F, 0.1F, 0.2F, 0.2F, 1);
    test::settle();
    EXPECT_EQ(dome().commands().size(), before);
}

TEST_F(OnVideoPtz, PtzByMouseStartsOnThePressAndStopsOnTheRelease)
{
    window.GetLiveViewMenuMgr()->GetAction(Menu::ActionPtzControl)->trigger();
    const QPoint corner = video()->mapTo(&window, QPoint(5, 5));
    QTest::mousePress(&window, Qt::LeftButton, {}, corner);
    // Held until the start has reached the dome: a press let go of before its start goes out moves nothing.
    ASSERT_TRUE(test::waitUntil([&] { return !dome().commands().empty(); }));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, corner);
    ASSERT_TRUE(test::waitUntil([&] { return dome().commands().size() >= 2 && dome().commands().back().stop; }));
    const std::vector<devices::DomeCommand> commands = dome().commands();
    EXPECT_FALSE(commands[commands.size() - 2].stop);
    EXPECT_TRUE(commands.back().stop);
    // The press turned the head up and to the left; the release's stop of "up" ends that turn.
    EXPECT_EQ(commands[commands.size() - 2].command, 25);
    EXPECT_EQ(dome().movement, 0);
}

TEST_F(OnVideoPtz, APersonMarkedOnTheVideoIsFollowedByTheDomeOnlyWithThePtzRight)
{
    site.device("Gate").features(1)->dome.adjust([](devices::Dome& dome) { dome.abilities.manualPersonTrack = true; });
    window.GetOnScreenPtzController()->onOpenManualPersonTrack(true);
    ASSERT_EQ(window.GetOnScreenPtzController()->GetMode(), Controller::ManualPersonTrack);
    const QSize picture = video()->size();
    const double panBefore = dome().positionAt(devices::Dome::Clock::now()).pan;
    // A box right of the middle.
    const QPoint from(picture.width() * 6 / 10, picture.height() / 4);
    const QPoint to(picture.width() * 8 / 10, picture.height() * 3 / 4);
    dragOnVideo(from, to);
    ASSERT_TRUE(test::waitUntil([&] { return !dome().followedPersons.empty(); }));
    const std::array<double, 4> box = dome().followedPersons.front();
    EXPECT_NEAR(box[0], double(from.x()) / picture.width(), 1e-4);
    EXPECT_NEAR(box[1], double(from.y()) / picture.height(), 1e-4);
    EXPECT_NEAR(box[2], double(to.x()) / picture.width(), 1e-4);
    EXPECT_NEAR(box[3], double(to.y()) / picture.height(), 1e-4);
    EXPECT_GT(dome().positionAt(devices::Dome::Clock::now()).pan, panBefore) << "the head turns towards the person";

    ScreenModelKit::CPermissionManager::Instance()->deny(ScreenModelKit::Right::PtzControl, guid());
    dragOnVideo(from, to);
    test::settle();
    EXPECT_EQ(dome().followedPersons.size(), 1U);
}

TEST_F(OnVideoPtz, ABoundPanelIsConnectedOnceAndNullUnbinds)
{
    window.SetPtzControlWnd(nullptr);
    window.SetPtzControlWnd(&panel);
    window.SetPtzControlWnd(&panel);
    QSignalSpy modes(window.GetOnScreenPtzController(), &Controller::SignalModeChanged);
    emit panel.SignalOpen3DPos(true);
    EXPECT_EQ(modes.size(), 1);
    emit panel.SignalOpen3DPos(false);
    EXPECT_EQ(modes.size(), 2);

    window.SetPtzControlWnd(nullptr);
    emit panel.SignalOpen3DPos(true);
    EXPECT_EQ(modes.size(), 2);
}

TEST_F(OnVideoPtz, FoldingThePanelLeavesThreeDPositioningButNotTheOtherModes)
{
    panel.SetPTZPanelExpanded(true);
    window.GetOnScreenPtzController()->On3DPositionChange(true);
    ASSERT_TRUE(panel.Is3DSelected());
    panel.SetPTZPanelExpanded(false);
    EXPECT_EQ(window.GetOnScreenPtzController()->GetMode(), Controller::NoMode);
    EXPECT_FALSE(panel.Is3DSelected());

    panel.SetPTZPanelExpanded(true);
    window.GetOnScreenPtzController()->OnRegionalFocusChange(true);
    panel.SetPTZPanelExpanded(false);
    EXPECT_EQ(window.GetOnScreenPtzController()->GetMode(), Controller::RegionalFocus);
}

TEST_F(OnVideoPtz, AModeOfThePanelComesBackWhenTheLiveViewStartsAgain)
{
    window.GetOnScreenPtzController()->On3DPositionChange(true);
    window.StopLiveView();
    EXPECT_EQ(window.GetOnScreenPtzController()->GetMode(), Controller::NoMode);
    play();
    EXPECT_EQ(window.GetOnScreenPtzController()->GetMode(), Controller::Position3D);
    EXPECT_EQ(window.cursor().shape(), Qt::BitmapCursor) << "the pointer shows the mode before it moves";
}

// An instant playback that a slow recorder starts while the dome turns covers the live picture; the release of the
// joystick, or of the mouse that steers by the video, still reaches the dome.
TEST_F(OnVideoPtz, TheReleaseOfTheJoystickOrTheMouseStopsTheDomeOnceAnInstantPlaybackCoversItsPicture)
{
    using Type = CPTZControlWnd::PtzControlType;
    tagKB3DPTZCONTROL right{};
    right.cPDirect = 2;
    right.cPSpeed = 4;
    const struct {
        const char* name;
        std::function<bool(bool stop)> joystick;
    } cases[] = {
        {"a direction code", [&](bool stop) { return window.PtzControlByJoystick(Type::Right, stop, -1, 4, false); }},
        {"a 3D record", [&](bool stop) { return window.Ptz3DControlByJoystick(&right, stop); }},
        {"PTZ by mouse",
         [&](bool stop) {
             const QPoint corner = video()->mapTo(&window, QPoint(5, 5));
             if (stop) {
                 QTest::mouseRelease(&window, Qt::LeftButton, {}, corner);
                 return true;
             }
             if (window.GetOnScreenPtzController()->GetMode() != Controller::PtzByMouse)
                 window.GetLiveViewMenuMgr()->GetAction(Menu::ActionPtzControl)->trigger();
             QTest::mousePress(&window, Qt::LeftButton, {}, corner);
             return true;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.joystick(false));
        ASSERT_TRUE(test::waitUntil([&] { return dome().movement != 0; }));
        window.StartInstantPlayback(&site.camera("Gate"), 180);
        ASSERT_TRUE(test::waitUntil([&] { return !window.GetLiveViewController()->getPreviewFlag(); }));
        c.joystick(true);
        EXPECT_TRUE(test::waitUntil([&] { return dome().movement == 0; }));
        window.GotoLiveView(true);
        ASSERT_TRUE(window.GetLiveViewController()->getPreviewFlag());
    }
}

// A box that opens by itself, such as the confirmation that a slow device's answer brings, blocks the page while the
// mouse holds a turn on the video; Qt hands the blocked window no release, so the turn ends when the box opens.
TEST_F(OnVideoPtz, PtzByMouseStopsTheDomeWhenAModalBoxBlocksTheWindowBeforeTheRelease)
{
    window.GetLiveViewMenuMgr()->GetAction(Menu::ActionPtzControl)->trigger();
    QWindow& top = *page.windowHandle();
    const QPoint corner = video()->mapTo(&page, QPoint(5, 5));
    QTest::mousePress(&top, Qt::LeftButton, {}, corner);
    ASSERT_TRUE(test::waitUntil([&] { return dome().movement != 0; }));

    QDialog box;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QTest::mouseRelease(&top, Qt::LeftButton, {}, corner);
    EXPECT_TRUE(test::waitUntil([&] { return dome().movement == 0; }));
    box.close();
    EXPECT_EQ(window.GetOnScreenPtzController()->GetMode(), Controller::PtzByMouse);

    // The next turn starts and stops as ever.
    QTest::mousePress(&top, Qt::LeftButton, {}, corner);
    ASSERT_TRUE(test::waitUntil([&] { return dome().movement != 0; }));
    QTest::mouseRelease(&top, Qt::LeftButton, {}, corner);
    EXPECT_TRUE(test::waitUntil([&] { return dome().movement == 0; }));
}

// A cycle of views lays the page out anew while the mouse holds a turn on the video, and the pointer that has not moved
// may then lie over the centre of the picture; the release still stops the turn that the press started, since a
// release in the centre leaves running only the automatic pan that a press or a move there started.
TEST_F(OnVideoPtz, PtzByMouseStopsTheDomeWhenTheWindowMovesUnderTheHeldPointer)
{
    window.GetLiveViewMenuMgr()->GetAction(Menu::ActionPtzControl)->trigger();
    const QPoint held = video()->mapToGlobal(QPoint(5, 5));
    QTest::mousePress(&window, Qt::LeftButton, {}, window.mapFromGlobal(held));
    ASSERT_TRUE(test::waitUntil([&] { return dome().movement != 0; }));

    const QPoint centre = video()->rect().center();
    window.move(window.pos() - (centre - QPoint(5, 5)));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, window.mapFromGlobal(held));
    EXPECT_TRUE(test::waitUntil([&] { return dome().movement == 0; }));

    // The other way round, a release outside the centre sends the stop as ever, also after a press in the centre.
    const QPoint inCentre = video()->mapToGlobal(centre);
    QTest::mousePress(&window, Qt::LeftButton, {}, window.mapFromGlobal(inCentre));
    ASSERT_TRUE(test::waitUntil([&] { return dome().autoScan; }));
    const size_t before = dome().commands().size();
    window.move(window.pos() + (centre - QPoint(5, 5)));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, window.mapFromGlobal(inCentre));
    ASSERT_TRUE(test::waitUntil([&] { return dome().commands().size() > before; }));
    EXPECT_TRUE(dome().commands().back().stop);
    EXPECT_EQ(dome().commands().back().command, 21);
}

// A press on a window that is not selected selects it first, and the page's panel, bound to the window's camera, may
// then read the camera's capabilities under a wait, in which the release goes by before the press has reached PTZ by
// mouse; the press then starts nothing.
TEST_F(OnVideoPtz, PtzByMouseStartsNothingWhenTheReleaseWentByWhileThePressSelectedTheWindow)
{
    window.GetLiveViewMenuMgr()->GetAction(Menu::ActionPtzControl)->trigger();
    QWindow& top = *page.windowHandle();
    const QPoint corner = video()->mapTo(&page, QPoint(5, 5));
    const struct {
        const char* during;
        bool blocked;
    } waits[] = {{"a modal wait", true}, {"a wait not yet shown", false}};
    for (const auto& [during, blocked] : waits) {
        SCOPED_TRACE(during);
        window.SetPlayWindowSelected(false);
        bool waited = false;
        const QMetaObject::Connection wait =
            QObject::connect(&window, &CStreamPlayWindow::SignalPlayWindowSelected, &window, [&, blocked = blocked] {
                waited = true;
                QDialog box;
                box.setWindowModality(Qt::ApplicationModal);
                if (blocked)
                    box.show();
                QTest::mouseRelease(&top, Qt::LeftButton, {}, corner);
            });
        const size_t before = dome().commands().size();
        QTest::mousePress(&top, Qt::LeftButton, {}, corner);
        QObject::disconnect(wait);
        ASSERT_TRUE(waited);
        test::settle();
        EXPECT_TRUE(test::waitUntil([&] { return dome().movement == 0; })) << dome().movement;
        const std::vector<devices::DomeCommand> commands = dome().commands();
        EXPECT_TRUE(std::none_of(commands.begin() + static_cast<std::ptrdiff_t>(before), commands.end(),
                                 [](const devices::DomeCommand& command) { return !command.stop; }));
    }
}

// A menu or another popup that opens while the mouse holds a turn on the video takes the mouse, and with it the
// release. A press on the page of another display than the active one turns the dome before the window manager has
// made that page active, and so before the window has the focus; the popup takes the release all the same.
TEST_F(OnVideoPtz, PtzByMouseStopsTheDomeWhenAPopupTakesTheMouseBeforeTheRelease)
{
    window.GetLiveViewMenuMgr()->GetAction(Menu::ActionPtzControl)->trigger();
    QWidget other;
    const struct {
        const char* active;
        QWidget* activeWindow;
        bool windowHasFocus;
    } cases[] = {
        {"the page", &page, true},
        {"another window", &other, false},
    };
    QWindow& top = *page.windowHandle();
    const QPoint corner = video()->mapTo(&page, QPoint(5, 5));
    for (const auto& row : cases) {
        SCOPED_TRACE(row.active);
        // The platform activates a window that shows in its own time, also the popup of the case before, which has
        // closed; the press gives the window the focus only in the active window.
        test::settle();
        if (row.activeWindow == &other) {
            other.show();
            QApplication::setActiveWindow(&other);
        }
        ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == row.activeWindow; }));
        QTest::mousePress(&top, Qt::LeftButton, {}, corner);
        ASSERT_TRUE(test::waitUntil([&] { return dome().movement != 0; }));
        ASSERT_EQ(window.hasFocus(), row.windowHasFocus);

        QMenu popup;
        popup.addAction("Entry");
        popup.popup(page.mapToGlobal(corner) + QPoint(100, 100));
        ASSERT_TRUE(test::waitUntil([&] { return popup.isVisible(); }));
        QTest::mouseRelease(&top, Qt::LeftButton, {}, corner);
        EXPECT_TRUE(test::waitUntil([&] { return dome().movement == 0; }));
        popup.close();
    }
}

// A new division of the page, full screen or a closing screen takes the window away while the mouse holds a turn on
// it; the release then goes to whatever lies under the pointer.
TEST_F(OnVideoPtz, PtzByMouseStopsTheDomeWhenTheWindowGoesFromUnderTheHeldPointer)
{
    const struct {
        const char* way;
        std::function<void(std::unique_ptr<CStreamPlayWindow>&)> takeAway;
    } ways[] = {
        {"hidden", [](std::unique_ptr<CStreamPlayWindow>& steering) { steering->hide(); }},
        {"closed", [](std::unique_ptr<CStreamPlayWindow>& steering) { steering.reset(); }},
    };
    QWindow& top = *page.windowHandle();
    for (const auto& [way, takeAway] : ways) {
        SCOPED_TRACE(way);
        auto steering = windowWith(liveViewActions);
        playOn(*steering, guid());
        steering->SetPtzControlWnd(&panel);
        steering->GetLiveViewMenuMgr()->GetAction(Menu::ActionPtzControl)->trigger();
        const QPoint corner = steering->findChild<QWidget*>("m_pLiveViewWindow")->mapTo(&page, QPoint(5, 5));
        QTest::mousePress(&top, Qt::LeftButton, {}, corner);
        ASSERT_TRUE(test::waitUntil([&] { return dome().movement != 0; }));

        takeAway(steering);
        QTest::mouseRelease(&top, Qt::LeftButton, {}, corner);
        EXPECT_TRUE(test::waitUntil([&] { return dome().movement == 0; }));
    }
}

// Closing the page's panel ends the two modes of the video that steer the camera through it.
TEST_F(OnVideoPtz, ClosingThePanelEndsPtzByMouseAndPositioning)
{
    Controller& onScreen = *window.GetOnScreenPtzController();
    panel.show();
    window.GetLiveViewMenuMgr()->GetAction(Menu::ActionPtzControl)->trigger();
    ASSERT_EQ(onScreen.GetMode(), Controller::PtzByMouse);
    panel.hide();
    EXPECT_EQ(onScreen.GetMode(), Controller::NoMode);

    panel.show();
    onScreen.On3DPositionChange(true);
    ASSERT_EQ(onScreen.GetMode(), Controller::Position3D);
    panel.hide();
    EXPECT_EQ(onScreen.GetMode(), Controller::NoMode);
}

// Over the window's close button, title or bars the pointer is theirs, and PTZ by mouse leaves it alone.
TEST_F(OnVideoPtz, ThePointerOverTheWindowsOwnWidgetsIsLeftToThem)
{
    Controller& onScreen = *window.GetOnScreenPtzController();
    window.GetLiveViewMenuMgr()->GetAction(Menu::ActionPtzControl)->trigger();
    auto* close = window.findChild<QPushButton*>("m_pCloseBtn");
    ASSERT_NE(close, nullptr);
    QCursor cursor;
    const QPoint inside(20, 20);

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(close, &enter);
    EXPECT_FALSE(onScreen.OnMouseMove(inside, &cursor, false));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(close, &leave);
    EXPECT_TRUE(onScreen.OnMouseMove(inside, &cursor, false));

    // A widget that the window gets later is watched as well.
    auto* late = new QLabel(&window);
    late->show();
    QCoreApplication::sendEvent(late, &enter);
    EXPECT_FALSE(onScreen.OnMouseMove(inside, &cursor, false));
    QCoreApplication::sendEvent(late, &leave);
    EXPECT_TRUE(onScreen.OnMouseMove(inside, &cursor, false));
    delete late;
}

// The page's one panel steers the selected window's camera. A turn of the wheel over another window must not zoom
// that camera, and the end of a pulse that the selection outlasted must not stop what the next camera does.
TEST_F(OnVideoPtz, TheWheelZoomsOnlyTheCameraUnderItAndItsPulseEndsOnThatCamera)
{
    site.videoSystemConfig()->set(host::VideoSetting::WheelPtz, true);
    const auto other = neighbour();
    playOn(*other, guid("Tower"));
    other->SetPtzControlWnd(&panel);
    const auto tower = [&] { return site.device("Tower").features(1)->dome.state(); };
    const auto turnWheel = [](CStreamPlayWindow& on) {
        QWidget* picture = on.findChild<QWidget*>("m_pLiveViewWindow");
        const QPoint at = picture->mapTo(&on, picture->rect().center());
        QWheelEvent turn(QPointF(at), QPointF(on.mapToGlobal(at)), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(&on, &turn);
    };
    const auto pulseOver = [&](CStreamPlayWindow& on) {
        const CWindowPtz& ptz = *on.findChild<CWindowPtz*>();
        return test::waitUntil([&] { return !ptz.IsWheelBusy() && panel.Control().IsSteeringIdle(); },
                               std::chrono::seconds(40));
    };

    // Over the window that the panel does not show.
    turnWheel(*other);
    ASSERT_TRUE(pulseOver(*other));
    test::settle();
    EXPECT_THAT(dome().commands(), testing::IsEmpty());
    EXPECT_THAT(tower().commands(), testing::IsEmpty());

    // The panel goes on to the other window while the lens of the first still zooms, and the joystick zooms there.
    CWindowPtz& pulsing = *window.findChild<CWindowPtz*>();
    pulsing.SetWheelZoomTime(8000);
    turnWheel(window);
    ASSERT_TRUE(test::waitUntil([&] { return dome().movement != 0; }));
    ASSERT_TRUE(pulsing.IsWheelBusy()) << "the pulse ended before its start reached the dome";
    panel.SetCamera(&site.camera("Tower"), {});
    panel.SetPTZEnable(true);
    ASSERT_TRUE(other->PtzControlByJoystick(CPTZControlWnd::ZoomIn, false, -1, -1, false));
    ASSERT_TRUE(pulseOver(window));
    test::settle();
    const std::vector<devices::DomeCommand> gate = dome().commands();
    ASSERT_EQ(gate.size(), 2U);
    EXPECT_FALSE(gate.front().stop);
    EXPECT_TRUE(gate.back().stop);
    EXPECT_EQ(dome().movement, 0);
    ASSERT_EQ(tower().commands().size(), 1U);
    EXPECT_NE(tower().movement, 0) << "the end of the first camera's pulse stopped the joystick's zoom";
}

} // namespace

namespace {

// The window's own round goes on to the next camera as a drop of it would: the digital zoom or PTZ by mouse of the
// camera that it leaves ends, and the entry that says it is off switches it on for the next camera.
TEST_F(OnVideoPtz, TheWindowsRoundEndsWhatThePointerDidOverTheCameraThatItLeaves)
{
    const auto round = windowWith({Menu::ActionStopLiveView, Menu::ActionPtzControl, Menu::ActionDigitalZoom});
    states.clear();
    ASSERT_TRUE(round->StartCycle({QString::fromStdString(guid("Gate")), QString::fromStdString(guid("Tower"))},
                                  {ovixzentor::Stream::SubStream, ovixzentor::Stream::SubStream}, 60));
    await(LiveCore::PlaySucceeded);
    CLiveViewMenuMgr& menu = *round->GetLiveViewMenuMgr();
    const Controller& onScreen = *round->GetOnScreenPtzController();
    QSignalSpy regions(&onScreen, &Controller::SignalEZoomCtrl);

    const std::pair<Menu::LiveViewActionType, int> entries[] = {{Menu::ActionDigitalZoom, Controller::DigitalZoom},
                                                                {Menu::ActionPtzControl, Controller::PtzByMouse}};
    for (const auto& [entry, mode] : entries) {
        menu.GetAction(entry)->trigger();
        ASSERT_EQ(onScreen.GetMode(), mode);
        if (mode == Controller::DigitalZoom) {
            dragOnVideo({10, 10}, {210, 160}, round.get());
            ASSERT_EQ(regions.size(), 1);
            ASSERT_LT(regions.first().at(2).toFloat(), 1.0F) << "the drag zoomed in";
        }
        const std::string left = round->GetPreviewCamera()->getGUID();

        ASSERT_TRUE(round->StepCycle(true));
        await(LiveCore::PlaySucceeded);
        ASSERT_NE(round->GetPreviewCamera()->getGUID(), left);
        EXPECT_FALSE(menu.IsCheckActionChecked(entry));
        EXPECT_EQ(onScreen.GetMode(), Controller::NoMode);
        menu.GetAction(entry)->trigger();
        EXPECT_EQ(onScreen.GetMode(), mode) << "the entry that says off switches it on";
        EXPECT_TRUE(menu.IsCheckActionChecked(entry));
        menu.GetAction(entry)->trigger();
    }
}

TEST_F(OnVideoPtz, StoppingTheLiveViewEndsThePatternBeingRecorded)
{
    ovixzentor::IPTZInfo* state = site.camera("Gate").getPTZInfo();
    ASSERT_NE(state, nullptr);
    state->setPatternRecording(true);
    state->setRecordingPatternNo(2);
    window.StopLiveView();
    const std::vector<devices::DomeCommand> commands = dome().commands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back().command, 35);
    EXPECT_EQ(commands.back().value, 2);
    // The camera's state says so, or its panels would show the recording and refuse to run a pattern.
    EXPECT_FALSE(state->isPatternRecording());
    EXPECT_EQ(state->getRecordingPatternNo(), 0);
}

} // namespace

// A dome that the device links to the panoramic picture: the window learns it at the next menu request, follows the
// box drawn on the picture from then on, and its menu shows the linkage on.
TEST_F(OnVideoPtz, AMenuRequestFindsTheDomeLinkedAndFollowsTheBoxDrawnAtOnce)
{
    const auto linkage = windowWith({Menu::ActionStopLiveView, Menu::ActionBallLinkage});
    playOn(*linkage, guid());
    linkage->SetPtzControlWnd(&panel);
    const auto requestMenu = [&] {
        QObject scope;
        QTimer::singleShot(0, &scope, [] {
            if (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
        });
        emit linkage->customContextMenuRequested({10, 10});
    };
    const auto linkageShownOn = [&] {
        const QMenu* modes = linkage->GetLiveViewMenuMgr()->GetAction(Menu::ActionBallLinkage)->menu();
        const QList<QAction*> entries = modes->actions().front()->menu()->actions();
        return std::any_of(entries.begin(), entries.end(), [](const QAction* entry) { return entry->isChecked(); });
    };

    requestMenu();
    EXPECT_NE(linkage->GetOnScreenPtzController()->GetMode(), Controller::BallLinkage);
    EXPECT_FALSE(linkageShownOn());

    panel.SetLinkageStatus(true);
    requestMenu();
    EXPECT_EQ(linkage->GetOnScreenPtzController()->GetMode(), Controller::BallLinkage);
    EXPECT_TRUE(linkageShownOn());
}

// The dome linkage is offered whether or not the camera has a head; the device says whether it takes it.
TEST_F(OnVideoPtz, TheDomeLinkageIsSwitchedOnTheDeviceOrTellsWhyNot)
{
    const auto linkage = windowWith({Menu::ActionStopLiveView, Menu::ActionBallLinkage});
    const auto choose = [&](int position) {
        const QMenu* modes = linkage->GetLiveViewMenuMgr()->GetAction(Menu::ActionBallLinkage)->menu();
        modes->actions().front()->menu()->actions().at(position)->trigger();
    };
    constexpr int kManual = 0;
    constexpr int kAutomatic = 1;
    const struct {
        const char* camera;
        int choice;
        bool refused;
    } cases[] = {
        {"Gate", kManual, false},
        {"Gate", kAutomatic, false},
        {"Plain", kManual, true},
        {"Plain", kAutomatic, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.camera << ", choice " << c.choice);
        linkage->StopLiveView();
        playOn(*linkage, guid(c.camera));
        notices.clear();
        choose(c.choice);
        if (c.refused) {
            ASSERT_TRUE(test::waitUntil([&] { return notices.saw("ControllingPTZFailed"); }));
            EXPECT_TRUE(notices.saw(
                ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(Bedrock::Error::kNotSupported)));
        } else {
            // The manual linkage is switched on at the device and the automatic one switches that off again.
            const bool linked = c.choice == kManual;
            ASSERT_TRUE(test::waitUntil([&] { return dome().linkage == linked; }));
            test::settle();
            EXPECT_FALSE(notices.saw("ControllingPTZFailed"));
        }
    }
}
