// The process-wide pool for calls that wait for a device.
#pragma once

#include "Singleton.h"
#include "TaskRunner.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Bedrock {

class CThreadPoolDevCfg : public CTaskRunner, public CSingleton<CThreadPoolDevCfg> {
public:
    /// Threads are made as calls wait for them, up to this many. Those beyond the first end once fewer have been
    /// needed for the idle time: the pages' bursts of calls, as when a wall of windows starts, are far apart.
    static constexpr size_t kMaxThreads = 8;
    static constexpr size_t kKeptThreads = 1;
    static constexpr std::chrono::seconds kIdleTime{15};
    static constexpr const char* kThreadName = "device-config";

    /// Runs the task once those posted before it under the same key, such as what one device is to switch, have
    /// run, so that a device that takes its time over one cannot take the next first; other keys' tasks run beside.
    bool PostTaskInTurn(const std::string& key, std::unique_ptr<CTask> task);

private:
    friend class CSingleton<CThreadPoolDevCfg>;
    CThreadPoolDevCfg() : CTaskRunner(kThreadName, kMaxThreads, kKeptThreads, kIdleTime) {}
    /// The running tasks reach the turns, which go before the runner's own end.
    ~CThreadPoolDevCfg() { Stop(); }

    /// On a pool thread: the key's tasks one after the other, until none waits.
    void RunTurns(const std::string& key);

    std::mutex m_turnsMutex;
    /// By key, the task that runs and those that wait behind it.
    std::map<std::string, std::deque<std::unique_ptr<CTask>>> m_turns;
};

} // namespace Bedrock
