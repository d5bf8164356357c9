// The base of every job of the work-stealing pool.
#pragma once

#include <cstdint>
#include <string>

namespace utility_kit {

class CInnerTask {
public:
    static constexpr std::uint32_t kDefaultQueueLimit = 10000;

    /// The first job of a key decides all of these for the key's worker, except the queue limit.
    struct Settings {
        std::uint32_t threadCount;
        bool stealable;
        std::string key;
        bool runQueuedOnStop;
        /// The job is rejected when it finds more jobs than this waiting.
        std::uint32_t queueLimit;
    };

    explicit CInnerTask(std::uint32_t threadCount = 1);
    CInnerTask(std::uint32_t threadCount, bool stealable, std::uint32_t queueLimit = kDefaultQueueLimit,
               const std::string& key = {}, bool runQueuedOnStop = false);
    CInnerTask(const CInnerTask&) = delete;
    CInnerTask& operator=(const CInnerTask&) = delete;
    virtual ~CInnerTask() = default;

    /// Neither may throw.
    virtual void run() = 0;
    /// Called in place of run() when the worker's queue is full.
    virtual void reject() {}

    const Settings& settings() const { return m_settings; }
    /// Jobs without a key of their own share one worker per class.
    std::string effectiveKey() const;

private:
    Settings m_settings;
};

} // namespace utility_kit
