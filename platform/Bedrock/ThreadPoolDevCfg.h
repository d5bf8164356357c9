// The process-wide pool for calls that wait for a device.
#pragma once

#include "Singleton.h"
#include "TaskRunner.h"

namespace Bedrock {

class CThreadPoolDevCfg : public CTaskRunner, public CSingleton<CThreadPoolDevCfg> {
public:
    /// Threads are made as calls wait for them, up to this many, and kept.
    static constexpr size_t kMaxThreads = 8;
    static constexpr const char* kThreadName = "device-config";

private:
    friend class CSingleton<CThreadPoolDevCfg>;
    CThreadPoolDevCfg() : CTaskRunner(kThreadName, kMaxThreads) {}
};

} // namespace Bedrock
