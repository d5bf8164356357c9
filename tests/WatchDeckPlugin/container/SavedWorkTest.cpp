/*
 * These tests save the work of the pages, restart the plug-in or reopen its pages, and check what
 * returns: cameras, views, division and full screen. What is saved is checked in the local
 * database and the settings file, and what is restored is read from the windows themselves. A page
 * takes its saved work back only when restore() is called for its screen while it is open. The
 * later tests cover saved work that is partly gone or contradicts itself, and a shortage of memory
 * after a save.
 */
#include "ContainerTest.h"

#include <JSONStruct/Devices/TimeSyncMessages.h>
#include <RelayTelemetry/RelayTelemetryInfoManager.h>
#include <UtilityKit/LocalDatabase.h>
#include <WatchDeckPlugin/logical/WorkState/MainViewConfigMgr.h>
#include <WatchDeckPlugin/logical/WorkState/MainViewWorkStateMgr.h>
#include <support/Environment.h>
#include <support/Notices.h>
#include <support/Operator.h>

#include <QXmlStreamReader>

using namespace testing;

namespace {

class SavedWork : public test::ContainerTest {
protected:
    /// The one column that the query selects.
    static Names stored(const std::string& query)
    {
        // Opens a connection of its own, so the values are those stored and not those in the
        // keeper's memory. A query without rows gives an empty list.
        TableStore::CSQLite3Conn database;
        utilkitlib::OpenLocalDatabase(database, utilkitlib::kMainViewDatabase);
        Names values;
        for (auto rows = database.Query(query); !rows.IsEOF(); rows.Next())
            values.push_back(rows.GetString(0));
        return values;
    }

    // Gives the camera's GUID and its window number, which is 1000 times the screen plus the
    // place: window 2 of screen 1 is stored as 1002.
    static Names storedCameras() { return stored("SELECT CameraGUID || ' ' || Param1 FROM CameraWorkState"); }

    /// The value of one item of the settings file as it stands on the disk.
    static std::string setting(const QString& item)
    {
        QFile file(CMainViewConfigMgr::PrepareSettingsFile());
        if (!file.open(QIODevice::ReadOnly))
            return "no file";
        // Finds the first element with the item's name and reads the Value element that must be
        // its first child. The texts "no file" and "no item" and the empty result keep the three
        // ways of failing apart in a test's output.
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == item)
                return xml.readNextStartElement() && xml.name() == QLatin1String("Value")
                           ? xml.readElementText().toStdString()
                           : "";
        }
        return "no item";
    }
    std::string guid(const std::string& camera) const { return site.camera(camera).getGUID(); }

    CMainViewWorkStateMgr& keeper = *CMainViewWorkStateMgr::Instance();
};

TEST_F(SavedWork, CamerasReturnToTheirPlacesUnlessTheOperatorWantsOnlyTheDivision)
{
    page->SetSplitType(Split::Split4);
    play("Gate", 0);
    play("Dock", 1);
    // Dock moves from place 1 to place 3, and it is the place after the exchange that has to be
    // saved.
    page->GetCurrentController()->ExchangePlayWindow(1, 3);
    save();
    // The first column holds the dwell time for each page and the second the division, where 2
    // stands for four windows.
    EXPECT_THAT(stored("SELECT Param1 || ' ' || Param2 FROM MainViewWorkState"),
                ElementsAre("PrimaryLiveView-20-0_ PrimaryLiveView-2_"));
    EXPECT_THAT(storedCameras(), ElementsAre(guid("Gate") + " 0", guid("Dock") + " 3"));

    restart();
    restore();
    EXPECT_THAT(playing(), ElementsAre("Gate", "", "", "Dock"));
    const auto report = relaytelemetry::CRelayTelemetryInfoManager::Instance()->report();
    EXPECT_EQ(report.previewing, 2);
    EXPECT_THAT(report.restoredChannels, SizeIs(2));

    // Nothing is saved again before the second restart, so the same state is restored under the
    // other option: the division returns from nine windows to four, but no camera starts.
    site.videoSystemConfig()->set(host::VideoSetting::RestoreLiveView, false);
    restart();
    page->SetSplitType(Split::Split9);
    restore();
    EXPECT_EQ(page->GetSplitType(), Split::Split4);
    EXPECT_THAT(playing(), IsEmpty());
}

