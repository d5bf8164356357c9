// The process-wide pool for calls that wait for a device.
#pragma once

#include "Singleton.h"
#include "TaskRunner.h"

namespace Bedrock {

class CThreadPoolDevCfg : public CTaskRunner, public CSingleton<CThreadPoolDevCfg> {
    static constexpr size_t kMaxThreads = 8;

    friend class CSingleton<CThreadPoolDevCfg>;
    CThreadPoolDevCfg() : CTaskRunner("device-config", kMaxThreads) {}
};

} // namespace Bedrock
