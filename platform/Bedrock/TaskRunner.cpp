#include "TaskRunner.h"

#include "Logger.h"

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
    : m_threadName(std::move(threadName)), m_maxThreads(maxThreads)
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

void CTaskRunner::Stop()
{
    std::unique_lock lock(m_mutex);
    m_stopped = true;
    auto threads = std::exchange(m_threads, {});
    const auto dropped = std::exchange(m_queue, {});
    lock.unlock();

    m_queueChanged.notify_all();
    m_taskFinished.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

bool CTaskRunner::Enqueue(std::unique_ptr<CTask> task, Clock::time_point dueTime)
{
    const std::lock_guard lock(m_mutex);
    if (m_stopped)
        return false;
    m_queue.emplace(dueTime, std::move(task));
    if (m_threads.size() < std::min(m_maxThreads, m_runningTasks + m_queue.size()))
        m_threads.emplace_back(&CTaskRunner::Work, this);
    m_queueChanged.notify_all();
    return true;
}

bool CTaskRunner::HasDueTask() const
{
    return !m_queue.empty() && m_queue.begin()->first <= Clock::now();
}

void CTaskRunner::Work()
{
    pthread_setname_np(pthread_self(), m_threadName.c_str());

    std::unique_lock lock(m_mutex);
    while (!m_stopped) {
        if (m_queue.empty()) {
            m_queueChanged.wait(lock);
        } else if (const Clock::time_point dueTime = m_queue.begin()->first; dueTime > Clock::now()) {
            m_queueChanged.wait_until(lock, dueTime);
        } else {
            auto task = std::move(m_queue.extract(m_queue.begin()).mapped());
            ++m_runningTasks;
            lock.unlock();
            RunAndDelete(std::move(task));
            lock.lock();
            --m_runningTasks;
            m_taskFinished.notify_all();
        }
    }
}

} // namespace Bedrock
