/*
 * Drives the cycle tab of a page as an operator would: a test starts a cycle by pressing a row's
 * button in the cycle tree or by emitting the panel's signals, then reads the outcome from the
 * play windows, the current controller, the two toolbars, the view store or the tree's icons. The
 * fixture brings the cycle tab to the front before each test, and several tests switch to the
 * resource tab and back, because what a cycle may do depends on which tab is in front. Dwell times
 * elapse through a manual clock. Work that runs in the event loop is awaited with waitUntil when a
 * result must appear, and with settle when a wrong result must be given time to appear.
 */
#include "../PageTest.h"

#include <Bedrock/GuidUtil.h>
#include <JSONStruct/Views/ViewGroupMessages.h>
#include <LiveCore/CycleClock.h>
#include <OvixGUIToolkit/layout/SelectCutNum.h>
#include <OvixGUIToolkit/model/ItemDataRole.h>
#include <ScreenModelKit/ItemRoles.h>
#include <ScreenModelKit/LogicIcon.h>
#include <WatchDeckPlugin/controller/Cycle/PageCameraCycle.h>
#include <WatchDeckPlugin/logical/PluginContext.h>
#include <WatchDeckPlugin/logical/Views/ViewManager.h>
#include <WatchDeckPlugin/ui/Cycle/CustomCycleTimeWnd.h>
#include <WatchDeckPlugin/ui/Cycle/CycleButton.h>
#include <WatchDeckPlugin/ui/Cycle/CycleModels.h>
#include <WatchDeckPlugin/ui/Cycle/CycleRscWidget.h>
#include <WatchDeckPlugin/ui/Cycle/CycleShadeFrame.h>
#include <WatchDeckPlugin/ui/Cycle/MainViewCycleTree.h>
#include <WatchDeckPlugin/ui/CycleEditor/AddCustomWndCycle.h>

#include <ovixzentor/IViewManager.h>
#include <support/ModalBoxes.h>
#include <support/Notices.h>
#include <support/Operator.h>
#include <support/Pictures.h>
#include <viewmodels/MainViewGroupModel.h>

#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>
#include <functional>
#include <set>

using namespace WatchDeckPlugin;
namespace NodeType = ScreenModelKit::NodeType;

namespace {

// The tree's OnItemClicked takes the role of the button that was hit, so passing one of these
// presses play or delete on a row without any mouse position.
constexpr auto kPlay = OvixGUIToolkit::ItemButton1IconRole;
constexpr auto kDelete = OvixGUIToolkit::ItemButton3IconRole;

// The accessors look their widgets up at each call instead of keeping pointers, so they can be
// used before and after a tab switch. They dereference what they find, which makes the named
// widget's existence a precondition.
class CycleTab : public test::PageTest {
protected:
    void SetUp() override
    {
        // The page has to exist before its tab widget can be found. Index 1 is the cycle tab and
        // index 0 the resource tab, here and in every test below.
        PageTest::SetUp();
        child<QTabWidget>("m_widgetTop").setCurrentIndex(1);
    }

    CCyleRscWidget& panel() const { return child<CCyleRscWidget>("m_pCycleWidget"); }
    CMainViewCycleTree& cycleTree() const { return *panel().GetCycleTree(); }
    CustomCycleTimeWnd& bar() const { return child<CustomCycleTimeWnd>("m_pCycleTimeConfigWidget"); }
    QStackedWidget& toolbar() const { return child<QStackedWidget>("m_pToolStackedWidget"); }
    // The page is asked anew at each call because its current controller depends on the tab in
    // front. The last test of the suite sees a running cycle on tab 1 and none on tab 0, with
    // nothing stopped in between, so a kept reference would answer for the wrong tab.
    CMainViewController& cycles() const { return *page->GetCurrentController(); }
    // Waits until a row with exactly this text turns up anywhere in the tree and returns the first
    // such row. If the wait runs out, the test is marked as failed and the invalid index is
    // returned. The result is a plain index, good only until the model changes its rows.
    QModelIndex cycleRow(const QString& text) const
    {
        const QAbstractItemModel* model = cycleTree().model();
        QModelIndex found;
        EXPECT_TRUE(test::waitUntil([&] {
            // With no hit the list is empty and value(0) yields an invalid index, which makes
            // waitUntil try again instead of reading past the end.
            found = model->match(model->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive)
                        .value(0);
            return found.isValid();
        })) << text.toStdString();
        return found;
    }

    /// A custom cycle of one view for each camera list.
    static std::string addCycle(const std::string& name, const std::vector<std::vector<std::string>>& elements)
    {
        // A cycle is stored in two steps: it is added under its guid first, then its views are
        // created with that guid and attached by a modification. For {{Gate}, {Dock}} this makes
        // two views of one camera each; an empty list leaves a cycle that has a name but nothing
        // to show.
        ovixzentor::IViewManager& manager = *CPluginContext::Instance()->GetViewManager();
        protocol::ViewgroupAdd request;
        request.strName = name;
        // Chosen here, so that the same guid can tie the views to the cycle, address the
        // modification and be handed back to the test.
        request.cycleGuid = Bedrock::GuidUtil::CreateGuid();
        protocol::ViewgroupAddRspData response;
        EXPECT_TRUE(manager.AddCustomCycle(response, request));
        protocol::ViewgroupModify change;
        change.strName = name;
        change.cycleTime = 5;
        for (const std::vector<std::string>& cameras : elements)
            change.viewGuidList.push_back(manager.CreateView({}, 0, cameras, true, request.cycleGuid));
        EXPECT_TRUE(manager.ModifyCustomCycle(change, request.cycleGuid));
        return request.cycleGuid;
    }

