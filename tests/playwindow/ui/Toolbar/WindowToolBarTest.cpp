// The bottom bar as the operator meets it: on the windows that play, under the pointer, with the host's buttons.
#include <Bedrock/ThreadPoolDevCfg.h>
#include <OvixGUIToolkit/timeslider/MultiTimeSlider.h>
#include <OvixGUIToolkit/views/TableView.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/controller/LiveView/LiveViewControllerPlugin.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <playwindow/ui/Alarm/CameraStateBars.h>
#include <playwindow/ui/Alarm/CameraStateParentBar.h>
#include <playwindow/ui/Device/AlarmIOControlWidget.h>
#include <playwindow/ui/Playback/StreamPlayStateBarSupportTimeSlider.h>
#include <playwindow/ui/Toolbar/PlayWindowToolBarDock.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>
#include <support/Notices.h>
#include <support/Printers.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>

namespace {

using Menu = CLiveViewMenuMgr;
using OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider;
using testing::ElementsAre;

// "Yard" with "Gate", "Dock" and the dome "Tracker", which tracks, and "Hall" with "Lobby", whose device has two
// outputs, a warning and a light.
host::SiteDescription siteWithAlarmOutputs()
{
    // Names are how the tests reach a camera later, through site.camera("Gate"), so they have to
    // stay unique across both groups.
    host::SiteDescription site;
    for (const auto& [group, cameras] : {std::pair{"Yard", std::vector<std::string>{"Gate", "Dock", "Tracker"}},
                                         std::pair{"Hall", std::vector<std::string>{"Lobby"}}}) {
        site.groups.push_back({group, {}});
        for (const std::string& name : cameras) {
            // The reference points into the vector that has just grown. It is used only within
            // this pass, before the next emplace_back can move the elements.
            host::CameraDescription& camera = site.groups.back().cameras.emplace_back();
            camera.name = name;
            // The strobe starts on and the siren off, so a panel that has read the device shows On
            // in row 1. Two outputs, the warning and the light make the four rows that the panel
            // tests count.
            if (name == "Lobby")
                camera.alarmOutputs = {{{"Siren", false}, {"Strobe", true}}, true, true};
            if (name == "Tracker") {
                camera.ptz = devices::PtzKind::Dome;
                camera.autoTracking = true;
            }
        }
    }
    return site;
}

// Two real play windows side by side on one shown page, fed by a simulated site. The fixture is
// itself the plugin through which the windows resolve a camera id, so a test needs only the
// camera's name. Since the windows call back into the fixture and share its page, they have to go
// before the rest of it.
class WindowToolBar : public testing::Test, private CLiveViewControllerPlugin {
protected:
    WindowToolBar()
    {
        // The relay of the host's settings is to observe this site's.
        UninitPlayWindowLogical();
        // The logical layer gets plain pointers to the site's managers, so it has to be
        // uninitialised while the site still exists. The destructor body does this before any
        // member is destroyed.
        InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());
        for (int index = 0; index < 2; ++index) {
            // The base is private, so the conversion has to happen here, inside the class.
            // std::make_unique would attempt it outside, where the base is not accessible.
            CLiveViewControllerPlugin* source = this;
            windows.push_back(std::make_unique<CStreamPlayWindow>(liveViewActions, noPlaybackActions, source, nullptr,
                                                                  &page, true, 0));
            // Each window has one pixel of border left and right of a 400 pixel picture, hence
            // 402. The second starts at x = 402, and the two together fill the 804 pixels of the
            // page.
            windows.back()->setGeometry(index * 402, 0, 402, 300);
        }
        page.resize(804, 300);
        // Showing the page last also shows the windows already made on it. One added afterwards
        // has to be shown by itself, as windowAlsoOffering does.
        page.show();
        test::settle();
    }

    ~WindowToolBar() override
    {
        // The windows go first, while the logical layer, the page and the plugin that they were
        // built on are all still there. Left to member destruction, they would outlive the logical
        // layer.
        windows.clear();
        UninitPlayWindowLogical();
    }

    // As the page starts a camera in a division of four windows.
    void play(CStreamPlayWindow& window, const std::string& camera)
    {
        // SetWndNum comes after the start because the bar shows only once the window knows its
        // division. Tests that need the state before that call start() alone.
        start(window, camera);
        window.SetWndNum(4);
    }

