#include <playwindow/controller/PTZ/PTZControl.h>
#include <playwindow/ui/PTZ/PTZCloud.h>
#include <playwindow/ui/PTZ/PTZControlWnd.h>
#include <playwindow/ui/PTZ/PTZPanelRegistry.h>
#include <playwindow/ui/PTZ/PatrolTable.h>
#include <playwindow/ui/PTZ/PtzPatrols.h>
#include <playwindow/ui/PTZ/PtzTableRoles.h>
#include <support/Notices.h>
#include <support/Operator.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <Bedrock/ErrorPairs.h>
#include <FeatureMatrix/PTZAbility.h>
#include <ScreenModelKit/ErrorInfoMgr.h>

#include <QApplication>
#include <QDialog>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QThreadPool>
#include <QWindow>

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <memory>

namespace {

using devices::DomeCommand;
using Type = CPTZControlWnd::PtzControlType;

constexpr int kUp = 21;
constexpr int kAutoScan = 29;
constexpr int kLight = 2;
const QPoint kUpLeftSection{35, 35};
const QPoint kUpSection{68, 35};
const QPoint kRightSection{110, 68};
const QPoint kCentre{68, 68};

// A command as the dome received it, written "25+4" for a start at speed 4 and "25-" for a stop.
std::string written(const DomeCommand& command)
{
    return std::to_string(command.command) + (command.stop ? "-" : "+" + std::to_string(command.speed));
}

// Makes `window` the active one as the platform does it, so that no activation that the platform still has to hand
// over moves the focus later.
void activate(QWidget& window)
{
    window.activateWindow();
    ASSERT_TRUE(test::waitUntil([&] {
        return QGuiApplication::focusWindow() == window.windowHandle() && QApplication::activeWindow() == &window;
    }));
}

class Panel : public testing::Test {
protected:
    Panel()
    {
        addDome("Mast");
        addDome("Pier");
        bind(panel, "Mast");
        panel.show();
    }

    host::CCamera& addDome(const std::string& name)
    {
        host::CameraDescription description;
        description.name = name;
        description.ptz = devices::PtzKind::Dome;
        return *site.groupManager()->addCamera(site.group("Yard").getGUID(), description);
    }

    void bind(CPTZControlWnd& to, const std::string& camera, bool allowed = true)
    {
        to.SetCamera(&site.camera(camera), std::string());
        to.SetPTZEnable(allowed);
    }

    devices::CFeature<devices::Dome>& dome(const std::string& camera) { return site.device(camera).features(1)->dome; }

    std::vector<std::string> received(const std::string& camera = "Mast")
    {
        std::vector<std::string> all;
        for (const DomeCommand& command : dome(camera).state().commands())
            all.push_back(written(command));
        return all;
    }

    // Commands go out on the controller's own thread, so they are waited for.
    bool receives(const std::vector<std::string>& expected, const std::string& camera = "Mast")
    {
        return test::waitUntil([&] { return received(camera) == expected; });
    }

    // Since the test began.
    int ptzLogEntries() const { return countPtzLogEntries() - m_logBefore; }

    static int countPtzLogEntries()
    {
        const auto codes = test::operationCodes();
        return static_cast<int>(std::count(codes.begin(), codes.end(), ScreenModelKit::OperationLog::PtzControl));
    }

