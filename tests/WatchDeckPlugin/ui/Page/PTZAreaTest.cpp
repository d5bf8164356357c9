/*
 * Drives a page with a steerable dome and an IoT gateway camera among its windows. The tests check
 * which window the panel follows and whether it may steer, how the area below the tree opens,
 * folds and fits, and which of its two tabs shows. The fixture plays cameras in chosen windows and
 * reads back what the simulated dome received, so steering is checked at the device and not at the
 * widgets. PTZAreaTabs builds on the same fixture and adds a snapshot of the tabs. Pictures and
 * commands arrive later than the calls that ask for them, so the tests poll for them.
 */
#include "../../container/ContainerTest.h"

#include <WatchDeckPlugin/ui/Page/NarrowToolbar.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/ui/Device/CameraControlWnd.h>
#include <playwindow/ui/PTZ/OnScreenPtzController.h>
#include <playwindow/ui/PTZ/PTZCloud.h>
#include <playwindow/ui/PTZ/PTZControlWnd.h>
#include <support/Operator.h>

#include <FeatureMatrix/PTZAbility.h>
#include <OvixGUIToolkit/dialogs/ChaseDialog.h>
#include <OvixGUIToolkit/widgets/FullScreenWidget.h>
#include <OvixGUIToolkit/widgets/Label.h>

#include <QApplication>
#include <QGraphicsView>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <set>

namespace {

// A dome beside the site's fixed cameras; the joystick, the disc and the panel all steer it. "Depot" is a camera of an
// IoT gateway, whose sensors the area's second tab shows.
class PagePTZ : public test::ContainerTest {
protected:
    // The site gets both cameras before the base SetUp runs, so they are already there for
    // whatever the base builds from the site.
    void SetUp() override
    {
        host::CameraDescription description;
        description.name = "Mast";
        description.ptz = devices::PtzKind::Dome;
        site.groupManager()->addCamera(site.group("Yard").getGUID(), description);
        host::CameraDescription gateway;
        gateway.name = "Depot";
        gateway.isIoTGateway = true;
        site.groupManager()->addCamera(site.group("Yard").getGUID(), gateway);
        ContainerTest::SetUp();
    }

    CPTZControlWnd& panel() const { return *page->GetPTZControlWnd(); }

    // Writes each command that the dome got as its number, then "+" and the speed for a start or
    // "-" for a stop: command 21 started at speed 6 and then stopped reads "21+6", "21-". The
    // speed of a stop is left out, so no test depends on it.
    std::vector<std::string> received() const
    {
        std::vector<std::string> all;
        for (const devices::DomeCommand& command : site.device("Mast").features(1)->dome.state().commands())
            all.push_back(std::to_string(command.command) + (command.stop ? "-" : "+" + std::to_string(command.speed)));
        return all;
    }

    // Plays the camera in the window at that place, selects the window and signals the selection
    // once the picture is live. The check inside is an EXPECT, since an ASSERT cannot stand in a
    // function that returns a value.
    CStreamPlayWindow& playSelected(const std::string& camera, int place)
    {
        CStreamPlayWindow& window = play(camera, place);
        page->SetSelectedPlayWindow(&window);
        EXPECT_TRUE(test::waitUntil([&] { return window.IsLiveViewing(); }));
        emit window.SignalPlayWindowSelected();
        return window;
    }