    std::string guid(const char* camera) const { return site.camera(camera).getGUID(); }

    // As a member it is constructed before SetUp builds the page, and it lives until after the
    // test body. It is advanced in milliseconds, whereas windows and cycles state their dwell time
    // in seconds.
    LiveCore::CManualCycleClock clock;
};

// The two tabs exchange the panel and the PTZ area. Coming back to the resource tab shows
// m_pFramePTZTab again but leaves m_pFramePTZ hidden, so the visibility of one frame says nothing
// about the other.
TEST_F(CycleTab, ShowsThePanelInPlaceOfThePTZArea)
{
    EXPECT_TRUE(panel().isVisible());
    EXPECT_NE(panel().GetCycleModel(), nullptr);
    EXPECT_FALSE(child<QFrame>("m_pFramePTZTab").isVisible());

    child<QTabWidget>("m_widgetTop").setCurrentIndex(0);
    EXPECT_TRUE(child<QFrame>("m_pFramePTZTab").isVisible());
    EXPECT_FALSE(child<QFrame>("m_pFramePTZ").isVisible());
}

// With a single view there is nothing to switch to: the view is opened, yet the controller reports
// no view cycle and the toolbar stays on its first page instead of turning to the bar.
TEST_F(CycleTab, ACustomCycleOfOneViewShowsItWithoutTheBar)
{
    const std::string single = addCycle("Single", {{guid("Gate")}});
    emit panel().signalStartCustomCycle(single);
    EXPECT_EQ(toolbar().currentIndex(), 0);
    EXPECT_FALSE(cycles().IsViewCycling());
    EXPECT_TRUE(test::waitUntil([&] { return shown(1) == std::vector<std::string>{"Gate"}; }));
}

TEST_F(CycleTab, TheBarPausesResumesAndStopsARunningCustomCycle)
{
    // Two views are the least that make a running cycle; with one, the assertion on IsViewCycling
    // below would fail.
    const std::string pair = addCycle("Pair", {{guid("Gate")}, {guid("Dock")}});
    emit panel().signalStartCustomCycle(pair);
    ASSERT_TRUE(cycles().IsViewCycling());
    EXPECT_EQ(toolbar().currentIndex(), 1);
    // The tooltip is compared because the label's text may be cut to fit, while the tooltip keeps
    // the whole name.
    EXPECT_EQ(bar().findChild<QLabel*>("m_pCycleTip")->toolTip(), "Pair");
    EXPECT_TRUE(bar().findChild<QToolButton*>("m_pBtnCycleStop")->isVisible());

    // Found by type, because the button changes its object name with the state of the cycle: it is
    // m_pBtnCyclePlay while paused and has another name while running.
    auto& plan = *bar().findChild<CCycleButton*>();
    plan.click();
    EXPECT_TRUE(cycles().IsCyclePaused(area().GetSelectedPlayWindow()));
    EXPECT_EQ(plan.objectName(), "m_pBtnCyclePlay");
    plan.click();
    EXPECT_FALSE(cycles().IsCyclePaused(area().GetSelectedPlayWindow()));
    // Paused from the page's own toolbar, the bar follows.
    cycles().PauseCycle(area().GetSelectedPlayWindow(), true);
    EXPECT_EQ(plan.objectName(), "m_pBtnCyclePlay");
    cycles().PauseCycle(area().GetSelectedPlayWindow(), false);
    EXPECT_NE(plan.objectName(), "m_pBtnCyclePlay");

    // Stopping from the bar also gives the toolbar back to its first page, so the bar hides itself
    // by its own button.
    bar().findChild<QToolButton*>("m_pBtnCycleStop")->click();
    EXPECT_FALSE(cycles().IsViewCycling());
    EXPECT_EQ(toolbar().currentIndex(), 0);
}

TEST_F(CycleTab, TheResourceTabShowsThePlayAreaAndTheBarOnlyOfACustomCycleThatRuns)
{
    // One view only, so opening this cycle in the editor runs nothing. That separates the first
    // half of the test, where no cycle runs, from the second, where Pair does.
    const std::string tour = addCycle("Tour", {{guid("Gate")}});
    auto& stack = child<QStackedWidget>("m_pStackedWidget");
    auto& tabs = child<QTabWidget>("m_widgetTop");
    emit panel().signalSwitchPage(CCyleRscWidget::kEditorPage, tour);
    ASSERT_NE(stack.currentIndex(), 0);
    // Leaving the cycle tab with the editor open must turn the stack back to the play area, and
    // the toolbar to page 0 as no custom cycle runs.
    tabs.setCurrentIndex(0);
    EXPECT_EQ(stack.currentIndex(), 0);
    EXPECT_EQ(toolbar().currentIndex(), 0);

    tabs.setCurrentIndex(1);
    emit panel().signalStartCustomCycle(addCycle("Pair", {{guid("Gate")}, {guid("Dock")}}));
    ASSERT_TRUE(cycles().IsViewCycling());
    // The same switch with a custom cycle running: the play area comes to the front again, but the
    // bar stays, as it is what controls that cycle.
    tabs.setCurrentIndex(0);
    EXPECT_EQ(stack.currentIndex(), 0);
    EXPECT_EQ(toolbar().currentWidget(), &bar());
}

TEST_F(CycleTab, RefusesToDeleteTheCustomCycleThatRuns)
{
    const std::string pair = addCycle("Pair", {{guid("Gate")}, {guid("Dock")}});
    // A second cycle, which does not run, shows that the refusal concerns the running one alone.
    // It needs no views to be deleted.
    const std::string other = addCycle("Other", {});
    const QModelIndex running = cycleRow("Pair");
    emit panel().signalStartCustomCycle(pair);
    ASSERT_TRUE(cycles().IsViewCycling());

    const test::Notices notices;
    // Any question is answered with yes, so if the cycle survives the click it was refused and not
    // merely cancelled. Both helpers have to exist before the click that they observe.
    const test::ModalBoxes confirm(QDialog::Accepted);
    cycleTree().OnItemClicked(running, kDelete);
    EXPECT_TRUE(notices.saw("Ovix-Zentor_Client.aa6f9b4cf8f34f6aa40620b59bc25da4.msg"));
    protocol::Viewgroup kept;
    // The name is compared as well, because looking up a deleted cycle also succeeds and merely
    // leaves the name empty, as the wait further down relies on.
    ASSERT_TRUE(CViewManager::Instance()->GetViewGroupByGUID(kept, pair));
    EXPECT_EQ(kept.name, "Pair");

    cycleTree().OnItemClicked(cycleRow("Other"), kDelete);
    EXPECT_TRUE(test::waitUntil([&] {
        // A new object for each attempt, so that no name from an earlier lookup can linger and
        // hide that the cycle has gone.
        protocol::Viewgroup gone;
        return CViewManager::Instance()->GetViewGroupByGUID(gone, other) && gone.name.empty();
    }));
    EXPECT_TRUE(cycles().IsViewCycling());
}

TEST_F(CycleTab, StepsOnlyACustomCycleFromTheBar)
{
    const std::string pair = addCycle("Pair", {{guid("Gate")}, {guid("Dock")}});
    addView("Day", {&site.camera("Lobby"), nullptr, nullptr, nullptr});
    addView("Night", {&site.camera("Gate"), nullptr, nullptr, nullptr});
    const QModelIndex allViews = cycleRow("CycleAllViews");
    // Two more views were created for Pair, yet the heading counts just Day and Night: views that
    // belong to a custom cycle are not listed here.
    ASSERT_TRUE(test::waitUntil([&] { return cycleTree().model()->rowCount(allViews) == 2; }));
    cycleTree().OnItemClicked(allViews, kPlay);
    ASSERT_TRUE(cycles().IsViewCycling());
    const auto next = bar().findChild<QToolButton*>("m_pBtnCycleNext");
    const std::vector<std::string> before = shown(1);
    next->click();
    // The test expects that nothing happens, so it lets pending work finish before comparing.
    // Waiting for equality would succeed at once and miss a step that comes late.
    test::settle();
    EXPECT_EQ(shown(1), before);

    emit panel().signalStartCustomCycle(pair);
    // The first view has to be up before the button is pressed, so that the Dock seen afterwards
    // is the result of the step and not part of the start.
    ASSERT_TRUE(test::waitUntil([&] { return shown(1) == std::vector<std::string>{"Gate"}; }));
    next->click();
    EXPECT_TRUE(test::waitUntil([&] { return shown(1) == std::vector<std::string>{"Dock"}; }));
}

// The bar remains reachable with the resource tab in front, where the controller of the other tab
// is current, so its buttons must still reach the custom cycle. Next leads from Gate to Dock and
// previous leads back.
TEST_F(CycleTab, TheBarStepsItsCustomCycleAlsoWhileTheResourceTabIsInFront)
{
    emit panel().signalStartCustomCycle(addCycle("Pair", {{guid("Gate")}, {guid("Dock")}}));
    ASSERT_TRUE(test::waitUntil([&] { return shown(1) == std::vector<std::string>{"Gate"}; }));
    child<QTabWidget>("m_widgetTop").setCurrentIndex(0);
    ASSERT_EQ(toolbar().currentWidget(), &bar());
    bar().findChild<QToolButton*>("m_pBtnCycleNext")->click();
    EXPECT_TRUE(test::waitUntil([&] { return shown(1) == std::vector<std::string>{"Dock"}; }));
    bar().findChild<QToolButton*>("m_pBtnCyclePre")->click();
    EXPECT_TRUE(test::waitUntil([&] { return shown(1) == std::vector<std::string>{"Gate"}; }));
}

// A view cycle from the tree is run by the page's own cycle buttons, in contrast to a custom
// cycle, which is run by the bar. A click on the start button while the cycle runs pauses it.
TEST_F(CycleTab, AViewCycleStartedFromTheTreeIsControlledFromTheToolbar)
{
    addView("Day", {&site.camera("Lobby"), nullptr, nullptr, nullptr});
    addView("Night", {&site.camera("Gate"), nullptr, nullptr, nullptr});
    const QModelIndex allViews = cycleRow("CycleAllViews");
    ASSERT_TRUE(test::waitUntil([&] { return cycleTree().model()->rowCount(allViews) == 2; }));
    cycleTree().OnItemClicked(allViews, kPlay);
    ASSERT_TRUE(cycles().IsViewCycling());

    // The start button is named for its state.
    auto& start = child<CCycleButton>();
    EXPECT_TRUE(start.isEnabled());
    for (const char* button : {"m_pBtnCycleStop", "m_pBtnCyclePre", "m_pBtnCycleNext"})
        EXPECT_TRUE(child<QAbstractButton>(button).isEnabled()) << button;
    start.click();
    EXPECT_TRUE(cycles().IsCyclePaused(area().GetSelectedPlayWindow()));
}

TEST_F(CycleTab, WhatAViewCycleShowsIsNoChangeToTheViewsThatItShows)
{
    addView("Day", {&site.camera("Lobby"), nullptr, nullptr, nullptr});
    addView("Night", {&site.camera("Gate"), nullptr, nullptr, nullptr});
    const QModelIndex allViews = cycleRow("CycleAllViews");
    ASSERT_TRUE(test::waitUntil([&] { return cycleTree().model()->rowCount(allViews) == 2; }));
    cycleTree().OnItemClicked(allViews, kPlay);
    ASSERT_TRUE(page->IsCycleRunning());
    ASSERT_TRUE(page->IsCurrentViewCustom());

    // Both views leave the fourth window empty, so a camera opened there and then a different
    // split are two departures from what the stored views hold.
    page->SetSelectedPlayWindow(window(3));
    emit tree().doubleClicked(row("Dock"));
    test::settle();
    click("m_pBtnCutMore");
    child<OvixGUIToolkit::CSelectCutNum>().GetButton(Split::Split9)->click();
    test::settle();
    // Neither the save tip nor a changed row text may appear. The rows must read exactly Day and
    // Night, so even a mark added to a name would fail.
    EXPECT_EQ(child<QLabel>("m_pLabelViewSaveTip").text().toStdString(), "");
    for (const QString& view : {"Day", "Night"})
        EXPECT_EQ(row(view).data().toString(), view);
}

// The cycle can be ended by a button that is not one of the cycle buttons. Their frame has to go
// with it, or they would be left on the toolbar with no view cycle to control.
TEST_F(CycleTab, ThePagesStopButtonAlsoGivesTheToolbarBackToTheView)
{
    addView("Day", {&site.camera("Lobby"), nullptr, nullptr, nullptr});
    addView("Night", {&site.camera("Gate"), nullptr, nullptr, nullptr});
    const QModelIndex allViews = cycleRow("CycleAllViews");
    ASSERT_TRUE(test::waitUntil([&] { return cycleTree().model()->rowCount(allViews) == 2; }));
    cycleTree().OnItemClicked(allViews, kPlay);
    const QFrame& cycleButtons = *child<QFrame>("m_pFrameBottom").findChild<QFrame*>("m_pGroupFrame");
    ASSERT_TRUE(cycleButtons.isVisible());

    child<QAbstractButton>("m_pBtnStopPreview").click();
    EXPECT_FALSE(cycles().IsViewCycling());
    EXPECT_FALSE(cycleButtons.isVisible());
}

// The rim around the selected window lies behind it. Given a handle of its own after the windows that have played,
// it would lie over the selected one, which would show nothing of its picture and no title under the pointer.
TEST_F(CycleTab, NoCycleGivesTheRimAroundTheSelectedWindowAHandleOfItsOwn)
{
    const QWidget& rim = child<QFrame>("m_pSelectBoderWnd");
    // internalWinId only reports a native handle and gives 0 if there is none. Calling winId here
    // would create the handle and so bring about the very state that the test rules out.
    const auto rimAlone = [&] { return rim.internalWinId() == 0; };
    // A window must have played before the rim is looked at, since it is the order of handles
    // after playing that decides what lies on top.
    page->StartCameraLiveView(&site.camera("Gate"), window(1), false);
    ASSERT_TRUE(rimAlone());

    // A group that takes turns in an idle window.
    const QAbstractItemModel& tree = *cycleTree().model();
    page->SetSelectedPlayWindow(window(2));
    // The third top row heads the single-window cycles, and its first child is a camera group. The
    // group plays in window(2), which was selected a line earlier and had been idle.
    cycleTree().OnItemClicked(tree.index(0, 0, tree.index(2, 0)), kPlay);
    ASSERT_TRUE(test::waitUntil([&] { return window(2)->GetPreviewCamera(); }));
    EXPECT_TRUE(rimAlone());
    // Ends the group's turns, so that the view cycle below is the only thing that changes windows.
    page->ClearCurrentView();

    // The views of a view cycle, each of which fills the selected window or leaves it empty.
    addView("Three", {&site.camera("Lobby"), &site.camera("Gate"), &site.camera("Dock"), nullptr});
    addView("One", {&site.camera("Lobby"), nullptr, nullptr, nullptr});
    const QModelIndex allViews = cycleRow("CycleAllViews");
    ASSERT_TRUE(test::waitUntil([&] { return cycleTree().model()->rowCount(allViews) == 2; }));
    // Three puts Gate into this window and One leaves it empty, so going through both views covers
    // a selected window that is filled and one that is emptied.
    page->SetSelectedPlayWindow(window(1));
    cycleTree().OnItemClicked(allViews, kPlay);
    ASSERT_TRUE(cycles().IsViewCycling());
    // Which view comes first is left open, so the walls are collected in a set. Two entries after
    // two steps prove that both views were really on show while the rim was checked.
    std::set<std::vector<std::string>> walls;
    for (int step = 0; step < 2; ++step) {
        walls.insert(shown(2));
        EXPECT_TRUE(rimAlone()) << step;
        child<QAbstractButton>("m_pBtnCycleNext").click();
        test::settle();
    }
    EXPECT_EQ(walls, (std::set<std::vector<std::string>>{{"Lobby", "Gate"}, {"Lobby", ""}}));
}

TEST_F(CycleTab, TheTreeMarksTheViewThatAViewCycleShows)
{
    addView("Day", {&site.camera("Lobby"), nullptr, nullptr, nullptr});
    addView("Night", {&site.camera("Gate"), nullptr, nullptr, nullptr});
    const QModelIndex allViews = cycleRow("CycleAllViews");
    ASSERT_TRUE(test::waitUntil([&] { return cycleTree().model()->rowCount(allViews) == 2; }));
    // The icon is compared as an image, since QImage compares pixels while QPixmap has no
    // comparison by content.
    const QImage inUse =
        ScreenModelKit::CLogicIcon::GetPixmap(":/OvixZentor/Tree/Images/Public/Control/Tree/DefaultView1Using.svg")
            .toImage();
    const auto marked = [&](const QString& view) {
        // The row is looked up again at each call, so the answer reflects the icon that the model
        // gives now and not the one before the step.
        return cycleRow(view).data(OvixGUIToolkit::ItemIconRole).value<QPixmap>().toImage() == inUse;
    };
    EXPECT_FALSE(marked("Day") || marked("Night"));

    cycleTree().OnItemClicked(allViews, kPlay);
    ASSERT_TRUE(cycles().IsViewCycling());
    // The cycle may begin with either view. What is fixed is that exactly one is marked, and that
    // after one step among two views the mark has moved to the other.
    const bool dayFirst = marked("Day");
    EXPECT_NE(dayFirst, marked("Night"));
    child<QAbstractButton>("m_pBtnCycleNext").click();
    test::settle();
    EXPECT_EQ(marked("Day"), !dayFirst);
    EXPECT_EQ(marked("Night"), dayFirst);
}

TEST_F(CycleTab, CyclesACameraGroupInTheSelectedWindowAndMarksItsCamerasInTheTree)
{
    const CCyleModel& model = *panel().GetCycleModel();
    const QAbstractItemModel& tree = *cycleTree().model();
    const QModelIndex single = tree.index(2, 0);
    const QModelIndex yard = tree.index(0, 0, single);
    // Confirms the positions used throughout: row 2 heads the single-window cycles and its first
    // child is the group Yard.
    ASSERT_EQ(yard.data().toString(), "Yard");
    page->SetSelectedPlayWindow(window(0));

    cycleTree().OnItemClicked(yard, kPlay);
    EXPECT_TRUE(cycles().IsSingleWndCycling());
    CMainViewGroupModel& groups = *model.GetSingleWndModel()->GetGroupModel();
    // The group model finds a camera by its guid and keeps its own indexes, which is why the
    // tree's indexes from above are not used to read the picture.
    const QModelIndex gate = groups.GetElementIndexByElementID(guid("Gate"));
    EXPECT_TRUE(test::waitUntil([&] { return test::pictureOf(gate) == "CameraPlaying"; }));

    // Clearing the view ends the cycle, and the camera's icon must fall back from its playing
    // picture to the plain one.
    page->ClearCurrentView();
    EXPECT_TRUE(test::waitUntil([&] { return test::pictureOf(gate) == "Camera"; }));
}

// The cycle goes on without the camera; the page itself only lets go of it and goes back to the tree's first row,
// whichever of its camera groups tells of it first.
TEST_F(CycleTab, ACameraThatLeavesItsGroupLeavesTheRunningCycleAndTheTreesReportIt)
{
    // Yard holds Gate and Dock; with Shed it has three cameras. Taking Dock away then still leaves
    // two, enough for the cycle to go on. The camera has to be in the group before the cycle
    // starts.
    site.addCamera("Yard", "Shed");
    test::settle();
    const QAbstractItemModel& cycleRows = *cycleTree().model();
    page->SetSelectedPlayWindow(window(0));
    cycleTree().OnItemClicked(cycleRows.index(0, 0, cycleRows.index(2, 0)), kPlay);
    ASSERT_TRUE(cycles().IsSingleWndCycling());

    site.removeCamera("Dock");
    test::settle();
    std::vector<std::string> queued;
    // The window's own queue is read, so the test sees that the camera has left the running cycle
    // and not just the group in the tree.
    for (const ovixzentor::ICamera* camera : window(0)->GetCycleCameraQueue())
        queued.push_back(camera->getName());
    EXPECT_EQ(queued, std::vector<std::string>({"Gate", "Shed"}));
    EXPECT_TRUE(cycles().IsSingleWndCycling());

    CMainViewGroupModel& cycled = *panel().GetCycleModel()->GetSingleWndModel()->GetGroupModel();
    // The page's tree is moved to a camera first, so that its return to the first row can be seen.
    // The signal is then emitted by hand from the cycle tree's group model, to show that this
    // model's report alone is enough.
    tree().setCurrentIndex(row("Gate"));
    emit cycled.SignalCameraRemoved(cycled.GetElementIndexByElementID(guid("Gate")));
    EXPECT_EQ(tree().currentIndex().data().toString(), tree().model()->index(0, 0).data().toString());
}

// The toolbar names the cycled group at the start; once it names the window's camera, it follows each step.
TEST_F(CycleTab, TheToolbarNamesEachCameraOfTheSelectedWindowsCycle)
{
    const QAbstractItemModel& tree = *cycleTree().model();
    page->SetSelectedPlayWindow(window(0));
    cycleTree().OnItemClicked(tree.index(0, 0, tree.index(2, 0)), kPlay);
    ASSERT_TRUE(cycles().IsSingleWndCycling());
    const auto& label = child<QLabel>("m_pLabelName");
    // Compares the label with the camera that the window holds at this moment, so the check stays
    // right whichever camera of the group has its turn.
    const auto nameShown = [&] {
        const ovixzentor::ICamera* camera = window(0)->GetPreviewCamera();
        return camera && label.text() == QString::fromStdString(camera->getName());
    };
    ASSERT_TRUE(test::waitUntil([&] { return window(0)->GetPreviewCamera(); }));
    test::settle();
    EXPECT_FALSE(nameShown()) << "the group's name stays until the window is chosen";
    // The window is selected already; choosing it once more is what turns the label from the
    // group's name to the camera's.
    page->SetSelectedPlayWindow(window(0));
    ASSERT_TRUE(nameShown());
    const QString first = label.text();

    // The dwell time is in seconds and the clock counts milliseconds, so a time of 20 advances it
    // by 20000, just enough for one step.
    clock.advance(int(window(0)->GetCycleTime()) * 1000);
    EXPECT_TRUE(test::waitUntil([&] { return nameShown() && label.text() != first; }));
}

TEST_F(CycleTab, CyclesAllCamerasFromTheirHeading)
{
    // With one window there are more cameras than places, so the cameras have to take turns and
    // the controller reports a group cycle.
    ASSERT_TRUE(page->SetSplitType(Split::Split1));
    const QAbstractItemModel& tree = *cycleTree().model();
    cycleTree().OnItemClicked(tree.index(0, 0, tree.index(1, 0)), kPlay);
    EXPECT_TRUE(cycles().IsGroupCycling());

    // Coming back to the tab lays the cycle's name out again, cut to the label, and keeps it whole in the tooltip.
    auto& name = child<QLabel>("m_pLabelName");
    const QString whole = QString("A cycle whose name is far too long for the toolbar ").repeated(4);
    name.setText(whole);
    // Two visits, because the second must start from the whole name again. If it took the text
    // already cut for the label, the tooltip would lose the rest of the name.
    for (int visit = 0; visit < 2; ++visit) {
        child<QTabWidget>("m_widgetTop").setCurrentIndex(0);
        child<QTabWidget>("m_widgetTop").setCurrentIndex(1);
    }
    EXPECT_TRUE(name.text().endsWith(QChar(0x2026))) << name.text().toStdString();
    EXPECT_EQ(name.toolTip(), whole);
}

TEST_F(CycleTab, OpensTheEditorForACycleAndLeavesItWhenThatCycleGoes)
{
    const std::string tour = addCycle("Tour", {{guid("Gate")}});
    auto& stack = child<QStackedWidget>("m_pStackedWidget");
    emit panel().signalSwitchPage(CCyleRscWidget::kEditorPage, tour);
    const auto* editor = qobject_cast<AddCustomWndCycle*>(stack.currentWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetCustomCycleID(), tour);
    // The editor shows the bar too, although this cycle does not run: the bar's presence does not
    // imply a running cycle.
    EXPECT_EQ(toolbar().currentWidget(), &bar());

    const test::ModalBoxes confirm(QDialog::Accepted);
    cycleTree().OnItemClicked(cycleRow("Tour"), kDelete);
    // The editor must not stay open on a cycle that no longer exists, so deleting it leads back to
    // the play area.
    EXPECT_EQ(stack.currentIndex(), 0);
}

// Leaving for the editor presses the cycle button once: the running cycle is paused, then stopped, and never resumed.
TEST_F(CycleTab, OpeningTheEditorPausesTheRunningCycleOnceBeforeItStops)
{
    using ScreenModelKit::OperationLog;
    const std::string tour = addCycle("Tour", {{guid("Gate")}});
    addView("Day", {&site.camera("Lobby"), nullptr, nullptr, nullptr});
    addView("Night", {&site.camera("Gate"), nullptr, nullptr, nullptr});
    const QModelIndex allViews = cycleRow("CycleAllViews");
    ASSERT_TRUE(test::waitUntil([&] { return cycleTree().model()->rowCount(allViews) == 2; }));
    cycleTree().OnItemClicked(allViews, kPlay);
    ASSERT_TRUE(cycles().IsViewCycling());
    // The operations recorded so far include the start of the cycle. Remembering their number lets
    // the loop below look only at what opening the editor adds.
    const std::size_t before = test::operationCodes().size();

    emit panel().signalSwitchPage(CCyleRscWidget::kEditorPage, tour);
    EXPECT_FALSE(cycles().IsViewCycling());
    const std::vector<OperationLog> codes = test::operationCodes();
    std::vector<OperationLog> written;
    for (std::size_t i = before; i < codes.size(); ++i) {
        // Other operations may be recorded along the way, so just the three that concern a view
        // cycle are kept. The comparison covers order and number, hence a second pause or a resume
        // would fail it.
        if (codes[i] == OperationLog::PauseViewCycle || codes[i] == OperationLog::ResumeViewCycle
            || codes[i] == OperationLog::StopViewCycle)
            written.push_back(codes[i]);
    }
    EXPECT_EQ(written, std::vector({OperationLog::PauseViewCycle, OperationLog::StopViewCycle}));
}

TEST_F(CycleTab, AViewCycleOnAnyPageRefusesAFisheyeExpansion)
{
    Page* second = open(1);
    ASSERT_NE(second, nullptr);
    CStreamPlayWindow* other = StreamPlayWindowOf(second->GetMWController()->GetPlayWindows().at(0));
    const test::Notices notices;
    // The answer comes back through the pointer. It starts as true, so finding false proves that a
    // handler has written it; at the second question it starts as false for the same reason. The
    // handlers have to run during the emit, as the value is read directly after it.
    bool cycling = true;
    emit other->signalIsCycle(&cycling);
    EXPECT_FALSE(cycling);

    addView("Day", {&site.camera("Lobby"), nullptr, nullptr, nullptr});
    addView("Night", {&site.camera("Gate"), nullptr, nullptr, nullptr});
    const QModelIndex allViews = cycleRow("CycleAllViews");
    ASSERT_TRUE(test::waitUntil([&] { return cycleTree().model()->rowCount(allViews) == 2; }));
    // The cycle runs on the first page while the question comes from a window of the second, so
    // the refusal must look beyond the asking window's own page.
    cycleTree().OnItemClicked(allViews, kPlay);
    ASSERT_TRUE(cycles().IsViewCycling());
    emit other->signalIsCycle(&cycling);
    EXPECT_TRUE(cycling);
    EXPECT_TRUE(notices.saw("TheFisheyeExpansionIsNotSupportedInAuto-switchMode"));
}

TEST_F(CycleTab, TheTreeFollowsTheCameraOfTheSelectedWindowWhileItIsShown)
{
    page->StartCameraLiveView(&site.camera("Gate"), window(1), false);
    page->StartCameraLiveView(&site.camera("Dock"), window(2), false);
    page->SetSelectedPlayWindow(window(1));
    const QModelIndex gate = cycleTree().currentIndex();
    EXPECT_EQ(gate.data().toString(), "Gate");
    // Going up two levels, from the camera over its group, must end at the all-cameras item. Gate
    // is also a camera of Yard among the single-window cycles, and that row would not do.
    EXPECT_EQ(gate.parent().parent(), cycleTree().model()->index(0, 0, cycleTree().model()->index(1, 0)));

    child<QTabWidget>("m_widgetTop").setCurrentIndex(0);
    // With the cycle tree hidden, choosing the window that shows Dock must leave its current row
    // on Gate.
    page->SetSelectedPlayWindow(window(2));
    EXPECT_EQ(cycleTree().currentIndex(), gate);
}

TEST_F(CycleTab, ShowsTheGuideWhenTheFirstCustomCycleIsMade)
{
    const test::ModalBoxes leave(QDialog::Rejected);
    // Play on the first top row begins a new custom cycle. As none exists yet, the guide has to
    // appear, covering the whole page, with the stack turned to the editor.
    cycleTree().OnItemClicked(cycleTree().model()->index(0, 0), kPlay);
    auto& shade = child<CCycleShadeFrame>();
    EXPECT_TRUE(shade.isVisible());
    EXPECT_EQ(shade.geometry(), page->rect());
    EXPECT_EQ(child<QStackedWidget>("m_pStackedWidget").currentIndex(), 1);
}

} // namespace