    void click(CPTZControlWnd& on, const QPoint& at, bool press = true, bool release = true)
    {
        QWidget* viewport = on.findChild<CPTZCloud*>("m_pPTZCloud")->findChild<QGraphicsView*>()->viewport();
        if (press) {
            QMouseEvent down(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(viewport, &down);
        }
        if (release) {
            QMouseEvent up(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(viewport, &up);
        }
    }

    void key(int code, QEvent::Type type)
    {
        QKeyEvent event(type, code, Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &event);
    }

    // The functions that a click switches on and off: how a panel switches and shows each, and what the device says.
    struct SwitchedFunction {
        const char* name;
        std::function<void(CPTZControlWnd&)> toggle;
        std::function<bool(CPTZControlWnd&)> shownOn;
        bool devices::Dome::*on;
    };
    static bool bordered(CPTZControlWnd& on, const char* button)
    {
        return on.findChild<QPushButton*>(button)->styleSheet().contains("solid");
    }
    const SwitchedFunction switchedFunctions[3] = {
        {"light", [](CPTZControlWnd& on) { on.findChild<QPushButton*>("m_pBtnLight")->click(); },
         [](CPTZControlWnd& on) { return bordered(on, "m_pBtnLight"); }, &devices::Dome::light},
        {"wiper", [](CPTZControlWnd& on) { on.findChild<QPushButton*>("m_pBtnWiper")->click(); },
         [](CPTZControlWnd& on) { return bordered(on, "m_pBtnWiper"); }, &devices::Dome::wiper},
        {"auto scan", [this](CPTZControlWnd& on) { click(on, kCentre); },
         [](CPTZControlWnd& on) { return on.findChild<CPTZCloud*>()->SectionStatus(5) == CPathWithStatus::Checked; },
         &devices::Dome::autoScan},
    };

    test::Site site;
    test::Notices notices;
    CPTZControlWnd panel{nullptr, false, false, true};

private:
    const int m_logBefore = countPtzLogEntries();
};

// The stop names the section that the pointer is let go over, as the disc reports it.
TEST_F(Panel, StartsTheDirectionOfAPressOnTheDiscAtTheSliderSpeedAndStopsItOnRelease)
{
    const struct {
        const char* releasedOver;
        QPoint at;
        const char* stop;
    } releases[] = {
        {"the pressed section", kUpLeftSection, "25-"},
        {"the right section", kRightSection, "24-"},
    };
    for (const auto& [releasedOver, at, stop] : releases) {
        dome("Mast").adjust([](devices::Dome& state) { state.received.clear(); });
        click(panel, kUpLeftSection, true, false);
        ASSERT_TRUE(receives({"25+4"})) << releasedOver << testing::PrintToString(received());
        click(panel, at, false, true);
        EXPECT_TRUE(receives({"25+4", stop})) << releasedOver << testing::PrintToString(received());
        EXPECT_EQ(dome("Mast").state().movement, 0) << releasedOver;
    }
    EXPECT_TRUE(test::waitUntil([&] { return ptzLogEntries() == 2; }));
    EXPECT_TRUE(notices.shown().isEmpty());
}

// The joystick steers the same head while the disc or a lens button is held; whichever ends first, the other's
// release still stops what it started.
TEST_F(Panel, TheDiscAndTheLensButtonsStopTheirMovementWhateverTheJoystickDidMeanwhile)
{
    const auto lens = [this](QEvent::Type type) {
        QMouseEvent event(type, {5, 5}, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(panel.findChild<QPushButton*>("m_pBtnFocusDistanceAdd"), &event);
    };
    const std::map<std::string, std::function<void()>> steps = {
        {"disc down", [this] { click(panel, kUpLeftSection, true, false); }},
        {"disc up", [this] { click(panel, kUpLeftSection, false, true); }},
        {"lens down", [&] { lens(QEvent::MouseButtonPress); }},
        {"lens up", [&] { lens(QEvent::MouseButtonRelease); }},
        {"joystick zoom", [this] { panel.PtzControl(Type::ZoomIn, false, -1, -1, false, std::string()); }},
        {"joystick zoom ends", [this] { panel.PtzControl(Type::ZoomIn, true, -1, -1, false, std::string()); }},
        {"joystick up", [this] { panel.PtzControl(Type::Up, false, -1, -1, false, std::string()); }},
        {"joystick up ends", [this] { panel.PtzControl(Type::Up, true, -1, -1, false, std::string()); }},
    };
    const struct {
        std::vector<std::string> order;
        std::vector<std::string> received;
    } cases[] = {
        {{"joystick zoom", "disc down", "joystick zoom ends", "disc up"}, {"11+4", "25+4", "11-", "25-"}},
        {{"disc down", "joystick zoom", "joystick zoom ends", "disc up"}, {"25+4", "11+4", "11-", "25-"}},
        {{"disc down", "joystick zoom", "disc up", "joystick zoom ends"}, {"25+4", "11+4", "25-", "11-"}},
        {{"lens down", "joystick up", "joystick up ends", "lens up"}, {"11+4", "21+4", "21-", "11-"}},
        {{"joystick up", "lens down", "joystick up ends", "lens up"}, {"21+4", "11+4", "21-", "11-"}},
    };
    for (const auto& [order, expected] : cases) {
        const std::string told = testing::PrintToString(order);
        dome("Mast").adjust([](devices::Dome& state) { state.received.clear(); });
        // Each step reaches the dome before the next, or a start and its stop could both be dropped while it is busy.
        for (const std::string& step : order) {
            steps.at(step)();
            ASSERT_TRUE(test::waitUntil([&] { return panel.Control().IsSteeringIdle(); })) << told;
        }
        EXPECT_EQ(received(), expected) << told;
        EXPECT_EQ(dome("Mast").state().movement, 0) << told;
    }
}

TEST_F(Panel, ARefusedStartIsToldOnceWithTheCameraAndNotLogged)
{
    dome("Mast").failWith(Bedrock::Error::ErrorCode{4, 10});
    click(panel, kUpLeftSection, true, false);
    ASSERT_TRUE(test::waitUntil([&] { return notices.count("ControllingPTZFailed") == 1; }));
    dome("Mast").failWith(std::nullopt);
    click(panel, kUpLeftSection, false, true);

    EXPECT_TRUE(receives({"25-"})) << testing::PrintToString(received());
    EXPECT_EQ(notices.count("ControllingPTZFailed"), 1);
    EXPECT_TRUE(notices.shown().join('\n').contains("Mast"));
    EXPECT_EQ(ptzLogEntries(), 0);
}

TEST_F(Panel, ArrowKeysSteerTheCameraWhileHeld)
{
    key(Qt::Key_Up, QEvent::KeyPress);
    ASSERT_TRUE(receives({"21+4"})) << testing::PrintToString(received());
    key(Qt::Key_Up, QEvent::KeyRelease);
    EXPECT_TRUE(receives({"21+4", "21-"})) << testing::PrintToString(received());
}

// A child of the panel that does not take the arrow keys, such as its tab bar or the pattern table, passes them on to
// the panel; their release goes wherever the focus has gone meanwhile, so the focus leaving the panel stops the head.
TEST_F(Panel, AnArrowKeyHeldInAChildOfThePanelStopsOnceTheFocusGoesToAnotherWindow)
{
    panel.SetPTZPanelExpanded(true);
    ASSERT_TRUE(test::waitUntil([&] { return panel.isEnabled(); }));
    auto& tabs = *panel.findChild<QTabWidget*>("m_pTabWidget");
    QWidget other;
    QLineEdit edit(&other);
    other.show();
    // The platform makes a window that shows active when it comes to its events.
    ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == &other; }));
    for (const char* child : {"qt_tabwidget_tabbar", "m_pPatternView"}) {
        auto& focused = *panel.findChild<QWidget*>(child);
        for (int tab = 0; !focused.isVisible() && tab < tabs.count(); ++tab)
            tabs.setCurrentIndex(tab);
        dome("Mast").adjust([](devices::Dome& state) { state.received.clear(); });
        activate(panel);
        focused.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &focused) << child;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(&focused, &press);
        ASSERT_TRUE(receives({"21+4"})) << child << testing::PrintToString(received());

