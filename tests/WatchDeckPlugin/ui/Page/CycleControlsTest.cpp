/*
 * Checks how a page's cycle controls, its windows and its own answers agree while cameras take
 * turns. A case usually starts a cycle through the page, lets it settle, presses a toolbar button
 * or emits a window's menu signal, and compares the result. Two kinds of cycle matter: a group
 * that changes within one window, and cameras that page through the windows together, which also
 * lock the division. Later cases measure the room that the cycle's name gets in the toolbar at
 * several page widths.
 */
#include "../PageTest.h"

#include <LiveCore/CycleClock.h>
#include <OvixGUIToolkit/layout/SelectCutNum.h>
#include <WatchDeckPlugin/ui/Cycle/CycleButton.h>
#include <WatchDeckPlugin/ui/Cycle/CycleConfigWidget.h>
#include <ovixzentor/ICamera.h>
#include <support/Operator.h>

#include <QFrame>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The texts are the translation keys, as the tests install no translation.
class CycleControls : public test::PageTest {
protected:
    /// Those of the page's toolbar; the custom cycles' bar has buttons of the same names.
    QFrame& toolbar() const { return child<QFrame>("m_pFrameBottom"); }
    // The result of the search is dereferenced unchecked, so the name must belong to a QToolButton
    // inside the toolbar.
    QToolButton& button(const QString& name) const { return *toolbar().findChild<QToolButton*>(name); }
    void press(const QString& name) const { button(name).click(); }
    QString dwellText() const { return button("m_pBtnCyclePreviewCtrl").text(); }

    /// More cameras than four windows, which then page through them, and the cycle tab in front.
    void prepareCyclingThroughFourWindows()
    {
        for (int i = 0; i < 7; ++i)
            site.addCamera("Hall", "Extra " + std::to_string(i));
        test::settle();
        // The division is set before a cycle starts, because cameras that page through the windows
        // keep the division's button disabled until they stop.
        page->SetSplitType(Split::Split4);
        page->SetSelectedPlayWindow(window(0));
        page->SwitchToCycleTab();
    }

    LiveCore::CManualCycleClock clock;
};

TEST_F(CycleControls, TheDwellTimeReadsInMinutesOrSecondsAndTheStepsStopAtTheEnds)
{
    const struct {
        unsigned seconds;
        bool preset;
        QString text;
        bool shorter, longer;
    } cases[] = {
        {5, true, "5s", false, true},      {20, true, "20s", true, true},
        {60, true, "1 Min", true, true},   {180, true, "3 Min", true, true},
        {300, true, "5 Min", true, false}, {75, false, "75s", true, false}, // the custom time comes after the presets
    };
    // Whole minutes read as minutes and the rest as seconds: 180 gives "3 Min", 75 gives "75s". At
    // 5 seconds there is no shorter step, at 300 no longer one.
    for (const auto& c : cases) {
        page->SetCycleTime(c.seconds, c.preset);
        EXPECT_EQ(dwellText(), c.text) << c.seconds;
        EXPECT_EQ(button("m_pBtnTimePre").isEnabled(), c.shorter) << c.seconds;
        EXPECT_EQ(button("m_pBtnTimeNext").isEnabled(), c.longer) << c.seconds;
    }

    // The loop ends on the custom 75 seconds, which stands after the longest preset. The first
    // step back therefore lands on 300 and the second on 180, not on the 60 that is nearest below
    // 75.
    press("m_pBtnTimePre");
    press("m_pBtnTimePre");
    EXPECT_EQ(dwellText(), "3 Min");
    // Starts as false so that the check below proves that the call has set it.
    bool preset = false;
    EXPECT_EQ(page->GetCycleTime(preset), 180);
    EXPECT_TRUE(preset);
}