    // Returns once the picture plays, so that a test can look at the bar straight away. Starting
    // another camera on a window that already plays is allowed, and is how the tests change
    // cameras.
    void start(CStreamPlayWindow& window, const std::string& camera)
    {
        // Latched with |=, so that a later event with another state does not undo a success
        // already seen.
        bool played = false;
        // Connected before StartLiveView, so that an event sent during that call is counted too.
        const auto connection = QObject::connect(&window, &CStreamPlayWindow::SignalUpdateLiveViewState,
                                                 [&](const OvixPlayWindow::CLiveViewEvent& event) {
                                                     played |= event.GetState() == LiveCore::PlaySucceeded;
                                                 });
        // A failed ASSERT leaves only this helper, not the test that called it. The checks that
        // follow in the test still run and may fail as a consequence.
        ASSERT_TRUE(window.StartLiveView(site.camera(camera).getGUID(), ovixzentor::Stream::SubStream, false));
        EXPECT_TRUE(test::waitUntil([&] { return played; }));
        // The lambda refers to the local variable played. Still connected, it would write to a
        // variable that is gone at this window's next event.
        QObject::disconnect(connection);
    }

    // A window of the same page that offers these actions besides the fixture's.
    std::unique_ptr<CStreamPlayWindow> windowAlsoOffering(const QList<Menu::LiveViewActionType>& more)
    {
        CLiveViewControllerPlugin* source = this;
        // The sum is a new list, so the fixture's own windows keep their actions. The caller owns
        // the window returned, and it goes at the end of the test body, before the fixture is torn
        // down.
        QList<Menu::LiveViewActionType> actions = liveViewActions + more;
        auto window = std::make_unique<CStreamPlayWindow>(actions, noPlaybackActions, source, nullptr, &page, true, 0);
        window->setGeometry(0, 0, 402, 300);
        // The page is already visible, and Qt does not show a child that is added to a visible
        // parent by itself.
        window->show();
        return window;
    }

    // Null until the window has made its bar, which happens when it first shows a picture. A test
    // that asks earlier has to allow for null.
    static CStreamPlayStateBarSupportTimeSlider* barOf(const CStreamPlayWindow& window)
    {
        return window.findChild<CStreamPlayStateBarSupportTimeSlider*>();
    }
    // Looked up by type at any depth below the window, so it does not matter that the toolbar sits
    // inside the bar.
    static CStreamPlayToolBar* toolbarOf(const CStreamPlayWindow& window)
    {
        return window.findChild<CStreamPlayToolBar*>();
    }

    // sendEvent returns after the window has handled the event, so the tests can check the bar on
    // the next line without waiting. The real pointer plays no part.
    static void send(CStreamPlayWindow& window, QEvent::Type type)
    {
        QEvent event(type);
        QApplication::sendEvent(&window, &event);
    }

    /// Points at the window and presses its bell, as the operator opens the alarm outputs; null where it cannot.
    static OvixPlayWindow::CAlarmIOControlWidget* openAlarmOutputs(CStreamPlayWindow& window)
    {
        // The bell can be seen only while the bar is up, so the pointer has to enter first.
        send(window, QEvent::Enter);
        QToolButton* bell = toolbarOf(window)->Button(CStreamPlayToolBar::AlarmOutputButton);
        // The button is null if the toolbar was laid out without it, and invisible if the camera
        // does not offer it or the bar itself is not shown.
        if (!bell || !bell->isVisible())
            return nullptr;
        bell->click();
        return toolbarOf(window)->AlarmOutputPanel();
    }

    // The right group as the operator sees it, by configuration code, "|" for the separator.
    static QStringList right(const CStreamPlayWindow& window)
    {
        // Codes come in layout order, so a test checks position and presence at once. For example,
        // "7", "|", "1" means that the fisheye button is the last before the separator and the
        // screenshot button the first after it.
        QStringList codes;
        const CStreamPlayToolBar* toolbar = toolbarOf(window);
        for (QWidget* widget : toolbar->Widgets(CStreamPlayToolBar::Right)) {
            // isHidden asks about the widget's own state, whereas isVisible would also be false
            // for every button of a bar that is out of sight.
            if (widget->isHidden())
                continue;
            if (widget == toolbar->Separator())
                codes << "|";
            // Widgets carry no code here, so each code is tried in turn. Button() gives null for a
            // code without a button, which never equals a widget of the list.
            for (int code = 0; code < CStreamPlayToolBar::kCodeCount; ++code) {
                if (toolbar->Button(code) == widget)
                    codes << QString::number(code);
            }
        }
        return codes;
    }

