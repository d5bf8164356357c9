#include "ThreadPoolDevCfg.h"

#include "Logger.h"

#include <exception>

namespace Bedrock {

bool CThreadPoolDevCfg::PostTaskInTurn(const std::string& key, std::unique_ptr<CTask> task)
{
    if (!task)
        return false;
    {
        const std::lock_guard lock(m_turnsMutex);
        std::deque<std::unique_ptr<CTask>>& turns = m_turns[key];
        turns.push_back(std::move(task));
        // The key's running task hands on to this one.
        if (turns.size() > 1)
            return true;
    }
    if (PostTask(MakeTask([this, key] { RunTurns(key); })))
        return true;
    const std::lock_guard lock(m_turnsMutex);
    m_turns.erase(key);
    return false;
}

void CThreadPoolDevCfg::RunTurns(const std::string& key)
{
    for (;;) {
        CTask* task = nullptr;
        {
            // The task stays in its place while it runs, so that those posted meanwhile wait behind it.
            const std::lock_guard lock(m_turnsMutex);
            task = m_turns[key].front().get();
        }
        try {
            task->Run();
        } catch (const std::exception& exception) {
            LOG_ERROR("A task failed: %s.", exception.what());
        }
        const std::lock_guard lock(m_turnsMutex);
        std::deque<std::unique_ptr<CTask>>& turns = m_turns[key];
        turns.pop_front();
        if (turns.empty()) {
            m_turns.erase(key);
            return;
        }
    }
}

} // namespace Bedrock
