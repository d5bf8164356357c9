// A spare thread of the pool that helps out the workers which share their work.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace utility_kit {

class CThreadStealSurplus {
public:
    /// `stealOnce` makes one pass over the workers and tells whether it found anything to run.
    explicit CThreadStealSurplus(std::function<bool()> stealOnce);
    ~CThreadStealSurplus();

    /// The thread sleeps after a pass that found nothing, until this is called.
    void Wake();
    void Stop();

private:
    void work();

    const std::function<bool()> m_stealOnce;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_woken = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace utility_kit
