/*
 * Checks how CPTZSteering shortens what it is given while a device is busy, and that a movement
 * which reached a head is stopped in the end. Commands go in through give(); the steering sends
 * them to a simulated dome on a thread other than the test's and hands each outcome to the
 * fixture's callback, which waits at AnswerGate. While the gate is closed the steering sends
 * nothing more, so further commands queue in a known order. After open() and awaitIdle(),
 * reached() tells what the domes took.
 */
#include <Bedrock/ErrorPairs.h>
#include <playwindow/controller/PTZ/PTZSteering.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <ostream>

using devices::Dome;
using OvixPlayWindow::CPTZSteering;
using OvixPlayWindow::SteeringCommand;
using OvixPlayWindow::SteeringOutcome;

namespace {

constexpr int kLight = 2;
constexpr int kWiper = 3;
constexpr int kZoomIn = 11;
constexpr int kZoomOut = 12;
constexpr int kFocusNear = 13;
constexpr int kIrisOpen = 15;
constexpr int kIrisClose = 16;
constexpr int kUp = 21;
constexpr int kRight = 24;
constexpr int kDownRight = 28;
// No command of the device: it tells give() to fill a joystick record in place of a command
// number.
constexpr int kJoystick = -1;

/// One command as the test gives it: to dome 'A' or 'B'; a joystick's record moves right, or up, or neither.
struct Given {
    char dome;
    int command;
    bool stop;
    int speed = 4;
    int joystickPan = 2;
    int joystickTilt = 0;
};

Given start(int command, char dome = 'A')
{
    return {dome, command, false};
}
Given stop(int command, char dome = 'A')
{
    return {dome, command, true};
}
// With pan and tilt both 0 the record has no direction and counts as letting go, even when stop is
// false.
Given joystick(int pan, int tilt, bool stop = false)
{
    return {'A', kJoystick, stop, 4, pan, tilt};
}

/// What reached a dome, as it took it.
struct Sent {
    // The speed is not kept, so a start that differs only in speed compares as equal.
    char dome;
    int command;
    bool stop;

    friend bool operator==(const Sent& a, const Sent& b)
    {
        return a.dome == b.dome && a.command == b.command && a.stop == b.stop;
    }
    friend void PrintTo(const Sent& sent, std::ostream* out)
    {
        *out << sent.dome << ' ' << sent.command << (sent.stop ? " stop" : " start");
    }
};

struct OrderingCase {
    const char* name;
    /// The first goes out at once, and the device holds its answer while the others are given.
    std::vector<Given> given;
    // Dome A's commands come before those of B, as reached() collects them, so the order between
    // the two cameras is not checked.
    std::vector<Sent> reached;
};

void PrintTo(const OrderingCase& ordering, std::ostream* out)
{
    *out << ordering.name;
}

/// Holds the device's answers while it is closed, as a device does that takes its time; it starts closed.
class AnswerGate {
public:
    // Called on the steering's thread. The wait releases the mutex, so the test can still call
    // holding() and open(). m_held rises before the wait: once holding() is true, an outcome has
    // arrived and stays held until the gate opens.
    void pass()
    {
        std::unique_lock lock(m_mutex);
        ++m_held;
        m_changed.wait(lock, [this] { return m_open; });
        --m_held;
    }
    bool holding() const
    {
        const std::lock_guard lock(m_mutex);
        return m_held > 0;
    }
    void open() { setOpen(true); }
    void close() { setOpen(false); }

private:
    void setOpen(bool open)
    {
        const std::lock_guard lock(m_mutex);
        m_open = open;
        m_changed.notify_all();
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_held = 0;
    bool m_open = false;
};

host::SiteDescription twoDomes()
{
    host::GroupDescription group{"Domes", {}};
    for (const char* name : {"Dome A", "Dome B"}) {
        devices::ChannelSpec& camera = group.cameras.emplace_back();
        camera.name = name;
        camera.ptz = devices::PtzKind::Dome;
    }
    return {{group}, {}, std::chrono::hours(1)};
}

// The head's movements as a stop ends them: any direction, either zoom, either focus, either iris.
int movementOf(int command)
{
    // Maps a command to the first number of its movement. Directions all give 21; below them the
    // numbers pair up from 11, so 12 gives 12 - 1 = 11, 13 stays 13 and 16 gives 15. The caller
    // passes only numbers from kZoomIn to kDownRight.
    return command >= kUp ? kUp : command - (command - kZoomIn) % 2;
}

class PTZSteering : public testing::Test {
protected:
    PTZSteering()
    {
        // One stream per dome serves the whole test, so commands for the same dome carry the same
        // stream object.
        for (const char dome : {'A', 'B'}) {
            m_streams[dome] = std::make_shared<LiveCore::CPTZCtrlStream>();
            m_streams[dome]->SetStream(&site.camera(name(dome)));
        }
    }
    // A failed ASSERT can end a test while the callback is still held. Opening the gate here lets
    // it finish before the members that it uses are destroyed.
    ~PTZSteering() override { gate.open(); }