TEST_F(CycleControls, TheButtonsFollowTheCycleOfTheSelectedWindow)
{
    page->SetSplitType(Split::Split4);
    auto& cycle = *toolbar().findChild<CCycleButton*>(); // its name changes with its look
    // No window cycles yet, so there is nothing to pause or to step.
    EXPECT_FALSE(cycle.isEnabled());
    EXPECT_FALSE(button("m_pBtnCycleNext").isEnabled());

    page->SetSelectedPlayWindow(window(1));
    ASSERT_TRUE(page->StartGroupCycle(&site.group("Yard"), window(1), 20));
    test::settle();
    EXPECT_TRUE(cycle.isEnabled());
    // A running cycle offers the pause. The tooltip tells the state of the button, whose look and
    // name change.
    EXPECT_EQ(cycle.toolTip(), "PauseCycling");
    EXPECT_EQ(dwellText(), "20s");

    cycle.click();
    EXPECT_TRUE(window(1)->IsCyclePaused());
    // Yard begins with Gate, so one step shows Dock. Stepping by hand must not set a paused cycle
    // going again.
    press("m_pBtnCycleNext");
    EXPECT_EQ(shown(), std::vector<std::string>({"", "Dock", "", ""}));
    EXPECT_TRUE(window(1)->IsCyclePaused());

    press("m_pBtnCycleStop");
    EXPECT_FALSE(window(1)->IsStreamCycling());
    EXPECT_FALSE(cycle.isEnabled());
}

TEST_F(CycleControls, AGroupCycleIsRefusedAWindowOfAnotherPage)
{
    // value(0) gives a null pointer for an empty list where at(0) would not be allowed, so the
    // assertion below can report a page without windows.
    CStreamPlayWindow* foreign = open(1)->GetPlayWindowRange(0, 1).value(0);
    ASSERT_NE(foreign, nullptr);

    // The window is valid but belongs to another page. The refusal must come before anything is
    // started, which is why the window is checked as well as the return value.
    EXPECT_FALSE(page->StartGroupCycle(&site.group("Yard"), foreign, 20));
    EXPECT_FALSE(foreign->IsStreamCycling());
}

TEST_F(CycleControls, AWindowsOwnCycleButtonsReachThePage)
{
    page->SetSplitType(Split::Split4);
    page->SetSelectedPlayWindow(window(0));
    ASSERT_TRUE(page->StartGroupCycle(&site.group("Yard"), window(0), 20));
    // Emits what the window's own menu would send, so these steps pass the page's handling of the
    // signal and not the toolbar's buttons.
    const auto press = [&](CLiveViewMenuMgr::LiveViewActionType action) {
        emit window(0)->GetLiveViewMenuMgr()->SignalLiveViewActionTriggered(action, 0, 0);
        test::settle();
    };
    // Pausing first keeps the cycle from changing the camera by itself between the steps, so the
    // names below come from the steps alone.
    press(CLiveViewMenuMgr::ActionCycle);
    EXPECT_TRUE(window(0)->IsCyclePaused());
    press(CLiveViewMenuMgr::ActionCycleNext);
    EXPECT_EQ(shown(), std::vector<std::string>({"Dock", "", "", ""}));
    press(CLiveViewMenuMgr::ActionCyclePre);
    EXPECT_EQ(shown(), std::vector<std::string>({"Gate", "", "", ""}));
    // One step up from 20 seconds is 40, and the time is read from the window itself to show that
    // the page passed it on.
    press(CLiveViewMenuMgr::ActionCycleTimeNext);
    EXPECT_EQ(window(0)->GetCycleTime(), 40u);
    // The same action opens the picker and closes it again.
    press(CLiveViewMenuMgr::ActionCycleTime);
    EXPECT_TRUE(child<CCycleConfigWidget>().isVisible());
    press(CLiveViewMenuMgr::ActionCycleTime);
    EXPECT_FALSE(child<CCycleConfigWidget>().isVisible());
    // The pause has lasted through the steps and the new dwell time, so this action resumes the
    // cycle.
    press(CLiveViewMenuMgr::ActionCycle);
    EXPECT_FALSE(window(0)->IsCyclePaused());
}

TEST_F(CycleControls, StoppingCamerasThatPageThroughTheWindowsIsLoggedAndFreesTheDivision)
{
    prepareCyclingThroughFourWindows();
    ASSERT_TRUE(page->StartAllCamerasCycle(20, false));
    test::settle();
    EXPECT_FALSE(child<QToolButton>("m_pBtnCutMore").isEnabled());
    // The view buttons hear of every change of the current view, and leave the division to the cycle.
    emit page->GetCurrentController()->SignalUpdateCurrentView({}, {});
    EXPECT_FALSE(child<QToolButton>("m_pBtnCutMore").isEnabled());

    press("m_pBtnCycleStop");
    EXPECT_FALSE(page->GetCurrentController()->IsCycling());
    EXPECT_TRUE(child<QToolButton>("m_pBtnCutMore").isEnabled());
    const auto codes = test::operationCodes();
    // Four windows were cycling, but stopping them is one act and gives one entry in the log.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), ScreenModelKit::OperationLog::StopCycle), 1);
}