        activate(other);
        edit.setFocus();
        EXPECT_TRUE(receives({"21+4", "21-"})) << child << testing::PrintToString(received());
        EXPECT_EQ(dome("Mast").state().movement, 0) << child;
    }
}

// A box that opens by itself, such as the confirmation that a slow device's answer brings, blocks the panel while the
// mouse holds the disc or a lens button, which takes no focus; Qt hands the blocked window no release. A menu or
// another popup that opens meanwhile takes the mouse, and the release with it.
TEST_F(Panel, AMovementHeldWithTheMouseStopsWhenAModalBoxOrAPopupTakesTheRelease)
{
    const struct {
        const char* held;
        QWidget* at;
        QPoint point;
    } holds[] = {
        {"disc", panel.findChild<CPTZCloud*>("m_pPTZCloud")->findChild<QGraphicsView*>()->viewport(), kUpLeftSection},
        {"lens", panel.findChild<QPushButton*>("m_pBtnFocusDistanceAdd"), {5, 5}},
    };
    const struct {
        const char* opened;
        std::function<std::unique_ptr<QWidget>()> open;
    } openers[] = {
        {"modal box",
         [] {
             auto box = std::make_unique<QDialog>();
             box->setWindowModality(Qt::ApplicationModal);
             box->show();
             return box;
         }},
        {"popup",
         [this] {
             auto menu = std::make_unique<QMenu>();
             menu->addAction("Entry");
             menu->popup(panel.mapToGlobal(QPoint(200, 200)));
             return menu;
         }},
    };
    QWindow& top = *panel.windowHandle();
    const CPTZCloud& cloud = *panel.findChild<CPTZCloud*>("m_pPTZCloud");
    // The disc takes the focus on a press only in the active window, which the platform makes so in its own time.
    ASSERT_TRUE(test::waitUntil([&] { return panel.isActiveWindow(); }));
    for (const auto& [held, at, point] : holds) {
        for (const auto& [opened, open] : openers) {
            const std::string told = std::string(held) + ", " + opened;
            ASSERT_TRUE(at->isVisible()) << told;
            const QPoint inPanel = at->mapTo(&panel, point);
            dome("Mast").adjust([](devices::Dome& state) { state.received.clear(); });
            QTest::mousePress(&top, Qt::LeftButton, {}, inPanel);
            ASSERT_TRUE(test::waitUntil([&] { return dome("Mast").state().movement != 0; })) << told;

            std::unique_ptr<QWidget> over = open();
            QTest::mouseRelease(&top, Qt::LeftButton, {}, inPanel);
            EXPECT_TRUE(test::waitUntil([&] { return dome("Mast").state().movement == 0; }))
                << told << testing::PrintToString(received());
            over->close();
            if (const auto* button = qobject_cast<QPushButton*>(at))
                EXPECT_FALSE(button->isDown()) << told;
            QTest::mouseMove(&top, inPanel + QPoint(1, 1));
            test::settle();
            EXPECT_EQ(dome("Mast").state().movement, 0) << told << testing::PrintToString(received());
            for (int section = 1; section <= 9; ++section)
                EXPECT_NE(cloud.SectionStatus(section), CPathWithStatus::Pressed) << told << ", section " << section;
        }
    }
}

