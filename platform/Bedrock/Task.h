// Units of work for the message loops and thread pools, which own a task once it is posted.
#pragma once

#include <chrono>
#include <memory>
#include <utility>

namespace Bedrock {

class CTask {
public:
    virtual ~CTask() = default;
    virtual void Run() = 0;
};

class CCancelableTask : public CTask {
public:
    /// Makes a later Run() do nothing.
    virtual void Cancel() = 0;
};

/// A task that does not run before its delay has passed.
class CDelayTask : public CTask {
public:
    using Clock = std::chrono::steady_clock;

    explicit CDelayTask(Clock::duration delay = {}) : m_dueTime(Clock::now() + delay) {}

    Clock::time_point DueTime() const { return m_dueTime; }
    bool IsStillDelay() const { return Clock::now() < m_dueTime; }

private:
    Clock::time_point m_dueTime;
};

/// A task that calls `function`.
template <class Function> std::unique_ptr<CTask> MakeTask(Function function)
{
    struct Call final : CTask {
        explicit Call(Function&& f) : function(std::move(f)) {}
        void Run() override { function(); }
        Function function;
    };
    return std::make_unique<Call>(std::move(function));
}

} // namespace Bedrock
