/*
 * Converts between clock moments and recorded times along a line through one anchor, a pair of
 * both kept under the mutex. A change of speed or pause first carries the anchor to the present,
 * while a seek or move replaces it outright. Each change releases the mutex before it wakes the
 * followers.
 */
#include "PlaybackPace.h"

#include <cmath>

namespace media {

double speedFactor(int speed)
{
    return std::ldexp(1.0, speed);
}

PlaybackPace::PlaybackPace(std::shared_ptr<PlaybackClock> clock)
    : m_clock(std::move(clock)), m_anchorMoment(m_clock->now())
{
}

PlaybackPace::State PlaybackPace::state() const
{
    const std::lock_guard lock(m_mutex);
    return m_state;
}

RecordTime PlaybackPace::dueNow() const
{
    const std::lock_guard lock(m_mutex);
    return dueAt(m_clock->now());
}

Clock::time_point PlaybackPace::momentOf(RecordTime time) const
{
    const std::lock_guard lock(m_mutex);
    if (m_state.paused)
        return Clock::time_point::max();
    const RecordTime ahead = m_state.reverse ? m_anchorTime - time : time - m_anchorTime;
    if (ahead.count() <= 0)
        return m_anchorMoment;
    // At speed code 2, a time 8 s ahead is due 2 s after the anchor; at code -1 it is due after 16
    // s.
    const auto wait = std::chrono::duration<double, std::micro>(ahead) / speedFactor(m_state.speed);
    return m_anchorMoment + std::chrono::duration_cast<Clock::duration>(wait);
}

void PlaybackPace::seek(RecordTime time, bool reverse)
{
    {
        const std::lock_guard lock(m_mutex);
        m_state.reverse = reverse;
        m_state.seekTarget = time;
        ++m_state.seekNumber;
        m_anchorMoment = m_clock->now();
        m_anchorTime = time;
    }
    wakeFollowers();
}

bool PlaybackPace::setSpeed(int speed)
{
    if (speed < kSlowestSpeed || speed > kFastestSpeed)
        return false;
    {
        const std::lock_guard lock(m_mutex);
        // Must come before the new speed is set, so that the time already run counts at the old
        // one: after 10 s at code 0, a change to code 1 doubles only what follows.
        reanchor();
        m_state.speed = speed;
    }
    wakeFollowers();
    return true;
}

void PlaybackPace::setPaused(bool paused)
{
    {
        const std::lock_guard lock(m_mutex);
        // On pausing this fixes the time reached. On resuming, `m_state.paused` is still true
        // here, so the recorded time stays and only the moment moves, which leaves the pause
        // uncounted.
        reanchor();
        m_state.paused = paused;
    }
    wakeFollowers();
}

void PlaybackPace::moveTo(RecordTime time)
{
    {
        const std::lock_guard lock(m_mutex);
        m_anchorMoment = m_clock->now();
        m_anchorTime = time;
    }
    wakeFollowers();
}

void PlaybackPace::follow(const void* follower, Waker wake)
{
    const std::lock_guard lock(m_mutex);
    m_followers[follower] = std::move(wake);
}

void PlaybackPace::unfollow(const void* follower)
{
    const std::lock_guard lock(m_mutex);
    m_followers.erase(follower);
}

size_t PlaybackPace::followerCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_followers.size();
}

RecordTime PlaybackPace::dueAt(Clock::time_point now) const
{
    if (m_state.paused || now <= m_anchorMoment)
        return m_anchorTime;
    const auto run = std::chrono::duration<double, std::micro>(now - m_anchorMoment) * speedFactor(m_state.speed);
    const auto step = std::chrono::duration_cast<RecordTime>(run);
    return m_state.reverse ? m_anchorTime - step : m_anchorTime + step;
}

void PlaybackPace::reanchor()
{
    const Clock::time_point now = m_clock->now();
    m_anchorTime = dueAt(now);
    m_anchorMoment = now;
}

void PlaybackPace::wakeFollowers() const
{
    // The wakers are copied and called without the mutex, because it is not recursive and a waker
    // that asked the pace for its state would otherwise deadlock.
    std::vector<Waker> wakers;
    {
        const std::lock_guard lock(m_mutex);
        for (const auto& [follower, wake] : m_followers)
            wakers.push_back(wake);
    }
    for (const Waker& wake : wakers)
        wake();
}

} // namespace media
