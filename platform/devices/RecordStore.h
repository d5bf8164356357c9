// The recorder of one channel: it answers searches for records and hands out their media.
#pragma once

#include "CloudSessions.h"
#include "Feature.h"
#include "Records.h"

#include <functional>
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

/// What the operator changed of a recorder's tags: those that the source's records hold are only ever taken out, and
/// the added ones come on top. A rename takes the old tag out and adds the new one at the same time.
struct TagEdits {
    std::vector<RecordTag> added;
    std::vector<RecordTag> removed;
};

/// Every operation may be called from any thread. Searches and media do not need the device's control protocol,
/// so a camera that is only a stream address answers them too.
class CRecordStore {
public:
    CRecordStore(const CConnection& connection, const CCloudSessions& cloud)
        : m_connection(connection), m_cloud(cloud), m_keeping(connection), m_tagEdits(connection)
    {
    }

    void keep(std::shared_ptr<const CRecordSource> source);

    /// `found` is emptied first.
    Refusal search(const RecordQuery& query, std::vector<Record>& found) const;
    /// Blocks until the record's file is there: call it from a worker thread, never from the GUI thread. A device
    /// that is reached only through the cloud wants the session in which the client asks.
    Refusal fetchMedia(const Record& record, const std::string& cloudSession = {}) const;

    /// Tags are edited through the device's control protocol, so a camera that is only a stream address refuses
    /// them. A tag is added into the record that holds its time; renaming and deleting need a tag that is there, with
    /// that time and name. A tag without a name is named by the recorder after its time, as a default tag; `added`
    /// receives the name under which the tag was kept.
    Refusal addTag(const RecordTag& tag, std::string* added = nullptr);
    Refusal renameTag(const RecordTag& tag, const std::string& name);
    Refusal deleteTag(const RecordTag& tag);

    /// This recorder alone answers with the error, until called without one.
    void failWith(Refusal error) { m_keeping.failWith(error); }
    /// Only the editing of tags answers with the error, until called without one.
    void failTagEditsWith(Refusal error) { m_tagEdits.failWith(error); }
    RecordKeeping state() const { return m_keeping.state(); }
    TagEdits tagEdits() const { return m_tagEdits.state(); }

private:
    Refusal source(std::shared_ptr<const CRecordSource>& source) const;
    /// The source's records of the span with the operator's changes to their tags.
    Refusal edited(std::time_t begin, std::time_t end, std::vector<Record>& found) const;
    /// Takes a tag that is there out, and then changes the edits further in the same step.
    Refusal editExisting(const RecordTag& tag, const std::function<void(TagEdits&)>& then);

    const CConnection& m_connection;
    const CCloudSessions& m_cloud;
    CFeature<RecordKeeping> m_keeping;
    CFeature<TagEdits> m_tagEdits;
};

} // namespace devices
