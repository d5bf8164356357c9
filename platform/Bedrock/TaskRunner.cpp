#include "TaskRunner.h"

#include "Logger.h"

#include <algorithm>
#include <optional>

#include <pthread.h>

namespace Bedrock {
namespace {

void RunAndDelete(std::unique_ptr<CTask> task)
{
    try {
        task->Run();
    } catch (const std::exception& exception) {
        LOG_ERROR("A task failed: %s.", exception.what());
    }
}

} // namespace

CTaskRunner::CTaskRunner(std::string threadName, size_t maxThreads)
    : CTaskRunner(std::move(threadName), maxThreads, maxThreads, {})
{
}

CTaskRunner::CTaskRunner(std::string threadName, size_t maxThreads, size_t keptThreads, Clock::duration idleTime)
    : m_threadName(std::move(threadName)), m_maxThreads(maxThreads), m_keptThreads(std::max<size_t>(keptThreads, 1)),
      m_idleTime(idleTime)
{
}

CTaskRunner::~CTaskRunner()
{
    Stop();
}

bool CTaskRunner::PostTask(std::unique_ptr<CTask> task)
{
    return task && Enqueue(std::move(task), Clock::now());
}

bool CTaskRunner::PostDelayTask(std::unique_ptr<CDelayTask> task)
{
    if (!task)
        return false;
    const Clock::time_point dueTime = std::max(task->DueTime(), Clock::now());
    return Enqueue(std::move(task), dueTime);
}

void CTaskRunner::WaitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_taskFinished.wait(lock, [this] { return m_runningTasks == 0 && !HasDueTask(); });
}

size_t CTaskRunner::ThreadCount()
{
    const std::lock_guard lock(m_mutex);
    return m_threads.size();
}

void CTaskRunner::Stop()
{
    std::unique_lock lock(m_mutex);
    m_stopped = true;
    Threads threads = std::exchange(m_threads, {});
    std::thread lastEnded = std::move(m_lastEnded);
    const auto dropped = std::exchange(m_queue, {});
    lock.unlock();

    m_queueChanged.notify_all();
    m_taskFinished.notify_all();
    for (std::thread& thread : threads)
        thread.join();
    if (lastEnded.joinable())
        lastEnded.join();
}

bool CTaskRunner::Enqueue(std::unique_ptr<CTask> task, Clock::time_point dueTime)
{
    const std::lock_guard lock(m_mutex);
    if (m_stopped)
        return false;
    m_queue.emplace(dueTime, std::move(task));
    if (m_threads.size() < std::min(m_maxThreads, m_runningTasks + m_queue.size())) {
        const Threads::iterator self = m_threads.emplace(m_threads.end());
        try {
            *self = std::thread(&CTaskRunner::Work, this, self);
        } catch (...) {
            m_threads.erase(self);
            throw;
        }
        m_neededThreads = std::max(m_neededThreads, m_threads.size());
    }
    m_queueChanged.notify_all();
    return true;
}

bool CTaskRunner::HasDueTask() const
{
    return !m_queue.empty() && m_queue.begin()->first <= Clock::now();
}

void CTaskRunner::Work(Threads::iterator self)
{
    pthread_setname_np(pthread_self(), m_threadName.c_str());

    std::unique_lock lock(m_mutex);
    while (!m_stopped) {
        const Clock::time_point now = Clock::now();
        if (!m_queue.empty() && m_queue.begin()->first <= now) {
            auto task = std::move(m_queue.extract(m_queue.begin()).mapped());
            ++m_runningTasks;
            m_spanPeak = std::max(m_spanPeak, m_runningTasks);
            lock.unlock();
            RunAndDelete(std::move(task));
            lock.lock();
            --m_runningTasks;
            m_taskFinished.notify_all();
            continue;
        }
        if (IsSpare(now)) {
            Retire(self, lock);
            return;
        }
        // Until the first task falls due, and a thread that may turn out spare until the span ends.
        std::optional<Clock::time_point> wake;
        if (!m_queue.empty())
            wake = m_queue.begin()->first;
        if (m_threads.size() > m_keptThreads)
            wake = std::min(wake.value_or(Clock::time_point::max()), m_spanStart + m_idleTime);
        if (wake)
            m_queueChanged.wait_until(lock, *wake);
        else
            m_queueChanged.wait(lock);
    }
}

bool CTaskRunner::IsSpare(Clock::time_point now)
{
    if (m_threads.size() <= m_keptThreads)
        return false;
    if (now >= m_spanStart + m_idleTime) {
        m_neededThreads = std::max(m_spanPeak, m_keptThreads);
        m_spanPeak = m_runningTasks;
        m_spanStart = now;
    }
    return m_threads.size() > m_neededThreads;
}

void CTaskRunner::Retire(Threads::iterator self, std::unique_lock<std::mutex>& lock)
{
    std::thread previous = std::exchange(m_lastEnded, std::move(*self));
    m_threads.erase(self);
    lock.unlock();
    if (previous.joinable())
        previous.join();
}

} // namespace Bedrock
