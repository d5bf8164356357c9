// A recorder's records as a test wants them: some files put in place by others, and a recorder that can be made to
// stall in a search or in handing out a file until it is let go.
#pragma once

#include <devices/RecordStore.h>
#include <support/Wait.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>

class RecorderFaults : public devices::CRecordSource {
public:
    explicit RecorderFaults(std::shared_ptr<const devices::CRecordSource> real) : m_real(std::move(real)) {}

    /// The record that begins then is that file, which is there as it is.
    void replace(std::time_t begin, std::string path)
    {
        const std::lock_guard lock(m_mutex);
        m_replaced[begin] = std::move(path);
    }

    /// From now on each search, or each fetch of a file, waits until let go.
    void stallSearches(bool stall) { set(m_stallSearches, stall); }
    void stallFetches(bool stall) { set(m_stallFetches, stall); }
    /// Only the fetch of the record that begins then.
    void stallFetchOf(std::time_t begin)
    {
        const std::lock_guard lock(m_mutex);
        m_stalledRecords.insert(begin);
    }
    void letGo()
    {
        const std::lock_guard lock(m_mutex);
        m_stallSearches = false;
        m_stallFetches = false;
        m_stalledRecords.clear();
        m_changed.notify_all();
    }

    /// Whether a search or a fetch is waiting now.
    [[nodiscard]] bool waitUntilStalled(bool stalled) const
    {
        return test::waitUntil([&] {
            const std::lock_guard lock(m_mutex);
            return (m_stalled > 0) == stalled;
        });
    }
    bool isStalled() const
    {
        const std::lock_guard lock(m_mutex);
        return m_stalled > 0;
    }
    /// Whether the fetch of the record that begins then is waiting now.
    bool isStalledAt(std::time_t begin) const
    {
        const std::lock_guard lock(m_mutex);
        return m_stalledFetches.count(begin) > 0;
    }

    std::vector<devices::Record> records(std::time_t begin, std::time_t end) const override
    {
        stallWhile([this] { return m_stallSearches; });
        std::vector<devices::Record> found = m_real->records(begin, end);
        const std::lock_guard lock(m_mutex);
        for (devices::Record& record : found) {
            if (const auto replaced = m_replaced.find(record.begin); replaced != m_replaced.end())
                record.path = replaced->second;
        }
        return found;
    }

    std::error_code prepare(const devices::Record& record) const override
    {
        stallWhile([this, &record] { return m_stallFetches || m_stalledRecords.count(record.begin) > 0; },
                   record.begin);
        {
            const std::lock_guard lock(m_mutex);
            if (m_replaced.count(record.begin))
                return {};
        }
        return m_real->prepare(record);
    }

private:
    void set(bool& flag, bool value)
    {
        const std::lock_guard lock(m_mutex);
        flag = value;
        m_changed.notify_all();
    }

    /// With the mutex held, `stalls` tells whether to wait.
    void stallWhile(const std::function<bool()>& stalls, std::optional<std::time_t> fetched = std::nullopt) const
    {
        std::unique_lock lock(m_mutex);
        if (!stalls())
            return;
        ++m_stalled;
        if (fetched)
            m_stalledFetches.insert(*fetched);
        m_changed.wait(lock, [&] { return !stalls(); });
        if (fetched)
            m_stalledFetches.erase(m_stalledFetches.find(*fetched));
        --m_stalled;
    }

    const std::shared_ptr<const devices::CRecordSource> m_real;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::map<std::time_t, std::string> m_replaced;
    bool m_stallSearches = false;
    bool m_stallFetches = false;
    std::set<std::time_t> m_stalledRecords;
    mutable int m_stalled = 0;
    mutable std::multiset<std::time_t> m_stalledFetches;
};
