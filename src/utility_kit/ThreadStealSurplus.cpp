#include "ThreadStealSurplus.h"

namespace utility_kit {

CThreadStealSurplus::CThreadStealSurplus(std::function<bool()> stealOnce)
    : m_stealOnce(std::move(stealOnce)), m_thread(&CThreadStealSurplus::work, this)
{
}

CThreadStealSurplus::~CThreadStealSurplus()
{
    Stop();
}

void CThreadStealSurplus::Wake()
{
    const std::lock_guard lock(m_mutex);
    m_woken = true;
    m_changed.notify_one();
}

void CThreadStealSurplus::Stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
        m_changed.notify_one();
    }
    if (m_thread.joinable())
        m_thread.join();
}

void CThreadStealSurplus::work()
{
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        m_woken = false;
        lock.unlock();
        const bool stole = m_stealOnce();
        lock.lock();
        if (!stole)
            m_changed.wait(lock, [this] { return m_stop || m_woken; });
    }
}

} // namespace utility_kit