    // Sends one plain joystick command with the last argument false; the 3D test calls the
    // function itself because it needs true there.
    static void joystick(int windowIndex, int code, bool stop, int speed)
    {
        ctrlJoysticKeyboard(1, windowIndex, code, stop, 0, speed, false);
    }
};

// Code 14 reaches the dome as command 21 at the joystick's speed of 6, whereas codes 2 and 3
// change the panel's own speed.
TEST_F(PagePTZ, TheJoystickSteersTheAddressedWindowsCameraAtItsOwnSpeedAndStepsThePanelsSpeed)
{
    const CStreamPlayWindow& mast = playSelected("Mast", 0);
    joystick(mast.GetWindowIndex(), 14, false, 6);
    // The whole list is compared, so a repeated or stray command fails the test as well.
    ASSERT_TRUE(test::waitUntil([&] { return received() == std::vector<std::string>{"21+6"}; }))
        << testing::PrintToString(received());
    joystick(mast.GetWindowIndex(), 14, true, 6);
    EXPECT_TRUE(test::waitUntil([&] {
        return received() == std::vector<std::string>{"21+6", "21-"};
    })) << testing::PrintToString(received());

    // Each row is the panel's speed after its code, carried on from the row before: code 2 raises
    // 5 to 6 and 7, where a further press changes nothing, and code 3 takes it back to 6.
    const struct {
        int code;
        int speed;
    } steps[] = {{2, 5}, {2, 6}, {2, 7}, {2, 7}, {3, 6}};
    for (const auto& step : steps) {
        joystick(mast.GetWindowIndex(), step.code, false, 0);
        EXPECT_EQ(panel().Speed(), step.speed) << "after code " << step.code;
    }
}

// A joystick with a 3D stick sends its record and, for cameras that do not take it, the plain commands as well.
TEST_F(PagePTZ, TheJoysticks3DRecordSteersADomeThatTakesItAndItsStopEndsIt)
{
    // Both domes get the 3D record and the plain start. The one that takes 3D acts on the record
    // alone (24 at speed 5) and the plain command 21 is dropped; the other acts on the plain
    // command alone (21 at speed 6). The stops follow the same split, so a start is matched by its
    // own stop.
    const struct {
        bool takes3D;
        std::vector<std::string> afterRecordAndPlainStart;
        std::vector<std::string> afterBothStops;
    } cases[] = {
        {true, {"24+5"}, {"24+5", "24-"}},
        {false, {"21+6"}, {"21+6", "21-"}},
    };
    const CStreamPlayWindow& mast = playSelected("Mast", 0);
    for (const auto& dome : cases) {
        // Abilities cached in the round before would otherwise still answer for the changed dome.
        FeatureMatrix::PTZAbility::ClearCache();
        site.device("Mast").features(1)->dome.adjust([&](devices::Dome& state) {
            state.abilities.ptz3D = dome.takes3D;
            // The lists below hold one round's commands, so those of the round before have to go.
            state.received.clear();
        });
        const int window = mast.GetWindowIndex();
        ctrlJoysticKeyboard3DPtzCtrl(1, window, 2, 5, 0, 0, 0, 0, "", false);
        ctrlJoysticKeyboard(1, window, 14, false, 0, 6, true);
        EXPECT_TRUE(test::waitUntil([&] { return received() == dome.afterRecordAndPlainStart; }))
            << "3D " << dome.takes3D << ": " << testing::PrintToString(received());
        // The stop repeats the record's values; only the last argument tells it from the start.
        ctrlJoysticKeyboard3DPtzCtrl(1, window, 2, 5, 0, 0, 0, 0, "", true);
        ctrlJoysticKeyboard(1, window, 14, true, 0, 6, true);
        EXPECT_TRUE(test::waitUntil([&] { return received() == dome.afterBothStops; }))
            << "3D " << dome.takes3D << ": " << testing::PrintToString(received());
    }
}

// The panel's camera is the one playing in the selected window: Mast, then Gate, then none once
// Gate stops. Without the right, the camera stays on the panel but its content is disabled, and
// neither the joystick nor the panel gets a command through.
TEST_F(PagePTZ, ThePanelFollowsTheSelectedWindowAndItsRight)
{
    playSelected("Mast", 0);
    EXPECT_EQ(panel().Camera(), &site.camera("Mast"));
    EXPECT_TRUE(panel().MayControlCamera());

    CStreamPlayWindow& gate = playSelected("Gate", 1);
    EXPECT_EQ(panel().Camera(), &site.camera("Gate"));
    gate.StopLiveView();
    test::settle();
    EXPECT_EQ(panel().Camera(), nullptr);

    test::deny(ScreenModelKit::Right::PtzControl, site.camera("Mast").getGUID());
    const CStreamPlayWindow& mast = playSelected("Mast", 0);
    EXPECT_EQ(panel().Camera(), &site.camera("Mast"));
    EXPECT_FALSE(panel().findChild<QWidget*>("m_pContentFrame")->isEnabled());
    joystick(mast.GetWindowIndex(), 14, false, 6);
    joystick(mast.GetWindowIndex(), 14, true, 6);
    EXPECT_FALSE(panel().PtzControl(CPTZControlWnd::CallPreset, false, 5, -1, false, std::string()));
    // A refused command gives no event to wait for, so a late one gets time to arrive before the
    // list is read.
    test::settle();
    EXPECT_THAT(received(), testing::IsEmpty());
}

// The page selects its first window at its start, before the panel follows the windows.
TEST_F(PagePTZ, ThePanelFollowsTheWindowThatThePageSelectedAtItsStart)
{
    ASSERT_EQ(area().GetSelectedPlayWindow(), window(0));
    // This is play() and not playSelected(): a selection signal here would bring the panel along
    // by itself and prove nothing about the window selected at the start.
    const CStreamPlayWindow& mast = play("Mast", 0);
    ASSERT_TRUE(test::waitUntil([&] { return mast.IsLiveViewing(); }));
    EXPECT_EQ(panel().Camera(), &site.camera("Mast"));
    EXPECT_TRUE(panel().MayControlCamera());
    EXPECT_TRUE(panel().PtzControl(CPTZControlWnd::Right, false, 0, 4, false, std::string()));
    EXPECT_TRUE(test::waitUntil([&] { return received() == std::vector<std::string>{"24+4"}; }))
        << testing::PrintToString(received());
}

// A dome whose capabilities the page asks of it shows a wait over the window that the operator sees: over the page,
// or over the wall that fills the screen, which a wait over the page would leave behind the page once it ended.
TEST_F(PagePTZ, TheWaitForADomesCapabilitiesShowsOverTheWallThatFillsTheScreen)
{
    // The selection stands on Gate at the start and end of each round, so selecting Mast is a
    // change both times.
    playSelected("Gate", 1);
    for (const bool fullScreen : {false, true}) {
        SCOPED_TRACE(fullScreen);
        page->SetFullScreen(fullScreen);
        ASSERT_EQ(page->IsFullScreen(), fullScreen);
        const QWidget* seen = fullScreen ? page->GetFullScreenWidget()->window() : page->window();
        if (fullScreen)
            ASSERT_NE(seen, page->window()) << "the wall fills the screen in a window of its own";
        // A cached answer would spare the page the question, and then no wait would show.
        FeatureMatrix::PTZAbility::ClearCache();
        // The windows that a wait was seen over. It is a set because the timer can catch the same
        // wait many times.
        std::set<const QWidget*> waitsOver;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto* wait = qobject_cast<OvixGUIToolkit::CChaseDialog*>(QApplication::activeModalWidget()))
                waitsOver.insert(wait->parentWidget()->window());
        });
        // With an interval of 0 the timer fires on each pass of the event loop, the nested loop of
        // a modal wait included, so the wait is noticed while the calls below are still running.
        watch.start(0);
        playSelected("Mast", 0);
        playSelected("Gate", 1);
        // Exactly one window may have had a wait over it, so no wait at all fails here just as one
        // over the wrong window does.
        EXPECT_THAT(waitsOver, testing::ElementsAre(seen));
    }
    page->SetFullScreen(false);
}

