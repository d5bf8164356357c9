// Sends a controller's continuous movements to the device on a thread of their own, so that a device that answers
// slowly never holds the GUI thread while the operator steers.
#pragma once

#include <LiveCore/PTZCtrlStream.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace OvixPlayWindow {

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

    /// The joystick and the lens and direction commands move the head until they are stopped; the others, such as
    /// the light, the wiper and the auto scan, switch a function of the device.
    bool isMovement() const;
};

struct SteeringOutcome {
    SteeringCommand command;
    bool succeeded = false;
    /// The text of the error that the failed call left on the sending thread.
    QString errorText;
};

/// Commands go out in the order given. While the device is busy with one, a movement's start that has not gone out
/// yet is replaced by the next start of the same movement, and dropped together with its own stop, so that what
/// waits stays short however long the device takes; a movement that has gone out is always stopped, and a switch
/// always goes out. The outcome of each command that goes out is reported on the sending thread.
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
    void work();

    const Report m_report;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<SteeringCommand> m_waiting;
    bool m_busy = false;
    bool m_ending = false;
    std::thread m_thread;
};

} // namespace OvixPlayWindow