// In fisheye mode the disc and the zoom buttons turn the window's view, whose movement the focus leaving the panel does
// not end; a modal box that opens while one of them is held still stops it, once.
TEST_F(Panel, AFisheyeMovementHeldWithTheMouseStopsOnceWhenAModalBoxBlocksThePanel)
{
    panel.SetFishEyeMode(true);
    QSignalSpy starts(&panel, &CPTZControlWnd::SignalPTZControlStart);
    QSignalSpy stops(&panel, &CPTZControlWnd::SignalPTZControlStop);
    auto* zoom = panel.findChild<QPushButton*>("m_pBtnFocusDistanceAdd");
    const struct {
        const char* held;
        std::function<void(QEvent::Type)> mouse;
    } holds[] = {
        {"disc",
         [this](QEvent::Type type) {
             click(panel, kUpSection, type == QEvent::MouseButtonPress, type == QEvent::MouseButtonRelease);
         }},
        {"zoom",
         [zoom](QEvent::Type type) {
             QMouseEvent event(type, QPointF(5, 5), Qt::LeftButton,
                               type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
             QCoreApplication::sendEvent(zoom, &event);
         }},
    };
    for (const auto& [held, mouse] : holds) {
        SCOPED_TRACE(held);
        starts.clear();
        stops.clear();
        mouse(QEvent::MouseButtonPress);
        ASSERT_EQ(starts.count(), 1);
        {
            QDialog box;
            box.setWindowModality(Qt::ApplicationModal);
            box.show();
            EXPECT_TRUE(test::waitUntil([&] { return stops.count() == 1; }));
        }
        // The box went before the button was let go, and the release reaches the panel after all.
        mouse(QEvent::MouseButtonRelease);
        test::settle();
        EXPECT_EQ(stops.count(), 1);
    }
}

// A popup that opens while an arrow key is held takes the keyboard, and the key's release goes to it.
TEST_F(Panel, AnArrowKeyHeldInThePanelOrAChildOfItStopsWhenAPopupOpens)
{
    panel.SetPTZPanelExpanded(true);
    ASSERT_TRUE(test::waitUntil([&] { return panel.isEnabled(); }));
    for (QWidget* focused : {static_cast<QWidget*>(&panel), panel.findChild<QWidget*>("qt_tabwidget_tabbar")}) {
        const std::string told = focused->objectName().toStdString();
        dome("Mast").adjust([](devices::Dome& state) { state.received.clear(); });
        // The platform activates a window that shows in its own time, also one that has closed meanwhile, such as the
        // popup of the round before, and would take the focus that the round gives.
        test::settle();
        QApplication::setActiveWindow(&panel);
        focused->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focused) << told;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(focused, &press);
        ASSERT_TRUE(receives({"21+4"})) << told << testing::PrintToString(received());

        QMenu popup;
        popup.addAction("Entry");
        popup.popup(panel.mapToGlobal(QPoint(200, 200)));
        EXPECT_TRUE(receives({"21+4", "21-"})) << told << testing::PrintToString(received());
        popup.close();
    }
}

// Whatever ends the binding while a direction runs, the camera is told to stop.
TEST_F(Panel, StopsAStartedMovementWhenTheCameraTheRightOrThePanelGoes)
{
    const struct {
        const char* ending;
        std::function<void(CPTZControlWnd&)> end;
    } endings[] = {
        {"another camera", [this](CPTZControlWnd& on) { bind(on, "Pier"); }},
        {"no camera", [](CPTZControlWnd& on) { on.SetCamera(nullptr, std::string()); }},
        {"right withdrawn", [](CPTZControlWnd& on) { on.SetPTZEnable(false); }},
        {"panel hidden", [](CPTZControlWnd& on) { on.hide(); }},
    };
    for (const auto& [ending, end] : endings) {
        CPTZControlWnd steering(nullptr, false, false, true);
        steering.show();
        bind(steering, "Mast");
        dome("Mast").adjust([](devices::Dome& state) { state.received.clear(); });
        click(steering, kUpLeftSection, true, false);
        ASSERT_TRUE(receives({"25+4"})) << ending << testing::PrintToString(received());
        end(steering);
        click(steering, kUpLeftSection, false, true);
        EXPECT_TRUE(receives({"25+4", "25-"})) << ending << testing::PrintToString(received());
    }

    dome("Mast").adjust([](devices::Dome& state) { state.received.clear(); });
    auto steering = std::make_unique<CPTZControlWnd>(nullptr, false, false, true);
    bind(*steering, "Mast");
    steering->PtzControl(Type::Up, false, -1, -1, false, std::string());
    ASSERT_TRUE(receives({"21+4"})) << testing::PrintToString(received());
    steering.reset();
    EXPECT_TRUE(receives({"21+4", "21-"})) << "panel deleted" << testing::PrintToString(received());
}

