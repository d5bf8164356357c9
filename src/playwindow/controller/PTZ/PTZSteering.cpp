#include "PTZSteering.h"

#include <ScreenModelKit/ErrorInfoMgr.h>

namespace OvixPlayWindow {

namespace {

bool sameTarget(const SteeringCommand& a, const SteeringCommand& b)
{
    return a.stream == b.stream && a.session == b.session;
}

// The joystick's records are all one movement; the other movements are told apart by their command.
bool sameMovement(const SteeringCommand& a, const SteeringCommand& b)
{
    return a.isMovement() && b.isMovement() && sameTarget(a, b) && a.joystick.has_value() == b.joystick.has_value()
           && (a.joystick || a.command == b.command);
}

bool transmit(const SteeringCommand& command)
{
    LiveCore::CPTZCtrlStream& stream = *command.stream;
    if (command.joystick)
        return stream.Control(*command.joystick, command.stop);
    if (!command.session.empty())
        return stream.Control(command.session, command.command, command.stop, command.speed);
    return stream.Control(command.command, command.stop, command.speed);
}

} // namespace

bool SteeringCommand::isMovement() const
{
    constexpr int kZoomIn = 11;
    constexpr int kIrisClose = 16;
    constexpr int kUp = 21;
    constexpr int kDownRight = 28;
    return joystick || (command >= kZoomIn && command <= kIrisClose) || (command >= kUp && command <= kDownRight);
}

CPTZSteering::CPTZSteering(Report report) : m_report(std::move(report)), m_thread([this] { work(); }) {}

CPTZSteering::~CPTZSteering()
{
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void CPTZSteering::send(SteeringCommand command)
{
    {
        const std::lock_guard lock(m_mutex);
        if (!m_waiting.empty()) {
            SteeringCommand& last = m_waiting.back();
            const bool lastStartsTheSame = !last.stop && sameMovement(last, command);
            if (lastStartsTheSame && !command.stop) {
                last = std::move(command);
                return;
            }
            if (lastStartsTheSame && command.stop && !command.joystick) {
                // That start never went out, so there is nothing to stop.
                m_waiting.pop_back();
                return;
            }
        }
        m_waiting.push_back(std::move(command));
    }
    m_wake.notify_one();
}

bool CPTZSteering::isIdle() const
{
    const std::lock_guard lock(m_mutex);
    return m_waiting.empty() && !m_busy;
}

void CPTZSteering::awaitIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_waiting.empty() && !m_busy; });
}

void CPTZSteering::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_ending || !m_waiting.empty(); });
        if (m_waiting.empty())
            return;
        SteeringOutcome outcome;
        outcome.command = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_busy = true;
        lock.unlock();

        outcome.succeeded = transmit(outcome.command);
        if (!outcome.succeeded)
            outcome.errorText = ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfo();
        m_report(outcome);

        lock.lock();
        m_busy = false;
        if (m_waiting.empty())
            m_idle.notify_all();
    }
}

} // namespace OvixPlayWindow