// The on-video mode that a window keeps shows on the panel's buttons whenever that window is selected again.
TEST_F(PagePTZ, ThePanelsModeButtonsShowTheModeOfTheSelectedWindow)
{
    using OnScreen = COnScreenPtzController;
    // Each row ties the slot that opens a mode to the getter that tells whether the panel shows
    // it, so one loop covers the four modes.
    const struct {
        const char* mode;
        void (OnScreen::*open)(bool);
        bool (CPTZControlWnd::*shown)() const;
    } modes[] = {
        {"3D positioning", &OnScreen::On3DPositionChange, &CPTZControlWnd::Is3DSelected},
        {"manual tracking", &OnScreen::OnManualTrackChange, &CPTZControlWnd::IsManualTrackSelected},
        {"regional exposure", &OnScreen::OnRegionalExposureChange, &CPTZControlWnd::IsRegionalExposureSelected},
        {"regional focus", &OnScreen::OnRegionalFocusChange, &CPTZControlWnd::IsRegionalFocusSelected},
    };
    CStreamPlayWindow& mast = playSelected("Mast", 0);
    CStreamPlayWindow& gate = playSelected("Gate", 1);
    for (const auto& [mode, open, shown] : modes) {
        (mast.GetOnScreenPtzController()->*open)(true);
        emit mast.SignalPlayWindowSelected();
        // The panel may show the kept mode alone: with 3D positioning on, the other three getters
        // must return false.
        for (const auto& other : modes)
            EXPECT_EQ((panel().*other.shown)(), other.shown == shown) << mode << " kept, " << other.mode << " shown";
        // No mode is opened on Gate, so selecting it must clear the button. The mode on Mast is
        // then closed, or it would still be on in the next round.
        emit gate.SignalPlayWindowSelected();
        EXPECT_FALSE((panel().*shown)()) << mode << " shown for a window without it";
        (mast.GetOnScreenPtzController()->*open)(false);
    }
}