// With the host's option to stop hidden windows, the cameras that a maximised window hides are still the operator's.
TEST_F(SavedWork, CamerasThatAMaximisedWindowHidesReturnWithIt)
{
    site.videoSystemConfig()->set(host::VideoSetting::StopHiddenWindows, true);
    page->SetSplitType(Split::Split4);
    play("Gate", 0);
    play("Dock", 1);
    play("Lobby", 2);
    area().SelectPlayWindow(window(1));
    // The double click maximises window 1, which stops the cameras in windows 0 and 2. The check
    // that follows makes sure they really are stopped before the save.
    emit window(1)->SignalLiveViewPlayWindowDoubleClick(0, 0, false);
    test::settle();
    ASSERT_THAT(playing(), ElementsAre("", "Dock"));

    save();
    EXPECT_THAT(storedCameras(), UnorderedElementsAre(guid("Gate") + " 0", guid("Dock") + " 1", guid("Lobby") + " 2"));
    restart();
    restore();
    EXPECT_THAT(playing(), ElementsAre("Gate", "Dock", "Lobby"));
}

TEST_F(SavedWork, AnAuxiliaryScreenReturnsInFullScreen)
{
    open(1)->SetSplitType(Split::Split4);
    play("Lobby", 2, 1);
    open(1)->SetFullScreen(true);
    save();
    EXPECT_THAT(storedCameras(), ElementsAre(guid("Lobby") + " 1002"));
    EXPECT_EQ(setting("SecondViewFullScreen"), "1");
    EXPECT_EQ(setting("MainViewFullScreen"), "0");

    restart();
    // The second page is open before the first is restored, so it could receive work by mistake.
    // Restoring screen 0 must leave it empty.
    open(1);
    restore(0);
    EXPECT_FALSE(page->IsFullScreen());
    EXPECT_THAT(playing(1), IsEmpty());
    restore(1);
    EXPECT_TRUE(open(1)->IsFullScreen());
    EXPECT_THAT(playing(1), ElementsAre("", "", "Lobby"));

    // Leaving full screen must be saved as well, or the next restore would bring the old state
    // back.
    open(1)->SetFullScreen(false);
    save();
    restore(1);
    EXPECT_FALSE(open(1)->IsFullScreen());
}

// Until the host has opened the page, its saved work does not fit it.
TEST_F(SavedWork, ACameraInTwoWindowsReturnsToBothOnceItsPageIsOpen)
{
    play("Gate", 0, 1);
    play("Gate", 2, 1);
    save();
    EXPECT_THAT(storedCameras(), ElementsAre(guid("Gate") + " 1000", guid("Gate") + " 1002"));

    restart();
    ASSERT_EQ(CMainViewContainer::Instance()->getAuxiliaryScreenID(), 1);
    restore(1);
    EXPECT_TRUE(test::logText().contains("Failed Check Restore Info. iMainViewIndex--1"));
    EXPECT_THAT(playing(1), IsEmpty());

    // The refused attempt must not use up the saved work: the same call succeeds once the page is
    // there.
    open(1);
    restore(1);
    EXPECT_THAT(playing(1), ElementsAre("Gate", "", "Gate"));
}

TEST_F(SavedWork, AViewThatIsOpenOnTwoScreensReturnsOnBoth)
{
    addView("Doors", {nullptr, &site.camera("Gate")});
    openView("Doors", 0);
    openView("Doors", 1);
    save();

    restart();
    open(1);
    // Each screen is restored by its own call, and the first must not consume the view that the
    // second still needs.
    restore(0);
    restore(1);
    EXPECT_TRUE(page->IsCurrentViewCustom());
    EXPECT_THAT((std::vector{playing(0), playing(1)}), Each(ElementsAre("", "Gate")));
}

TEST_F(SavedWork, PagesThatOutliveAShutDownWorkWithTheHostAgain)
{
    addView("Doors", {&site.camera("Dock")});
    openView("Doors");
    save();
    // Unlike restart(), this does not call UninitUI(), so the page object and its pointer stay
    // valid and meet a host that has started the plug-in anew.
    closeWnd("MainView");
    UninitPreview(0);
    start();

    restore();
    EXPECT_TRUE(test::logText().contains("CheckRestoreInfo success. iMainViewIndex--0"));
    EXPECT_TRUE(page->IsCurrentViewCustom());
    EXPECT_THAT(playing(), ElementsAre("Dock"));

    const test::Notices notices;
    // gmock tries the newest matching expectation first, so this general one has to stand before
    // the two special ones, or it would take their calls.
    EXPECT_CALL(host, Call).Times(AnyNumber());
    // Exactly one call is expected. The answer goes through the untyped response pointer, which
    // must be cast to the type that the plug-in reads for this request.
    EXPECT_CALL(host, Call(HasSubstr("synTimes"), _, _)).WillOnce([](const std::string&, void*, void* response) {
        static_cast<protocol::DeviceResultListData*>(response)->deviceResultList.emplace_back().code = "17-0";
    });
    EXPECT_CALL(host, Call(HasSubstr("TreeClickedMsg"), _, _)).Times(AtLeast(1));
    tree().setCurrentIndex(row("Lobby"));
    emit tree().SignalMenuCheckTime(guid("Dock"));
    EXPECT_TRUE(test::waitUntil([&] { return notices.saw("SynchronizationCompleted"); }));
}

