#include "ThreadStealSurplus.h"

#include <chrono>

namespace utility_kit {
namespace {

constexpr std::chrono::milliseconds kIdleWait{100};

} // namespace

CThreadStealSurplus::CThreadStealSurplus(std::function<bool()> stealOnce)
    : m_stealOnce(std::move(stealOnce)), m_thread(&CThreadStealSurplus::work, this)
{
}

CThreadStealSurplus::~CThreadStealSurplus()
{
    Stop();
}

void CThreadStealSurplus::Stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
        m_stopRequested.notify_one();
    }
    if (m_thread.joinable())
        m_thread.join();
}

void CThreadStealSurplus::work()
{
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        lock.unlock();
        const bool stole = m_stealOnce();
        lock.lock();
        if (!stole)
            m_stopRequested.wait_for(lock, kIdleWait, [this] { return m_stop; });
    }
}

} // namespace utility_kit
