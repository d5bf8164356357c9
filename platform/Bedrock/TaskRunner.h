// A queue of tasks and the threads that work it off: the engine of the message loops and the pools.
#pragma once

#include "Noncopyable.h"
#include "Task.h"

#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace Bedrock {

/// Tasks start in the order in which they fall due. Threads are made as tasks wait for them, up to `maxThreads`.
/// A slow machine makes more of them, as each task takes longer; so the threads beyond `keptThreads` end again
/// once the runner has needed fewer of them for `idleTime` on end.
class CTaskRunner : CNoncopyable {
public:
    using Clock = CDelayTask::Clock;

    /// Keeps every thread that it makes.
    CTaskRunner(std::string threadName, size_t maxThreads);
    /// At least one thread is kept once made.
    CTaskRunner(std::string threadName, size_t maxThreads, size_t keptThreads, Clock::duration idleTime);
    ~CTaskRunner();

    /// False for null and after Stop().
    bool PostTask(std::unique_ptr<CTask> task);
    bool PostDelayTask(std::unique_ptr<CDelayTask> task);

    /// Waits until no task is running or due. Not for the runner's own threads.
    void WaitUntilIdle();
    /// The threads that it has now.
    size_t ThreadCount();

    /// Lets running tasks finish, drops the waiting ones and joins the threads.
    void Stop();

private:
    using Threads = std::list<std::thread>;

    bool Enqueue(std::unique_ptr<CTask> task, Clock::time_point dueTime);
    bool HasDueTask() const;
    void Work(Threads::iterator self);
    /// With m_mutex held: whether an idle thread is one too many.
    bool IsSpare(Clock::time_point now);
    /// With m_mutex held, which it releases: the thread leaves the runner and ends.
    void Retire(Threads::iterator self, std::unique_lock<std::mutex>& lock);

    const std::string m_threadName;
    const size_t m_maxThreads;
    const size_t m_keptThreads;
    const Clock::duration m_idleTime;
    std::mutex m_mutex;
    std::condition_variable m_queueChanged;
    std::condition_variable m_taskFinished;
    std::multimap<Clock::time_point, std::unique_ptr<CTask>> m_queue;
    Threads m_threads;
    // A thread that ends by itself joins the one that ended before it, and the last is joined by Stop().
    std::thread m_lastEnded;
    size_t m_runningTasks = 0;
    // The threads needed are measured over spans of m_idleTime: the most tasks that ran at once in this one, and
    // the threads that the last span needed, or that have been made since it ended.
    Clock::time_point m_spanStart = Clock::now();
    size_t m_spanPeak = 0;
    size_t m_neededThreads = 0;
    bool m_stopped = false;
};

} // namespace Bedrock
