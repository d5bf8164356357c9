/*
 * Runs play windows against a simulated site to check their door and lock entries, the dialog that
 * links a camera to an access point, and the flags a toolbar derives from a station's report. A
 * test usually arranges the simulated device, plays a camera, triggers a menu action and then
 * compares the notice shown with the state the device ended in. Commands and reads are answered
 * late, so the tests wait for a notice, a state or an idle thread pool before they look. The
 * fixture owns the windows and stops their live views before they are destroyed.
 */
#include "../PlayWindowFixture.h"

#include <Bedrock/ThreadPoolDevCfg.h>
#include <devices/DeviceRegistry.h>
#include <playwindow/ui/Device/GroupComboBox.h>
#include <playwindow/ui/Device/LinkageAccessPoint.h>
#include <playwindow/ui/Device/WindowDoors.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <resources/EnglishTranslator.h>
#include <site/StableGuid.h>
#include <support/Environment.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

namespace {

using devices::DoorState;
using OvixPlayWindow::CLinkageAccessPoint;

constexpr char kStation[] = "Door Station";
constexpr char kAccess[] = "Access";

// Gives a state in which everything but the access points is back at its default: result code,
// delay, silence and recorded requests. The points come by value because callers assign the result
// over the object that holds them.
devices::Doors resetKeeping(std::vector<devices::AccessPoint> points)
{
    devices::Doors doors;
    doors.accessPoints = std::move(points);
    return doors;
}

// One door station, one plain camera named Gate and one access device with two points. The tests
// rely on the order of the points: Front Door is index 0 and Side Door index 1.
host::SiteDescription doorSite()
{
    host::SiteDescription site;
    host::CameraDescription station;
    station.name = kStation;
    station.isDoorStation = true;
    host::CameraDescription gate;
    gate.name = "Gate";
    site.groups.push_back({"Doors", {station, gate}});
    site.accessDevices = {{kAccess, devices::kAccessControlCategory, {"Front Door", "Side Door"}}};
    return site;
}

class WindowDoors : public PlayWindowFixture {
protected:
    WindowDoors() : PlayWindowFixture(doorSite()) {}

    // Runs before the members are destroyed, so both windows still exist when their live views
    // stop. The second window is null unless a test has opened one.
    ~WindowDoors() override
    {
        for (const auto& shown : {doors.get(), other.get()}) {
            if (shown)
                shown->StopLiveView();
        }
    }

    static std::string accessGuid() { return host::accessDeviceGuidFor(kAccess); }
    static std::string pointGuid(const char* name) { return host::accessPointGuidFor(accessGuid(), name); }
    // Needs the access device to be registered, since the result is dereferenced; a test that
    // removes the device must not call this afterwards.
    devices::CDevice& access() const { return *devices::CDeviceRegistry::Instance()->find(accessGuid()); }
    devices::CDevice& station() const { return site.device(kStation); }

    // Writes the link straight into the camera's data, without the dialog. A failed assertion
    // leaves only this helper, and the calling test goes on.
    void link(const char* camera = kStation)
    {
        ASSERT_TRUE(site.camera(camera).setDoorInfo(
            {accessGuid(), pointGuid("Front Door"), kAccess, "Front Door", accessGuid(), kAccess}));
    }

    /// The door window plays the camera and has learnt what its device offers.
    void playDoors(const char* camera = kStation)
    {
        playOn(*doors, guid(camera));
        test::settle();
    }

    // Without a window given, the action is looked up in the fixture's own one.
    QAction* doorAction(Menu::LiveViewActionType type, CStreamPlayWindow* on = nullptr)
    {
        return (on ? on : doors.get())->GetLiveViewMenuMgr()->GetAction(type);
    }

