/*
 * Opens saved views, default divisions and camera groups through the page's controller, then
 * compares the names of the cameras that play, window by window, with an empty name for an idle
 * window. A view is first added to the store and then opened by its index, after which the
 * controller can tell whether the view still matches what is on show. Cameras that are denied or
 * gone must leave their windows empty without a notice. Changes to the site are handled by events,
 * so these must run before an effect can be checked.
 */
#include "GridTest.h"

#include <support/ViewStoreFaults.h>

#include <QSignalSpy>
#include <QTimer>

using namespace WatchDeckPlugin;
using ScreenModelKit::Right::LiveView;
using test::Split;

namespace {

class PageContents : public test::GridTest {
protected:
    // Finds the new view again by its name, so a test has to give each view a name of its own.
    QModelIndex addView(const QString& name, Split::SplitType type, const CameraList& cameras,
                        const ovixzentor::CustomSplitStruct& split = {})
    {
        EXPECT_TRUE(grid->controller.AddView(type, name, cameras, split));
        return grid->views.FindViewIndexByName(name);
    }

    // Writes the present cameras, split type and cell layout back into the view. The result is
    // taken before test::settle(), so the caller learns how the store went and finds pending
    // events already handled.
    bool storeShown(const QModelIndex& view)
    {
        const auto type = grid->area.GetSplitType();
        const bool stored = grid->controller.ModifyView(view, grid->controller.GetShownCameras(view), type,
                                                        grid->area.GetCustomSplit(type));
        test::settle();
        return stored;
    }
};

TEST_F(PageContents, AViewReplacesWhatPlaysAndADeniedCameraLeavesItsWindowEmpty)
{
    const QModelIndex view = addView("Night", Split::Split6, {&gate, &dock, nullptr, &lobby});
    // Gate first plays in window 2, which the view leaves empty, so the empty third name below
    // shows that opening stops what played before.
    ASSERT_TRUE(grid->start(gate, 2));
    test::deny(LiveView, dock.getGUID());
    const QSignalSpy changes(&grid->controller, &CMainViewController::SignalUpdateCurrentView);

    EXPECT_TRUE(grid->controller.OpenView(view));
    EXPECT_EQ(grid->playing(), Names({"Gate", "", "", "Lobby", "", ""}));
    EXPECT_TRUE(grid->controller.IsCurrentViewCustom());
    EXPECT_FALSE(grid->controller.IsLiveViewWithoutCustomView());
    EXPECT_TRUE(notices.shown().isEmpty());

    grid->controller.SetCurrentView(grid->views.GetCustomViewRootIndex());
    grid->controller.Reset();
    EXPECT_FALSE(grid->controller.IsWorking());
    // Each entry holds the index before and the index after. Going to the root and resetting give
    // one signal between them, not two.
    EXPECT_EQ(changes, QList<QVariantList>({{QModelIndex(), view}, {view, QModelIndex()}}));
}

TEST_F(PageContents, ADefaultViewShowsTheFirstCamerasIfThePageHasItsWindows)
{
    const auto open = [&](Split::SplitType type) {
        return grid->controller.OpenView(grid->views.GetDefaultViewIndexBySplitType(type));
    };
    EXPECT_TRUE(open(Split::Split1));
    EXPECT_EQ(grid->playing(), Names{"Gate"});
    EXPECT_TRUE(open(Split::Split4));
    EXPECT_TRUE(grid->controller.IsCurrentViewDefault());

    // The page has fewer than sixteen windows. A refused view must leave the four windows and
    // their cameras as they were.
    EXPECT_FALSE(open(Split::Split16));
    EXPECT_TRUE(notices.saw("PlayWindowCountIsNotEnoughForView"));
    EXPECT_EQ(grid->playing(), Names({"Gate", "Dock", "Lobby", ""}));
}

TEST_F(PageContents, AViewWithItsOwnDivisionKeepsItsWindowCountWhateverIsOnShow)
{
    const QModelIndex view = addView("Three", Split::FirstCustom, {&lobby, nullptr, &gate}, threeWindows());
    // The view is not open yet, but the answer already has its three places, with the empty one in
    // the middle, rather than one for each window now on show.
    EXPECT_EQ(grid->controller.GetShownCameras(view), CameraList({&lobby, nullptr, &gate}));

    EXPECT_TRUE(grid->controller.OpenViewObject(grid->views.GetView(view)));
    EXPECT_EQ(grid->playing(), Names({"Lobby", "", "Gate"}));
    EXPECT_FALSE(grid->controller.GetCurrentViewIndex().isValid());

    // Shrinks the page to one window, so that opening the view has to bring its own three cells
    // back.
    grid->area.SetSplitType(Split::Split1);
    EXPECT_TRUE(grid->controller.OpenView(view));
    EXPECT_EQ(grid->playing(), Names({"Lobby", "", "Gate"}));
    EXPECT_FALSE(grid->controller.IsViewModified(view));
}

TEST_F(PageContents, WhatGoesWhileAViewIsBeingOpenedIsNotStarted)
{
    const QModelIndex view = addView("Night", Split::Split4, {&gate, &dock});
    site.removeCamera("Gate");
    // The zero timer fires only when events are processed, which happens inside OpenView. Gate's
    // removal is therefore handled after the opening has begun.
    QTimer::singleShot(0, &test::settle);
    EXPECT_TRUE(grid->controller.OpenView(view));
    EXPECT_EQ(grid->playing(), Names({"", "Dock", "", ""}));
    EXPECT_TRUE(notices.shown().isEmpty());

    // Deletes the view in the middle of its own opening. OpenView must notice this, return false
    // and leave nothing playing.
    QTimer::singleShot(0, [&] {
        grid->views.DeleteView(view);
        test::settle();
    });
    EXPECT_FALSE(grid->controller.OpenView(view));
    EXPECT_FALSE(grid->controller.IsWorking());
}

TEST_F(PageContents, EveryKindOfChangeMarksTheViewUntilItIsStored)
{
    const QModelIndex view = addView("Night", Split::Split4, {&gate});
    ASSERT_TRUE(grid->controller.OpenView(view));
    // Has the same three cells in another order, so a comparison by the number of cells alone
    // would miss the change.
    auto mirrored = threeWindows();
    std::swap(mirrored.cells[1], mirrored.cells[2]);

    // The order matters: each change starts from what the step before has stored. The last one
    // leaves six windows, with Gate and Dock still in the first two.
    const std::function<void()> changes[] = {
        [&] { grid->start(dock, 1); },
        [&] { grid->area.SetSplitType(Split::Wide4); },
        [&] { grid->area.SetCustomSplit(threeWindows()); },
        [&] { grid->area.SetCustomSplit(mirrored); },
        [&] { grid->area.SetSplitType(Split::Split6); },
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        change();
        EXPECT_TRUE(grid->controller.IsViewModified(view));
        EXPECT_TRUE(storeShown(view));
        EXPECT_FALSE(grid->controller.IsViewModified(view));
    }
    EXPECT_EQ(grid->controller.GetViewCameras(view), CameraList({&gate, &dock, nullptr, nullptr, nullptr, nullptr}));

    grid->start(lobby, 0);
    // While the store cannot be written, a failed save must not clear the mark that the view was
    // modified.
    const test::UnwritableViewStore fault;
    EXPECT_FALSE(storeShown(view));
    EXPECT_TRUE(grid->controller.IsViewModified(view));
}

TEST_F(PageContents, TheSeventeenthViewIsRefused)
{
    const QSignalSpy refusals(&grid->controller, &CMainViewController::signalViewNumReachMax);
    // Fills the store to its limit of sixteen views, each of which must still be accepted.
    for (int number = 1; number <= 16; ++number)
        ASSERT_TRUE(addView(QString::number(number), Split::Split1, {}).isValid());

    EXPECT_FALSE(grid->controller.AddView(Split::Split1, "17", {}, {}));
    EXPECT_EQ(refusals.size(), 1);
}

TEST_F(PageContents, AGroupGetsTheDivisionThatSuitsItsPermittedCameras)
{
    for (const char* name : {"Shed", "Fence", "Ramp", "Roof"})
        site.addCamera("Yard", name);
    test::settle();
    test::deny(LiveView, dock.getGUID());
    test::deny(LiveView, lobby.getGUID());

    // Six cameras less the denied Dock make five, so the division of six windows is chosen and its
    // last window stays empty.
    EXPECT_TRUE(grid->controller.OpenGroup(&site.group("Yard")));
    EXPECT_EQ(grid->playing(), Names({"Gate", "Shed", "Fence", "Ramp", "Roof", ""}));
    EXPECT_FALSE(grid->controller.OpenGroup(nullptr));
    EXPECT_TRUE(grid->controller.IsLiveViewWithoutCustomView());

    // With no permitted camera left to play, opening the group still succeeds, but stops the page
    // and shows no notice.
    EXPECT_TRUE(grid->controller.OpenGroup(&site.group("Hall")));
    EXPECT_FALSE(grid->controller.IsWorking());
    EXPECT_TRUE(notices.shown().isEmpty());

    for (const char* name : {"A", "B", "C", "D", "E"})
        site.addCamera("Yard", name);
    test::settle();
    // More cameras than windows page through them, the first page at once.
    EXPECT_TRUE(grid->controller.OpenGroup(&site.group("Yard")));
    EXPECT_TRUE(grid->controller.IsGroupCycling());
    // Ten cameras are permitted now and nine windows are used, so E has to wait for the second
    // page.
    const Names firstPage{"Gate", "Shed", "Fence", "Ramp", "Roof", "A", "B", "C", "D"};
    EXPECT_TRUE(test::waitUntil([&] { return grid->playing() == firstPage; }));
}

TEST_F(PageContents, ACameraThatLeavesTheTreeLeavesItsWindows)
{
    // Gate plays twice, because its removal has to clear each of its windows and not just the
    // first one found.
    ASSERT_TRUE(grid->start(gate, 0) && grid->start(dock, 1) && grid->start(gate, 2));
    site.removeCamera("Gate");
    test::settle();
    EXPECT_EQ(grid->playing(), Names({"", "Dock", "", ""}));
}

TEST_F(PageContents, RemembersTheOnlyPermittedCameraOfAGroup)
{
    CMainViewController& controller = grid->controller;
    EXPECT_FALSE(controller.NoteSingleCameraGroup(&site.group("Yard"), true));

    test::deny(LiveView, gate.getGUID());
    // With Gate denied, Dock is the only one left. The flag decides whether it is also remembered:
    // false just reports that the group has a single camera.
    EXPECT_TRUE(controller.NoteSingleCameraGroup(&site.group("Yard"), false));
    EXPECT_FALSE(controller.IsSingleCameraGroupCamera(dock.getGUID()));
    EXPECT_TRUE(controller.NoteSingleCameraGroup(&site.group("Yard"), true));
    EXPECT_TRUE(controller.IsSingleCameraGroupCamera(dock.getGUID()));
    controller.RemoveSingleCameraGroupCamera(dock.getGUID());
    EXPECT_FALSE(controller.IsSingleCameraGroupCamera(dock.getGUID()));
}

} // namespace