// A cycle started on the cycle tab goes on, with its controls, while the resource tab is in front.
TEST_F(CycleControls, TheStepButtonsMoveTheCycleThatTheyShowFromEitherTab)
{
    prepareCyclingThroughFourWindows();
    ASSERT_TRUE(page->StartAllCamerasCycle(20, false));
    test::settle();
    // A window can be without a camera while the page of cameras changes; the empty name stands
    // for that.
    const auto firstShown = [this] {
        const ovixzentor::ICamera* camera = window(0)->GetPreviewCamera();
        return camera ? camera->getName() : std::string();
    };
    const std::string first = firstShown();
    // An empty name here would let the comparisons below pass without a picture.
    ASSERT_FALSE(first.empty());

    // Each round steps forward and back again, so the second tab starts from the same cameras as
    // the first.
    for (const int tab : {1, 0}) {
        child<QTabWidget>("m_widgetTop").setCurrentIndex(tab);
        test::settle();
        ASSERT_TRUE(button("m_pBtnCycleNext").isEnabled()) << tab;
        press("m_pBtnCycleNext");
        // Being different from the first name is not enough, since the empty name between two
        // cameras differs too. The wait ends when another camera is really there.
        EXPECT_TRUE(test::waitUntil([&] { return firstShown() != first && !firstShown().empty(); }))
            << "tab " << tab << " still shows " << firstShown();
        press("m_pBtnCyclePre");
        EXPECT_TRUE(test::waitUntil([&] { return firstShown() == first; })) << "tab " << tab;
    }
}

// The tree and a drop leave the toolbar as it is; the page's own opening of a group brings the cycle controls,
// whether or not the group pages through the windows.
TEST_F(CycleControls, OnlyThePagesOwnOpeningOfAGroupBringsTheControls)
{
    const QList<CStreamPlayWindow*> all = page->GetPlayWindowRange(0, 64);
    // With only four windows to use, Hall and its extra cameras do not fit and the group has to
    // cycle. The full list is kept to be given back at the end of the case.
    page->SetPlayWindows(all.mid(0, 4));
    for (int i = 0; i < 4; ++i)
        site.addCamera("Hall", "Extra " + std::to_string(i));
    test::settle();
    const auto controlsShown = [this] { return button("m_pBtnTimeNext").isVisible(); };

    doubleClick("Hall");
    ASSERT_TRUE(page->GetCurrentController()->IsGroupCycling());
    EXPECT_FALSE(controlsShown());
    // A missing group is refused, and the refusal must not bring the controls into view.
    EXPECT_FALSE(page->OpenGroup(nullptr, 20));
    EXPECT_FALSE(controlsShown());

    // Yard fits into the windows and does not cycle, yet the controls and the name appear, since
    // it was the page that opened it.
    ASSERT_TRUE(page->OpenGroup(&site.group("Yard"), 20));
    EXPECT_FALSE(page->GetCurrentController()->IsGroupCycling());
    EXPECT_TRUE(controlsShown());
    EXPECT_EQ(child<QLabel>("m_pLabelName").text(), "Yard");
    page->SetPlayWindows(all);
}

// The name of a cycle takes its share of the toolbar where the toolbar has room for it, with the cycle controls in
// the middle, and on a screen of 1024 by 640 pixels gives up what the cycle controls need rather than widen the page
// past the screen.
struct NameRoom {
    // Width given to the page itself. The toolbar's width is measured after the layout, and the
    // expected share is worked out from that.
    int pageWidth;
    /// Whether the toolbar has the room for the whole share beside the controls in its middle.
    bool roomy;
};

// Joins the helpers of the plain fixture with a parameter, so that the case below runs once for
// each page width.
class CycleName : public CycleControls, public testing::WithParamInterface<NameRoom> {};

