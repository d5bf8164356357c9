#include "PeriodicCaller.h"

namespace OvixPlayWindow {

CPeriodicCaller::~CPeriodicCaller()
{
    stop();
}

void CPeriodicCaller::start(std::chrono::milliseconds interval, std::function<void()> fn)
{
    std::unique_lock lock(m_mutex);
    if (!m_idle && !m_stopRequested)
        return;
    joinEnded(lock);
    m_idle = false;
    m_stopRequested = false;
    m_thread = std::thread(&CPeriodicCaller::loop, this, ++m_generation, interval, std::move(fn));
}

void CPeriodicCaller::stop()
{
    std::unique_lock lock(m_mutex);
    m_stopRequested = true;
    m_wakeUp.notify_all();
    if (m_thread.get_id() == std::this_thread::get_id())
        return;
    joinEnded(lock);
}

void CPeriodicCaller::stopAsync()
{
    const std::lock_guard lock(m_mutex);
    if (m_idle)
        return;
    m_stopRequested = true;
    m_wakeUp.notify_all();
}

bool CPeriodicCaller::isRunning() const
{
    const std::lock_guard lock(m_mutex);
    return !m_idle && !m_stopRequested;
}

void CPeriodicCaller::joinEnded(std::unique_lock<std::mutex>& lock)
{
    if (!m_thread.joinable())
        return;
    std::thread ending = std::move(m_thread);
    lock.unlock();
    ending.join();
    lock.lock();
}

void CPeriodicCaller::loop(unsigned generation, std::chrono::milliseconds interval, const std::function<void()>& fn)
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // The wait is cut short by a stop, so that stopping never waits out a whole period.
        const auto stopped = [this, generation] { return m_stopRequested || generation != m_generation; };
        if (m_wakeUp.wait_for(lock, std::max(interval, std::chrono::milliseconds(0)), stopped))
            break;
        lock.unlock();
        fn();
        lock.lock();
        if (stopped())
            break;
    }
    if (generation == m_generation)
        m_idle = true;
}

} // namespace OvixPlayWindow