    // The timer has to be set before the signal, because an open menu may hold the call until it
    // closes, and the timer then fires inside it. If it has not fired by the end, it dies with
    // `scope` and cannot close a popup opened later.
    void openMenu(CStreamPlayWindow& on)
    {
        QObject scope;
        QTimer::singleShot(0, &scope, [] {
            if (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
        });
        emit on.customContextMenuRequested({10, 10});
    }

    /// The last notice, once one has come.
    QString awaitNotice()
    {
        // Returns at once if an older notice is still there, so a test that expects a further one
        // clears the notices before its action. After a timeout the result is empty, and the
        // caller's comparison fails as well.
        EXPECT_TRUE(test::waitUntil([this] { return !notices.shown().isEmpty(); })) << "no notice";
        return notices.shown().isEmpty() ? QString() : notices.shown().last();
    }

    // Must stand before `doors`, whose initialiser reads it. A test that needs more entries
    // appends them here and then builds the window anew, as the existing one does not take them
    // up.
    QList<Menu::LiveViewActionType> doorActions{
        Menu::ActionStopLiveView, Menu::ActionElecLock,       Menu::ActionAlarmLamp,          Menu::ActionOpenLock,
        Menu::ActionLockMenu,     Menu::ActionLockOperations, Menu::ActionAccessControlPoint, Menu::ActionDoorMenu};
    std::unique_ptr<CStreamPlayWindow> doors = windowWith(doorActions);
    std::unique_ptr<CStreamPlayWindow> other;
};

TEST_F(WindowDoors, OpensTheLinkedDoorAndTellsWhatCameOfIt)
{
    const struct {
        const char* what;
        std::function<void(devices::CDevice&)> arrange;
        const char* ending;
    } cases[] = {
        {"a door that opens", [](devices::CDevice&) {}, "OpenDoor Succeed"},
        {"an offline device", [](devices::CDevice& d) { d.setOnline(false); },
         "OpenDoor OperationFailed:DeviceOfflineOrConnectionTimeout"},
        {"a code of its own",
         [](devices::CDevice& d) { d.doors().adjust([](devices::Doors& doors) { doors.resultCode = "17-00"; }); },
         "OpenDoor OperationFailedErrorCode17-00"},
        {"no answer", [](devices::CDevice& d) { d.doors().adjust([](devices::Doors& doors) { doors.silent = true; }); },
         "OpenDoor OperationFailedErrorCode50-10"},
    };
    link();
    playDoors();
    for (const auto& row : cases) {
        access().setOnline(true);
        // Undoes what the case before arranged. Otherwise the result code of the third case would
        // still be set in the fourth, just as the offline state of the second is lifted by the
        // line above.
        access().doors().adjust([](devices::Doors& d) { d = resetKeeping(d.accessPoints); });
        row.arrange(access());
        notices.clear();
        doorAction(Menu::ActionOpenDoor)->trigger();
        // For the first case the whole text is "AccessControlPointsInTheGroupAccessFront Door
        // OpenDoor Succeed": the group's name takes the place of %1, and the ending of the case
        // follows the door's name.
        EXPECT_EQ(awaitNotice(),
                  QString("AccessControlPointsInTheGroup%1Front Door ").replace("%1", kAccess) + row.ending)
            << row.what;
    }
    // Guards the two indices read below.
    ASSERT_EQ(access().doors().state().accessPoints.size(), 2U);

    // Also drops the requests recorded by the cases above, so the list compared at the end holds
    // this command alone.
    access().doors().adjust([](devices::Doors& d) { d = resetKeeping(d.accessPoints); });
    notices.clear();
    doorAction(Menu::ActionDoorAlwaysOpen)->trigger();
    awaitNotice();
    const devices::Doors state = access().doors().state();
    EXPECT_EQ(state.accessPoints[0].state, DoorState::AlwaysOpen);
    EXPECT_EQ(state.accessPoints[1].state, DoorState::Closed);
    // The request must name the linked point and no other, which is also why Side Door stays
    // closed.
    EXPECT_THAT(state.doorRequests,
                testing::ElementsAre(R"({"cmd":"ALWAYSOPEN","guidList":[")" + pointGuid("Front Door") + R"("]})"));
}

TEST_F(WindowDoors, WithoutALinkedDoorNothingIsSent)
{
    playDoors();
    for (const auto type : {Menu::ActionOpenDoor, Menu::ActionCloseDoor})
        doorAction(type)->trigger();
    // There is no event to wait for when nothing should happen, so the queued work gets its time
    // before the check.
    test::settle();
    EXPECT_TRUE(access().doors().state().doorRequests.empty());
    EXPECT_TRUE(notices.shown().isEmpty());
}

TEST_F(WindowDoors, TheWindowGoesOnWhileTheDoorTakesItsTime)
{
    link();
    playDoors();
    constexpr std::chrono::milliseconds kAnswerDelay(1500);
    access().doors().adjust([&](devices::Doors& d) { d.answerDelay = kAnswerDelay; });
    QElapsedTimer clock;
    // Started before the trigger, so the full delay lies between the start and the notice: below
    // 1500 ms when the timer ticks, 1500 ms or more once the answer is told.
    clock.start();
    doorAction(Menu::ActionOpenDoor)->trigger();
    bool ticked = false;
    QTimer::singleShot(0, [&ticked] { ticked = true; });
    ASSERT_TRUE(test::waitUntil([&ticked] { return ticked; }));
    // A window that waited for the door would turn only after its answer.
    EXPECT_LT(clock.elapsed(), kAnswerDelay.count());
    EXPECT_TRUE(notices.shown().isEmpty());
    EXPECT_TRUE(awaitNotice().endsWith("Succeed"));
    EXPECT_GE(clock.elapsed(), kAnswerDelay.count());
}

// A device that takes its time over the first command answers the second at once; the door and the lock still end as
// the last command asked.
TEST_F(WindowDoors, ADoorAndALockEndAsTheLastCommandAskedThoughTheDeviceAnswersTheFirstLate)
{
    // The default list lacks these two entries, so the window is replaced before it plays
    // anything.
    doorActions << Menu::ActionLockOpen << Menu::ActionLockClose;
    doors = windowWith(doorActions);
    link();
    playDoors();
    const auto setDelay = [](devices::CDevice& device, std::chrono::milliseconds delay) {
        device.doors().adjust([delay](devices::Doors& d) { d.answerDelay = delay; });
    };
    const auto requests = [](devices::CDevice& device) {
        const devices::Doors state = device.doors().state();
        // Adds up both kinds of request, so one count serves the access device, which gets door
        // requests, and the station, which gets lock requests.
        return state.doorRequests.size() + state.lockRequests.size();
    };
    const struct {
        const char* what;
        // A function that returns a reference; the lambdas below spell out their return type
        // because a deduced one would be a copy of the device.
        std::function<devices::CDevice&()> device;
        Menu::LiveViewActionType open;
        Menu::LiveViewActionType close;
        std::function<DoorState(const devices::Doors&)> state;
    } cases[] = {
        {"the linked door", [&]() -> devices::CDevice& { return access(); }, Menu::ActionOpenDoor,
         Menu::ActionCloseDoor, [](const devices::Doors& d) { return d.accessPoints[0].state; }},
        {"the station's lock", [&]() -> devices::CDevice& { return station(); }, Menu::ActionLockOpen,
         Menu::ActionLockClose, [](const devices::Doors& d) { return d.locks[0].state; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        devices::CDevice& device = c.device();
        const std::size_t before = requests(device);
        setDelay(device, std::chrono::milliseconds(500));
        doorAction(c.open)->trigger();
        // The first command must have reached the device while the delay of 500 ms was set. If the
        // delay were lifted sooner, both commands could be answered at once and nothing would
        // overlap.
        ASSERT_TRUE(test::waitUntil([&] { return requests(device) > before; }));
        setDelay(device, {});
        doorAction(c.close)->trigger();
        // The order matters: the pool finishes the commands first, then the settle lets the window
        // handle what they left in its event queue.
        Bedrock::CThreadPoolDevCfg::Instance()->WaitUntilIdle();
        test::settle();
        // Both commands have to arrive. Dropping the first would also leave the door closed, and
        // the state alone could not tell the difference.
        EXPECT_EQ(requests(device), before + 2);
        EXPECT_EQ(c.state(device.doors().state()), DoorState::Closed);
    }
}

TEST_F(WindowDoors, OnlyTheWindowThatAskedTellsTheOutcome)
{
    link();
    // Both cameras lead to the same door, so the first window could take the outcome for its own.
    link("Gate");
    playDoors();
    other = windowWith(doorActions);
    playOn(*other, guid("Gate"));
    doorAction(Menu::ActionOpenDoor, other.get())->trigger();
    awaitNotice();
    // After the first notice, gives a second one from the other window time to show up.
    test::settle();
    EXPECT_EQ(notices.count("Succeed"), 1);
}

TEST_F(WindowDoors, TheAccessPointEntryShowsOnlyWhileThePlatformListsAccessDevices)
{
    playDoors("Gate");
    openMenu(*doors);
    EXPECT_TRUE(doorAction(Menu::ActionAccessControlPoint)->isVisible());

    devices::CDeviceRegistry::Instance()->remove(accessGuid());
    // The menu is requested again because the entry is checked as it stands after a fresh request,
    // not while the old menu was open.
    openMenu(*doors);
    EXPECT_FALSE(doorAction(Menu::ActionAccessControlPoint)->isVisible());
}

TEST_F(WindowDoors, TheDoorMenuShowsForALinkedCamera)
{
    playDoors("Gate");
    openMenu(*doors);
    EXPECT_FALSE(doorAction(Menu::ActionDoorMenu)->isVisible());
    // The link is made while the camera plays, and the next menu must show it without a restart of
    // the live view.
    link("Gate");
    openMenu(*doors);
    EXPECT_TRUE(doorAction(Menu::ActionDoorMenu)->isVisible());
}

// A stream that comes back plays again and has its doors read again, but its live view has not started anew.
TEST_F(WindowDoors, TheKindOfDeviceIsLoggedOnceForEachStartOfALiveView)
{
    // Counts over the whole log, which may hold lines from before this test, so the checks compare
    // with the count taken at the start.
    const auto logged = [] { return test::logText().count("bAccessVideoIntercomDev=["); };
    const int before = logged();
    playDoors();
    EXPECT_EQ(logged(), before + 1);

    // The stream is lost, connects and plays again, all without a stop in between, so the count
    // must stay at one more than before.
    reportOn(*doors, guid(kStation), LiveCore::StreamException, Bedrock::Error::kStreamLost);
    reportOn(*doors, guid(kStation), LiveCore::StreamConnected);
    reportOn(*doors, guid(kStation), LiveCore::PlaySucceeded);
    EXPECT_EQ(logged(), before + 1);

    doors->StopLiveView();
    playDoors();
    EXPECT_EQ(logged(), before + 2);
}

TEST_F(WindowDoors, TheLockEntriesFollowWhatTheStationReports)
{
    using Visible = std::vector<Menu::LiveViewActionType>;
    // Each case changes what the station reports and names the entries that must then be visible,
    // with the rest hidden. No door states leave the single ActionOpenLock, and a reported lock
    // status puts ActionLockMenu in place of the separate operations.
    const struct {
        const char* what;
        std::function<void(devices::Doors&)> arrange;
        int protocol;
        Visible visible;
    } cases[] = {
        {"door states",
         [](devices::Doors&) {},
         0,
         {Menu::ActionLockOperations, Menu::ActionLockOpen, Menu::ActionLockClose, Menu::ActionLockAlwaysOpen,
          Menu::ActionLockRecovery}},
        {"no door states", [](devices::Doors& d) { d.reportedDoorStates.clear(); }, 0, {Menu::ActionOpenLock}},
        {"lock status", [](devices::Doors& d) { d.reportsLockStatus = true; }, 0, {Menu::ActionLockMenu}},
        {"resume over the platform",
         [](devices::Doors& d) {
             // Here `resume` brings no entry of its own and only `open` does. In the next case,
             // with the same protocol value, `alwaysClose` is the state that brings
             // ActionLockRecovery.
             d.reportedDoorStates = {"open", "resume"};
         },
         6,
         {Menu::ActionLockOperations, Menu::ActionLockOpen}},
        {"always closed over the platform",
         [](devices::Doors& d) { d.reportedDoorStates = {"alwaysClose"}; },
         6,
         {Menu::ActionLockOperations, Menu::ActionLockRecovery}},
    };
    // Sets the order in which visible entries are collected. The comparison is between vectors, so
    // the lists in the cases have to follow the same order.
    const Visible all{Menu::ActionOpenLock,    Menu::ActionLockMenu,  Menu::ActionLockOperations,
                      Menu::ActionLockOpen,    Menu::ActionLockClose, Menu::ActionLockAlwaysOpen,
                      Menu::ActionLockRecovery};
    const auto shown = [&] {
        Visible visible;
        for (const auto type : all) {
            // The pointer is tested first, since a window may have no action for one of these
            // types.
            if (doorAction(type) && doorAction(type)->isVisible())
                visible.push_back(type);
        }
        return visible;
    };
    for (const auto& row : cases) {
        // Puts the station back to its starting state, then turns the lock status off, and only
        // then applies the case. The case must come last, because one of them turns the lock
        // status on again.
        devices::prepareDoorStation(station().doors());
        station().doors().adjust([](devices::Doors& d) { d.reportsLockStatus = false; });
        station().doors().adjust(row.arrange);
        site.camera(kStation).amendRecords(
            [&row](host::CameraRecords& records) { records.device.registerProtocol = row.protocol; });
        // The live view is started afresh so that the window reads the changed station.
        doors->StopLiveView();
        playDoors();
        EXPECT_TRUE(test::waitUntil([&] { return shown() == row.visible; }))
            << row.what << ": " << testing::PrintToString(shown());
    }
    // Gate is no door station, so the lock entries left by the last case have to disappear when
    // the same window plays it.
    doors->StopLiveView();
    playDoors("Gate");
    test::settle();
    EXPECT_TRUE(test::waitUntil([&] { return shown().empty(); }));
}

// The dewarped views lie over the picture, and the station is not asked while they show.
TEST_F(WindowDoors, TheDewarpedViewsKeepTheDoorEntriesAsTheyWere)
{
    // Registers the station again with a fisheye channel, which the expansion entry used below
    // needs. The doors are prepared after that, on the device that station() finds from then on.
    devices::DeviceSpec spec = station().spec();
    spec.channels.front().ptz = devices::PtzKind::FisheyeView;
    devices::CDeviceRegistry::Instance()->add(spec);
    devices::prepareDoorStation(station().doors());
    station().doors().adjust([](devices::Doors& d) { d.reportsLockStatus = false; });
    QList<Menu::LiveViewActionType> actions = doorActions;
    actions << Menu::ActionFisheyeExpansion;
    other = windowWith(actions);
    const auto entry = [this](Menu::LiveViewActionType type) { return doorAction(type, other.get())->isVisible(); };
    playOn(*other, guid(kStation));
    ASSERT_TRUE(test::waitUntil([&] { return entry(Menu::ActionLockOperations); }));

    doorAction(Menu::ActionFisheyeExpansion, other.get())->trigger();
    ASSERT_TRUE(other->isFisheyeShow());
    // A read that the start sent before the views opened has its answer first.
    Bedrock::CThreadPoolDevCfg::Instance()->WaitUntilIdle();
    test::settle();
    // With no door states the entries would change from the lock operations to ActionOpenLock, as
    // they do at the end of this test. While the dewarped views are open, a new start of play must
    // not bring that change.
    station().doors().adjust([](devices::Doors& d) { d.reportedDoorStates.clear(); });
    reportOn(*other, guid(kStation), LiveCore::PlaySucceeded);
    test::settle();
    EXPECT_TRUE(entry(Menu::ActionLockOperations));
    EXPECT_FALSE(entry(Menu::ActionOpenLock));

    // The same action closes the views again, and the next report of play leads to the read that
    // was held back.
    doorAction(Menu::ActionFisheyeExpansion, other.get())->trigger();
    ASSERT_FALSE(other->isFisheyeShow());
    reportOn(*other, guid(kStation), LiveCore::PlaySucceeded);
    EXPECT_TRUE(test::waitUntil([&] { return entry(Menu::ActionOpenLock) && !entry(Menu::ActionLockOperations); }));
}

TEST_F(WindowDoors, TheLockEntriesSwitchTheStationsLocks)
{
    // The status given is that of the second lock. ActionLockOpen and ActionLockAlwaysOpen work on
    // the first one, so an offline second lock does not stop them. ActionLock2 opens the second
    // lock only for the exact text "online": "offline" has its own notice, and "Online" with a
    // capital letter ends as a failure.
    const struct {
        Menu::LiveViewActionType action;
        const char* secondLockStatus;
        const char* notice;
        DoorState first;
        DoorState second;
    } cases[] = {
        {Menu::ActionLockOpen, "offline", "OperatingCompleted", DoorState::Open, DoorState::Closed},
        {Menu::ActionLockAlwaysOpen, "offline", "OperatingCompleted", DoorState::AlwaysOpen, DoorState::Closed},
        {Menu::ActionLock2, "online", "OperatingCompleted", DoorState::Closed, DoorState::Open},
        {Menu::ActionLock2, "offline", "TheLockIsOffline", DoorState::Closed, DoorState::Closed},
        {Menu::ActionLock2, "Online", "OperationFailed", DoorState::Closed, DoorState::Closed},
    };
    doorActions << Menu::ActionLock2 << Menu::ActionLockOpen << Menu::ActionLockAlwaysOpen;
    doors = windowWith(doorActions);
    playDoors();
    for (const auto& row : cases) {
        // Closes both locks again. Without it the first lock would still be AlwaysOpen from the
        // second case when the third expects it closed.
        devices::prepareDoorStation(station().doors());
        station().doors().adjust([&row](devices::Doors& d) { d.locks[1].status = row.secondLockStatus; });
        notices.clear();
        doorAction(row.action)->trigger();
        EXPECT_EQ(awaitNotice(), row.notice) << row.action << " " << row.secondLockStatus;
        const devices::Doors state = station().doors().state();
        EXPECT_EQ(state.locks[0].state, row.first) << row.action << " " << row.secondLockStatus;
        EXPECT_EQ(state.locks[1].state, row.second) << row.action << " " << row.secondLockStatus;
    }
}

TEST_F(WindowDoors, TheElectricLockAndTheLampKeepTheirEntryWhenTheStationRefuses)
{
    playDoors();
    QAction* lock = doorAction(Menu::ActionElecLock);
    lock->trigger();
    // The text names what the next press will do, so it reads "CloseELock" once the lock is open.
    ASSERT_TRUE(test::waitUntil([&] { return lock->text() == "CloseELock"; }));
    EXPECT_TRUE(station().doors().state().electricLockOpen);

    // The refusal stays in force for the rest of the test and meets the lamp, which is off, and
    // the lock, which is already open.
    station().doors().failWith(Bedrock::Error::kNotSupported);
    QAction* lamp = doorAction(Menu::ActionAlarmLamp);
    lamp->trigger();
    EXPECT_TRUE(awaitNotice().startsWith("TurningOnTheAlarmLampFailed"));
    EXPECT_EQ(lamp->text(), "TurnOnAlarmLamp");
    EXPECT_FALSE(lamp->isChecked());
    EXPECT_FALSE(station().doors().state().alarmLampOn);

    notices.clear();
    lock->trigger();
    EXPECT_TRUE(awaitNotice().startsWith("LockingTheElectricLockFailed"));
    EXPECT_EQ(lock->text(), "CloseELock");
    // Triggering a checkable action flips its mark by itself, so after a refusal the mark has to
    // be set back to match the lock, which is still open.
    EXPECT_TRUE(lock->isChecked());
    EXPECT_TRUE(station().doors().state().electricLockOpen);
}

// The station takes its time over the first switch and answers the second at once; the electric lock and the lamp
// still end as the last switch asked, and their entries say so.
TEST_F(WindowDoors, TheElectricLockAndTheLampEndAsTheLastSwitchAskedThoughTheStationAnswersTheFirstLate)
{
    playDoors();
    const struct {
        Menu::LiveViewActionType action;
        // A pointer to the flag of the case, so one loop can read either the lock or the lamp from
        // the station's state.
        bool devices::Doors::*on;
    } cases[] = {{Menu::ActionElecLock, &devices::Doors::electricLockOpen},
                 {Menu::ActionAlarmLamp, &devices::Doors::alarmLampOn}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        QAction* entry = doorAction(c.action);
        const int before = station().doors().state().delayedRequests;
        station().doors().adjust([](devices::Doors& d) { d.answerDelay = std::chrono::milliseconds(500); });
        entry->trigger();
        // Waits until the station is holding the first answer back. Only then is the delay lifted,
        // so the second switch really overtakes it.
        ASSERT_TRUE(test::waitUntil([&] { return station().doors().state().delayedRequests > before; }));
        station().doors().adjust([](devices::Doors& d) { d.answerDelay = {}; });
        entry->trigger();
        Bedrock::CThreadPoolDevCfg::Instance()->WaitUntilIdle();
        test::settle();
        // On and then off again: the late answer to the first switch must not turn the flag or the
        // entry's mark back on.
        EXPECT_FALSE(station().doors().state().*c.on);
        EXPECT_FALSE(entry->isChecked());
    }
}

TEST_F(WindowDoors, TheDialogLinksTheChosenPointAndSavesNothingWhenItIsTheSame)
{
    playDoors("Gate");
    // Runs inside the dialog, since triggering the action returns only after the dialog has
    // closed. That is why the timer is set before the trigger; after it, nobody would be there to
    // press the button.
    const auto chooseFrontDoor = [] {
        auto* dialog = qobject_cast<CLinkageAccessPoint*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->EnableSwitch()->setChecked(true);
        const QStandardItemModel& model = *dialog->LocationModel();
        // The inner index is the first group, Access, and the outer one its first child, Front
        // Door.
        const QModelIndex front = model.index(0, 0, model.index(0, 0));
        dialog->Selector()->SetCurrentModelIndex(front);
        dialog->ConfirmButton()->click();
    };
    // The second round picks the point that is already linked and expects the same notice and the
    // same four fields.
    for (int round = 0; round < 2; ++round) {
        notices.clear();
        QTimer::singleShot(0, chooseFrontDoor);
        doorAction(Menu::ActionAccessControlPoint)->trigger();
        EXPECT_EQ(awaitNotice(), "Saved");
        const ovixzentor::CameraDoorInfo door = site.camera("Gate").getDoorInfo();
        EXPECT_EQ(door.doorGroupGuid, accessGuid());
        EXPECT_EQ(door.doorGuid, pointGuid("Front Door"));
        EXPECT_EQ(door.doorName, "Front Door");
        EXPECT_EQ(door.groupName, kAccess);
    }
    openMenu(*doors);
    EXPECT_TRUE(doorAction(Menu::ActionDoorMenu)->isVisible());

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CLinkageAccessPoint*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->EnableSwitch()->isChecked());
        // Confirming with the switch off removes the link: the stored door GUID is empty when the
        // trigger returns.
        dialog->EnableSwitch()->setChecked(false);
        dialog->ConfirmButton()->click();
    });
    doorAction(Menu::ActionAccessControlPoint)->trigger();
    EXPECT_TRUE(site.camera("Gate").getDoorInfo().doorGuid.empty());
}

// Keeps the site and windows of the base fixture but creates its dialogs directly and shows them
// without a modal loop, so a test can act on the dialog and its list step by step.
class LinkageDialog : public WindowDoors {
protected:
    /// The dialog shown at `place`, with the switch on and its list of doors open.
    void openList(CLinkageAccessPoint& dialog, const QPoint& place = {120, 80})
    {
        dialog.move(place);
        dialog.show();
        // Waits for the native window, which the list is placed against and through which `click`
        // and `press` send their events.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.EnableSwitch()->setChecked(true);
        dialog.Selector()->showPopup();
        ASSERT_TRUE(test::waitUntil([&] { return list() && list()->isVisible(); })) << "no list";
    }