    // The windows pick up the new choice from the site's configuration in their own time, so a
    // test waits for a button to come or go after this call.
    void setToolbar(const ovixzentor::ToolbarStruct& toolbar)
    {
        site.localDataManager()->getToolbarConfig()->setToolbarStruct(toolbar);
    }

    // Members are destroyed in reverse order, so the site, on which everything else rests, is
    // declared first and the windows last.
    test::Site site{siteWithAlarmOutputs()};
    test::Notices notices;
    QWidget page;
    // The thermal actions, manual thermometry and cancelling an alarm, are left out on purpose of
    // this list. The test that needs them adds them through windowAlsoOffering.
    QList<Menu::LiveViewActionType> liveViewActions{
        Menu::ActionStopLiveView,     Menu::ActionCapture,      Menu::ActionRecord,
        Menu::ActionPtzControl,       Menu::ActionStreamType,   Menu::ActionSound,
        Menu::ActionFireSource,       Menu::ActionShieldedArea, Menu::ActionExhaustGasInfo,
        Menu::ActionFisheyeExpansion, Menu::ActionTwoWayAudio,  Menu::ActionDigitalZoom,
        Menu::ActionInstantPlayback,  Menu::ActionAlarmOutput,  Menu::ActionAccessControlPoint,
        Menu::ActionAutoTracking};
    QList<OvixPlayWindow::PlaybackMenuParam::PlaybackActionType> noPlaybackActions;
    std::vector<std::unique_ptr<CStreamPlayWindow>> windows;

private:
    // Private here, yet the windows reach it through the base pointer that the constructor hands
    // them.
    ovixzentor::IElement* GetCameraByID(const std::string& id) const override { return site.element(id); }
};

TEST_F(WindowToolBar, ShowsAtTheBottomOfAPlayingWindowUnderThePointer)
{
    CStreamPlayWindow& window = *windows[0];
    send(window, QEvent::Enter);
    // Before the first picture the bar may not have been made at all, so a missing bar is as good
    // as a hidden one.
    EXPECT_TRUE(!barOf(window) || barOf(window)->isHidden());
    send(window, QEvent::Leave);

    play(window, "Gate");
    // Playing alone does not bring up the bar, since the pointer left before the start.
    EXPECT_FALSE(barOf(window)->isVisible());
    send(window, QEvent::Enter);
    ASSERT_TRUE(barOf(window)->isVisible());
    // The bar spans the picture without the border pixels and takes the lowest 24 pixels: at a
    // height of 300 it starts at y = 276, and after the resize to 200 at y = 176.
    EXPECT_EQ(barOf(window)->geometry(), QRect(1, 300 - 24, 400, 24));
    EXPECT_FALSE(barOf(window)->TimeSlider()->isVisible());
    // Alarm outputs, exhaust gas, shielded area and the fisheye expansion, then the basic buttons. What has no
    // command yet has no button, and the fire-source button waits for a door link.
    EXPECT_THAT(right(window), ElementsAre("25", "23", "22", "7", "|", "1", "2", "4", "5", "6", "15"));

    window.resize(402, 200);
    EXPECT_EQ(barOf(window)->geometry(), QRect(1, 200 - 24, 400, 24));
    send(window, QEvent::Leave);
    EXPECT_FALSE(barOf(window)->isVisible());

    window.StopLiveView();
    // The stop finishes after the call returns. Entering earlier could find the picture still
    // playing and the bar rightly shown.
    EXPECT_TRUE(test::waitUntil([&] { return !window.IsPreviewing(); }));
    send(window, QEvent::Enter);
    EXPECT_FALSE(barOf(window)->isVisible());
}

