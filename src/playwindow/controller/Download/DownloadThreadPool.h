// The fixed set of worker threads that run the downloads, sixteen at a time, and the queue of those that wait.
#pragma once

#include "BaseDownloadTask.h"

#include <memory>

namespace OvixPlayWindow {

/// Every operation may be called from any thread. A worker starts the task that it takes and polls its progress
/// every 50 ms until it is complete, stopped or ended.
class CDownloadThreadPool {
public:
    CDownloadThreadPool();
    ~CDownloadThreadPool();
    CDownloadThreadPool(const CDownloadThreadPool&) = delete;
    CDownloadThreadPool& operator=(const CDownloadThreadPool&) = delete;

    /// Starts `count` more workers; none for a count below 1.
    void start(int count);
    /// Once the pool has stopped, the tasks that it is given are only let go.
    void addTask(DownloadTaskPtr task);
    /// Before every task that waits, as a resumed download should be.
    void addTaskFront(DownloadTaskPtr task);
    /// Every entry of the task in the queue.
    void removeTask(DownloadTaskPtr task);
    /// The tasks that wait in the queue.
    size_t taskCount() const;
    /// Final: lets go of the queue and takes no further task, so that the tasks can then be stopped for good.
    void close();
    /// Closes, then joins the workers, each after its task has ended. Stop the tasks first.
    void stop();

private:
    struct State;
    void workerLoop();
    void add(DownloadTaskPtr task, bool front);

    const std::unique_ptr<State> m_state;
};

} // namespace OvixPlayWindow
