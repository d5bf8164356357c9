/*
 * Drives a CPTZControl as a panel would, against simulated dome and fisheye cameras, and checks
 * what reaches the device, what the log and the notices show, and what the signals answer.
 * Movements and switches go through the steering, reads and writes of presets and patrols through
 * the controller's worker, and device tasks through the CPTZCfgManager singleton and its pool.
 * Their results arrive after the call has returned, so a test binds a camera with SetStream(),
 * gives its commands and waits with settle() or waitUntil() before it looks. Where commands must
 * queue, it first waits for delayedRequests to show that the device is busy.
 */
#include <Bedrock/ErrorPairs.h>
#include <ScreenModelKit/LocalLogManager.h>
#include <playwindow/controller/PTZ/PTZCfgManager.h>
#include <playwindow/controller/PTZ/PTZControl.h>
#include <support/Notices.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QSignalSpy>
#include <QWidget>

#include <gmock/gmock.h>

#include <cstring>

using devices::Dome;
using devices::DomeCommand;
using OvixPlayWindow::CPTZCfgManager;
using OvixPlayWindow::CPTZControl;
using OvixPlayWindow::CruisePathStruct;
using OvixPlayWindow::PresetStruct;
using OvixPlayWindow::PTZTaskOrigin;
using namespace std::chrono_literals;

namespace {

// The numbers are the same on both sides: ControlPtz() and Preset() take them and the dome keeps
// them in DomeCommand::command, so the tests compare the two without translating.
constexpr int kLight = 2;
constexpr int kWiper = 3;
constexpr int kUp = 21;
constexpr int kAutoScan = 29;
constexpr int kRight = 24;
constexpr int kZoomIn = 11;
constexpr int kSetPreset = 8;
constexpr int kGoToPreset = 39;
constexpr int kStart = 0;
constexpr int kStop = CPTZControl::kStopAction;

host::SiteDescription domes()
{
    host::GroupDescription group{"Domes", {}};
    for (const char* name : {"Dome A", "Dome B"}) {
        devices::ChannelSpec& camera = group.cameras.emplace_back();
        camera.name = name;
        camera.ptz = devices::PtzKind::Dome;
    }
    devices::ChannelSpec& fisheye = group.cameras.emplace_back();
    fisheye.name = "Fisheye";
    fisheye.ptz = devices::PtzKind::FisheyeView;
    return {{group}, {}, std::chrono::hours(1)};
}

class PTZControl : public testing::Test {
protected:
    // Finds the device by the camera's name, then the features of its channel by number. The
    // reference leads to the live feature, so adjust() and failWith() change how the device
    // answers from then on.
    devices::CFeature<Dome>& dome(const std::string& camera) const
    {
        return site.device(camera).features(site.camera(camera).getChannelNo())->dome;
    }
    std::vector<DomeCommand> commands(const std::string& camera) const { return dome(camera).state().received; }

    static int loggedCommands()
    {
        // The log is one instance for the whole process, so the exact counts expected below need a
        // log that holds no such entries when the test starts.
        int count = 0;
        for (const auto& entry : ScreenModelKit::CLocalLogManager::Instance()->entries())
            count += entry.code == ScreenModelKit::OperationLog::PtzControl;
        return count;
    }

    /// Waits until the device has answered every start and stop, and their outcome has been handled.
    void settle()
    {
        // Idle comes first, then processEvents() runs the handlers queued for this thread, which
        // update the shown switch states, the notices and the log. An ASSERT returns from settle()
        // alone: after a timeout the test is marked as failed but goes on.
        ASSERT_TRUE(test::waitUntil([&] { return control.IsSteeringIdle(); }));
        QCoreApplication::processEvents();
    }

    void makeSlow(const std::string& camera, std::chrono::milliseconds delay) const
    {
        // The delay stays in force until it is adjusted again.
        dome(camera).adjust([delay](Dome& state) { state.answerDelay = delay; });
    }

    /// The manager's results as a panel takes them: on this thread, after the pool's thread emitted them.
    struct AsyncResults {
        AsyncResults()
        {
            // The receiver is the connection's context object, so Qt queues the call to the thread
            // that created it and drops the connection when it is destroyed.
            QObject::connect(CPTZCfgManager::Instance(), &CPTZCfgManager::signalAsyncResultFinished, &receiver,
                             [this](OvixPlayWindow::AsyncResult, bool done, const PTZTaskOrigin& origin) {
                                 answers.push_back({done, origin});
                             });
        }
        std::size_t size() const { return answers.size(); }