// The fire-source button follows the camera's door link: at the start of a live view, and at each press, since the
// link may be changed while the picture runs.
TEST_F(WindowToolBar, TheFireSourceButtonShowsWhileTheCameraIsLinkedToADoor)
{
    // A default CameraDoorInfo stands for no link, so the same call both links and unlinks.
    const auto linkDoor = [this](const char* camera, bool linked) {
        ovixzentor::CameraDoorInfo door;
        if (linked)
            door = {"access", "front-door", "Access", "Front Door", "access", "Access"};
        ASSERT_TRUE(site.camera(camera).setDoorInfo(door));
    };
    // The release follows the press so that no button is left held for the next press. The point
    // lies near the top left corner, away from the bar.
    const auto press = [](CStreamPlayWindow& window) {
        QMouseEvent event(QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
        QMouseEvent release(QEvent::MouseButtonRelease, {20, 20}, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &release);
    };
    CStreamPlayWindow& window = *windows[0];
    linkDoor("Gate", true);
    play(window, "Gate");
    send(window, QEvent::Enter);
    // The link is read in the background when the live view starts, so the button may appear some
    // time after the picture.
    EXPECT_TRUE(test::waitUntil([&] { return right(window).contains("17"); })) << "linked when the live view starts";

    linkDoor("Gate", false);
    // Checked without waiting: the window has to have taken in the changed link by the time the
    // press returns.
    press(window);
    EXPECT_FALSE(right(window).contains("17"));
    linkDoor("Gate", true);
    press(window);
    EXPECT_TRUE(right(window).contains("17"));

    CStreamPlayWindow& neighbour = *windows[1];
    play(neighbour, "Dock");
    send(neighbour, QEvent::Enter);
    // Waiting for a condition cannot show that a button stays away, so pending work is let through
    // first and the absence checked afterwards.
    test::settle();
    EXPECT_FALSE(right(neighbour).contains("17")) << "another camera is not linked";
    EXPECT_TRUE(right(window).contains("17"));
}

TEST_F(WindowToolBar, ShowsOnlyInDivisionsOfUpToNineWindows)
{
    CStreamPlayWindow& window = *windows[0];
    // start() and not play(), because play() would already tell the window its division.
    start(window, "Gate");
    send(window, QEvent::Enter);
    EXPECT_FALSE(barOf(window)->isVisible()) << "a window that has not been told its division";
    send(window, QEvent::Leave);

    // Nine is the last count with a bar. The closing 4 shows that a window which went through 64
    // gets its bar back.
    const struct {
        int windowCount;
        bool shows;
    } divisions[] = {{1, true}, {4, true}, {9, true}, {16, false}, {64, false}, {4, true}};
    for (const auto& [windowCount, shows] : divisions) {
        SCOPED_TRACE(windowCount);
        window.SetWndNum(windowCount);
        send(window, QEvent::Enter);
        EXPECT_EQ(barOf(window)->isVisible(), shows);
        // Growing to 16 has to hide the bar at once, although the pointer has not moved. It also
        // gives each round the same hidden start.
        window.SetWndNum(16);
        EXPECT_FALSE(barOf(window)->isVisible()) << "under the pointer";
        send(window, QEvent::Leave);
    }
}

TEST_F(WindowToolBar, ADockedToolbarStaysUnderThePictureWhileTheDivisionHasRoomForIt)
{
    // Set before the start, so the window plays with docking already on. Even so the picture keeps
    // its full height until the division is known.
    site.videoSystemConfig()->set(host::VideoSetting::ToolBarClocked, true);
    CStreamPlayWindow& window = *windows[0];
    start(window, "Gate");
    EXPECT_EQ(window.GetPlayRect(), QRect(1, 0, 400, 300));

    window.SetWndNum(4);
    ASSERT_TRUE(barOf(window)->isVisible());
    EXPECT_EQ(barOf(window)->geometry(), QRect(1, 300 - 24, 400, 24));
    // A docked bar takes its height from the picture instead of covering it: 300 - 24 = 276, and
    // 200 - 24 = 176 after the resize.
    EXPECT_EQ(window.GetPlayRect(), QRect(1, 0, 400, 300 - 24));
    send(window, QEvent::Enter);
    send(window, QEvent::Leave);
    EXPECT_TRUE(barOf(window)->isVisible());
    window.resize(402, 200);
    EXPECT_EQ(window.GetPlayRect(), QRect(1, 0, 400, 200 - 24));

    // The host stops docking the toolbar while the picture runs, and docks it again.
    site.videoSystemConfig()->set(host::VideoSetting::ToolBarClocked, false);
    // The setting is changed first and the window told second, each time with the same value, so
    // that both agree when the window lays itself out.
    window.UpdateToolBarVisible(false);
    EXPECT_FALSE(barOf(window)->isVisible());
    EXPECT_EQ(window.GetPlayRect(), QRect(1, 0, 400, 200));
    site.videoSystemConfig()->set(host::VideoSetting::ToolBarClocked, true);
    window.UpdateToolBarVisible(true);
    EXPECT_TRUE(barOf(window)->isVisible());
    EXPECT_EQ(window.GetPlayRect(), QRect(1, 0, 400, 200 - 24));

    // The docking setting is still on here. The division alone removes the bar and gives the
    // picture its full 200 pixels, and the pointer cannot bring it back.
    window.SetWndNum(16);
    EXPECT_FALSE(barOf(window)->isVisible());
    EXPECT_EQ(window.GetPlayRect(), QRect(1, 0, 400, 200));
    send(window, QEvent::Enter);
    EXPECT_FALSE(barOf(window)->isVisible());
    send(window, QEvent::Leave);

    // Back at nine the docked bar returns without the pointer, so the hiding at 16 was not
    // lasting.
    window.SetWndNum(9);
    EXPECT_TRUE(barOf(window)->isVisible());
    window.StopLiveView();
    EXPECT_TRUE(test::waitUntil([&] { return barOf(window)->isHidden(); }));
    EXPECT_EQ(window.GetPlayRect(), QRect(1, 0, 400, 200));
}

TEST_F(WindowToolBar, GivesWayToTheTipOfALostStream)
{
    CStreamPlayWindow& window = *windows[0];
    play(window, "Gate");
    send(window, QEvent::Enter);
    ASSERT_TRUE(barOf(window)->isVisible());

    // Hands the notice straight to the window's controller, in the shape in which a preview
    // observer receives it, so no stream really has to break.
    const auto report = [&](LiveCore::NotifyCode code, Bedrock::Error::ErrorCode error) {
        LiveCore::CPreviewObserver::Param param;
        param.code = code;
        param.cameraId = site.camera("Gate").getGUID();
        param.errorModule = error.module;
        param.errorCode = error.code;
        window.GetLiveViewController()->Update(param);
    };
    report(LiveCore::StreamException, Bedrock::Error::kStreamLost);
    EXPECT_TRUE(test::waitUntil([&] { return !barOf(window)->isVisible(); }));
    report(LiveCore::StreamConnected, Bedrock::Error::kNoError);
    // No new Enter is sent. The window has to remember that the pointer is still inside and bring
    // the bar back by itself.
    EXPECT_TRUE(test::waitUntil([&] { return barOf(window)->isVisible(); }));
}

TEST_F(WindowToolBar, TheHostsChoiceOfButtonsReachesEveryWindow)
{
    play(*windows[0], "Gate");
    play(*windows[1], "Dock");
    // Counts windows, not visible buttons: 2 means that both have the button, 0 that neither has,
    // and 1 that the choice has reached only one of them so far.
    const auto screenshotButtons = [this] {
        int count = 0;
        for (const auto& window : windows)
            count += toolbarOf(*window)->Button(CStreamPlayToolBar::ScreenshotButton) != nullptr;
        return count;
    };
    ASSERT_EQ(screenshotButtons(), 2);

    ovixzentor::ToolbarStruct toolbar;
    // The rest of the struct keeps its defaults, which show the buttons. So just "1" disappears
    // from the right group and the order of the others stays.
    toolbar.buttonShow[CStreamPlayToolBar::ScreenshotButton] = false;
    setToolbar(toolbar);
    EXPECT_TRUE(test::waitUntil([&] { return screenshotButtons() == 0; }));
    send(*windows[1], QEvent::Enter);
    EXPECT_THAT(right(*windows[1]), ElementsAre("25", "23", "22", "7", "|", "2", "4", "5", "6", "15"));

    setToolbar({});
    EXPECT_TRUE(test::waitUntil([&] { return screenshotButtons() == 2; }));
    EXPECT_THAT(right(*windows[1]), ElementsAre("25", "23", "22", "7", "|", "1", "2", "4", "5", "6", "15"));

    // The button is the menu's command, and the press selects its window first.
    const std::size_t before = site.fileRecords().size();
    QToolButton* screenshot = toolbarOf(*windows[1])->Button(CStreamPlayToolBar::ScreenshotButton);
    // click() does nothing on a disabled button, and the wait for a file record below would then
    // fail without telling why.
    ASSERT_TRUE(screenshot->isEnabled());
    // The other window is selected first, so that the selection found afterwards can come only
    // from the press.
    windows[0]->SetPlayWindowSelected(true);
    QMouseEvent press(QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(screenshot, &press);
    EXPECT_TRUE(windows[1]->IsSelected());
    // click() sends no mouse events, so it triggers the command but would not select the window.
    // That is why the press above is sent separately.
    screenshot->click();
    EXPECT_TRUE(test::waitUntil([&] { return site.fileRecords().size() == before + 1; }));
}

TEST_F(WindowToolBar, ATrackingCameraKeepsItsEntryAndButtonWhenTheToolbarIsLaidOutAgain)
{
    CStreamPlayWindow& window = *windows[0];
    // The same action is looked at through all the changes of camera and toolbar below, so it has
    // to be updated in place by the menu.
    const QAction* entry = window.GetLiveViewMenuMgr()->GetAction(Menu::ActionAutoTracking);
    ASSERT_TRUE(entry);
    // The door read of every start answers later, and the toolbar lays itself out again for it.
    const auto playAndSettle = [&](const std::string& camera) {
        play(window, camera);
        // First the pool finishes the door reads, then settle() lets their answers reach the
        // window. In the other order a late layout could slip past the checks.
        Bedrock::CThreadPoolDevCfg::Instance()->WaitUntilIdle();
        test::settle();
    };
    playAndSettle("Tracker");
    EXPECT_TRUE(entry->isVisible());
    send(window, QEvent::Enter);
    EXPECT_TRUE(right(window).contains("16"));
    send(window, QEvent::Leave);

    // Without the button in the host's choice the menu still has the entry.
    ovixzentor::ToolbarStruct toolbar;
    toolbar.buttonShow[CStreamPlayToolBar::TrackingButton] = false;
    setToolbar(toolbar);
    // This wait is for the button to be gone altogether, not merely hidden: a button that the host
    // has switched off is null.
    EXPECT_TRUE(test::waitUntil([&] { return !toolbarOf(window)->Button(CStreamPlayToolBar::TrackingButton); }));
    EXPECT_TRUE(entry->isVisible());
    setToolbar({});
    EXPECT_TRUE(test::waitUntil([&] { return toolbarOf(window)->Button(CStreamPlayToolBar::TrackingButton); }));
    EXPECT_TRUE(entry->isVisible());

    // The same window goes on to a camera without tracking, so an entry or button kept from
    // "Tracker" would show up here.
    playAndSettle("Gate");
    EXPECT_FALSE(entry->isVisible());
    send(window, QEvent::Enter);
    EXPECT_FALSE(right(window).contains("16"));
}

TEST_F(WindowToolBar, TellsTheToolbarWhatTheCameraOffers)
{
    using State = OvixPlayWindow::PlayToolBarDeviceState;
    host::CCamera& camera = site.camera("Gate");
    // Works from the camera's records alone, so neither a window nor a live view is needed.
    State state = CPlayWindowToolBarDock::DeviceStateOf(camera);
    EXPECT_EQ(state.deviceId, camera.getDeviceGUID());
    std::vector<int> set;
    // Flags count from 1 up to and including kFlagCount. Collecting all that are set also catches
    // one that is set and should not be.
    for (int flag = 1; flag <= State::kFlagCount; ++flag) {
        if (state.has(flag))
            set.push_back(flag);
    }
    // A camera of an encoding device: fisheye, shielded area, exhaust gas, fire, alarm output.
    EXPECT_THAT(set, ElementsAre(1, 6, 7, 8, 20));

    // The window counts the light before the audible warning.
    state = CPlayWindowToolBarDock::DeviceStateOf(site.camera("Lobby"));
    EXPECT_TRUE(state.has(21) && state.has(22));

    // A thermal camera with a detector: its manual thermometry and the silencing of the detector.
    camera.amendRecords([](host::CameraRecords& records) {
        records.ability.manualThermometry = true;
        records.ability.cancelAlarm = true;
    });
    // The state is a result worked out at the time of the call, so it has to be asked for again
    // after the records change.
    state = CPlayWindowToolBarDock::DeviceStateOf(camera);
    EXPECT_TRUE(state.has(4) && state.has(5));
}

// The camera that starts decides from its first state on, not the one that played before it.
TEST_F(WindowToolBar, OffersTheThermalFunctionsOfEachCameraAsItsLiveViewStarts)
{
    const std::unique_ptr<CStreamPlayWindow> window =
        windowAlsoOffering({Menu::ActionManualThermometry, Menu::ActionCancelAlarm});
    // An ordinary camera plays first, so that the toolbar exists and its buttons can be looked up
    // before the cases begin.
    play(*window, "Gate");
    const CStreamPlayToolBar* toolbar = toolbarOf(*window);
    ASSERT_NE(toolbar->Button(CStreamPlayToolBar::ThermometryButton), nullptr);
    const QToolButton* silence = toolbar->Button(CStreamPlayToolBar::CancelAlarmButton);
    ASSERT_NE(silence, nullptr);
    const QAction* thermometry = window->GetLiveViewMenuMgr()->GetAction(Menu::ActionManualThermometry);
    const QAction* detector = window->GetLiveViewMenuMgr()->GetAction(Menu::ActionCancelAlarm);

    struct Offer {
        bool thermometry;
        bool detector;
    };
    Offer atStart{};
    bool silenceButtonShown = false;
    QObject::connect(window.get(), &CStreamPlayWindow::SignalUpdateLiveViewState,
                     [&](const OvixPlayWindow::CLiveViewEvent& event) {
                         if (event.GetState() != LiveCore::PreviewStarted)
                             return;
                         // Read inside the event, because a look after start() would also accept a
                         // wrong first state that was corrected later.
                         atStart = {thermometry->isVisible(), detector->isVisible()};
                         silenceButtonShown = !silence->isHidden();
                     });
    // Each camera's functions differ from those of the one before it.
    for (const Offer& c : {Offer{true, true}, Offer{false, false}, Offer{true, false}, Offer{false, true}}) {
        SCOPED_TRACE(testing::Message() << "thermometry " << c.thermometry << ", detector " << c.detector);
        site.camera("Dock").amendRecords([&](host::CameraRecords& records) {
            records.ability.manualThermometry = c.thermometry;
            records.ability.cancelAlarm = c.detector;
        });
        // Preset to the opposite of what is expected, so that a missing PreviewStarted event fails
        // both checks instead of passing on old values.
        atStart = {!c.thermometry, !c.detector};
        start(*window, "Dock");
        EXPECT_EQ(atStart.thermometry, c.thermometry);
        EXPECT_EQ(atStart.detector, c.detector);
        if (!c.detector)
            EXPECT_FALSE(silenceButtonShown);
        EXPECT_EQ(thermometry->isVisible(), c.thermometry);
        EXPECT_EQ(detector->isVisible(), c.detector);
    }
}

TEST_F(WindowToolBar, TheAlarmOutputPanelSwitchesTheDevicesWarningAndTheWindowShowsItsSign)
{
    CStreamPlayWindow& window = *windows[0];
    play(window, "Lobby");
    OvixPlayWindow::CAlarmIOControlWidget* panel = openAlarmOutputs(window);
    ASSERT_NE(panel, nullptr);
    using Model = OvixPlayWindow::CLiveViewAlarmControlModel;
    const QAbstractItemModel* rows = panel->View()->model();
    // The rows take their states from the device some time after the panel opens. The strobe in
    // row 1 is the output that starts on, so On there shows that the states have arrived.
    ASSERT_TRUE(
        test::waitUntil([&] { return rows->index(1, Model::OperationColumn).data(Model::StateRole) == Model::On; }));
    ASSERT_EQ(rows->rowCount(), 4);
    EXPECT_EQ(rows->index(2, Model::NameColumn).data().toString(), "AudibleWarning");

    // The panel closes when the pointer leaves it, so the click goes to it as the toolbar opened it.
    const QModelIndex warning = rows->index(2, Model::OperationColumn);
    // Calls the panel's slot with the cell and the role of its first button, which is what a click
    // on that icon amounts to.
    panel->OnClickAction(warning, OvixGUIToolkit::ItemButton1IconRole);
    // A copy of the device's state taken right after the click, so the command has to have reached
    // the device by the time the slot returns.
    const devices::AlarmSignal sounding = site.device("Lobby").alarmOutputs().state().audibleWarning;
    EXPECT_TRUE(sounding.on);
    EXPECT_EQ(sounding.lastAction, "start");
    EXPECT_EQ(sounding.lastValue, 5);
    const auto* strip = window.findChild<CCameraStateParentBar*>();
    ASSERT_NE(strip, nullptr);
    const auto* sign = strip->findChild<CCameraAudioAlarmStateBar*>();
    ASSERT_NE(sign, nullptr);
    // Both are asked for: the sign may be switched on within a strip that is itself still hidden,
    // or the strip be up for some other state.
    EXPECT_TRUE(test::waitUntil([&] { return strip->isVisible() && sign->isVisible(); }));

    // Opened again, the panel still shows the warning on.
    ASSERT_EQ(openAlarmOutputs(window), panel);
    EXPECT_EQ(rows->index(2, Model::OperationColumn).data(Model::StateRole), Model::On);

    // When the picture stops, its sign goes, and the panel no longer counts the warning as on.
    window.StopLiveView();
    EXPECT_TRUE(test::waitUntil([&] {
        return !strip->HasVisibleState() && rows->index(2, Model::OperationColumn).data(Model::StateRole) == Model::Off;
    }));
}

// On a busy machine the operator may open the panel while the window is still changing camera: the bar then still
// holds the camera before, and the panel its device's outputs, until the new picture plays.
TEST_F(WindowToolBar, AnOpenAlarmOutputPanelFollowsTheCameraThatTheWindowGoesOnTo)
{
    using Model = OvixPlayWindow::CLiveViewAlarmControlModel;
    CStreamPlayWindow& window = *windows[0];
    play(window, "Gate");
    bool stopped = false;
    bool played = false;
    // Connected after "Gate" already plays, so stopped reports the end of that picture and played
    // the start of the one from "Lobby".
    QObject::connect(&window, &CStreamPlayWindow::SignalUpdateLiveViewState,
                     [&](const OvixPlayWindow::CLiveViewEvent& event) {
                         stopped |= event.GetState() == LiveCore::PreviewStopped;
                         played |= event.GetState() == LiveCore::PlaySucceeded;
                     });
    ASSERT_TRUE(window.StartLiveView(site.camera("Lobby").getGUID(), ovixzentor::Stream::SubStream, false));
    // The old preview has ended and the new one need not have begun: this is the gap in which the
    // panel is opened.
    ASSERT_TRUE(test::waitUntil([&] { return stopped; }));
    OvixPlayWindow::CAlarmIOControlWidget* panel = openAlarmOutputs(window);
    ASSERT_NE(panel, nullptr);
    const QAbstractItemModel* rows = panel->View()->model();
    ASSERT_TRUE(panel->isVisible());
    if (!played) // the new picture waits for a frame of its stream, which rarely comes before the click
        EXPECT_EQ(rows->rowCount(), 0) << "the outputs of the camera before, whose device has none";
    ASSERT_TRUE(test::waitUntil([&] { return played; }));
    EXPECT_TRUE(panel->isVisible());
    // The same model that was held before the change now lists the new device's four rows, so the
    // open panel was refilled and not replaced.
    ASSERT_EQ(rows->rowCount(), 4);
    EXPECT_EQ(rows->index(0, Model::NameColumn).data().toString(), "Siren");
    EXPECT_TRUE(
        test::waitUntil([&] { return rows->index(1, Model::OperationColumn).data(Model::StateRole) == Model::On; }));
}

} // namespace

namespace {

TEST_F(WindowToolBar, AFixedTimeSliderKeepsItsPlayTypeAlsoOnABarThatIsMadeLater)
{
    CStreamPlayWindow& playing = *windows[0];
    CStreamPlayWindow& idle = *windows[1];
    play(playing, "Gate");
    ASSERT_NE(barOf(playing), nullptr);
    ASSERT_EQ(barOf(idle), nullptr) << "a window makes its bar when it first shows a picture";

    // Both windows are told the same, one with a bar and one without. The second has to keep the
    // request until its bar is made.
    playing.SetTimeSliderFixed();
    idle.SetTimeSliderFixed();
    // A fixed slider ignores the change to playback, so the type stays LiveView. Without the
    // fixing the two calls above would make no difference to this check.
    barOf(playing)->SetPlayType(CStreamPlayToolBar::CameraPlayback, false, false);
    EXPECT_EQ(barOf(playing)->GetPlayType(), CStreamPlayToolBar::LiveView);

    // The first picture makes the bar, and the request made earlier has to be applied to it by
    // then.
    play(idle, "Dock");
    ASSERT_NE(barOf(idle), nullptr);
    barOf(idle)->SetPlayType(CStreamPlayToolBar::CameraPlayback, false, false);
    EXPECT_EQ(barOf(idle)->GetPlayType(), CStreamPlayToolBar::LiveView);
}

} // namespace
