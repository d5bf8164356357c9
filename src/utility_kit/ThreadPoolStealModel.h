// Runs short blocking jobs off the GUI thread. Each key has a worker of its own, so that a slow kind of job
// cannot hold up another kind.
#pragma once

#include "ThreadStealSurplus.h"
#include "ThreadStealWork.h"

#include <Bedrock/Singleton.h>

#include <shared_mutex>

namespace utility_kit {

class CThreadPoolStealModel : public Bedrock::CSingleton<CThreadPoolStealModel> {
public:
    ~CThreadPoolStealModel();

    /// Adds stealing threads and starts the dispatcher unless it runs; does nothing for fewer than one thread.
    /// Init and Uninit must not overlap.
    void Init(int stealingThreads);
    /// Returns when every thread of the pool has ended.
    void Uninit();

    /// From any thread. A job submitted while the pool is stopped waits for the next Init.
    void AddTask(std::unique_ptr<CInnerTask> job);
    void AddHighPriorityTask(std::unique_ptr<CInnerTask> job);

    /// How many jobs wait at the worker that would run `job`.
    std::size_t GetPendingTaskCount(const CInnerTask* job) const;

private:
    using WorkerPtr = std::shared_ptr<CThreadStealWork>;

    void submit(CPriorityInnerTask task);
    void dispatch();
    /// Empty once the pool is stopping and every job has been handed out.
    std::vector<CPriorityInnerTask> waitForSubmissions();
    void handToWorker(CPriorityInnerTask task);
    WorkerPtr findWorker(const std::string& key) const;
    std::vector<WorkerPtr> workers() const;
    bool StealOnce();

    mutable std::shared_mutex m_workersMutex;
    std::vector<WorkerPtr> m_workers;
    std::vector<std::unique_ptr<CThreadStealSurplus>> m_stealingThreads;

    std::mutex m_dispatcherMutex;
    std::condition_variable m_dispatcherWake;
    std::vector<CPriorityInnerTask> m_submitted;
    bool m_stop = false;
    std::thread m_dispatcher;
};

} // namespace utility_kit