        QObject receiver;
        std::vector<std::pair<bool, PTZTaskOrigin>> answers;
    };

    // Members are destroyed in reverse order, so the control goes first, while the panel and the
    // cameras that it points to still exist.
    test::Site site{domes()};
    host::CCamera& domeA = site.camera("Dome A");
    host::CCamera& domeB = site.camera("Dome B");
    QWidget panel;
    CPTZControl control{&panel, false, &panel};
};

TEST_F(PTZControl, AStartTurnsTheHeadUntilTheStopHaltsIt)
{
    control.SetStream(&domeA);
    ASSERT_TRUE(control.ControlPtz(kRight, kStart, 4));
    // The stop is given only once the head has measurably moved, so that the halt below cannot be
    // mistaken for a head that never turned.
    EXPECT_TRUE(test::waitUntil([&] { return dome("Dome A").state().positionAt(Dome::Clock::now()).pan > 1; }));

    ASSERT_TRUE(control.ControlPtz(kRight, kStop, 4));
    settle();
    // Both positions are computed from this one snapshot: a head still moving would be elsewhere a
    // second ahead, so the test need not wait that second.
    const Dome halted = dome("Dome A").state();
    EXPECT_EQ(halted.movement, 0);
    EXPECT_EQ(halted.positionAt(Dome::Clock::now() + 1s), halted.positionAt(Dome::Clock::now()));
    EXPECT_GT(halted.origin.pan, 1);
}

struct Step {
    int command;
    int action;
    int speed;
};

struct RepeatCase {
    const char* name;
    std::vector<Step> steps;
    std::size_t sent;
};

class RepeatedStarts : public PTZControl, public testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatedStarts, AnIdenticalDirectionStartRightAfterAnotherIsNotSent)
{
    control.SetStream(&domeA);
    for (const Step& step : GetParam().steps) {
        // A repeat that is held back still answers true. Settling after each step empties the
        // queue, so a command missing in the end was recognised as a repeat and not merged while
        // it waited behind another.
        EXPECT_TRUE(control.ControlPtz(step.command, step.action, step.speed));
        settle();
    }
    EXPECT_EQ(commands("Dome A").size(), GetParam().sent);
}

