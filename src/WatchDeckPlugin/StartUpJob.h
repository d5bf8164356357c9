// A step of start-up that runs on a thread of its own, from construction until it is awaited.
#pragma once

#include <functional>
#include <future>

namespace WatchDeckPlugin {

class CStartUpJob {
public:
    CStartUpJob(const char* name, std::function<void()> work);

    /// False, with the reason in the log, when the work threw. Call it once.
    bool Wait();

private:
    const char* m_name;
    std::future<void> m_result;
};

} // namespace WatchDeckPlugin