    static std::string name(char dome) { return std::string("Dome ") + dome; }
    devices::CFeature<Dome>& dome(char dome) const
    {
        return site.device(name(dome)).features(site.camera(name(dome)).getChannelNo())->dome;
    }

    void give(const Given& given)
    {
        SteeringCommand command;
        command.stream = m_streams.at(given.dome);
        command.stop = given.stop;
        // A joystick command carries a record and leaves the command number at its default; the
        // dome still receives a direction, for instance kRight for pan 2 and tilt 0.
        if (given.command == kJoystick) {
            tagKB3DPTZCONTROL record{};
            record.cPDirect = static_cast<std::uint8_t>(given.joystickPan);
            record.cTDirect = static_cast<std::uint8_t>(given.joystickTilt);
            record.cPSpeed = record.cTSpeed = static_cast<std::uint8_t>(given.speed);
            command.joystick = record;
        } else {
            command.command = given.command;
            command.speed = given.speed;
        }
        steering.send(std::move(command));
    }

    std::vector<Sent> reached() const
    {
        std::vector<Sent> sent;
        for (const char each : {'A', 'B'})
            for (const devices::DomeCommand& command : dome(each).state().received)
                sent.push_back({each, command.command, command.stop});
        return sent;
    }

    /// Whether, on each dome, the last command of every movement that reached it is a stop.
    static bool endsStopped(const std::vector<Sent>& sent)
    {
        // A later command overwrites an earlier one of the same movement, so what remains is the
        // last. Right start, light, right stop leaves one entry, set to false; the light is
        // outside the range and is skipped. An empty list counts as stopped.
        std::map<std::pair<char, int>, bool> moving;
        for (const Sent& each : sent)
            if (each.command >= kZoomIn && each.command <= kDownRight)
                moving[{each.dome, movementOf(each.command)}] = !each.stop;
        return std::none_of(moving.begin(), moving.end(), [](const auto& movement) { return movement.second; });
    }

