// The records of a simulated recorder: every minute since a day before it was made, typed by a fixed pattern of the
// time, and filmed from the channel's scene only when a record's media is first asked for.
#pragma once

#include "DeviceSpec.h"
#include "RecordStore.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>

namespace devices {

/// The folder of generated records, shared by the channels of a site and kept below a size, oldest files first out.
class CRecordCache {
public:
    CRecordCache(std::string folder, uint64_t maxBytes);

    const std::string& folder() const { return m_folder; }

    /// Makes the file with `make` unless it exists; `make` writes the path that it is given. Each file is made once
    /// at a time: a second caller waits for the first. Blocks for as long as `make` takes.
    std::error_code provide(const std::string& path, const std::function<std::error_code(const std::string&)>& make);

private:
    void evictBeyondBound(const std::string& kept) const;

    const std::string m_folder;
    const uint64_t m_maxBytes;

    std::mutex m_mutex;
    std::condition_variable m_made;
    std::set<std::string> m_making;
};

class CGeneratedRecords : public CRecordSource {
public:
    using WallClock = std::function<std::time_t()>;

    /// One record a minute: short enough to be filmed in about a second, and the unit in which playback moves from
    /// file to file.
    static constexpr std::time_t kRecordSeconds = 60;
    /// Records reach back this far from the moment the recorder is made.
    static constexpr std::time_t kHistorySeconds = 24 * 60 * 60;

    CGeneratedRecords(ChannelSpec channel, std::shared_ptr<CRecordCache> cache, WallClock now = &systemTime);

    /// Only minutes that have passed have a record.
    std::vector<Record> records(std::time_t begin, std::time_t end) const override;
    std::error_code prepare(const Record& record) const override;

private:
    static std::time_t systemTime();
    Record recordAt(std::time_t begin) const;

    const ChannelSpec m_channel;
    const std::shared_ptr<CRecordCache> m_cache;
    const WallClock m_now;
    const uint64_t m_seed;
    const std::string m_folder;
    const std::time_t m_firstBegin;
};

} // namespace devices