// The area has three heights: closed, below the tree and over the whole column. Each arrow moves
// it one step and is disabled at its own end; m_widgetTop is hidden only at the last height.
TEST_F(PagePTZ, TheArrowsOpenTheAreaBelowTheTreeAndThenOverTheWholeColumn)
{
    auto& up = child<QToolButton>("m_pBtnUp");
    auto& down = child<QToolButton>("m_pBtnDown");
    QWidget& area = child<QWidget>("m_pFramePTZ");
    QWidget& tabs = child<QWidget>("m_widgetTop");
    EXPECT_FALSE(area.isVisible());

    up.click();
    EXPECT_TRUE(area.isVisible());
    EXPECT_FALSE(panel().IsPanelExpanded());
    up.click();
    EXPECT_TRUE(panel().IsPanelExpanded());
    EXPECT_FALSE(tabs.isVisible());
    EXPECT_FALSE(up.isEnabled());

    down.click();
    EXPECT_FALSE(panel().IsPanelExpanded());
    EXPECT_TRUE(tabs.isVisible());
    down.click();
    EXPECT_FALSE(area.isVisible());
    EXPECT_FALSE(down.isEnabled());
}

// What a 1024 by 640 screen leaves the page below the title bar and the host's menu.
constexpr QSize kLowNarrowPage{1008, 570};

TEST_F(PagePTZ, EveryStateOfTheAreaFitsANarrowScreenWithTheTreeAboveIt)
{
    QWidget& header = child<QWidget>("m_pFramePTZTab");
    QWidget& tree = child<QWidget>("m_widgetTop");
    for (const char* state : {"closed", "below the tree", "over the whole column"}) {
        QSize least;
        // Polled because the least size can go on changing after a click. The larger of the
        // layout's hint and the set minimum counts, as either can keep the page wide.
        const bool fits = test::waitUntil([&] {
            least = page->minimumSizeHint().expandedTo(page->minimumSize());
            return least.width() <= kLowNarrowPage.width();
        });
        EXPECT_TRUE(fits) << state << ": at least " << least.width() << " wide";
        // Applies pending layout changes at once, so that the positions compared below are
        // current.
        page->layout()->activate();
        // Over the whole column the tree is hidden and has no bottom edge to compare. Otherwise
        // the header may not start above the tree's bottom, both taken in page coordinates.
        if (tree.isVisible())
            EXPECT_GE(header.mapTo(page, QPoint()).y(), tree.mapTo(page, QPoint(0, tree.height())).y()) << state;
        click("m_pBtnUp");
    }
}

// The tree gives up its height only where the screen is too low for it and the open panel.
TEST(TreeRoom, TheTreeKeepsItsHeightWhereThereIsRoomAndShrinksToTheLeastWhereThereIsNone)
{
    constexpr int kOthers = 340; // the tabs, the panel's header and the panel
    // The height is the room less 340, held between 160 and 330: 670 leaves exactly 330, 570
    // leaves 230, and 400 would leave only 60 and so gets 160.
    const std::pair<int, int> cases[] = {{830, 330}, {730, 330}, {670, 330}, {570, 230}, {400, 160}, {0, 160}};
    for (const auto& [room, height] : cases)
        EXPECT_EQ(WatchDeckPlugin::TreeMinimumHeight(room, kOthers, 160, 330), height) << room;
    EXPECT_LE(kOthers + WatchDeckPlugin::TreeMinimumHeight(kLowNarrowPage.height(), kOthers, 160, 330),
              kLowNarrowPage.height());
}

// Folding the left panel must not lose the area's height, so it is tried once with the area closed
// and once with it over the whole column.
TEST_F(PagePTZ, TheAreaFoldsAwayWithTheLeftPanelAndComesBackAsItWas)
{
    QWidget& area = child<QWidget>("m_pFramePTZ");
    QWidget& header = child<QWidget>("m_pFramePTZTab");
    QWidget& tabs = child<QWidget>("m_widgetTop");
    click("m_pBtnShrink");
    EXPECT_FALSE(header.isVisible());
    click("m_pBtnShrink");
    EXPECT_TRUE(header.isVisible());
    EXPECT_FALSE(area.isVisible()); // it was closed

    click("m_pBtnUp");
    click("m_pBtnUp"); // over the whole column
    click("m_pBtnShrink");
    EXPECT_FALSE(area.isVisible());
    EXPECT_FALSE(header.isVisible());
    click("m_pBtnShrink");
    EXPECT_TRUE(area.isVisible());
    EXPECT_FALSE(tabs.isVisible());
}

// What the PTZ area shows: which panel, and the names of the two tab frames that the skin styles.
struct AreaLook {
    // True while the sensor tab is offered, which does not mean that it is the open one.
    bool sensorTab;
    bool sensorsShown;
    // "PTZSelect" while this tab is the open one of two. Without a sensor tab neither frame is
    // marked as selected.
    std::string ptzFrame;
    std::string controlFrame;
};

