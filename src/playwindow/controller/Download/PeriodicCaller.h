// Calls a function on a thread of its own at a fixed period, until it is told to stop.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace OvixPlayWindow {

/// The operations may be called from any thread, stopAsync also from the function itself.
class CPeriodicCaller {
public:
    CPeriodicCaller() = default;
    ~CPeriodicCaller();
    CPeriodicCaller(const CPeriodicCaller&) = delete;
    CPeriodicCaller& operator=(const CPeriodicCaller&) = delete;

    /// While a loop runs, nothing changes: it keeps its period and function. A loop that was asked to stop is
    /// waited for first.
    void start(std::chrono::milliseconds interval, std::function<void()> fn);
    /// Returns when the loop has ended; a call that is under way finishes first.
    void stop();
    /// Asks the loop to end after the call that is under way, without waiting for it.
    void stopAsync();
    bool isRunning() const;

private:
    void loop(unsigned generation, std::chrono::milliseconds interval, const std::function<void()>& fn);
    void joinEnded(std::unique_lock<std::mutex>& lock);

    mutable std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    bool m_idle = true;
    bool m_stopRequested = false;
    unsigned m_generation = 0; // of the latest loop; an older one that ends leaves the state alone
    std::thread m_thread;
};

} // namespace OvixPlayWindow
