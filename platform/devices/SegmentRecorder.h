// Keeps a camera's main stream, as it comes and without re-encoding, in files of a few minutes each, and offers
// them as the camera's records.
#pragma once

#include "RecordStore.h"

#include <chrono>
#include <mutex>

namespace media {
class Player;
struct PlayerEvent;
} // namespace media

namespace devices {

struct SegmentSettings {
    /// The camera's own folder, which holds nothing else.
    std::string folder;
    std::chrono::seconds segmentLength = std::chrono::minutes(10);
    std::chrono::seconds retention = std::chrono::hours(24);
};

/// The recorded files of one folder, as timed records. Each is named after the moment its recording began, by
/// `recordFileName`.
class CSegmentRecords : public CRecordSource {
public:
    explicit CSegmentRecords(std::string folder) : m_folder(std::move(folder)) {}

    std::vector<Record> records(std::time_t begin, std::time_t end) const override;
    /// The file was written while the camera was recorded; nothing is made here.
    std::error_code prepare(const Record& record) const override;

private:
    const std::string m_folder;
};

/// Records while started. A stream outage ends the file, and the next one begins when the stream is back; a write
/// that fails, as on a full disk, ends the recording for good with one logged error and leaves the file readable.
/// Every operation may be called from any thread.
class CSegmentRecorder {
public:
    CSegmentRecorder(std::string address, SegmentSettings settings);
    ~CSegmentRecorder();

    /// Deletes what is older than the retention, then records.
    void start();
    /// The last file is complete when this returns.
    void stop();

    /// False once a write has failed.
    bool isHealthy() const;
    std::shared_ptr<const CRecordSource> records() const { return m_records; }

private:
    void onEvent(const media::PlayerEvent& event);
    bool isSegmentDue() const;
    void beginSegment();
    void endSegment();
    void deleteExpired() const;

    const std::string m_address;
    const SegmentSettings m_settings;
    const std::shared_ptr<CSegmentRecords> m_records;

    mutable std::mutex m_mutex;
    bool m_failed = false;
    bool m_stopping = false;
    std::chrono::steady_clock::time_point m_segmentBegin;
    std::time_t m_lastBegin = 0;

    const std::unique_ptr<media::Player> m_player;
};

} // namespace devices
