#include "ThreadPoolStealModel.h"

#include <Bedrock/Logger.h>

#include <algorithm>
#include <utility>

namespace utility_kit {

CThreadPoolStealModel::~CThreadPoolStealModel()
{
    Uninit();
}

void CThreadPoolStealModel::Init(int stealingThreads)
{
    if (stealingThreads < 1)
        return;
    for (int i = 0; i < stealingThreads; ++i) {
        const std::lock_guard lock(m_workersMutex);
        m_stealingThreads.push_back(std::make_unique<CThreadStealSurplus>([this] { return StealOnce(); }));
    }

    const std::lock_guard lock(m_dispatcherMutex);
    m_stop = false;
    if (!m_dispatcher.joinable())
        m_dispatcher = std::thread(&CThreadPoolStealModel::dispatch, this);
}

void CThreadPoolStealModel::Uninit()
{
    {
        const std::lock_guard lock(m_dispatcherMutex);
        m_stop = true;
        m_dispatcherWake.notify_all();
    }
    if (m_dispatcher.joinable())
        m_dispatcher.join();

    for (const WorkerPtr& worker : workers())
        worker->Stop();
    m_stealingThreads.clear();

    const std::lock_guard lock(m_workersMutex);
    m_workers.clear();
}

void CThreadPoolStealModel::AddTask(std::unique_ptr<CInnerTask> job)
{
    submit({std::move(job), TaskPriority::Normal});
}

void CThreadPoolStealModel::AddHighPriorityTask(std::unique_ptr<CInnerTask> job)
{
    submit({std::move(job), TaskPriority::High});
}

std::size_t CThreadPoolStealModel::GetPendingTaskCount(const CInnerTask* job) const
{
    const WorkerPtr worker = job ? findWorker(job->effectiveKey()) : nullptr;
    return worker ? worker->GetPendingTaskCount() : 0;
}

void CThreadPoolStealModel::submit(CPriorityInnerTask task)
{
    if (!task.job)
        return;
    const std::lock_guard lock(m_dispatcherMutex);
    m_submitted.push_back(std::move(task));
    m_dispatcherWake.notify_one();
}

void CThreadPoolStealModel::dispatch()
{
    for (auto tasks = waitForSubmissions(); !tasks.empty(); tasks = waitForSubmissions()) {
        for (CPriorityInnerTask& task : tasks)
            handToWorker(std::move(task));
    }
}

std::vector<CPriorityInnerTask> CThreadPoolStealModel::waitForSubmissions()
{
    std::unique_lock lock(m_dispatcherMutex);
    m_dispatcherWake.wait(lock, [this] { return m_stop || !m_submitted.empty(); });
    return std::exchange(m_submitted, {});
}

void CThreadPoolStealModel::handToWorker(CPriorityInnerTask task)
{
    WorkerPtr worker = findWorker(task.job->effectiveKey());
    if (!worker) {
        try {
            worker = std::make_shared<CThreadStealWork>(*task.job);
        } catch (const std::exception& error) {
            LOG_ERROR("No worker for the job [%s]: [%s].", task.job->effectiveKey().c_str(), error.what());
            return;
        }
        const std::lock_guard lock(m_workersMutex);
        m_workers.push_back(worker);
    }
    worker->AddTask(std::move(task));

    const std::shared_lock lock(m_workersMutex);
    for (const auto& thread : m_stealingThreads)
        thread->Wake();
}

CThreadPoolStealModel::WorkerPtr CThreadPoolStealModel::findWorker(const std::string& key) const
{
    const std::shared_lock lock(m_workersMutex);
    const auto found = std::find_if(m_workers.begin(), m_workers.end(),
                                    [&key](const WorkerPtr& worker) { return worker->GetKey() == key; });
    return found == m_workers.end() ? nullptr : *found;
}

std::vector<CThreadPoolStealModel::WorkerPtr> CThreadPoolStealModel::workers() const
{
    const std::shared_lock lock(m_workersMutex);
    return m_workers;
}

bool CThreadPoolStealModel::StealOnce()
{
    bool stole = false;
    for (const WorkerPtr& worker : workers()) {
        if (const auto job = worker->StealTask()) {
            job->run();
            stole = true;
        }
    }
    return stole;
}

} // namespace utility_kit