// The cycle tab's cycles go on while the resource tab is in front, and would take back at their next step what the
// resource tab opens meanwhile.
TEST_F(CycleTab, AViewOrGroupOpenedOnTheResourceTabStopsTheCycleOfTheCycleTab)
{
    addView("Day", {&site.camera("Lobby"), nullptr, nullptr, nullptr});
    addView("Night", {&site.camera("Gate"), nullptr, nullptr, nullptr});
    addView("Dusk", {&site.camera("Dock"), &site.camera("Lobby"), nullptr, nullptr});
    const QModelIndex allViews = cycleRow("CycleAllViews");
    ASSERT_TRUE(test::waitUntil([&] { return cycleTree().model()->rowCount(allViews) == 3; }));
    const QAbstractItemModel& cycleRows = *cycleTree().model();
    // Four ways to start a cycle are crossed with two things to open, a view and a camera group,
    // which makes eight runs. Each start sets the split or selected window that its cycle needs.
    const struct {
        const char* cycle;
        std::function<void()> start;
    } cycleCases[] = {
        {"all cameras",
         [&] {
             ASSERT_TRUE(page->SetSplitType(Split::Split1));
             cycleTree().OnItemClicked(cycleRows.index(0, 0, cycleRows.index(1, 0)), kPlay);
         }},
        {"all views", [&] { cycleTree().OnItemClicked(allViews, kPlay); }},
        {"single window",
         [&] {
             page->SetSelectedPlayWindow(window(0));
             cycleTree().OnItemClicked(cycleRows.index(0, 0, cycleRows.index(2, 0)), kPlay);
         }},
        {"custom",
         [&] {
             // Adds a new cycle under its own guid in each run, so the second opening does not
             // depend on what the first run left of it.
             emit panel().signalStartCustomCycle(addCycle("Pair", {{guid("Gate")}, {guid("Lobby")}}));
         }},
    };
    const struct {
        const char* opened;
        std::vector<std::string> shown;
    } openings[] = {{"Dusk", {"Dock", "Lobby"}}, {"Yard", {"Gate", "Dock"}}};
    auto& tabs = child<QTabWidget>("m_widgetTop");
    const QFrame& cycleButtons = *child<QFrame>("m_pFrameBottom").findChild<QFrame*>("m_pGroupFrame");
    for (const auto& cycleCase : cycleCases) {
        for (const auto& opening : openings) {
            const std::string trace = std::string(cycleCase.cycle) + " / " + opening.opened;
            // Clears what the previous run opened, so that neither its pictures nor its layout can
            // satisfy the checks of this one.
            page->ClearCurrentView();
            tabs.setCurrentIndex(1);
            cycleCase.start();
            // An assertion that fails inside a start function leaves only that function. This one
            // stands in the test body and ends the test if no cycle came up.
            ASSERT_TRUE(cycles().IsCycling()) << trace;
            tabs.setCurrentIndex(0);
            doubleClick(opening.opened);
            EXPECT_TRUE(test::waitUntil([&] { return shown(2) == opening.shown; })) << trace;
            // 300 seconds is the longest dwell time that the time dialog accepts, so any cycle
            // still alive would step now and overwrite the opened cameras.
            clock.advance(300 * 1000);
            test::settle();
            EXPECT_EQ(shown(2), opening.shown) << trace;
            EXPECT_FALSE(page->IsCycleRunning()) << trace;
            EXPECT_EQ(toolbar().currentIndex(), 0) << trace;
            EXPECT_FALSE(cycleButtons.isVisible()) << trace;
        }
    }
}

