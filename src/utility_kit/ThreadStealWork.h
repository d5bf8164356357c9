// The queue and the threads that serve the jobs of one key.
#pragma once

#include "PriorityInnerTask.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace utility_kit {

class CThreadStealWork {
public:
    explicit CThreadStealWork(const CInnerTask& firstJob);
    ~CThreadStealWork();

    const std::string& GetKey() const { return m_key; }
    std::size_t GetPendingTaskCount() const;

    void AddTask(CPriorityInnerTask task);
    /// The job at the front of the queue; null when there is none or this worker does not share its work.
    std::unique_ptr<CInnerTask> StealTask();
    /// Returns when the running jobs have ended. Queued ones are dropped, unless the key asked to run them.
    void Stop();

private:
    void work();
    /// Null once the worker is stopped and its queue is empty.
    std::unique_ptr<CInnerTask> waitForJob();
    std::unique_ptr<CInnerTask> takeFrontLocked();

    const std::string m_key;
    const bool m_runQueuedOnStop;
    const bool m_stealable;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stop = false;
    std::deque<std::unique_ptr<CInnerTask>> m_queue;

    std::vector<std::thread> m_threads;
};

} // namespace utility_kit
