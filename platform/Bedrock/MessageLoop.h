// Threads that run their tasks one after the other, in the order of posting.
#pragma once

#include "Singleton.h"
#include "TaskRunner.h"

namespace Bedrock {

class CMessageLoopBase : public CTaskRunner {
public:
    explicit CMessageLoopBase(std::string threadName) : CTaskRunner(std::move(threadName), 1) {}
};

/// The loop on which the whole process delivers its observer notifications.
class CMessageLoopForNotify : public CMessageLoopBase, public CSingleton<CMessageLoopForNotify> {
    friend class CSingleton<CMessageLoopForNotify>;
    CMessageLoopForNotify() : CMessageLoopBase("notify") {}
};

} // namespace Bedrock
