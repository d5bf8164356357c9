#include "DownloadThreadPool.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace OvixPlayWindow {
namespace {

constexpr auto kIdleWait = std::chrono::seconds(5);
constexpr auto kPollInterval = std::chrono::milliseconds(50);

bool isDone(CBaseDownloadTask& task)
{
    return task.getProgress().progress == 100 || task.isStopped() || task.hasEnded();
}

} // namespace

struct CDownloadThreadPool::State {
    std::vector<std::thread> workers;
    std::condition_variable wakeUp;
    mutable std::mutex mutex;
    std::list<DownloadTaskPtr> queue;
    std::atomic<bool> stopping{false};
};

CDownloadThreadPool::CDownloadThreadPool() : m_state(std::make_unique<State>()) {}

CDownloadThreadPool::~CDownloadThreadPool()
{
    stop();
}

void CDownloadThreadPool::start(int count)
{
    m_state->stopping.exchange(false);
    for (int i = 0; i < count; ++i)
        m_state->workers.emplace_back(&CDownloadThreadPool::workerLoop, this);
}

void CDownloadThreadPool::addTask(DownloadTaskPtr task)
{
    add(std::move(task), false);
}

void CDownloadThreadPool::addTaskFront(DownloadTaskPtr task)
{
    add(std::move(task), true);
}

void CDownloadThreadPool::add(DownloadTaskPtr task, bool front)
{
    if (!task || m_state->stopping)
        return;
    {
        const std::lock_guard lock(m_state->mutex);
        if (front)
            m_state->queue.push_front(std::move(task));
        else
            m_state->queue.push_back(std::move(task));
    }
    m_state->wakeUp.notify_one();
}

void CDownloadThreadPool::removeTask(DownloadTaskPtr task)
{
    if (m_state->stopping)
        return;
    const std::lock_guard lock(m_state->mutex);
    m_state->queue.remove(task);
}

size_t CDownloadThreadPool::taskCount() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->queue.size();
}

void CDownloadThreadPool::close()
{
    std::list<DownloadTaskPtr> released;
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->stopping.exchange(true);
        released.swap(m_state->queue);
    }
    m_state->wakeUp.notify_all();
}

void CDownloadThreadPool::stop()
{
    close();
    for (std::thread& worker : m_state->workers)
        worker.join();
    m_state->workers.clear();
}

void CDownloadThreadPool::workerLoop()
{
    State& state = *m_state;
    for (;;) {
        DownloadTaskPtr task;
        {
            std::unique_lock lock(state.mutex);
            if (state.stopping && state.queue.empty())
                return;
            if (!state.queue.empty()) {
                task = std::move(state.queue.front());
                state.queue.pop_front();
            } else {
                state.wakeUp.wait_for(lock, kIdleWait);
            }
        }
        if (!task || task->isWaiting())
            continue;
        task->launch();
        // A close that came after the task was taken found nothing running, and the stop of every task that follows
        // a close may have come before the start cleared it: the worker stops the download itself.
        if (state.stopping)
            task->stop();
        while (!isDone(*task))
            std::this_thread::sleep_for(kPollInterval);
    }
}

} // namespace OvixPlayWindow