// A step of the page's camera cycle switches its windows over a few turns of the event loop. A camera that the
// operator puts into a window before its turn comes, or a stop there, came later and stays until the next step.
TEST_F(CycleTab, WhatTheOperatorDoesInAWindowBeforeTheCyclesStepReachesItStays)
{
    ASSERT_TRUE(page->SetSplitType(Split::Split1));
    const QAbstractItemModel& rows = *cycleTree().model();
    cycleTree().OnItemClicked(rows.index(0, 0, rows.index(1, 0)), kPlay);
    ASSERT_TRUE(cycles().IsGroupCycling());
    const std::vector<ovixzentor::ICamera*> queue = cycles().pageCycle().GetCameras();
    ASSERT_EQ(queue.size(), 3u);
    // The stop comes last because it leaves the window empty. The wait at the head of the loop
    // needs a camera there, and no clock is advanced in this test to bring one.
    for (const bool stop : {false, true}) {
        ASSERT_TRUE(
            test::waitUntil([&] { return !cycles().pageCycle().IsShowing() && window(0)->GetPreviewCamera(); }));
        // Position of the shown camera in the queue. At position 2 of 3 the step brings index 0,
        // and the pick below is (2 + 2) % 3 = 1, a camera different from both.
        const auto at = std::find(queue.begin(), queue.end(), window(0)->GetPreviewCamera()) - queue.begin();
        // Neither the camera shown nor the one that the step brings.
        ovixzentor::ICamera* chosen = queue[std::size_t(at + 2) % queue.size()];
        click("m_pBtnCycleNext");
        // The step has begun but has not reached the window. Nothing may run the event loop
        // between this check and the operator's action, or the action would no longer come first.
        ASSERT_TRUE(cycles().pageCycle().IsShowing());
        if (stop)
            cycles().StopPlayWindow(window(0));
        else
            page->StartCameraLiveView(chosen, window(0), false);
        test::settle();
        EXPECT_EQ(window(0)->GetPreviewCamera(), stop ? nullptr : chosen) << stop;
        // The operator's action concerns one window at one step; the cycle itself must go on.
        EXPECT_TRUE(cycles().IsGroupCycling()) << stop;
    }
}

