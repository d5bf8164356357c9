/*
 * These tests start cycles of views, groups and cameras, save the work state, restart the plug-in
 * and check that the cycles come back and move on. The path is the same in most of them: set up
 * the page, save(), look at what the keeper or the database holds, restart(), restore(), and then
 * pass time on a manual clock. Since time moves only when a test says so, dwell times of a minute
 * cost nothing.
 */
#include "ContainerTest.h"

#include <LiveCore/CycleClock.h>
#include <UtilityKit/LocalDatabase.h>
#include <WatchDeckPlugin/controller/Cycle/PageCameraCycle.h>
#include <WatchDeckPlugin/logical/WorkState/MainViewWorkStateMgr.h>

using namespace testing;
using WatchDeckPlugin::CMainViewController;

namespace {

constexpr int kSecond = 1000;

class SavedCycles : public test::ContainerTest {
protected:
    // Reads through a connection of its own, so the test sees what has reached the database and
    // not what the keeper holds in memory. The result is empty when no row is stored.
    static std::string storedDwellText()
    {
        TableStore::CSQLite3Conn database;
        utilkitlib::OpenLocalDatabase(database, utilkitlib::kMainViewDatabase);
        auto rows = database.Query("SELECT Param1 FROM MainViewWorkState");
        return rows.IsEOF() ? std::string() : rows.GetString(0);
    }

    CMainViewController& cycles() const { return *page->GetCurrentController(); }
    // Moves the clock and then waits until the page has finished showing its next cameras. With 0
    // it merely waits.
    void pass(int64_t msec)
    {
        clock.advance(msec);
        EXPECT_TRUE(test::waitUntil([&] { return !cycles().pageCycle().IsShowing(); }));
        test::settle();
    }