    /// The open drop-down, which holds the selector's tree.
    static QWidget* list() { return QApplication::activePopupWidget(); }

    // Through the dialog's window, as the window system hands them over, so that an open list takes them first.
    static void click(CLinkageAccessPoint& dialog, QWidget* target)
    {
        QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, target->mapTo(&dialog, target->rect().center()));
    }
    static void press(CLinkageAccessPoint& dialog, Qt::Key key) { QTest::keyClick(dialog.windowHandle(), key); }
};

TEST_F(LinkageDialog, TheListOpensUnderItsFieldWhereverTheDialogStands)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QPoint place : {screen.topLeft(), screen.topLeft() + QPoint(150, 40), screen.center() / 4}) {
        CLinkageAccessPoint dialog(&page);
        openList(dialog, place);
        // The expected place below is counted from `place`, which holds only if the dialog's
        // contents begin exactly there.
        ASSERT_EQ(dialog.geometry().topLeft(), place);
        const QWidget* field = dialog.Selector();
        const QPoint underField = place + field->mapTo(&dialog, QPoint(0, field->height()));
        EXPECT_EQ(list()->geometry().topLeft(), underField) << "dialog at " << place.x() << "," << place.y();
        EXPECT_EQ(list()->width(), field->width());
    }
}

TEST_F(LinkageDialog, TheListGoesAboveItsFieldWhereTheScreenEndsBelowIt)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    CLinkageAccessPoint dialog(&page);
    // Leaves 260 pixels or so below the dialog's top edge, too few for the list to fit under its
    // field.
    openList(dialog, {screen.left() + 40, screen.bottom() - 260});
    // QRect::bottom() is the last row inside the rectangle. A list with its top at 100 and a
    // height of 50 has its bottom at 149, and the field must begin at 150.
    EXPECT_EQ(list()->geometry().bottom() + 1, dialog.Selector()->mapToGlobal(QPoint(0, 0)).y());
    EXPECT_LE(list()->geometry().bottom(), screen.bottom());
}