// The other way round: a group that the resource tab opened pages through too few windows, and its round would take
// back at its next step the windows of a cycle that the cycle tab starts meanwhile.
TEST_F(CycleTab, ACycleStartedOnTheCycleTabStopsTheRoundOfAGroupOpenedOnTheResourceTab)
{
    addView("Day", {&site.camera("Lobby"), nullptr, nullptr, nullptr});
    addView("Night", {&site.camera("Gate"), nullptr, nullptr, nullptr});
    const QModelIndex allViews = cycleRow("CycleAllViews");
    ASSERT_TRUE(test::waitUntil([&] { return cycleTree().model()->rowCount(allViews) == 2; }));
    const QList<CStreamPlayWindow*> all = page->GetPlayWindowRange(0, 64);
    // With only four windows, Hall and its four added cameras do not fit at once, so opening it
    // starts a round. The full list is kept in order to give the page its windows back at the end.
    page->SetPlayWindows(all.mid(0, 4));
    for (int i = 0; i < 4; ++i)
        site.addCamera("Hall", "Extra " + std::to_string(i));
    test::settle();
    const QAbstractItemModel& cycleRows = *cycleTree().model();
    const struct {
        const char* cycle;
        std::function<void()> start;
        /// Whether the cameras added to the group are none of the cycle's.
        bool withoutTheGroup;
    } cycleCases[] = {
        {"all views", [&] { cycleTree().OnItemClicked(allViews, kPlay); }, true},
        {"all cameras", [&] { cycleTree().OnItemClicked(cycleRows.index(0, 0, cycleRows.index(1, 0)), kPlay); }, false},
    };
    auto& tabs = child<QTabWidget>("m_widgetTop");
    for (const auto& cycleCase : cycleCases) {
        // In the second pass the cycle tab is still in front with the cycle of the first pass
        // running, so the clearing comes before the switch to the resource tab.
        page->ClearCurrentView();
        tabs.setCurrentIndex(0);
        doubleClick("Hall");
        ASSERT_TRUE(page->GetCurrentController()->IsGroupCycling()) << cycleCase.cycle;
        tabs.setCurrentIndex(1);
        cycleCase.start();
        ASSERT_TRUE(cycles().IsCycling()) << cycleCase.cycle;
        tabs.setCurrentIndex(0);
        // Asked with the resource tab in front, the controller answers for that tab: the round of
        // Hall has ended, although the cycle tab's cycle is running.
        EXPECT_FALSE(page->GetCurrentController()->IsCycling()) << cycleCase.cycle;
        tabs.setCurrentIndex(1);
        clock.advance(300 * 1000);
        test::settle();
        EXPECT_TRUE(cycles().IsCycling()) << cycleCase.cycle;
        // rfind with position 0 tests for a prefix: "Extra 2" gives 0, while "Lobby" or an empty
        // window gives npos. The all-cameras cycle may show these cameras rightfully, so for it no
        // window is examined.
        for (const std::string& camera : shown(cycleCase.withoutTheGroup ? 4 : 0))
            EXPECT_EQ(camera.rfind("Extra", 0), std::string::npos) << cycleCase.cycle << ": " << camera;
    }
    page->ClearCurrentView();
    page->SetPlayWindows(all);
}
