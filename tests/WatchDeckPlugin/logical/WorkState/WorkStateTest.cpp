/*
 * Checks what is kept in the main view database for the next run: the work state of
 * CMainViewWorkStateMgr, the split buttons and the fisheye views. Work is added to a keeper in
 * memory, SaveWorkState() puts it in place of what was stored, and Init() of another keeper reads
 * it back, which is how restarted() plays a new run. Some tests reach into the tables through a
 * connection of their own to plant odd rows or to make inserts fail.
 */
#include <UtilityKit/LocalDatabase.h>
#include <UtilityKit/UserDataPath.h>
#include <WatchDeckPlugin/logical/WorkState/FisheyeWorkState.h>
#include <WatchDeckPlugin/logical/WorkState/MainViewWorkStateMgr.h>
#include <WatchDeckPlugin/logical/WorkState/SplitBtnStatus.h>
#include <support/Wait.h>

#include <gmock/gmock.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

class WorkState : public testing::Test {
protected:
    static TableStore::CSQLite3Conn file()
    {
        TableStore::CSQLite3Conn database;
        utilkitlib::OpenLocalDatabase(database, utilkitlib::kMainViewDatabase);
        return database;
    }

    // A trigger is part of the database, so it stops the inserts of other connections too. It lets
    // deletions through: a save that deletes the old rows before inserting has to take that back
    // when the insert fails.
    static void refuseInserts(const std::string& table)
    {
        file().Execute("CREATE TRIGGER Refuse BEFORE INSERT ON " + table + " BEGIN SELECT RAISE(ABORT, 'no'); END");
    }

    static CMainViewWorkStateMgr restarted()
    {
        CMainViewWorkStateMgr keeper;
        keeper.Init();
        return keeper;
    }

    // Puts the same name into each part of the state, so that rows of two different saves cannot
    // pass for one state in expectAllOfOneSave().
    static bool saveWorkNamed(const std::string& name, int cameras = 1)
    {
        CMainViewWorkStateMgr keeper;
        keeper.SetLayoutState(name);
        for (int position = 0; position < cameras; ++position)
            keeper.AddCameraWorkState(name, position);
        keeper.AddViewWorkState(name, 0, 0);
        return keeper.SaveWorkState();
    }

    static void expectAllOfOneSave(const CMainViewWorkStateMgr& keeper, std::size_t cameras = 1)
    {
        const std::string name = keeper.GetLayoutState();
        EXPECT_EQ(keeper.GetCameraWorkStates().size(), cameras);
        EXPECT_THAT(keeper.GetCameraWorkStates(), testing::Each(FieldsAre(name, testing::_)));
        EXPECT_THAT(keeper.GetViewWorkStates(), ElementsAre(FieldsAre(name, 0, 0)));
    }
};

TEST_F(WorkState, SurvivesARestartAndIsNeverDoubled)
{
    CMainViewWorkStateMgr keeper = restarted();
    keeper.SetLayoutState("PrimaryLiveView-2_");
    keeper.SetCycleTimeState("PrimaryLiveView-20-0_");
    keeper.AddCameraWorkState("it's", 1002);
    keeper.AddCameraWorkState("a", 0);
    keeper.AddGroupWorkState("g\"", {20, 1, -1});
    // A group without positions does not come back, so the next keeper has only the other one.
    keeper.AddGroupWorkState("empty", {});
    keeper.AddViewWorkState("", 1, 30);
    ASSERT_TRUE(keeper.SaveWorkState());
    // Saving twice, like the second Init() below, must replace the entries and not add to them.
    ASSERT_TRUE(keeper.SaveWorkState());

    CMainViewWorkStateMgr next = restarted();
    next.Init();
    EXPECT_EQ(next.GetLayoutState(), "PrimaryLiveView-2_");
    EXPECT_THAT(next.GetCameraWorkStates(), ElementsAre(FieldsAre("it's", 1002), FieldsAre("a", 0)));
    EXPECT_THAT(next.GetGroupWorkStates(), ElementsAre(FieldsAre("g\"", ElementsAre(20, 1, -1))));
    EXPECT_THAT(next.GetViewWorkStates(), ElementsAre(FieldsAre("", 1, 30)));

    const auto stored = file().Query("SELECT m.Param1, g.Param2, v.Param2 "
                                     "FROM MainViewWorkState m, GroupWorkState g, ViewWorkState v");
    EXPECT_EQ(stored.GetString(0), "PrimaryLiveView-20-0_");
    EXPECT_EQ(stored.GetString(1), "20,1,-1");
    EXPECT_EQ(stored.GetString(2), "1,30");
}

TEST_F(WorkState, RemovesOnlyTheFirstEntryOfAGuid)
{
    CMainViewWorkStateMgr keeper;
    for (const int position : {1, 2}) {
        keeper.AddCameraWorkState("camera", position);
        keeper.AddGroupWorkState("group", {position});
    }
    for (const char* guid : {"camera", "group", "unknown"}) {
        keeper.RemoveCameraWorkState(guid);
        keeper.RemoveGroupWorkState(guid);
    }
    EXPECT_THAT(keeper.GetCameraWorkStates(), ElementsAre(FieldsAre("camera", 2)));
    EXPECT_TRUE(keeper.HasGroupWorkState("group"));
    EXPECT_FALSE(keeper.HasGroupWorkState("camera"));
}

