/*
 * Supplies real and simulated time behind one waiting interface. Both waits take
 * `time_point::max()` as no deadline, and return true only if the time came while `woken` was
 * false. The real clock blocks on the condition variable; the virtual one moves its own time
 * forward instead of sleeping.
 */
#include "PlaybackClock.h"

namespace media {
namespace {

class SteadyPlaybackClock final : public PlaybackClock {
public:
    Clock::time_point now() const override { return Clock::now(); }

    bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& changed, Clock::time_point time,
                   const std::function<bool()>& woken) override
    {
        if (time == Clock::time_point::max()) {
            changed.wait(lock, woken);
            return false;
        }
        return !changed.wait_until(lock, time, woken);
    }
};

} // namespace

std::shared_ptr<PlaybackClock> PlaybackClock::steady()
{
    static const auto clock = std::make_shared<SteadyPlaybackClock>();
    return clock;
}

bool VirtualPlaybackClock::waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& changed,
                                     Clock::time_point time, const std::function<bool()>& woken)
{
    if (time == Clock::time_point::max()) {
        changed.wait(lock, woken);
        return false;
    }
    if (woken())
        return false;
    Clock::duration now = m_now.load();
    // A failed exchange reloads `now`, so the loop also ends when another waiter has already moved
    // the clock to `time` or past it.
    while (now < time.time_since_epoch() && !m_now.compare_exchange_weak(now, time.time_since_epoch())) {
    }
    return true;
}

} // namespace media