    test::Site site{twoDomes()};
    // The gate and the outcomes are declared before the steering and so outlive it, since its
    // callback uses them.
    AnswerGate gate;
    std::mutex outcomesMutex;
    std::vector<SteeringOutcome> outcomes;
    CPTZSteering steering{[this](const SteeringOutcome& outcome) {
        {
            // The lock covers the list alone and ends before the gate, where the callback may stay
            // for long.
            const std::lock_guard lock(outcomesMutex);
            outcomes.push_back(outcome);
            // The test keeps what was answered, not the camera's stream.
            outcomes.back().command.stream.reset();
        }
        // Runs before the gate and before the next command goes out, so a test can change the
        // device between the two.
        if (onOutcome)
            onOutcome(outcome);
        gate.pass();
    }};
    /// Set before the first command is given.
    std::function<void(const SteeringOutcome&)> onOutcome;

private:
    std::map<char, std::shared_ptr<LiveCore::CPTZCtrlStream>> m_streams;
};

class SlowDomeOrderings : public PTZSteering, public testing::WithParamInterface<OrderingCase> {};

TEST_P(SlowDomeOrderings, WhatReachesTheDomeIsShortAndEveryMovementThatWentOutIsStopped)
{
    const std::vector<Given>& given = GetParam().given;
    give(given.front());
    // The first command has reached the dome and its outcome is held, so the rest can only queue.
    // Without this wait they might be merged with the first before it went out.
    ASSERT_TRUE(test::waitUntil([&] { return gate.holding(); }));
    for (auto each = given.begin() + 1; each != given.end(); ++each)
        give(*each);
    EXPECT_FALSE(steering.isIdle());
    gate.open();
    steering.awaitIdle();

    const std::vector<Sent> sent = reached();
    EXPECT_THAT(sent, testing::ElementsAreArray(GetParam().reached));
    // Checked apart from the expected list, so a table entry that left a head moving would fail
    // too.
    EXPECT_TRUE(endsStopped(sent));
    EXPECT_EQ(dome('A').state().movement, 0);
    EXPECT_EQ(dome('B').state().movement, 0);
}

// A stop cancels the starts of its movement that still wait, and is sent itself only if one had
// gone out. In the first case right is out, the light waits, and the second right start is
// cancelled by the stop, which still follows: three of four commands arrive. In "a start that
// never went out" the right start and stop both vanish. A switch is neither dropped nor overtaken.
INSTANTIATE_TEST_SUITE_P(
    PTZSteering, SlowDomeOrderings,
    testing::Values(
        OrderingCase{"a start out, then a switch, a start and its stop",
                     {start(kRight), stop(kLight), start(kRight), stop(kRight)},
                     {{'A', kRight, false}, {'A', kLight, true}, {'A', kRight, true}}},
        OrderingCase{"the same with the wiper",
                     {start(kRight), start(kWiper), start(kRight), stop(kRight)},
                     {{'A', kRight, false}, {'A', kWiper, false}, {'A', kRight, true}}},
        OrderingCase{"up with the light switched on",
                     {start(kUp), start(kLight), start(kUp), stop(kUp)},
                     {{'A', kUp, false}, {'A', kLight, false}, {'A', kUp, true}}},
        OrderingCase{"a start waiting before a switch, then a start and its stop",
                     {start(kLight), start(kRight), stop(kLight), start(kRight), stop(kRight)},
                     {{'A', kLight, false}, {'A', kRight, false}, {'A', kLight, true}, {'A', kRight, true}}},
        OrderingCase{"a speed change of a start that is out",
                     {start(kRight), {'A', kRight, false, 7}, stop(kRight)},
                     {{'A', kRight, false}, {'A', kRight, true}}},
        OrderingCase{"a start that never went out",
                     {start(kLight), start(kRight), stop(kRight), stop(kLight)},
                     {{'A', kLight, false}, {'A', kLight, true}}},
        OrderingCase{"a turn that took another direction before it went out, stopped by up",
                     {start(kRight), start(kUp), stop(kUp)},
                     {{'A', kRight, false}, {'A', kUp, true}}},
        OrderingCase{"a turn and a zoom interleaved",
                     {start(kRight), start(kZoomIn), stop(kRight), stop(kZoomIn)},
                     {{'A', kRight, false}, {'A', kZoomIn, false}, {'A', kRight, true}, {'A', kZoomIn, true}}},
        OrderingCase{"a zoom pressed and released during a turn",
                     {start(kRight), start(kZoomIn), stop(kZoomIn), stop(kRight)},
                     {{'A', kRight, false}, {'A', kRight, true}}},
        OrderingCase{"a zoom out, then in, around a switch",
                     {start(kZoomOut), start(kLight), start(kZoomIn), stop(kZoomIn)},
                     {{'A', kZoomOut, false}, {'A', kLight, false}, {'A', kZoomIn, true}}},
        OrderingCase{"the focus around a switch",
                     {start(kFocusNear), start(kLight), start(kFocusNear), stop(kFocusNear)},
                     {{'A', kFocusNear, false}, {'A', kLight, false}, {'A', kFocusNear, true}}},
        OrderingCase{"the iris opened, then closed before that went out",
                     {start(kIrisOpen), start(kIrisClose), stop(kIrisClose)},
                     {{'A', kIrisOpen, false}, {'A', kIrisClose, true}}},
        OrderingCase{"two cameras, each stopped",
                     {start(kRight), start(kRight, 'B'), stop(kRight), stop(kRight, 'B')},
                     {{'A', kRight, false}, {'A', kRight, true}, {'B', kRight, false}, {'B', kRight, true}}},
        OrderingCase{"another camera's press that never went out",
                     {start(kRight), start(kRight, 'B'), stop(kRight, 'B'), stop(kRight)},
                     {{'A', kRight, false}, {'A', kRight, true}}},
        OrderingCase{"the joystick around a switch",
                     {joystick(2, 0), start(kLight), joystick(2, 0), joystick(2, 0, true)},
                     {{'A', kRight, false}, {'A', kLight, false}, {'A', kRight, true}}},
        OrderingCase{"the joystick let go after it took another way",
                     {joystick(2, 0), joystick(0, 1), joystick(0, 0)},
                     {{'A', kRight, false}, {'A', kRight, true}}},
        OrderingCase{"a joystick move that never went out",
                     {start(kLight), joystick(2, 0), joystick(2, 0, true)},
                     {{'A', kLight, false}}}),
    [](const auto& info) {
        std::string name = info.param.name;
        // gtest accepts only letters, digits and underscores in a test's name, so commas and
        // spaces are replaced. The cast matters because isalnum() is undefined for negative
        // values.
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

// The head may still turn after a stop that the device refused, so the next release given while it is busy is sent.
TEST_F(PTZSteering, AMovementWhoseStopWasRefusedIsStoppedByTheNextRelease)
{
    give(start(kRight));
    ASSERT_TRUE(test::waitUntil([&] { return gate.holding(); }));
    give(stop(kRight));
    // Set while the start's outcome is held, so the start has already succeeded and the refusal
    // meets the stop alone.
    dome('A').failWith(Bedrock::Error::kNotSupported);
    gate.open();
    steering.awaitIdle();
    ASSERT_EQ(dome('A').state().movement, kRight);

    dome('A').failWith(std::nullopt);
    // Closed again only once the steering is idle: pass() looks at m_open when it wakes, so a
    // callback still waiting there would be held a second time.
    gate.close();
    give(start(kLight));
    ASSERT_TRUE(test::waitUntil([&] { return gate.holding(); }));
    // This start never goes out, so its stop would normally vanish with it. It is sent because the
    // first turn is still owed one; the refused stop is missing from the list, as the dome does
    // not keep it.
    give(start(kRight));
    give(stop(kRight));
    gate.open();
    steering.awaitIdle();
    EXPECT_THAT(reached(),
                testing::ElementsAre(Sent{'A', kRight, false}, Sent{'A', kLight, false}, Sent{'A', kRight, true}));
    EXPECT_EQ(dome('A').state().movement, 0);
}

// Until the device has answered a stop it may still refuse it, so a press and release given meanwhile send their stop.
TEST_F(PTZSteering, AReleaseGivenWhileTheDeviceTakesAStopThatItRefusesIsSent)
{
    // The gate stays open in this test; the dome's own delay keeps the steering busy instead,
    // while the stop is still unanswered.
    gate.open();
    give(start(kRight));
    steering.awaitIdle();
    // The device takes its time over the stop and refuses it; it is its usual self again for what follows.
    dome('A').failWith(Bedrock::Error::kNotSupported);
    dome('A').adjust([](Dome& state) { state.answerDelay = std::chrono::seconds(1); });
    // Assigned before the stop is given, because that stop's outcome is what calls it. It makes
    // the dome accept commands again, without delay, before the queued ones go out.
    onOutcome = [this](const SteeringOutcome& outcome) {
        if (outcome.succeeded)
            return;
        dome('A').failWith(std::nullopt);
        dome('A').adjust([](Dome& state) { state.answerDelay = {}; });
    };
    give(stop(kRight));
    ASSERT_TRUE(test::waitUntil([&] { return dome('A').state().delayedRequests > 0; }));
    // The stop under way has not been answered yet, so it must not be taken as done: if this press
    // and release cancelled each other, the head would turn on after the refusal.
    give(start(kRight));
    give(stop(kRight));
    steering.awaitIdle();

    const std::vector<Sent> sent = reached();
    EXPECT_TRUE(endsStopped(sent)) << testing::PrintToString(sent);
    EXPECT_EQ(dome('A').state().movement, 0);
}

// A camera that closes while its head still turns, as when the device went away before its stop, does not live on
// in what the steering keeps of it.
TEST_F(PTZSteering, AStreamLeftMovingIsNotKeptAlive)
{
    // A stream of the test's own, since the fixture's map would keep one of its streams alive.
    auto stream = std::make_shared<LiveCore::CPTZCtrlStream>();
    stream->SetStream(&site.camera("Dome A"));
    gate.open();
    SteeringCommand turn;
    turn.stream = stream;
    turn.command = kRight;
    turn.speed = 4;
    steering.send(turn);
    // Drops the reference held by the command, which leaves stream as the test's only owner.
    turn = {};
    steering.awaitIdle();
    // The head must still be moving, so that the steering has a movement on record when the stream
    // goes.
    ASSERT_EQ(dome('A').state().movement, kRight);

    const std::weak_ptr<LiveCore::CPTZCtrlStream> watched = stream;
    stream.reset();
    EXPECT_TRUE(watched.expired());
}

} // namespace
