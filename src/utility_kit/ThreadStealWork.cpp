/*
 * Runs jobs on a fixed set of threads that share one queue under one mutex. AddTask() puts a job
 * in and wakes a thread, which loops in work() and takes jobs through waitForJob(); StealTask()
 * lets a caller take one away instead. Stop() raises a flag that ends the loops once the queue is
 * empty, then joins the threads.
 */
#include "ThreadStealWork.h"

namespace utility_kit {

CThreadStealWork::CThreadStealWork(const CInnerTask& firstJob)
    : m_key(firstJob.effectiveKey()), m_runQueuedOnStop(firstJob.settings().runQueuedOnStop),
      m_stealable(firstJob.settings().stealable)
{
    try {
        for (std::uint32_t i = 0; i < firstJob.settings().threadCount; ++i)
            m_threads.emplace_back(&CThreadStealWork::work, this);
    } catch (...) {
        // The destructor does not run when a constructor throws, and destroying a joinable thread
        // ends the process, so the threads already started are joined here.
        Stop();
        throw;
    }
}

CThreadStealWork::~CThreadStealWork()
{
    Stop();
}

std::size_t CThreadStealWork::GetPendingTaskCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_queue.size();
}

void CThreadStealWork::AddTask(CPriorityInnerTask task)
{
    std::unique_lock lock(m_mutex);
    if (m_stop)
        return;
    if (m_queue.size() > task.job->settings().queueLimit) {
        // Unlocked, because a rejected job may well ask the pool how long the queue is.
        lock.unlock();
        task.job->reject();
        return;
    }
    m_queue.insert(task.priority == TaskPriority::High ? m_queue.begin() : m_queue.end(), std::move(task.job));
    m_changed.notify_one();
}

std::unique_ptr<CInnerTask> CThreadStealWork::StealTask()
{
    if (!m_stealable)
        return nullptr;
    const std::lock_guard lock(m_mutex);
    return takeFrontLocked();
}

void CThreadStealWork::Stop()
{
    {
        // Declared before the lock, so the dropped jobs are destroyed after the mutex is released.
        decltype(m_queue) dropped;
        const std::lock_guard lock(m_mutex);
        m_stop = true;
        if (!m_runQueuedOnStop)
            dropped.swap(m_queue);
        m_changed.notify_all();
    }
    for (std::thread& thread : m_threads)
        thread.join();
    m_threads.clear();
}

void CThreadStealWork::work()
{
    while (const auto job = waitForJob())
        job->run();
}

std::unique_ptr<CInnerTask> CThreadStealWork::waitForJob()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stop || !m_queue.empty(); });
    return takeFrontLocked();
}

std::unique_ptr<CInnerTask> CThreadStealWork::takeFrontLocked()
{
    if (m_queue.empty())
        return nullptr;
    auto job = std::move(m_queue.front());
    m_queue.pop_front();
    return job;
}

} // namespace utility_kit
