/*
 * Lets one thread end the waits of another: `cancel` sets a lasting flag and wakes the sleepers,
 * while a deadline takes effect by the clock alone.
 */
#include "Interrupt.h"

#include <algorithm>

namespace media {

void Interrupt::cancel()
{
    const std::lock_guard lock(m_mutex);
    m_cancelled = true;
    m_changed.notify_all();
}

bool Interrupt::isCancelled() const
{
    const std::lock_guard lock(m_mutex);
    return m_cancelled;
}

void Interrupt::setDeadline(Clock::time_point deadline)
{
    const std::lock_guard lock(m_mutex);
    m_deadline = deadline;
}

bool Interrupt::isRaised() const
{
    const std::lock_guard lock(m_mutex);
    return m_cancelled || Clock::now() >= m_deadline;
}

bool Interrupt::sleepUntil(Clock::time_point time) const
{
    std::unique_lock lock(m_mutex);
    m_changed.wait_until(lock, std::min(time, m_deadline), [this] { return m_cancelled; });
    // With a deadline in 2 s, a sleep of 3 s ends after 2 s and returns false.
    return !m_cancelled && time <= m_deadline;
}

} // namespace media