TEST_F(LinkageDialog, EscapeOrAClickOnTheFieldClosesTheListAndLeavesTheDialogOpen)
{
    const std::function<void(CLinkageAccessPoint&)> closings[] = {
        [](CLinkageAccessPoint& dialog) { press(dialog, Qt::Key_Escape); },
        [](CLinkageAccessPoint& dialog) { click(dialog, dialog.Selector()); },
    };
    for (const auto& close : closings) {
        CLinkageAccessPoint dialog(&page);
        openList(dialog);
        close(dialog);
        EXPECT_FALSE(dialog.Selector()->IsTreePopupShown());
        EXPECT_FALSE(list());
        EXPECT_TRUE(dialog.isVisible());
        // QDialog::Rejected is 0 as well, so the result alone cannot tell an untouched dialog from
        // a rejected one; the visibility does.
        EXPECT_EQ(dialog.result(), 0);

        // The list does not trap the dialog: the next Escape rejects it.
        press(dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
}

TEST_F(LinkageDialog, CancelAndTheCloseButtonRejectItAtOnceWhileTheListIsOpen)
{
    const struct {
        const char* what;
        std::function<QWidget*(CLinkageAccessPoint&)> button;
    } cases[] = {
        {"Cancel", [](CLinkageAccessPoint& dialog) { return dialog.findChild<QPushButton*>("m_pCancelBtn"); }},
        {"the close button", [](CLinkageAccessPoint& dialog) { return dialog.findChild<QToolButton*>("m_pCloseBtn"); }},
    };
    for (const auto& row : cases) {
        CLinkageAccessPoint dialog(&page);
        // Gives the dialog a door to keep, so the last check can show that cancelling leaves the
        // link as it was.
        dialog.SetLinkageDoor({accessGuid(), pointGuid("Side Door")});
        openList(dialog);
        QWidget* button = row.button(dialog);
        ASSERT_TRUE(button) << row.what;
        // One click has to do both: close the list that receives it first, and press the button
        // under it.
        click(dialog, button);
        EXPECT_FALSE(list()) << row.what;
        EXPECT_FALSE(dialog.isVisible()) << row.what;
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << row.what;
        EXPECT_EQ(dialog.GetLinkageDoor().second, pointGuid("Side Door")) << row.what;
    }
}

TEST_F(LinkageDialog, TheListStaysInPlaceWhileDoorsComeAndGoesWithTheDialog)
{
    CLinkageAccessPoint dialog(&page);
    openList(dialog);
    const QRect place = list()->geometry();
    auto* tree = dialog.Selector()->findChild<QTreeView*>();
    // A child of a collapsed group has no visible rectangle, so the check on the added row needs
    // the tree expanded.
    tree->expandAll();
    // Taken before the append, the old count is the index of the new row: with two doors it is 2,
    // and child(2) is Back Door.
    const int rows = dialog.LocationModel()->item(0)->rowCount();
    dialog.LocationModel()->item(0)->appendRow(new QStandardItem("Back Door"));
    EXPECT_EQ(list()->geometry(), place);
    EXPECT_TRUE(tree->visualRect(dialog.LocationModel()->item(0)->child(rows)->index()).isValid());

    dialog.reject();
    EXPECT_FALSE(list());
    EXPECT_FALSE(dialog.Selector()->IsTreePopupShown());
}

TEST_F(LinkageDialog, StartsWithTheSwitchOffAndTakesNoDoorWithoutOne)
{
    CLinkageAccessPoint dialog(&page);
    EXPECT_FALSE(dialog.EnableSwitch()->isChecked());
    EXPECT_FALSE(dialog.Selector()->isEnabled());
    EXPECT_FALSE(dialog.DoorButton(CLinkageAccessPoint::OpenDoor)->isEnabled());
    // With the switch off no door is needed, so the dialog accepts and returns an empty pair.
    dialog.ConfirmButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetLinkageDoor(), std::make_pair(std::string(), std::string()));
    EXPECT_FALSE(dialog.IsLinkageEnabled());
}

TEST_F(LinkageDialog, AskForAPointBeforeSavingWithTheSwitchOn)
{
    CLinkageAccessPoint dialog(&page);
    dialog.EnableSwitch()->setChecked(true);
    // The door buttons follow the switch and not the selection: no point has been chosen yet.
    EXPECT_TRUE(dialog.DoorButton(CLinkageAccessPoint::AlwaysClose)->isEnabled());
    dialog.ConfirmButton()->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.GetLinkageDoor().second.empty());
}

