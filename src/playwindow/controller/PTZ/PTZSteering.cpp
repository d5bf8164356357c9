#include "PTZSteering.h"

#include <ScreenModelKit/ErrorInfoMgr.h>

#include <algorithm>

namespace OvixPlayWindow {

namespace {

struct MovementRow {
    int firstCommand;
    int lastCommand;
    SteeringMovement movement;
};

constexpr MovementRow kMovements[] = {
    {11, 12, SteeringMovement::Zoom},      // zoom in, zoom out
    {13, 14, SteeringMovement::Focus},     // focus near, focus far
    {15, 16, SteeringMovement::Iris},      // iris open, iris close
    {21, 28, SteeringMovement::Direction}, // up to down-right
};

bool sameStream(const std::weak_ptr<LiveCore::CPTZCtrlStream>& kept,
                const std::shared_ptr<LiveCore::CPTZCtrlStream>& stream)
{
    return !kept.owner_before(stream) && !stream.owner_before(kept);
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

SteeringMovement SteeringCommand::movement() const
{
    if (joystick)
        return SteeringMovement::Joystick;
    for (const MovementRow& row : kMovements)
        if (command >= row.firstCommand && command <= row.lastCommand)
            return row.movement;
    return SteeringMovement::None;
}

// The session only says how the camera is reached; the head that moves is the same.
bool SteeringCommand::movesAs(const SteeringCommand& other) const
{
    return isMovement() && movement() == other.movement() && stream == other.stream;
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
        if (!m_waiting.empty() && m_waiting.back().movesAs(command)) {
            SteeringCommand& last = m_waiting.back();
            if (last.stop == command.stop) {
                // The later of two starts, or of two stops, stands for both.
                last = std::move(command);
                return;
            }
            if (command.stop) {
                // That start never went out, so it goes; its stop is still needed for a start that has or will.
                m_waiting.pop_back();
                if (!runsBefore(command, m_waiting.size()))
                    return;
            }
        }
        m_waiting.push_back(std::move(command));
    }
    m_wake.notify_one();
}

bool CPTZSteering::runsBefore(const SteeringCommand& command, std::size_t place) const
{
    for (std::size_t earlier = place; earlier-- > 0;)
        if (m_waiting[earlier].movesAs(command))
            return !m_waiting[earlier].stop;
    return hasGoneOut(command);
}

bool CPTZSteering::hasGoneOut(const SteeringCommand& command) const
{
    const auto same = [&](const Moving& moving) {
        return moving.movement == command.movement() && sameStream(moving.stream, command.stream);
    };
    // The device may yet refuse the stop that it is taking.
    return std::any_of(m_moving.begin(), m_moving.end(), same) || (m_stopping && same(*m_stopping));
}

void CPTZSteering::noteMoving(const SteeringCommand& command, bool moving)
{
    // A camera let go of without a stop is forgotten together with its stream.
    m_moving.erase(std::remove_if(m_moving.begin(), m_moving.end(),
                                  [&](const Moving& kept) {
                                      return kept.stream.expired()
                                             || (kept.movement == command.movement()
                                                 && sameStream(kept.stream, command.stream));
                                  }),
                   m_moving.end());
    if (moving)
        m_moving.push_back({command.stream, command.movement()});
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
        const SteeringCommand& given = outcome.command;
        // A start counts from the moment that it leaves, since the device may take it before it answers.
        if (given.isMovement())
            noteMoving(given, !given.stop);
        if (given.isMovement() && given.stop)
            m_stopping = Moving{given.stream, given.movement()};
        m_busy = true;
        lock.unlock();

        outcome.succeeded = transmit(given);
        if (!outcome.succeeded)
            outcome.errorText = ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfo();

        lock.lock();
        m_stopping.reset();
        // A refused stop may have left the head moving.
        if (!outcome.succeeded && given.isMovement() && given.stop)
            noteMoving(given, true);
        lock.unlock();
        m_report(outcome);

        lock.lock();
        m_busy = false;
        if (m_waiting.empty())
            m_idle.notify_all();
    }
}

} // namespace OvixPlayWindow
