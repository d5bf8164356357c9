// The process-wide pool for calls that wait for a device.
#pragma once

#include "Singleton.h"
#include "TaskRunner.h"

namespace Bedrock {

class CThreadPoolDevCfg : public CTaskRunner, public CSingleton<CThreadPoolDevCfg> {
public:
    /// Threads are made as calls wait for them, up to this many. Those beyond the first end once fewer have been
    /// needed for the idle time: the pages' bursts of calls, as when a wall of windows starts, are far apart.
    static constexpr size_t kMaxThreads = 8;
    static constexpr size_t kKeptThreads = 1;
    static constexpr std::chrono::seconds kIdleTime{15};
    static constexpr const char* kThreadName = "device-config";

private:
    friend class CSingleton<CThreadPoolDevCfg>;
    CThreadPoolDevCfg() : CTaskRunner(kThreadName, kMaxThreads, kKeptThreads, kIdleTime) {}
};

} // namespace Bedrock