    // Belongs to the fixture and so lives through restart(), which lets restored cycles be timed
    // by it as well.
    LiveCore::CManualCycleClock clock;
    CMainViewWorkStateMgr& keeper = *CMainViewWorkStateMgr::Instance();
};

TEST_F(SavedCycles, AViewCycleComesBackWithItsDwellTime)
{
    page->SetSplitType(Split::Split4);
    addView("Front", {&site.camera("Gate")});
    addView("Back", {nullptr, &site.camera("Dock")});
    test::settle();
    page->SwitchToCycleTab();
    ASSERT_TRUE(page->StartViewCycle("", 40));
    ASSERT_TRUE(page->IsViewCycling());
    page->SetCycleTime(40, true);
    save();
    ASSERT_THAT(keeper.GetViewWorkStates(), SizeIs(1));
    EXPECT_EQ(keeper.GetViewWorkStates().front().viewGuid, "");
    EXPECT_EQ(keeper.GetViewWorkStates().front().dwellSeconds, 40);

    restart();
    restore();
    ASSERT_TRUE(page->IsViewCycling());
    EXPECT_EQ(cycles().GetCycleTime(area().GetSelectedPlayWindow()), 40);
    EXPECT_THAT(playing(), ElementsAre("Gate"));
    // One dwell time of 40 seconds, or 40000 ms, leads from Front with Gate in window 0 to Back
    // with Dock in window 1.
    pass(40 * kSecond);
    EXPECT_THAT(playing(), ElementsAre("", "Dock"));
}

TEST_F(SavedCycles, AViewCycleStartedOnOnePageEndsThatOfAnother)
{
    addView("Front", {&site.camera("Gate")});
    addView("Back", {nullptr, &site.camera("Dock")});
    test::settle();
    page->SwitchToCycleTab();
    ASSERT_TRUE(page->StartViewCycle("", 40));
    Page* second = open(1);
    second->SwitchToCycleTab();

    // The first page is not stopped by the test: starting on the second has to do it.
    ASSERT_TRUE(second->StartViewCycle("", 40));
    EXPECT_TRUE(second->IsViewCycling());
    EXPECT_FALSE(page->IsViewCycling());
}

TEST_F(SavedCycles, TheDwellTimeOfEachPageIsStoredWithWhetherItIsAPreset)
{
    page->SetCycleTime(45, false);
    save();
    // The entry holds the page's name, its dwell time and a flag, which is 1 for a time that is
    // not a preset.
    EXPECT_EQ(storedDwellText(), "PrimaryLiveView-45-1_");

    restart();
    // Sets a different time and the opposite flag after the restart, so 45 and false can come from
    // nowhere but the saved state.
    page->SetCycleTime(5, true);
    restore();
    bool preset = true;
    EXPECT_EQ(page->GetCycleTime(preset), 45);
    EXPECT_FALSE(preset);
}

TEST_F(SavedCycles, AGroupCyclingInOneWindowComesBackInThatWindow)
{
    page->SetSplitType(Split::Split4);
    ASSERT_TRUE(page->StartGroupCycle(&site.group("Yard"), window(2), 60));
    save();
    ASSERT_THAT(keeper.GetGroupWorkStates(), SizeIs(1));
    EXPECT_EQ(keeper.GetGroupWorkStates().front().groupGuid, site.group("Yard").getGUID());
    // For a cycle in one window the values are the dwell time and the window's place.
    EXPECT_THAT(keeper.GetGroupWorkStates().front().values, ElementsAre(60, 2));

    restart();
    restore();
    EXPECT_TRUE(window(2)->IsStreamCycling());
    EXPECT_EQ(window(2)->GetCycleTime(), 60u);
    EXPECT_THAT(playing(), ElementsAre("", "", "Gate"));
    pass(60 * kSecond);
    EXPECT_THAT(playing(), ElementsAre("", "", "Dock"));
}

// A restored cycle starts after the windows that played have come back. Its window must get a handle of its own
// without giving one to the rim around the selected first window, which would then lie over that window's picture.
TEST_F(SavedCycles, AGroupCycleComingBackBesideAPlayingWindowLeavesThatWindowInSight)
{
    page->SetSplitType(Split::Split4);
    play("Lobby", 0);
    ASSERT_TRUE(page->StartGroupCycle(&site.group("Yard"), window(1), 60));
    save();

    restart();
    restore();
    ASSERT_TRUE(window(1)->IsStreamCycling());
    EXPECT_THAT(playing(), ElementsAre("Lobby", "Gate"));
    EXPECT_EQ(area().GetSelectedPlayWindow(), window(0));
    // internalWinId() is used because winId() would itself create the handle whose absence is
    // checked.
    EXPECT_EQ(child<QWidget>("m_pSelectBoderWnd").internalWinId(), WId(0));
}

TEST_F(SavedCycles, CamerasPagingThroughTheWindowsComeBackPaging)
{
    // With Gate and Dock the group has at least five cameras for four windows, so a second page
    // exists to turn to.
    for (int i = 0; i < 3; ++i)
        site.addCamera("Yard", "Extra " + std::to_string(i));
    test::settle();
    page->SetSplitType(Split::Split4);
    page->SwitchToCycleTab();
    ASSERT_TRUE(page->StartAllCamerasCycle(20, false));
    save();
    ASSERT_THAT(keeper.GetGroupWorkStates(), SizeIs(1));
    // When cameras page through several windows, the dwell time is followed by the places of all
    // the windows used and a closing -1.
    EXPECT_THAT(keeper.GetGroupWorkStates().front().values, ElementsAre(20, 0, 1, 2, 3, -1));

    restart();
    restore();
    EXPECT_TRUE(cycles().IsGroupCycling());
    EXPECT_EQ(cycles().GetCycleTime(nullptr), 20);
    // Lets the first page finish, so that the names compared below are those of a complete page.
    pass(0);
    const Names first = playing();
    pass(20 * kSecond);
    EXPECT_NE(playing(), first);
}

} // namespace
