// The clock that paces playback, and a virtual one under which long or fast playback takes no real time.
#pragma once

#include "../Interrupt.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace media {

class PlaybackClock {
public:
    virtual ~PlaybackClock() = default;

    virtual Clock::time_point now() const = 0;

    /// Waits on `changed`, with `lock` held on its mutex, until `time` comes or `woken` holds. Returns whether the
    /// time came.
    virtual bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& changed, Clock::time_point time,
                           const std::function<bool()>& woken) = 0;

    /// The steady clock of the machine, shared by all who use it.
    static std::shared_ptr<PlaybackClock> steady();
};

/// Jumps to each time that a playback waits for, unless it is woken first. Its time never goes back.
class VirtualPlaybackClock final : public PlaybackClock {
public:
    Clock::time_point now() const override { return Clock::time_point(m_now.load()); }
    bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& changed, Clock::time_point time,
                   const std::function<bool()>& woken) override;

private:
    std::atomic<Clock::duration> m_now{Clock::duration(std::chrono::hours(1))};
};

} // namespace media
