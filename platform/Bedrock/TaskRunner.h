// A queue of tasks and the threads that work it off: the engine of the message loops and the pools.
#pragma once

#include "Noncopyable.h"
#include "Task.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Bedrock {

/// Tasks start in the order in which they fall due. Threads are made as they are needed.
class CTaskRunner : CNoncopyable {
public:
    CTaskRunner(std::string threadName, size_t maxThreads);
    ~CTaskRunner();

    /// False for null and after Stop().
    bool PostTask(std::unique_ptr<CTask> task);
    bool PostDelayTask(std::unique_ptr<CDelayTask> task);

    /// Waits until no task is running or due. Not for the runner's own threads.
    void WaitUntilIdle();

    /// Lets running tasks finish, drops the waiting ones and joins the threads.
    void Stop();

private:
    using Clock = CDelayTask::Clock;

    bool Enqueue(std::unique_ptr<CTask> task, Clock::time_point dueTime);
    bool HasDueTask() const;
    void Work();

    const std::string m_threadName;
    const size_t m_maxThreads;
    std::mutex m_mutex;
    std::condition_variable m_queueChanged;
    std::condition_variable m_taskFinished;
    std::multimap<Clock::time_point, std::unique_ptr<CTask>> m_queue;
    std::vector<std::thread> m_threads;
    size_t m_runningTasks = 0;
    bool m_stopped = false;
};

} // namespace Bedrock