// The panel hides with its page, an auxiliary screen that the operator closes say, while the mouse still holds the disc
// or a lens button: the release goes nowhere, and the panel that comes back with the screen is to look and answer as
// one that nothing holds.
TEST_F(Panel, APanelHiddenWhileTheMouseHoldsItComesBackUnpressed)
{
    const struct {
        const char* held;
        std::function<void(CPTZControlWnd&)> press;
    } holds[] = {
        {"disc", [this](CPTZControlWnd& on) { click(on, kUpLeftSection, true, false); }},
        {"lens",
         [](CPTZControlWnd& on) {
             QMouseEvent down(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(on.findChild<QPushButton*>("m_pBtnFocusDistanceAdd"), &down);
         }},
    };
    for (const auto& [held, press] : holds) {
        CPTZControlWnd steering(nullptr, false, false, true);
        steering.show();
        bind(steering, "Mast");
        const CPTZCloud& cloud = *steering.findChild<CPTZCloud*>("m_pPTZCloud");
        const auto* lens = steering.findChild<QPushButton*>("m_pBtnFocusDistanceAdd");
        dome("Mast").adjust([](devices::Dome& state) { state.received.clear(); });
        press(steering);
        ASSERT_TRUE(test::waitUntil([&] { return !received().empty(); })) << held;

        steering.hide();
        EXPECT_TRUE(test::waitUntil([&] { return dome("Mast").state().movement == 0 && received().size() == 2; }))
            << held << testing::PrintToString(received());
        steering.show();
        EXPECT_FALSE(lens->isDown()) << held;
        for (int section = 1; section <= 9; ++section)
            EXPECT_NE(cloud.SectionStatus(section), CPathWithStatus::Pressed) << held << ", section " << section;

        click(steering, kUpLeftSection, true, false);
        EXPECT_TRUE(test::waitUntil([&] { return dome("Mast").state().movement != 0; }))
            << held << testing::PrintToString(received());
        click(steering, kUpLeftSection, false, true);
        EXPECT_TRUE(test::waitUntil([&] { return dome("Mast").state().movement == 0 && received().size() == 4; }))
            << held << testing::PrintToString(received());
    }
}

// The play window hands on the joystick's release only while the right holds, so the panel stops its movement itself.
TEST_F(Panel, StopsTheJoysticksMovementWhenTheRightOrTheCameraGoes)
{
    const struct {
        const char* ending;
        std::function<void(CPTZControlWnd&)> end;
    } endings[] = {
        {"right withdrawn", [](CPTZControlWnd& on) { on.SetPTZEnable(false); }},
        {"another camera", [this](CPTZControlWnd& on) { bind(on, "Pier"); }},
    };
    for (const auto& [ending, end] : endings) {
        bind(panel, "Mast");
        dome("Mast").adjust([](devices::Dome& state) { state.received.clear(); });
        tagKB3DPTZCONTROL right{};
        right.cPDirect = 2;
        right.cPSpeed = 4;
        ASSERT_TRUE(panel.Joystick3DPtzControl(&right, false)) << ending;
        ASSERT_TRUE(test::waitUntil([&] { return dome("Mast").state().movement != 0; })) << ending;
        end(panel);
        EXPECT_TRUE(test::waitUntil([&] { return dome("Mast").state().movement == 0; }))
            << ending << testing::PrintToString(received());
    }
}

// Whether a camera's commands take the road of a panorama that it is linked to is asked of its device on a worker,
// and the answer is taken only for the camera that it was asked for.
TEST_F(Panel, AsksTheDeviceWhetherTheCameraIsLinkedToAPanorama)
{
    FeatureMatrix::PTZAbility::ClearCache();
    // The answer is kept by the device's serial number, which the camera of that name in the next test shares.
    const auto forget = qScopeGuard([] { FeatureMatrix::PTZAbility::ClearCache(); });
    site.device("Pier").playbackAbilities().adjust(
        [](devices::PlaybackAbilities& abilities) { abilities.panoramicLinkage = true; });
    bind(panel, "Pier");
    EXPECT_TRUE(test::waitUntil([&] { return panel.IsCondora(); }));

    bind(panel, "Mast");
    EXPECT_FALSE(panel.IsCondora());
    FeatureMatrix::PTZAbility::ClearCache();
    bind(panel, "Pier");
    bind(panel, "Mast");
    EXPECT_TRUE(test::waitUntil([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }));
    test::settle();
    EXPECT_FALSE(panel.IsCondora()) << "the answer for the camera bound before does not hold for this one";
}

TEST_F(Panel, WithoutTheRightNothingReachesTheCamera)
{
    bind(panel, "Pier", false);
    click(panel, kUpLeftSection);
    click(panel, kCentre);
    key(Qt::Key_Left, QEvent::KeyPress);
    key(Qt::Key_Left, QEvent::KeyRelease);
    panel.findChild<QPushButton*>("m_pBtnLight")->click();
    EXPECT_FALSE(panel.PtzControl(Type::Up, false, -1, 6, false, std::string()));
    EXPECT_FALSE(panel.PtzControl(Type::CallPreset, false, 5, -1, false, std::string()));
    EXPECT_FALSE(panel.PtzControl(Type::RunPatrol, false, 2, -1, false, std::string()));
    EXPECT_FALSE(panel.SelZoomIn(6, 17, 70, 102));
    EXPECT_FALSE(panel.ManualTrack(0.1f, 0.1f, 0.5f, 0.5f, 0));
    // A new camera needs its own right, whatever the last one had.
    bind(panel, "Mast");
    panel.SetCamera(&site.camera("Pier"), std::string());
    EXPECT_FALSE(panel.PtzControl(Type::Up, false, -1, 6, false, std::string()));

    // Once the right is there, what the panel sends comes first.
    panel.SetPTZEnable(true);
    click(panel, kUpLeftSection, true, false);
    ASSERT_TRUE(receives({"25+4"}, "Pier")) << testing::PrintToString(received("Pier"));
    click(panel, kUpLeftSection, false, true);
    EXPECT_TRUE(receives({"25+4", "25-"}, "Pier")) << testing::PrintToString(received("Pier"));
}

TEST_F(Panel, TheJoystickSpeedAndTheSliderSpeedBothReachTheDevice)
{
    EXPECT_TRUE(panel.PtzControl(Type::Up, false, -1, 6, false, std::string()));
    ASSERT_TRUE(receives({"21+6"})) << testing::PrintToString(received());
    EXPECT_TRUE(panel.PtzControl(Type::Up, true, -1, 6, false, std::string()));
    panel.StepSpeed(true);
    panel.StepSpeed(true);
    panel.StepSpeed(true);
    panel.StepSpeed(true);
    EXPECT_EQ(panel.Speed(), 7);
    ASSERT_TRUE(receives({"21+6", "21-"})) << testing::PrintToString(received());
    click(panel, kUpLeftSection, true, false);
    ASSERT_TRUE(receives({"21+6", "21-", "25+7"})) << testing::PrintToString(received());
    click(panel, kUpLeftSection, false, true);
    EXPECT_TRUE(receives({"21+6", "21-", "25+7", "25-"})) << testing::PrintToString(received());
}

TEST_F(Panel, PanelsOfOneCameraShowWhatEitherChangesAndOthersDoNot)
{
    CPTZControlWnd second(nullptr, false, false, true);
    CPTZControlWnd other(nullptr, false, false, true);
    bind(second, "Mast");
    bind(other, "Pier");
    const auto lightShown = [](CPTZControlWnd& on) {
        return on.findChild<QPushButton*>("m_pBtnLight")->styleSheet().contains("solid");
    };

    panel.findChild<QPushButton*>("m_pBtnLight")->click();
    ASSERT_TRUE(test::waitUntil([&] { return lightShown(panel); }));
    EXPECT_TRUE(lightShown(second));
    EXPECT_FALSE(lightShown(other));

    click(second, kCentre);
    ASSERT_TRUE(
        test::waitUntil([&] { return panel.findChild<CPTZCloud*>()->SectionStatus(5) == CPathWithStatus::Checked; }));
    EXPECT_NE(other.findChild<CPTZCloud*>()->SectionStatus(5), CPathWithStatus::Checked);
    // Each panel sends on a thread of its own, so the two may arrive in either order.
    EXPECT_TRUE(test::waitUntil([&] {
        auto all = received();
        std::sort(all.begin(), all.end());
        return all == std::vector<std::string>{std::to_string(kLight) + "+4", std::to_string(kAutoScan) + "+4"};
    })) << testing::PrintToString(received());

    // Rebound elsewhere, a panel no longer hears of its old camera.
    bind(second, "Pier");
    panel.findChild<QPushButton*>("m_pBtnLight")->click();
    ASSERT_TRUE(test::waitUntil([&] { return !lightShown(panel); }));
    EXPECT_TRUE(lightShown(second) == lightShown(other));
    EXPECT_TRUE(CPTZPanelRegistry::Instance().IsRegistered(&second));
    second.SetCamera(nullptr, std::string());
    EXPECT_FALSE(CPTZPanelRegistry::Instance().IsRegistered(&second));
}

TEST_F(Panel, FisheyeModeTakesThePatternTabAwayOnceAndBringsItBackInItsPlace)
{
    QTabWidget& tabs = *panel.findChild<QTabWidget*>("m_pTabWidget");
    QWidget* pattern = panel.findChild<QWidget*>("tab_2");
    panel.SetPTZPanelExpanded(true);
    panel.SetFishEyeMode(true);
    panel.SetFishEyeMode(true);
    EXPECT_EQ(tabs.count(), 2);
    EXPECT_EQ(tabs.indexOf(pattern), -1);
    EXPECT_FALSE(panel.findChild<QWidget*>("m_pFrameButton")->isVisible());
    EXPECT_TRUE(tabs.isVisible());

    panel.SetFishEyeMode(false);
    panel.SetFishEyeMode(false);
    EXPECT_EQ(tabs.count(), 3);
    EXPECT_EQ(tabs.indexOf(pattern), 1);
    EXPECT_TRUE(panel.findChild<QWidget*>("m_pFrameButton")->isVisible());

    // In fisheye mode a press steers the window's view, not the device.
    QSignalSpy starts(&panel, &CPTZControlWnd::SignalPTZControlStart);
    panel.SetFishEyeMode(true);
    // The expanded panel reads the fisheye presets first and is disabled until they come.
    ASSERT_TRUE(test::waitUntil([&] { return panel.isEnabled(); }));
    click(panel, {68, 20});
    ASSERT_EQ(starts.count(), 1);
    EXPECT_EQ(starts.front().at(0).toInt(), kUp);
    test::settle();
    EXPECT_TRUE(received().empty());
}

// A refused switch is told, and the panel goes on showing the function as it was.
TEST_F(Panel, AFunctionThatTheDeviceRefusesToSwitchKeepsItsState)
{
    for (const SwitchedFunction& each : switchedFunctions) {
        notices.clear();
        dome("Mast").failWith(Bedrock::Error::ErrorCode{4, 10});
        each.toggle(panel);
        ASSERT_TRUE(test::waitUntil([&] { return notices.count("ControllingPTZFailed") == 1; })) << each.name;
        test::settle();
        EXPECT_FALSE(each.shownOn(panel)) << each.name << " refused on";

        dome("Mast").failWith(std::nullopt);
        each.toggle(panel);
        ASSERT_TRUE(test::waitUntil([this] { return panel.Control().IsSteeringIdle(); }));
        test::settle();
        EXPECT_TRUE(each.shownOn(panel)) << each.name;

        dome("Mast").failWith(Bedrock::Error::ErrorCode{4, 10});
        each.toggle(panel);
        ASSERT_TRUE(test::waitUntil([&] { return notices.count("ControllingPTZFailed") == 2; })) << each.name;
        test::settle();
        EXPECT_TRUE(each.shownOn(panel)) << each.name << " refused off";
        dome("Mast").failWith(std::nullopt);
    }
}

// On a slow device the panel goes on showing a function as it was until the device has taken the switch.
TEST_F(Panel, AFunctionIsShownSwitchedOnlyOnceTheDeviceHasTakenIt)
{
    dome("Mast").adjust([](devices::Dome& state) { state.answerDelay = std::chrono::milliseconds(300); });
    for (const SwitchedFunction& each : switchedFunctions) {
        for (const bool switchedOn : {true, false}) {
            dome("Mast").adjust([](devices::Dome& state) { state.delayedRequests = 0; });
            each.toggle(panel);
            ASSERT_TRUE(test::waitUntil([&] { return dome("Mast").state().delayedRequests > 0; })) << each.name;
            EXPECT_NE(each.shownOn(panel), switchedOn) << each.name << " shown before the device has taken it";
            ASSERT_TRUE(test::waitUntil([&] { return each.shownOn(panel) == switchedOn; })) << each.name;
            EXPECT_EQ(dome("Mast").state().*each.on, switchedOn) << each.name;
        }
    }
    EXPECT_TRUE(notices.shown().isEmpty());
}

// A panel may turn to another camera, or go with its page, while a slow device has not yet answered its switch; the
// camera's other panels show what the device took all the same.
TEST_F(Panel, ASwitchTakenAfterItsPanelTurnedAwayShowsOnTheCamerasOtherPanels)
{
    const struct {
        const char* way;
        std::function<void(std::unique_ptr<CPTZControlWnd>&)> turnAway;
    } ways[] = {
        {"rebound", [this](std::unique_ptr<CPTZControlWnd>& leaving) { bind(*leaving, "Pier"); }},
        {"closed", [](std::unique_ptr<CPTZControlWnd>& leaving) { leaving.reset(); }},
    };
    dome("Mast").adjust([](devices::Dome& state) { state.answerDelay = std::chrono::milliseconds(300); });
    for (const auto& [way, turnAway] : ways) {
        for (const SwitchedFunction& each : switchedFunctions) {
            const bool wasOn = dome("Mast").state().*each.on;
            auto leaving = std::make_unique<CPTZControlWnd>(nullptr, false, false, true);
            bind(*leaving, "Mast");
            dome("Mast").adjust([](devices::Dome& state) { state.delayedRequests = 0; });
            each.toggle(*leaving);
            ASSERT_TRUE(test::waitUntil([&] { return dome("Mast").state().delayedRequests > 0; })) << each.name;
            turnAway(leaving);
            ASSERT_TRUE(test::waitUntil([&] { return dome("Mast").state().*each.on != wasOn; })) << each.name;
            EXPECT_TRUE(test::waitUntil([&] { return each.shownOn(panel) != wasOn; })) << each.name << " " << way;
        }
    }
    EXPECT_TRUE(notices.shown().isEmpty());
}

// The records of the camera before would size the preset and pattern tables of one that has none of its own.
TEST_F(Panel, AConsumerCloudCameraKeepsNoCapabilityOfTheCameraBefore)
{
    ASSERT_TRUE(panel.GetAbilityFromDevice(&site.camera("Mast")));
    ASSERT_TRUE(panel.Abilities().preset.bValid);
    ASSERT_TRUE(panel.Abilities().pattern.bValid);
    host::CameraDescription cloud;
    cloud.name = "Skyline";
    cloud.ptz = devices::PtzKind::Dome;
    cloud.throughCloud = true;
    site.groupManager()->addCamera(site.group("Yard").getGUID(), cloud);

    bind(panel, "Skyline");
    EXPECT_TRUE(panel.IsLumoDevice());
    EXPECT_FALSE(panel.Abilities().preset.bValid);
    EXPECT_FALSE(panel.Abilities().patrol.bValid);
    EXPECT_FALSE(panel.Abilities().pattern.bValid);
    EXPECT_FALSE(panel.Abilities().track.bValid);
    EXPECT_EQ(panel.GetPatrolCount(), 0);
    const QSlider& speed = *panel.findChild<QSlider*>("m_pSliderSpeed");
    EXPECT_EQ(speed.maximum(), 2);
    EXPECT_EQ(speed.value(), 2);
}

TEST_F(Panel, AMovementEndsThePatrolThatRunsOnTheDeviceOrInTheFisheyeView)
{
    panel.SetPTZPanelExpanded(true);
    ASSERT_TRUE(test::waitUntil([&] { return panel.isEnabled(); }));
    OvixPlayWindow::CPatrolTableModel& list = panel.FindPart<CPtzPatrols>()->ListModel();
    ASSERT_GE(list.rowCount(), 2);
    ASSERT_TRUE(panel.PtzControl(Type::RunPatrol, false, 2, -1, false, std::string()));
    ASSERT_EQ(list.RunningRow(), 1);

    key(Qt::Key_Up, QEvent::KeyPress);
    ASSERT_TRUE(test::waitUntil([&] { return !received().empty() && received().back() == "21+4"; }));
    const std::vector<std::string> sent = received();
    const auto at = [&](const char* command) { return std::find(sent.begin(), sent.end(), command) - sent.begin(); };
    EXPECT_LT(at("37+0"), at("38+0")) << testing::PrintToString(sent);
    EXPECT_LT(at("38+0"), at("21+4")) << "the patrol stops before the head moves " << testing::PrintToString(sent);
    EXPECT_EQ(list.RunningRow(), -1) << "the stopped patrol is no longer marked";
    key(Qt::Key_Up, QEvent::KeyRelease);

    // In fisheye mode the window's view runs the patrol; the panel only asks the window to stop it.
    panel.SetFishEyeMode(true);
    ASSERT_TRUE(test::waitUntil([&] { return panel.isEnabled(); }));
    list.ResetPatrols(4);
    list.SetPatrolConfigured(list.index(2, OvixPlayWindow::OperationColumn), true);
    list.SetRunningPatrol(list.index(2, OvixPlayWindow::OperationColumn), true);
    QSignalSpy stops(&panel, &CPTZControlWnd::SinalStopPratrol);
    dome("Mast").adjust([](devices::Dome& state) { state.received.clear(); });
    panel.StopRunningActions(true, true, true, false);
    EXPECT_EQ(stops.count(), 1);
    test::settle();
    EXPECT_TRUE(received().empty()) << testing::PrintToString(received());
}

// A device task fails on a thread of the pool; what the GUI thread failed at meanwhile is not its reason.
TEST_F(Panel, AFailedDeviceTaskIsToldWithItsOwnErrorAndOnlyByThePanelThatPostedIt)
{
    CPTZControlWnd second(nullptr, false, false, true);
    bind(second, "Mast");
    const Bedrock::Error::ErrorCode unrelated{50, 7};
    Bedrock::Error::SetLastError(unrelated);

    panel.findChild<QPushButton*>("m_pBtnSynchronizeFOV")->click();
    ASSERT_TRUE(test::waitUntil([&] { return notices.count("ControllingPTZFailed") == 1; }));
    test::settle();
    EXPECT_EQ(notices.count("ControllingPTZFailed"), 1);
    const QString shown = notices.shown().join('\n');
    const auto* errors = ScreenModelKit::CErrorInfoMgr::Instance();
    EXPECT_TRUE(shown.contains(errors->GetErrorInfoByCode(Bedrock::Error::kNotSupported))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(errors->GetErrorInfoByCode(unrelated))) << shown.toStdString();
}

TEST_F(Panel, ANewPanelShowsThePresetPageCollapsedAtSpeedFour)
{
    CPTZControlWnd fresh(nullptr, false, false, true);
    fresh.SetPTZPanelExpanded(false);
    EXPECT_EQ(fresh.findChild<QTabWidget*>("m_pTabWidget")->currentIndex(), 0);
    EXPECT_FALSE(fresh.IsPanelExpanded());
    const QSlider& speed = *fresh.findChild<QSlider*>("m_pSliderSpeed");
    EXPECT_EQ(speed.value(), 4);
    EXPECT_EQ(speed.minimum(), 1);
    EXPECT_EQ(speed.maximum(), 7);
}

TEST_F(Panel, TheWiperIconMovesWhileItRunsUnlessTheDeviceNeverTellsThatItDoes)
{
    const auto image = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    const QString images = ":/OvixZentor/PTZ/Images/Public/Component/PTZ/";
    const struct {
        std::vector<std::string> options;
        const char* iconAfterATick;
    } cases[] = {{{}, "WiperLeft.svg"}, {{"true", "false"}, "WiperLeft.svg"}, {{"false"}, "WiperRight.svg"}};
    for (const auto& each : cases) {
        // The capabilities are cached by the device's serial number, which simulated domes share.
        FeatureMatrix::PTZAbility::ClearCache();
        dome("Pier").adjust([&](devices::Dome& state) { state.abilities.wiperStatusOptions = each.options; });
        CPTZControlWnd wiping(nullptr, false, false, true);
        bind(wiping, "Pier");
        wiping.GetAbilityFromDevice(&site.camera("Pier"));
        auto* wiper = wiping.findChild<QPushButton*>("m_pBtnWiper");
        wiper->click();
        ASSERT_TRUE(test::waitUntil([&] { return wiper->styleSheet().contains("solid"); })) << "the wiper runs";
        EXPECT_EQ(image(wiper->icon()), image(QIcon(images + "WiperRight.svg")));
        wiping.OnUpdateWiperIcon();
        EXPECT_EQ(image(wiper->icon()), image(QIcon(images + each.iconAfterATick)))
            << testing::PrintToString(each.options);
        EXPECT_TRUE(wiper->styleSheet().contains("solid"));
        wiper->click();
    }
}

} // namespace