TEST_P(CycleName, TakesItsShareOfTheToolbarWhereItHasRoomAndLeavesTheControlsTheirsWhereNot)
{
    const auto [width, roomy] = GetParam();
    const std::string name = "Yard, stairs and gates, the long way round the north fence and back";
    // From here on the group is found by its new name, which is why the later lookup uses it. The
    // name is long on purpose, to need more than a narrow toolbar can give.
    ASSERT_TRUE(site.groupManager()->renameGroup(site.group("Yard").getGUID(), name));
    test::settle();
    page->resize(width, 570);
    // Applies the new size at once, without waiting for the event loop, so that the group is
    // opened on a page already laid out at this width.
    page->layout()->activate();
    ASSERT_TRUE(page->OpenGroup(&site.group(name), 20));
    test::settle();

    const QLabel& label = child<QLabel>("m_pLabelName");
    const QWidget& controls = *button("m_pBtnCyclePre").parentWidget();
    EXPECT_LE(page->minimumSizeHint().width(), width) << "the page would widen the window";
    // Half of what is left beside the middle 260 pixels, less 48: a toolbar of 1600 pixels gives
    // (1600 - 260) / 2 - 48 = 622. This is the upper limit at any width, and the exact width where
    // there is room.
    const int share = (toolbar().width() - 260) / 2 - 48;
    EXPECT_LE(label.width(), share);
    // Label and controls are compared in the page's coordinates: the right edge of the one must
    // not pass the left edge of the other.
    EXPECT_LE(label.mapTo(page, QPoint(label.width(), 0)).x(), controls.mapTo(page, QPoint()).x())
        << "the name lies over the cycle controls";
    EXPECT_LE(controls.mapTo(page, QPoint(controls.width(), 0)).x(), page->width());
    if (roomy) {
        EXPECT_EQ(label.width(), share);
        // One pixel of tolerance allows for halving odd widths.
        EXPECT_NEAR(controls.mapTo(&toolbar(), QPoint(controls.width() / 2, 0)).x(), toolbar().width() / 2, 1)
            << "the controls left the middle";
    }
    EXPECT_EQ(label.toolTip().toStdString(), name);
    EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width());
    // A name that fits must be shown whole; one that does not must end in an ellipsis, provided
    // that the label is wide enough to hold one. The full name is expected in the tooltip either
    // way.
    if (label.fontMetrics().horizontalAdvance(QString::fromStdString(name)) < label.width())
        EXPECT_EQ(label.text().toStdString(), name);
    // Where the bar leaves the name no room at all, the tooltip still tells it.
    else if (label.width() > label.fontMetrics().horizontalAdvance(QChar(0x2026)) + 5)
        EXPECT_TRUE(label.text().endsWith(QChar(0x2026))) << label.text().toStdString();
}

// The table puts the change from cramped to roomy between 1120 and 1264 pixels. A toolbar that
// needs more or less space may shift it, and the flags must then be set anew.
INSTANTIATE_TEST_SUITE_P(PageWidths, CycleName,
                         testing::Values(NameRoom{1008, false}, NameRoom{1120, false}, NameRoom{1264, true},
                                         NameRoom{1600, true}, NameRoom{2400, true}));

// The bar gives the name room as it widens and takes it back as it narrows, and the gaps come back with the view's
// save button.
TEST_F(CycleControls, TheNameFollowsTheToolbarsWidthAndGivesTheRoomBackToTheViewButtons)
{
    const std::string name = "Yard, stairs and gates, the long way round the north fence and back";
    ASSERT_TRUE(site.groupManager()->renameGroup(site.group("Yard").getGUID(), name));
    test::settle();
    page->resize(1600, 570);
    page->layout()->activate();
    const QWidget& left = child<QWidget>("m_pToolbarLeftFrame");
    // Measured before the name appears, at a page width of 1600. The last round below returns to
    // that width, so the two measurements can be compared once the cycle has stopped.
    const int viewWidth = left.width();
    page->SetSelectedPlayWindow(window(0));
    ASSERT_TRUE(page->StartGroupCycle(&site.group(name), window(0), 20));
    test::settle();

    const QLabel& label = child<QLabel>("m_pLabelName");
    ASSERT_TRUE(label.isVisible());
    // The order matters: after the wide page the narrow one shows that the name gives its room
    // back, and the third width that it can grow again.
    for (const auto [width, roomy] : {NameRoom{2400, true}, NameRoom{1008, false}, NameRoom{1600, true}}) {
        page->resize(width, 570);
        page->layout()->activate();
        test::settle();
        const int share = (toolbar().width() - 260) / 2 - 48;
        if (roomy)
            EXPECT_EQ(label.width(), share) << width;
        else
            EXPECT_LT(label.width(), share) << width;
        // Holds at the wide sizes too. If the widened name raised the page's minimum, the page
        // could not be made narrow again.
        EXPECT_LE(page->minimumSizeHint().width(), 1008) << width;
    }

    press("m_pBtnCycleStop");
    test::settle();
    EXPECT_FALSE(label.isVisible());
    // With the cycle stopped the name is gone, and the view buttons' frame must be exactly as wide
    // as before it came.
    EXPECT_EQ(left.width(), viewWidth);
}