TEST_F(LinkageDialog, ShowsTheLinkedPointAndReportsItsButtons)
{
    CLinkageAccessPoint dialog(&page);
    dialog.SetLinkageDoor({accessGuid(), pointGuid("Side Door")});
    EXPECT_TRUE(dialog.EnableSwitch()->isChecked());
    EXPECT_EQ(dialog.Selector()->GetCurrentModelIndex().data().toString(), "Side Door");

    QList<int> clicked;
    QObject::connect(&dialog, &CLinkageAccessPoint::signalDoorActionClicked, [&](int action) { clicked << action; });
    for (const auto action : {CLinkageAccessPoint::CloseDoor, CLinkageAccessPoint::AlwaysOpen})
        dialog.DoorButton(action)->click();
    // The signal carries the value of the button's enumerator: CloseDoor is 1 and AlwaysOpen is 2.
    // The plain numbers here hold that numbering in place.
    EXPECT_EQ(clicked, (QList<int>{1, 2}));

    // A GUID that the list does not hold clears the selection but leaves the switch on, so
    // confirming is refused just as it is before any choice.
    dialog.SetLinkageDoor({accessGuid(), "gone"});
    EXPECT_FALSE(dialog.Selector()->GetCurrentModelIndex().isValid());
    EXPECT_TRUE(dialog.EnableSwitch()->isChecked());
    dialog.ConfirmButton()->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(LinkageDialog, ItsLabelsKeepToOneLineInEnglish)
{
    // Lives outside the inner block, so the dialog and its labels are gone before the translator
    // is removed.
    Resources::CEnglishTranslator english;
    QApplication::installTranslator(&english);
    {
        CLinkageAccessPoint dialog(&page);
        // As the skin gives it.
        QFont font = dialog.font();
        font.setPixelSize(13);
        dialog.setFont(font);
        dialog.show();
        // Lets the layout take up the new font and the shown size before the widths are measured.
        test::settle();
        for (const char* name : {"m_pEnableLabel", "m_pAccessLabel", "m_pDoorActionLabel"}) {
            const auto* label = dialog.findChild<QLabel*>(name);
            ASSERT_TRUE(label) << name;
            // Compares the width of the text on one line with the room inside the label; a wider
            // text would have to wrap or be cut off.
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << label->text().toStdString();
        }
    }
    QApplication::removeTranslator(&english);
}

} // namespace

