// Sends a controller's continuous movements to the device on a thread of their own, so that a device that answers
// slowly never holds the GUI thread while the operator steers.
#pragma once

#include <LiveCore/PTZCtrlStream.h>
#include <ScreenModelKit/LocalLogManager.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace OvixPlayWindow {

/// What a continuous command moves. A stop of one command of a movement ends it whichever command started it: the
/// stop of one direction ends a turn in any direction, as the one of zooming in ends zooming out.
enum class SteeringMovement { None, Direction, Zoom, Focus, Iris, Joystick };

/// One start or stop, with the stream of the camera that it was given for.
struct SteeringCommand {
    std::shared_ptr<LiveCore::CPTZCtrlStream> stream;
    int command = 0;
    bool stop = false;
    int speed = 0;
    std::string session;
    std::optional<tagKB3DPTZCONTROL> joystick;
    /// Whom the outcome concerns: an identity of the caller's choosing, and the camera's name and GUID.
    const void* camera = nullptr;
    std::string cameraName;
    std::string cameraGuid;
    /// Tells the caller's commands apart in their outcomes.
    std::uint64_t ticket = 0;
    /// The entry of the operation log that a start writes once the device has taken it.
    std::optional<ScreenModelKit::OperationSubject> logged;

    /// The joystick and the lens and direction commands move the head until they are stopped; the others, such as
    /// the light, the wiper and the auto scan, switch a function of the device and move nothing.
    SteeringMovement movement() const;
    bool isMovement() const { return movement() != SteeringMovement::None; }
    /// Whether both move the same thing of the same camera.
    bool movesAs(const SteeringCommand& other) const;
};

struct SteeringOutcome {
    SteeringCommand command;
    bool succeeded = false;
    /// The text of the error that the failed call left on the sending thread.
    QString errorText;
};

/// Commands go out in the order given. While the device is busy with one, a movement's start that has not gone out
/// yet is replaced by the next start of the same movement, and a stop that has not gone out by the next stop, so
/// that what waits stays short however long the device takes. A start that never went out is dropped with the stop
/// that follows it; that stop goes out all the same when an earlier start of the movement has gone out, or will,
/// since the movement's last stop, or while that stop has not been answered: a movement that the device was told to
/// start is always stopped. A switch always
/// goes out. The outcome of each command that goes out is reported on the sending thread.
/// Other commands to the head go out on the caller's thread; they wait for awaitIdle() first, so that a preset saved
/// or called right after a turn reaches the device after the turn's stop, however slow the machine or the device.
class CPTZSteering {
public:
    using Report = std::function<void(const SteeringOutcome&)>;

    explicit CPTZSteering(Report report);
    /// Sends what waits, then ends.
    ~CPTZSteering();
    CPTZSteering(const CPTZSteering&) = delete;
    CPTZSteering& operator=(const CPTZSteering&) = delete;

    void send(SteeringCommand command);
    /// Whether everything given has gone out and been answered.
    bool isIdle() const;
    /// Returns once everything given so far has gone out and been answered.
    void awaitIdle();

private:
    /// A movement whose start has gone out, or is going out, and that no stop has ended since; a stop that the
    /// device refused ends nothing. It does not keep the stream.
    struct Moving {
        std::weak_ptr<LiveCore::CPTZCtrlStream> stream;
        SteeringMovement movement = SteeringMovement::None;
    };

    void work();
    /// Whether the movement of the command runs once everything before the given waiting place has gone out.
    bool runsBefore(const SteeringCommand& command, std::size_t place) const;
    bool hasGoneOut(const SteeringCommand& command) const;
    /// Records that the command's movement runs, or not, from now on.
    void noteMoving(const SteeringCommand& command, bool moving);

    const Report m_report;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<SteeringCommand> m_waiting;
    std::vector<Moving> m_moving;
    /// The stop that is going out and not answered yet: until the device has taken it, its movement may still run.
    std::optional<Moving> m_stopping;
    bool m_busy = false;
    bool m_ending = false;
    std::thread m_thread;
};

} // namespace OvixPlayWindow
