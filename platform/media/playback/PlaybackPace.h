// Which recorded moment is due at each moment of the clock. Playbacks that share a pace stay in step.
#pragma once

#include "PlaybackClock.h"
#include "PlaybackTypes.h"

#include <map>

namespace media {

/// The pace is anchored at a moment of the clock and a recorded time, and runs from there at its speed, forward or
/// back, or stands. Every change anchors it anew at the moment it is made, so no step of the clock is lost or
/// counted twice. Thread-safe; each change wakes every playback that follows it.
class PlaybackPace {
public:
    explicit PlaybackPace(std::shared_ptr<PlaybackClock> clock = PlaybackClock::steady());

    struct State {
        bool reverse = false;
        int speed = kNormalSpeed;
        bool paused = false;
        uint64_t seekNumber = 0; // counts the seeks, so that a follower sees each one
        RecordTime seekTarget{0};
    };

    PlaybackClock& clock() const { return *m_clock; }
    State state() const;
    RecordTime dueNow() const;
    /// When the clock reaches `time`: at once for a time already passed, never while the pace stands.
    Clock::time_point momentOf(RecordTime time) const;

    /// Every follower shows the picture at `time` and goes on from there in the given direction.
    void seek(RecordTime time, bool reverse);
    /// False for a code that does not exist.
    bool setSpeed(int speed);
    void setPaused(bool paused);
    /// Carries on from `time` without a seek: after a single frame, or across a gap in the records.
    void moveTo(RecordTime time);

    using Waker = std::function<void()>;
    void follow(const void* follower, Waker wake);
    void unfollow(const void* follower);
    size_t followerCount() const;

private:
    RecordTime dueAt(Clock::time_point now) const;
    void reanchor();
    void wakeFollowers() const;

    const std::shared_ptr<PlaybackClock> m_clock;
    mutable std::mutex m_mutex;
    State m_state;
    Clock::time_point m_anchorMoment;
    RecordTime m_anchorTime{0};
    std::map<const void*, Waker> m_followers;
};

} // namespace media
