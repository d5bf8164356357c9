// Ends the waits of a stream's thread: when its player stops, or when a deadline has passed.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace media {

using Clock = std::chrono::steady_clock;

class Interrupt {
public:
    void cancel();
    bool isCancelled() const;

    void setDeadline(Clock::time_point deadline);
    void clearDeadline() { setDeadline(Clock::time_point::max()); }

    /// Cancelled, or past the deadline.
    bool isRaised() const;

    /// False when the interrupt was raised before that time came.
    bool sleepUntil(Clock::time_point time) const;
    bool sleepFor(Clock::duration duration) const { return sleepUntil(Clock::now() + duration); }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    Clock::time_point m_deadline = Clock::time_point::max();
    bool m_cancelled = false;
};

} // namespace media