TEST_F(CycleControls, HidingThePlayAreaClosesTheDivisionAndDwellTimePickers)
{
    page->SetSplitType(Split::Split4);
    page->SetSelectedPlayWindow(window(0));
    ASSERT_TRUE(page->StartGroupCycle(&site.group("Yard"), window(0), 20));
    test::settle();
    QWidget& playArea = child<QWidget>("_vovudod_MainView_Lock");
    const QWidget& divisions = child<OvixGUIToolkit::CSelectCutNum>();
    const QWidget& dwellTimes = child<CCycleConfigWidget>();

    emit window(0)->GetLiveViewMenuMgr()->SignalLiveViewActionTriggered(CLiveViewMenuMgr::ActionCycleTime, 0, 0);
    test::settle();
    ASSERT_TRUE(dwellTimes.isVisible());
    // No settling follows, so the picker has to close while the area is being hidden and not at
    // some later event.
    playArea.hide();
    EXPECT_FALSE(dwellTimes.isVisible());

    // The area must be on show again before the second picker can open over it.
    playArea.show();
    click("m_pBtnCutMore");
    ASSERT_TRUE(divisions.isVisible());
    playArea.hide();
    EXPECT_FALSE(divisions.isVisible());
}

// What the container and the exports read of the page's cycles, and how they stop them.
TEST_F(CycleControls, ThePageTellsWhatCyclesAndStopsItAll)
{
    prepareCyclingThroughFourWindows();
    int dwellTime = 0;
    std::string groupGuid;
    // Filled with a number that must not survive, so that the check for an empty list shows that
    // the call clears what it was given.
    std::vector<int> windowNumbers{7};
    page->GetGroupCycleInfo(dwellTime, groupGuid, windowNumbers);
    // Without a cycle the answer is -1 with a group mark of its own, so a caller can tell it from
    // a dwell time.
    EXPECT_EQ(dwellTime, -1);
    EXPECT_EQ(groupGuid, WatchDeckPlugin::CMainViewMulit::kNoCycleGroup);
    EXPECT_TRUE(windowNumbers.empty());
    EXPECT_TRUE(page->IsIdleForWindowCycle());

    ASSERT_TRUE(page->StartAllCamerasCycle(20, false));
    test::settle();
    EXPECT_FALSE(page->IsIdleForWindowCycle());
    page->GetGroupCycleInfo(dwellTime, groupGuid, windowNumbers);
    EXPECT_EQ(dwellTime, 20);
    // Cycling through the site's cameras has no group chosen by the user, but it still reports a
    // GUID that is neither empty nor the mark for no cycle.
    EXPECT_NE(groupGuid, WatchDeckPlugin::CMainViewMulit::kNoCycleGroup);
    EXPECT_FALSE(groupGuid.empty());
    // The numbers are zero-based and cover the whole division of four.
    EXPECT_EQ(windowNumbers, (std::vector<int>{0, 1, 2, 3}));
    page->StopAllCycles();
    test::settle();
    EXPECT_FALSE(page->GetCurrentController()->IsCycling());

    page->SetSelectedPlayWindow(window(1));
    ASSERT_TRUE(page->StartGroupCycle(&site.group("Yard"), window(1), 20));
    test::settle();
    // One cycling window is enough to make the page busy, although the group information below
    // reports no cycle for it.
    EXPECT_FALSE(page->IsIdleForWindowCycle()) << "the selected window cycles";
    EXPECT_EQ(page->GetSelectedWindowCycleTime(), 20);
    page->GetGroupCycleInfo(dwellTime, groupGuid, windowNumbers);
    EXPECT_EQ(dwellTime, -1) << "a cycle in one window is no group cycle of the page";

    // The same call ended the paging cycle above and now has to end the one in a single window.
    page->StopAllCycles();
    test::settle();
    EXPECT_TRUE(page->IsIdleForWindowCycle());
    EXPECT_FALSE(page->GetCurrentController()->IsCycling());
}

} // namespace