// The start is compared with the one directly before it, speed included. Up at 4 twice sends 1; up
// at 4 then 5 sends 2; with a stop between, all 3 go out; two equal zoom starts send 2, since the
// check covers directions alone.
INSTANTIATE_TEST_SUITE_P(
    PTZControl, RepeatedStarts,
    testing::Values(RepeatCase{"same start twice", {{kUp, kStart, 4}, {kUp, kStart, 4}}, 1},
                    RepeatCase{"another speed", {{kUp, kStart, 4}, {kUp, kStart, 5}}, 2},
                    RepeatCase{"a stop between", {{kUp, kStart, 4}, {kUp, kStop, 4}, {kUp, kStart, 4}}, 3},
                    RepeatCase{"zoom is no direction", {{kZoomIn, kStart, 4}, {kZoomIn, kStart, 4}}, 2}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(PTZControl, RebindingACameraForgetsTheLastStartButBindingTheSameOneKeepsIt)
{
    control.SetStream(&domeA);
    control.ControlPtz(kUp, kStart, 4);
    settle();
    // Binding the same camera is no change: no stop is sent and the last start stays known, so the
    // next one is dropped as a repeat and the count stays at 1.
    control.SetStream(&domeA);
    control.ControlPtz(kUp, kStart, 4);
    settle();
    EXPECT_EQ(commands("Dome A").size(), 1u);

    // Turning to B stops the up movement and forgets its start, so back on A the same command at
    // the same speed goes out again.
    control.SetStream(&domeB);
    control.SetStream(&domeA);
    control.ControlPtz(kUp, kStart, 4);
    settle();
    ASSERT_EQ(commands("Dome A").size(), 3u) << "the start, the stop when the panel left, the new start";
    EXPECT_TRUE(commands("Dome A")[1].stop);
}

TEST_F(PTZControl, AMovementIsStoppedWhenThePanelTurnsToAnotherCameraOrGoes)
{
    control.SetStream(&domeA);
    control.ControlPtz(kRight, kStart, 3);
    // The start must have reached the head first: one that still waits can be dropped together
    // with its stop, and there would be no movement to end.
    ASSERT_TRUE(test::waitUntil([&] { return dome("Dome A").state().movement == kRight; }));
    control.SetStream(&domeB);
    settle();
    EXPECT_EQ(dome("Dome A").state().movement, 0);

    {
        CPTZControl leaving{&panel, false, &panel};
        leaving.SetStream(&domeB);
        leaving.ControlPtz(kUp, kStart, 3);
        ASSERT_TRUE(test::waitUntil([&] { return dome("Dome B").state().movement == kUp; }));
    }
    // Nothing is awaited here: the destructor must not return before the stop has reached the
    // dome. Both commands are from the controller that has gone; the fixture's control is bound to
    // B as well but has moved nothing there.
    EXPECT_EQ(dome("Dome B").state().movement, 0);
    ASSERT_EQ(commands("Dome B").size(), 2u);
    EXPECT_TRUE(commands("Dome B").back().stop);
}

// A turn and a zoom run on their own on a real head, so each gets its stop; the stop of a turn ends it in any
// direction, so a turn that changed direction gets one.
TEST_F(PTZControl, EveryMovementStartedIsStoppedWhenThePanelTurnsAway)
{
    control.SetStream(&domeA);
    for (const int command : {kRight, kUp, kZoomIn}) {
        control.ControlPtz(command, kStart, 4);
        settle();
    }
    control.SetStream(&domeB);
    settle();
    std::vector<std::pair<int, bool>> order;
    for (const DomeCommand& received : commands("Dome A"))
        order.emplace_back(received.command, received.stop);
    // Three starts are owed two stops: right and up are one turn, whose stop carries its last
    // direction, up, and the zoom gets its own.
    EXPECT_THAT(order, testing::ElementsAre(std::pair(kRight, false), std::pair(kUp, false), std::pair(kZoomIn, false),
                                            std::pair(kUp, true), std::pair(kZoomIn, true)));
    EXPECT_EQ(dome("Dome A").state().movement, 0);
}

TEST_F(PTZControl, ASlowDeviceLeavesTheCallerFreeAndWhatWaitsShort)
{
    control.SetStream(&domeA);
    makeSlow("Dome A", 300ms);
    // Forty commands at 300 ms each would take 12 seconds if the caller waited for them; the loop
    // has to end within the time of a single answer.
    const auto start = std::chrono::steady_clock::now();
    for (int press = 0; press < 20; ++press) {
        control.ControlPtz(press % 2 ? kUp : kRight, kStart, 4);
        control.ControlPtz(press % 2 ? kUp : kRight, kStop, 4);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 300ms);
    settle();
    const auto received = commands("Dome A");
    // How many get through depends on what the steering had already picked up when the next press
    // came, hence an upper bound and not an exact list.
    EXPECT_LE(received.size(), 4u) << "presses that never went out are not sent after the device has answered";
    EXPECT_EQ(dome("Dome A").state().movement, 0) << "every start that went out was stopped";
}

// A switch given while a turn's start keeps a slow device busy waits behind it: neither the starts after it nor the
// turn's stop take its place, and the camera's state says that the function is on once the device has taken it.
TEST_F(PTZControl, ASwitchGivenDuringATurnReachesASlowDeviceAndIsShownOnceTaken)
{
    // Pairs each switch's command with the dome's own flag and the controller's query, as member
    // pointers, so that one loop compares what the device does with what the panel shows.
    const struct {
        int command;
        bool Dome::*on;
        bool (CPTZControl::*shown)();
    } switches[] = {{kLight, &Dome::light, &CPTZControl::IsLightOn},
                    {kWiper, &Dome::wiper, &CPTZControl::IsWiperOn},
                    {kAutoScan, &Dome::autoScan, &CPTZControl::IsAutoScanOn}};
    control.SetStream(&domeA);
    makeSlow("Dome A", 300ms);
    for (const auto& [command, on, shown] : switches) {
        // Clears what the former round left. With delayedRequests still above zero the wait below
        // would end at once, before the new start had reached the device.
        dome("Dome A").adjust([](Dome& state) {
            state.received.clear();
            state.delayedRequests = 0;
        });
        control.ControlPtz(kRight, kStart, 4);
        ASSERT_TRUE(test::waitUntil([&] { return dome("Dome A").state().delayedRequests > 0; }));
        control.ControlPtz(command, kStart, 4);
        control.ControlPtz(kUp, kStart, 4);
        control.ControlPtz(kUp, kStop, 4);
        control.ControlPtz(kRight, kStop, 4);
        // IsSwitchedOn() follows the request as soon as it is given, while the shown state changes
        // only after the device's answer has been handled, which takes the settle() below.
        EXPECT_TRUE(control.IsSwitchedOn(command)) << command << " as asked";
        EXPECT_FALSE((control.*shown)()) << command << " before the device has taken it";

        // Of the five commands given, three arrive: the turn's start, the switch, and one stop for
        // both releases, under the number of the later one, right.
        settle();
        const Dome head = dome("Dome A").state();
        std::vector<std::pair<int, bool>> order;
        for (const DomeCommand& received : head.received)
            order.emplace_back(received.command, received.stop);
        // The up press and its release never went out while the device was busy, so neither is sent.
        EXPECT_THAT(order,
                    testing::ElementsAre(std::pair(kRight, false), std::pair(command, false), std::pair(kRight, true)));
        EXPECT_EQ(head.movement, 0);
        EXPECT_TRUE(head.*on) << command;
        EXPECT_TRUE((control.*shown)()) << command;
    }
}

// Two switches of the same function given while the device is busy both go out: each click is the operator's.
TEST_F(PTZControl, EachSwitchOfAFunctionGoesOutWhileTheDeviceIsBusy)
{
    control.SetStream(&domeA);
    makeSlow("Dome A", 300ms);
    control.ControlPtz(kLight, kStart, 4);
    ASSERT_TRUE(test::waitUntil([&] { return dome("Dome A").state().delayedRequests > 0; }));
    control.ControlPtz(kLight, kStop, 4);
    control.ControlPtz(kLight, kStart, 4);
    EXPECT_TRUE(control.IsSwitchedOn(kLight));
    settle();
    // The last switch equals the first, yet nothing is merged or cancelled as it would be for a
    // movement: on, off and on again all arrive.
    EXPECT_EQ(commands("Dome A").size(), 3u);
    EXPECT_TRUE(dome("Dome A").state().light);
    EXPECT_TRUE(control.IsLightOn());
}

// A turn's stop may still wait for a slow device, or for a turn of its thread on a busy machine, when the operator
// saves or calls a preset; the preset goes out after it, so that it keeps or finds where the head came to rest.
struct AfterATurnCase {
    const char* name;
    int received; // the command that the device keeps for the call
    std::function<bool(CPTZControl&)> call;
};

// gtest finds this function by argument-dependent lookup and names the case in a failure;
// otherwise it would print the raw bytes of the struct.
void PrintTo(const AfterATurnCase& call, std::ostream* out)
{
    *out << call.name;
}

class AfterATurn : public PTZControl, public testing::WithParamInterface<AfterATurnCase> {};

TEST_P(AfterATurn, APresetReachesTheDeviceAfterTheStopGivenBeforeIt)
{
    // Gives preset 1 a place of its own, pan 30: a call has somewhere to go, and a save must
    // replace it with the place where the head stopped.
    dome("Dome A").adjust([](Dome& state) { state.presets[1].position = {30, 0, 1}; });
    control.SetStream(&domeA);
    makeSlow("Dome A", 300ms);
    control.ControlPtz(kRight, kStart, 4);
    ASSERT_TRUE(test::waitUntil([&] { return dome("Dome A").state().delayedRequests > 0; }));
    control.ControlPtz(kRight, kStop, 4);
    EXPECT_TRUE(GetParam().call(control));
    settle();

    const Dome head = dome("Dome A").state();
    std::vector<std::pair<int, bool>> order;
    for (const DomeCommand& command : head.received)
        order.emplace_back(command.command, command.stop);
    EXPECT_THAT(order, testing::ElementsAre(std::pair(kRight, false), std::pair(kRight, true),
                                            std::pair(GetParam().received, false)));
    EXPECT_EQ(head.movement, 0);
    // Holds for saving and calling alike: a save stores the resting place in the preset, a call
    // brings the head to the stored one. A save that overtook the stop would have kept a place
    // that the head then left.
    EXPECT_DOUBLE_EQ(head.positionAt(Dome::Clock::now()).pan, head.presets.at(1).position.pan)
        << "the head rests at the preset";
}

INSTANTIATE_TEST_SUITE_P(
    PTZControl, AfterATurn,
    testing::Values(
        AfterATurnCase{"saved", kSetPreset, [](CPTZControl& control) { return control.Preset(kSetPreset, 1); }},
        AfterATurnCase{"saved with its name", kSetPreset,
                       [](CPTZControl& control) {
                           // Saves preset 1 together with a name; the dome records it under the
                           // same command as a plain save.
                           QDEV_PRESET_NAME record{};
                           record.dwSize = sizeof record;
                           record.wPresetNum = 1;
                           std::strcpy(record.byName, "Gate");
                           return control.SetPresetName(&record, 1);
                       }},
        AfterATurnCase{"called", kGoToPreset, [](CPTZControl& control) { return control.Preset(kGoToPreset, 1); }}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(PTZControl, AStartIsLoggedOnceAndAStopNot)
{
    control.SetStream(&domeA);
    control.ControlPtz(kUp, kStart, 4);
    settle();
    control.ControlPtz(kUp, kStop, 4);
    settle();
    EXPECT_EQ(loggedCommands(), 1);

    // A start that the device takes once the panel shows another camera is logged for its own camera; the stop that
    // the panel sent as it turned away is not logged.
    makeSlow("Dome A", 300ms);
    control.ControlPtz(kRight, kStart, 4);
    ASSERT_TRUE(test::waitUntil([&] { return dome("Dome A").state().delayedRequests > 0; }));
    control.SetStream(&domeB);
    settle();
    // These are the up start, its stop, the right start, and the stop that binding B caused; the
    // two starts alone are logged.
    ASSERT_EQ(commands("Dome A").size(), 4u);
    ASSERT_EQ(loggedCommands(), 2);
    // Kept in one local list, so that both reverse iterators belong to the same container. The
    // search from the back finds the newest entry, and the count of 2 asserted above guarantees
    // that there is one to dereference.
    const auto entries = ScreenModelKit::CLocalLogManager::Instance()->entries();
    const auto last = std::find_if(entries.rbegin(), entries.rend(), [](const auto& entry) {
        return entry.code == ScreenModelKit::OperationLog::PtzControl;
    });
    EXPECT_EQ(last->subject.name, "Dome A");
}

TEST_F(PTZControl, ARefusedStartShowsOneNoticeAndIsNotLogged)
{
    test::Notices notices;
    control.SetStream(&domeA);
    dome("Dome A").failWith(Bedrock::Error::kNotSupported);

    // True says only that the command was accepted for sending; the refusal comes later as its
    // outcome and raises the notice. The dome does not keep a refused command, so its list stays
    // empty.
    EXPECT_TRUE(control.ControlPtz(kUp, kStart, 4)) << "the start goes out";
    settle();
    EXPECT_EQ(notices.count("ControllingPTZFailed"), 1);
    EXPECT_TRUE(notices.saw("Dome A"));
    EXPECT_EQ(loggedCommands(), 0);
    EXPECT_TRUE(commands("Dome A").empty());
}

TEST_F(PTZControl, WithoutACameraNothingIsSentOrShown)
{
    test::Notices notices;
    // Both calls, the second with the number of kGoToPreset, answer false directly, so there is
    // nothing to settle.
    EXPECT_FALSE(control.ControlPtz(kUp, kStart, 4));
    EXPECT_FALSE(control.Preset(39, 1));
    EXPECT_TRUE(notices.shown().isEmpty());
}

TEST_F(PTZControl, APatrolWrittenThroughTheWorkerIsReadBackWithItsPoints)
{
    control.SetStream(&domeA);
    FeatureMatrix::Patrol capability;
    capability.bPointsPerPatrolGiven = true;
    capability.iPointsPerPatrol = 16;

    // The spy is connected before the request, so it cannot miss the answer. In written[i][j], i
    // is the emission and j the signal's argument: 0 is the camera, 1 the error code and, for a
    // read, 2 the data.
    QSignalSpy written(&control, &CPTZControl::signalSetDevicePatrolFinish);
    CruisePathStruct patrol;
    // Patrol numbers start at 1 and the list read back is indexed from 0, so patrol 2 is found at
    // patrols[1], after an empty entry for patrol 1.
    patrol.iCruiseNo = 2;
    for (const int preset : {3, 7}) {
        OvixPlayWindow::CruisePointStruct point;
        point.struPreset.iPresetNo = preset;
        point.iDwell = 15;
        point.iSpeed = 30;
        patrol.vecPoints.push_back(point);
    }
    control.SetDevicePatrol(&domeA, 16, patrol);
    EXPECT_FALSE(panel.isEnabled()) << "the panel waits for the answer";
    ASSERT_TRUE(test::waitUntil([&] { return written.size() == 1; }));
    EXPECT_EQ(written[0][1].value<Bedrock::Error::ErrorCode>(), OvixPlayWindow::kSucceeded);

    QSignalSpy read(&control, &CPTZControl::signalGetDevicePatrolFinish);
    control.GetDevicePatrol(&domeA, 3, capability);
    ASSERT_TRUE(test::waitUntil([&] { return read.size() == 1; }));
    EXPECT_EQ(read[0][0].value<ovixzentor::ICamera*>(), &domeA);
    const auto patrols = read[0][2].value<std::vector<CruisePathStruct>>();
    ASSERT_EQ(patrols.size(), 3u);
    EXPECT_TRUE(patrols[0].vecPoints.empty());
    ASSERT_EQ(patrols[1].vecPoints.size(), 2u);
    EXPECT_EQ(patrols[1].vecPoints[1].struPreset.iPresetNo, 7);
    EXPECT_EQ(patrols[1].vecPoints[1].iDwell, 15);
    EXPECT_EQ(patrols[1].vecPoints[1].iSpeed, 30);
}

TEST_F(PTZControl, APresetReadListsTheNamesTheDeviceKeepsAndLeavesOutReservedNumbers)
{
    dome("Dome A").adjust([](Dome& state) { state.presets[5].name = "Gate"; });
    control.SetStream(&domeA);
    FeatureMatrix::Preset capability;
    capability.bValid = capability.bMaxPresetNoGiven = capability.bSupportName = true;
    capability.iMaxPresetNo = 128;

    QSignalSpy read(&control, &CPTZControl::signalGetDevicePresetFinish);
    // The last argument chooses the answering signal: 0 brings a list of PresetStruct here, 1
    // brings raw records through signalGetAllDevicePresetFinish.
    control.GetDevicePreset(&domeA, capability, 0);
    ASSERT_TRUE(test::waitUntil([&] { return read.size() == 1; }));
    const auto presets = read[0][2].value<std::vector<PresetStruct>>();
    // Of 128 numbers, 26 are reserved by default, which leaves 102; 33 is one of those left out.
    EXPECT_EQ(presets.size(), 128u - 12 - 14);
    const auto gate = std::find_if(presets.begin(), presets.end(), [](const auto& p) { return p.iPresetNo == 5; });
    ASSERT_NE(gate, presets.end());
    EXPECT_EQ(gate->strName, "Gate");
    EXPECT_TRUE(std::none_of(presets.begin(), presets.end(), [](const auto& p) { return p.iPresetNo == 33; }));

    // The device's own list replaces the default one: only 1 and 2 are left out, so 128 - 2 = 126
    // remain and the first is 3. The spy still holds the former answer, hence read[1].
    capability.bSpecialPreset = true;
    capability.vecSpecialPresets = {1, 2};
    control.GetDevicePreset(&domeA, capability, 0);
    ASSERT_TRUE(test::waitUntil([&] { return read.size() == 2; }));
    const auto listed = read[1][2].value<std::vector<PresetStruct>>();
    EXPECT_EQ(listed.size(), 126u) << "a device that names its own reserved numbers frees the usual ones";
    EXPECT_EQ(listed.front().iPresetNo, 3);
}

TEST_F(PTZControl, AFisheyePatrolIsWrittenOverItsOldPointsAndEndsAtAPointWithoutDwell)
{
    ovixzentor::ICamera& fisheye = site.camera("Fisheye");
    control.SetFishEyeMode(true);
    control.SetStream(&fisheye);
    QSignalSpy written(&control, &CPTZControl::signalSetDevicePatrolFinish);
    QSignalSpy read(&control, &CPTZControl::signalGetDevicePatrolByNoFinish);
    const auto patrolOf = [](std::vector<std::pair<int, int>> presetsAndDwells) {
        CruisePathStruct patrol;
        patrol.iCruiseNo = 1;
        for (const auto& [preset, dwell] : presetsAndDwells) {
            OvixPlayWindow::CruisePointStruct point;
            point.struPreset.iPresetNo = preset;
            point.iDwell = dwell;
            point.iSpeed = 5;
            patrol.vecPoints.push_back(point);
        }
        return patrol;
    };
    // takeFirst() removes the answer, so that the next call waits for a fresh one. EXPECT stands
    // here because an ASSERT cannot return from a lambda that yields a value.
    const auto pointsRead = [&] {
        control.GetDevicePatrolByNo(&fisheye, 1, {});
        EXPECT_TRUE(test::waitUntil([&] { return !read.isEmpty(); }));
        return read.takeFirst()[2].value<CruisePathStruct>().vecPoints.size();
    };

    // The third point has a dwell of 0 and ends the patrol there, so the fourth is lost too and
    // two points are read back.
    control.SetDevicePatrol(&fisheye, 32, patrolOf({{1, 4}, {2, 4}, {3, 0}, {4, 4}}));
    ASSERT_TRUE(test::waitUntil([&] { return written.size() == 1; }));
    EXPECT_EQ(pointsRead(), 2u);

    // One point replaces two: if only the given point were written, the old second one would
    // survive and two would be read.
    control.SetDevicePatrol(&fisheye, 32, patrolOf({{5, 4}}));
    ASSERT_TRUE(test::waitUntil([&] { return written.size() == 2; }));
    EXPECT_EQ(written[1][1].value<Bedrock::Error::ErrorCode>(), OvixPlayWindow::kSucceeded);
    EXPECT_EQ(pointsRead(), 1u) << "the points that the new patrol leaves out are cleared";
}

TEST_F(PTZControl, ADeviceThatClaimsMorePresetsThanARecordHoldsIsReadUpTo300)
{
    // The device and the capability both claim 5000, so neither keeps the read down to 300.
    dome("Dome A").adjust([](Dome& state) { state.abilities.maxPresets = 5000; });
    control.SetStream(&domeA);
    FeatureMatrix::Preset capability;
    capability.bValid = capability.bMaxPresetNoGiven = capability.bSupportName = true;
    capability.iMaxPresetNo = 5000;

    QSignalSpy read(&control, &CPTZControl::signalGetAllDevicePresetFinish);
    control.GetDevicePreset(&domeA, capability, 1);
    ASSERT_TRUE(test::waitUntil([&] { return read.size() == 1; }));
    EXPECT_EQ(read[0][1].value<Bedrock::Error::ErrorCode>(), OvixPlayWindow::kSucceeded);
    // The pointer leads to an array of records ordered by number, so index 299 holds preset 300,
    // the last that the read covers.
    const auto names = read[0][2].value<std::shared_ptr<QDEV_PRESET_NAME>>();
    EXPECT_EQ(names.get()[299].wPresetNum, 300);
}

TEST_F(PTZControl, APatrolReadOverHttpAnswersTheDevicesErrorWhenItFails)
{
    dome("Dome A").adjust([](Dome& state) { state.abilities.patrolsOverHttp = true; });
    control.SetStream(&domeA);
    QSignalSpy read(&control, &CPTZControl::signalGetDevicePatrolFinish);

    control.GetDevicePatrol(&domeA, 2, {});
    ASSERT_TRUE(test::waitUntil([&] { return read.size() == 1; }));
    EXPECT_EQ(read[0][1].value<Bedrock::Error::ErrorCode>(), OvixPlayWindow::kSucceeded)
        << "a device without patrols answers none";
    EXPECT_TRUE(read[0][2].value<std::vector<CruisePathStruct>>().empty());

    // The list is empty both times; the error code alone tells a device that has no patrols from
    // one that failed to answer.
    dome("Dome A").adjust([](Dome& state) { state.patrolListFault = Bedrock::Error::kDeviceOffline; });
    control.GetDevicePatrol(&domeA, 2, {});
    ASSERT_TRUE(test::waitUntil([&] { return read.size() == 2; }));
    EXPECT_EQ(read[1][1].value<Bedrock::Error::ErrorCode>(), Bedrock::Error::kDeviceOffline);
    EXPECT_TRUE(read[1][2].value<std::vector<CruisePathStruct>>().empty());
}

TEST_F(PTZControl, ARequestThatRunsWhileThePanelChangesCameraStaysOnItsCamera)
{
    control.SetStream(&domeA);
    makeSlow("Dome A", 300ms);
    QSignalSpy written(&control, &CPTZControl::signalSetDevicePatrolFinish);
    CruisePathStruct patrol;
    patrol.iCruiseNo = 1;
    patrol.vecPoints.resize(1);
    patrol.vecPoints[0].struPreset.iPresetNo = 4;
    patrol.vecPoints[0].iDwell = 5;
    patrol.vecPoints[0].iSpeed = 10;

    control.SetDevicePatrol(&domeA, 32, patrol);
    // The write is in the device by now, past the check of which camera is bound; turning to B
    // earlier could have it answered with kNotCurrent.
    ASSERT_TRUE(test::waitUntil([&] { return dome("Dome A").state().delayedRequests > 0; }));
    control.SetStream(&domeB);
    ASSERT_TRUE(test::waitUntil([&] { return written.size() == 1; }));
    EXPECT_EQ(written[0][0].value<ovixzentor::ICamera*>(), &domeA);
    EXPECT_EQ(dome("Dome A").state().patrols.count(1), 1u);
    EXPECT_TRUE(dome("Dome B").state().patrols.empty());

    control.SetDevicePatrol(&domeA, 32, patrol);
    ASSERT_TRUE(test::waitUntil([&] { return written.size() == 2; }));
    EXPECT_EQ(written[1][1].value<Bedrock::Error::ErrorCode>(), OvixPlayWindow::kNotCurrent)
        << "a request for a camera that is no longer bound is not carried out";
}

TEST_F(PTZControl, ADeviceTaskReachesOnlyTheCameraItWasPostedFor)
{
    CPTZControl other{&panel, false, &panel};
    control.SetStream(&domeA);
    makeSlow("Dome A", 200ms);
    // Names the poster, the camera and its stream. The answer brings it back, so that a panel can
    // tell with isFrom() whether the result still concerns it; both the controller and the camera
    // must match.
    const PTZTaskOrigin origin{&control, &domeA, control.PTZCtrlStream()};
    const AsyncResults results;

    CPTZCfgManager::Instance()->PostOneLightHouseTask(true, 30, origin);
    ASSERT_TRUE(test::waitUntil([&] { return dome("Dome A").state().delayedRequests > 0; }));
    // Both controllers turn to B while the task runs, yet it must stay with the camera in its
    // origin: A parks and B does not.
    other.SetStream(&domeB);
    control.SetStream(&domeB);
    ASSERT_TRUE(test::waitUntil([&] { return results.size() == 1; }));

    EXPECT_TRUE(dome("Dome A").state().parked);
    EXPECT_FALSE(dome("Dome B").state().parked);
    const PTZTaskOrigin& answer = results.answers[0].second;
    EXPECT_TRUE(answer.isFrom(&control, &domeA));
    EXPECT_FALSE(answer.isFrom(&control, &domeB)) << "the poster has moved on to another camera";
    EXPECT_FALSE(answer.isFrom(&other, &domeA));
}

// The task's call fails on a thread of the pool, and its answer carries that failure to the panel.
TEST_F(PTZControl, AFailedTaskAnswersWithTheErrorOfItsOwnCall)
{
    control.SetStream(&domeA);
    const Bedrock::Error::ErrorCode refusal{4, 10};
    dome("Dome A").failWith(refusal);
    // Leaves a different error on this thread: an answer that took its error from here and not
    // from the task's own call would show kNotSupported.
    Bedrock::Error::SetLastError(Bedrock::Error::kNotSupported);
    const AsyncResults results;

    ASSERT_TRUE(CPTZCfgManager::Instance()->PostPtzTask(7, {&control, &domeA, control.PTZCtrlStream()}));
    ASSERT_TRUE(test::waitUntil([&] { return results.size() == 1; }));
    EXPECT_FALSE(results.answers[0].first);
    EXPECT_EQ(results.answers[0].second.error, refusal);

    dome("Dome A").failWith(std::nullopt);
    ASSERT_TRUE(CPTZCfgManager::Instance()->PostPtzTask(7, {&control, &domeA, control.PTZCtrlStream()}));
    ASSERT_TRUE(test::waitUntil([&] { return results.size() == 2; }));
    EXPECT_TRUE(results.answers[1].first);
    EXPECT_EQ(results.answers[1].second.error, Bedrock::Error::ErrorCode{});
}

TEST_F(PTZControl, ATaskForAnUnknownOperationOrWithoutCameraIsNotPosted)
{
    control.SetStream(&domeA);
    // The first is turned down for its operation and the second for its null camera, as the third
    // shows by posting the same operation 0 with a camera.
    EXPECT_FALSE(CPTZCfgManager::Instance()->PostPtzTask(12, {&control, &domeA, control.PTZCtrlStream()}));
    EXPECT_FALSE(CPTZCfgManager::Instance()->PostPtzTask(0, {&control, nullptr, control.PTZCtrlStream()}));
    EXPECT_TRUE(CPTZCfgManager::Instance()->PostPtzTask(0, {&control, &domeA, control.PTZCtrlStream()}));
}

TEST_F(PTZControl, AControllerGoesWhileItsWorkerIsBusy)
{
    auto doomed = std::make_unique<CPTZControl>(&panel, false, &panel);
    doomed->SetStream(&domeA);
    makeSlow("Dome A", 100ms);
    QSignalSpy answered(doomed.get(), &CPTZControl::signalGetDevicePatrolFinish);
    doomed->GetDevicePatrol(&domeA, 3, {});
    // The request is queued before the end of the thread, so the controller waits for it to finish.
    doomed.reset();
    // Delivers whatever is still queued for this thread, so that a late answer would be counted.
    // The spy may outlive its sender: Qt drops the connection and the count stays readable.
    QCoreApplication::processEvents();
    EXPECT_EQ(answered.size(), 0) << "no answer arrives from a controller that has gone";
}

} // namespace