TEST_F(SavedWork, WhatIsGoneIsLeftOutAndWhatIsInconsistentRestoresNothing)
{
    // A saved state and what the page must look like after restoring it: its division and the
    // cameras that play.
    struct Case {
        const char* layout;
        std::vector<ViewWorkState> views;
        std::vector<GroupWorkState> groups;
        Split::SplitType division;
        Names cameras;
    };
    const char* nine = "PrimaryLiveView-4_";
    // Two values put a cycle in one window, here window 2. The list in the next line, closed by
    // -1, pages through windows 0 and 1.
    const GroupWorkState oneWindow{"group", {20, 2}};
    const GroupWorkState allWindows{"group", {20, 0, 1, -1}};
    const Names restored{"", "Gate"};
    // An unknown view or unreadable extra entries are left out and the rest returns. Repeated
    // views or groups, five views, and an empty or malformed layout restore nothing. The order of
    // groups counts too: a cycle in one window may come before one through several windows, but
    // not after it. A division of one does not by itself mean a refusal, since with 77 Gate still
    // returns.
    const Case cases[] = {
        {nine, {{"deleted view", 0, 0}}, {}, Split::Split9, restored},
        {"odd_SecondLiveView-0__PrimaryLiveView--4", {}, {}, Split::Split9, restored},
        {"PrimaryLiveView-77_", {}, {}, Split::Split1, restored},
        {"PrimaryLiveView-300_", {}, {}, Split::Split4, {}},
        {nine, {}, {oneWindow, allWindows}, Split::Split9, restored},
        {nine, {}, {allWindows, oneWindow}, Split::Split1, {}},
        {nine, {}, {oneWindow, oneWindow}, Split::Split1, {}},
        {nine, {{"twice", 1, 0}, {"twice", 2, 0}}, {}, Split::Split1, {}},
        {nine, {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}, {}, Split::Split1, {}},
        {"", {}, {}, Split::Split1, {}},
        {"PrimaryLiveView-x_", {}, {}, Split::Split1, {}},
        {"PrimaryLiveView-4_a_b_c_d_", {}, {}, Split::Split1, {}},
    };
    for (const Case& saved : cases) {
        SCOPED_TRACE(&saved - cases);
        // Every case starts from one empty window and an empty keeper, so a refused state shows as
        // a page that has not changed.
        page->ClearCurrentView();
        page->SetSplitType(Split::Split1);
        keeper.ClearWorkState();
        keeper.SetLayoutState(saved.layout);
        for (const ViewWorkState& view : saved.views)
            keeper.AddViewWorkState(view.viewGuid, view.screen, view.dwellSeconds);
        for (const GroupWorkState& group : saved.groups)
            keeper.AddGroupWorkState(group.groupGuid, group.values);
        // These cameras must never appear: one no longer exists, and Dock is given places outside
        // the primary page, of which 1000 belongs to the second screen. Gate in window 1 is the
        // one entry that can return.
        keeper.AddCameraWorkState("removed camera", 0);
        for (const int nowhere : {-1, 64, 1000, 4000})
            keeper.AddCameraWorkState(guid("Dock"), nowhere);
        keeper.AddCameraWorkState(guid("Gate"), 1);

        // Screens -1 and 4 do not exist and must neither do harm nor use up the state before the
        // valid call for screen 0.
        for (const int screen : {-1, 4, 0})
            restore(screen);
        EXPECT_EQ(page->GetSplitType(), saved.division);
        EXPECT_EQ(playing(), saved.cameras);
    }
}

TEST_F(SavedWork, AMemoryShortageStopsEveryPageAndLeavesTheLastSave)
{
    play("Gate", 0);
    save();
    // Dock takes Gate's window after the save, so the stored state and the running one differ. If
    // the shortage caused a save, Gate would be missing from the database below.
    play("Dock", 0);
    play("Lobby", 0, 1);

    const test::Notices notices;
    test::runShortOf(&ScreenModelKit::SystemReserves::memory);
    EXPECT_THAT((std::vector{playing(0), playing(1)}), Each(IsEmpty()));
    // Two pages are stopped, but the operator is told once.
    EXPECT_EQ(notices.count("SystemResourceIsNotEnoughAllTheLiveViewIsStopped"), 1);
    EXPECT_THAT(storedCameras(), ElementsAre(guid("Gate") + " 0"));
}

} // namespace