class PTZAreaTabs : public PagePTZ {
protected:
    CCameraControlWnd& sensors() const { return *page->findChild<CCameraControlWnd*>(); }
    OvixGUIToolkit::CLabel& label(const QString& name) const { return child<OvixGUIToolkit::CLabel>(name); }
    // Counts the requests for sensors that the gateway got, so a rise shows that they were read
    // again.
    size_t searches() const { return site.device("Depot").iotSensors().state().requestLines.size(); }

    AreaLook look() const
    {
        // isHidden() tells the label's own state even when a parent is hidden, while isVisible()
        // needs the parents shown too. The open tab is known by its frame's object name: a frame
        // not found under its plain name counts as selected.
        return {!label("m_pLabelControl").isHidden(), sensors().isVisible(),
                page->findChild<QFrame*>("m_pFrameLabelPTZ") ? "PTZ" : "PTZSelect",
                page->findChild<QFrame*>("m_pFrameLabelCotrol") ? "Cotrol" : "CotrolSelect"};
    }

    // The panel and the sensors take turns, so exactly one must be visible. That holds only while
    // the area is open, so the tests open it before they call this.
    void expect(const AreaLook& expected, const char* when) const
    {
        const AreaLook seen = look();
        EXPECT_EQ(seen.sensorTab, expected.sensorTab) << when;
        EXPECT_EQ(seen.sensorsShown, expected.sensorsShown) << when;
        EXPECT_EQ(panel().isVisible(), !expected.sensorsShown) << when;
        EXPECT_EQ(seen.ptzFrame, expected.ptzFrame) << when;
        EXPECT_EQ(seen.controlFrame, expected.controlFrame) << when;
    }
};

TEST_F(PTZAreaTabs, AGatewayCameraInTheSelectedWindowBringsItsSensorsAndOtherCamerasTakeThemAway)
{
    click("m_pBtnUp");
    expect({false, false, "PTZ", "Cotrol"}, "before any selection");

    playSelected("Depot", 0);
    expect({true, true, "PTZ", "CotrolSelect"}, "on the gateway camera");
    ASSERT_EQ(sensors().Model().rowCount(), 3);
    EXPECT_EQ(sensors().Model().index(0, 0).data().toString(), "Front Barrier");

    // The same camera in another window is not read again.
    const size_t read = searches();
    playSelected("Depot", 1);
    EXPECT_EQ(searches(), read);
    EXPECT_EQ(sensors().Model().rowCount(), 3);

    playSelected("Gate", 2);
    expect({false, false, "PTZ", "Cotrol"}, "on a camera without sensors");

    // Back on the gateway, its sensors are read afresh and not added to what was shown.
    playSelected("Depot", 0);
    EXPECT_GT(searches(), read);
    // A second read that added to the list would give 6 rows.
    EXPECT_EQ(sensors().Model().rowCount(), 3);
    expect({true, true, "PTZ", "CotrolSelect"}, "on the gateway camera again");
}

// A click on a label keeps the height, and an arrow keeps the tab. The panel is expanded when its
// tab opens over the whole column, but not when it opens below the tree.
TEST_F(PTZAreaTabs, TheLabelsSwitchTabsAtEveryHeight)
{
    playSelected("Depot", 0);
    click("m_pBtnUp");
    expect({true, true, "PTZ", "CotrolSelect"}, "below the tree");

    QTest::mouseClick(&label("m_pLabelPTZ"), Qt::LeftButton);
    expect({true, false, "PTZSelect", "Cotrol"}, "after a click on the PTZ tab");
    EXPECT_FALSE(panel().IsPanelExpanded());

    QTest::mouseClick(&label("m_pLabelControl"), Qt::LeftButton);
    click("m_pBtnUp");
    expect({true, true, "PTZ", "CotrolSelect"}, "over the whole column");
    EXPECT_FALSE(child<QWidget>("m_widgetTop").isVisible());

    // Over the whole column the PTZ tab shows the whole panel, as it does when it goes up on that tab.
    QTest::mouseClick(&label("m_pLabelPTZ"), Qt::LeftButton);
    EXPECT_TRUE(panel().IsPanelExpanded());
    QTest::mouseClick(&label("m_pLabelControl"), Qt::LeftButton);
    // The area goes down on the sensor tab, so the panel, expanded a moment ago, has to shrink
    // while it is out of sight.
    click("m_pBtnDown");
    expect({true, true, "PTZ", "CotrolSelect"}, "below the tree again");
    EXPECT_FALSE(panel().IsPanelExpanded());
    EXPECT_TRUE(child<QWidget>("m_widgetTop").isVisible());
}

} // namespace
