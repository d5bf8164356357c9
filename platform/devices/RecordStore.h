// The recorder of one channel: it answers searches for records and hands out their media.
#pragma once

#include "Feature.h"
#include "Records.h"

#include <memory>
#include <system_error>

namespace devices {

/// Where a channel's records come from: the simulation, or the segments of a recording kept on disk.
class CRecordSource {
public:
    virtual ~CRecordSource() = default;

    /// Every record that overlaps [begin, end], in the order of time. May be called from any thread.
    virtual std::vector<Record> records(std::time_t begin, std::time_t end) const = 0;
    /// Makes sure that the record's file exists and can be read. It may take seconds: never on a GUI thread.
    virtual std::error_code prepare(const Record& record) const = 0;
};

struct RecordKeeping {
    /// Null while the channel records nothing.
    std::shared_ptr<const CRecordSource> source;
};

/// Every operation may be called from any thread. Searches and media do not need the device's control protocol,
/// so a camera that is only a stream address answers them too.
class CRecordStore {
public:
    explicit CRecordStore(const CConnection& connection) : m_connection(connection), m_keeping(connection) {}

    void keep(std::shared_ptr<const CRecordSource> source);

    /// `found` is emptied first.
    Refusal search(const RecordQuery& query, std::vector<Record>& found) const;
    /// Blocks until the record's file is there: call it from a worker thread, never from the GUI thread.
    Refusal fetchMedia(const Record& record) const;

    /// This recorder alone answers with the error, until called without one.
    void failWith(Refusal error) { m_keeping.failWith(error); }
    RecordKeeping state() const { return m_keeping.state(); }

private:
    Refusal source(std::shared_ptr<const CRecordSource>& source) const;

    const CConnection& m_connection;
    CFeature<RecordKeeping> m_keeping;
};

} // namespace devices