namespace {

// Checks the toolbar flags as plain numbers, without a window or a device, from values filled in
// by hand.
TEST(DoorOffer, SetsTheToolbarsDoorFlagsFromWhatTheStationReports)
{
    using Offer = OvixPlayWindow::DoorOffer;
    // Each offer made here is a door station with access points listed, so the cases differ only
    // in lock status, reported states and protocol.
    const auto offer = [](bool lockStatus, std::vector<std::string> states, bool platform) {
        Offer made;
        made.intercom = true;
        made.lockStatus = lockStatus;
        made.doorStates = std::move(states);
        made.platformProtocol = platform;
        made.accessPointsListed = true;
        return made;
    };
    const struct {
        // Flag 9 is there in all four cases. A lock status gives 12 to 15 whatever states come
        // with it, and no states at all give 12 and 13. Four states give 16 to 19, but over the
        // platform protocol the three states of the last case leave only 18 beside the 9.
        Offer offer;
        std::vector<int> flags;
    } cases[] = {
        {offer(true, {"open"}, false), {9, 12, 13, 14, 15}},
        {offer(false, {}, false), {9, 12, 13}},
        {offer(false, {"open", "close", "normalOpen", "resume"}, false), {9, 16, 17, 18, 19}},
        {offer(false, {"alwaysOpen", "resume", "alwaysClose"}, true), {9, 18}},
    };
    // Vectors are compared, so the flags must also come in this order.
    for (const auto& row : cases)
        EXPECT_EQ(row.offer.ToolBarFlags(), row.flags);

    // `intercom` is left at its default, and the reported state alone must not bring any flag.
    Offer camera;
    camera.accessPointsListed = false;
    camera.doorStates = {"open"};
    EXPECT_TRUE(camera.ToolBarFlags().empty()) << "a camera that is no door station has no door flags";
}

} // namespace