TEST_F(WorkState, LoadsWhatItCanOfOddRows)
{
    // Empty parts between commas are skipped, and NULL gives a group without positions. A view
    // needs exactly two numbers, so '1' and '1,2,3' are dropped.
    file().Execute("INSERT INTO GroupWorkState VALUES ('gaps', ',,5,,7,'), ('none', NULL)");
    file().Execute("INSERT INTO ViewWorkState VALUES ('one', '1'), ('two', '1,2'), ('three', '1,2,3')");
    const CMainViewWorkStateMgr keeper = restarted();
    EXPECT_THAT(keeper.GetGroupWorkStates(),
                ElementsAre(FieldsAre("gaps", ElementsAre(5, 7)), FieldsAre("none", IsEmpty())));
    EXPECT_THAT(keeper.GetViewWorkStates(), ElementsAre(FieldsAre("two", 1, 2)));
}

TEST_F(WorkState, NeitherClearingNorAFailedSaveLosesTheStoredWork)
{
    ASSERT_TRUE(saveWorkNamed("old"));
    restarted().ClearWorkState();
    refuseInserts("ViewWorkState");
    EXPECT_FALSE(saveWorkNamed("new"));

    EXPECT_EQ(restarted().GetLayoutState(), "old");
    expectAllOfOneSave(restarted());
}

TEST_F(WorkState, AProcessKilledWhileSavingLeavesOneWholeState)
{
    constexpr int kCameras = 3000;
    std::array<int, 2> saved{};
    ASSERT_EQ(pipe(saved.data()), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The byte after each save tells the parent that a whole state is stored. _exit() then
        // leaves without running the exit handlers copied from the test process.
        for (int round = 0; saveWorkNamed(std::to_string(round), kCameras) && write(saved[1], "", 1) == 1;)
            ++round;
        _exit(1);
    }
    // With the parent's copy closed, read() returns 0 instead of waiting for ever if the child
    // ends before its first save.
    close(saved[1]);

    // The journal exists only while a transaction is under way.
    char signal = 0;
    const bool savedOnce = read(saved[0], &signal, 1) == 1;
    const std::string journal = utilkitlib::CUserDataPath::Instance()->componentPath() + "MainView-journal";
    // EXPECT rather than ASSERT, as the child has to be killed and reaped even when the wait
    // fails.
    EXPECT_TRUE(savedOnce && test::waitUntil([&] { return std::filesystem::exists(journal); }));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(saved[0]);

    // Which round is stored depends on the moment of the kill, so only its wholeness is checked:
    // SQLite undoes an interrupted transaction from the journal.
    expectAllOfOneSave(restarted(), kCameras);
}

TEST_F(WorkState, KeepsTheSplitButtonsWhenReplacingThemFails)
{
    std::string status = "untouched";
    EXPECT_FALSE(QuerySplitBtnStatus(status));
    EXPECT_EQ(status, "untouched");

    EXPECT_TRUE(SaveSplitBtnStatus("first"));
    EXPECT_TRUE(SaveSplitBtnStatus("second"));
    refuseInserts("SplitBtnStatusInToolBar");
    EXPECT_FALSE(SaveSplitBtnStatus("third"));
    EXPECT_TRUE(QuerySplitBtnStatus(status));
    EXPECT_EQ(status, "second");
}

TEST_F(WorkState, KeepsFisheyeViewsForEachWindowAndCamera)
{
    // -5 marks fields that the query did not fill: finding nothing is a success that leaves them
    // as they were.
    const auto stored = [](int window) {
        dewarppane::FisheyeStateInfo state{window, "camera", -5, -5, {}};
        EXPECT_TRUE(QueryFisheyeWorkState(state));
        return state;
    };
    ASSERT_TRUE(SaveFisheyeWorkState({1, "camera", 0, 0, {{9, 0, 0, 0}}}));
    ASSERT_TRUE(SaveFisheyeWorkState({1, "camera", 2, 3, {{1, 0.5F, -2, 0.123456789F}, {0, 0, 0, 0}}}));
    ASSERT_TRUE(SaveFisheyeWorkState({2, "camera", 4, 4, {{0, 0, 0, 0}}}));
    const auto firstWindow =
        FieldsAre(1, "camera", 2, 3, ElementsAre(FieldsAre(1, 0.5F, -2, 0.123457F), FieldsAre(0, 0, 0, 0)));
    EXPECT_THAT(stored(1), firstWindow);

    // A state without sub-windows is not saved, but the old record of that window goes all the
    // same.
    EXPECT_FALSE(SaveFisheyeWorkState({2, "camera", 4, 4, {}}));
    EXPECT_THAT(stored(2), FieldsAre(2, "camera", -5, -5, IsEmpty()));

    refuseInserts("FisheyeWorkState");
    EXPECT_FALSE(SaveFisheyeWorkState({1, "camera", 0, 0, {{0, 0, 0, 0}}}));
    EXPECT_THAT(stored(1), firstWindow);

    DeleteFisheyeWorkState(1, "camera");
    EXPECT_THAT(stored(1).subWindows, IsEmpty());
}

} // namespace
