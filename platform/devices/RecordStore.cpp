/*
 * Answers searches by taking the source's records and laying the operator's tag edits over the
 * result, so the source itself stays unchanged. Searches, tag edits and media fetches all obtain
 * the source through source(), which refuses on a fault or when nothing is recorded. A tag edit
 * first looks at the records as already edited, and then changes m_tagEdits in a separate step.
 */
#include "RecordStore.h"

#include <Bedrock/ErrorPairs.h>
#include <media/ErrorPair.h>

#include <QDateTime>
#include <QString>

#include <algorithm>

namespace devices {
namespace {

using namespace Bedrock::Error;

// A record must pass every filter that is set. Within targets one common bit is enough: a query
// for Person and Vehicle accepts a record with only Vehicle.
bool matches(const Record& record, const RecordQuery& query)
{
    if (!query.types.empty() && std::find(query.types.begin(), query.types.end(), record.type) == query.types.end())
        return false;
    if (query.targets != NoTarget && (record.targets & query.targets) == 0)
        return false;
    if (query.tagText.empty())
        return true;
    const QString text = QString::fromStdString(query.tagText);
    return std::any_of(record.tags.begin(), record.tags.end(), [&text](const RecordTag& tag) {
        return QString::fromStdString(tag.name).contains(text, Qt::CaseInsensitive);
    });
}

bool holds(const std::vector<RecordTag>& tags, const RecordTag& tag)
{
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Removal comes before addition. A source tag that was deleted and later added again is in both
// lists, and would vanish if the order were reversed.
void applyEdits(const TagEdits& edits, std::vector<Record>& records)
{
    for (Record& record : records) {
        auto& tags = record.tags;
        tags.erase(
            std::remove_if(tags.begin(), tags.end(), [&](const RecordTag& tag) { return holds(edits.removed, tag); }),
            tags.end());
        for (const RecordTag& tag : edits.added) {
            // Both ends count, so a tag on a second that two records share shows in both.
            if (tag.time >= record.begin && tag.time <= record.end)
                tags.push_back(tag);
        }
        // Stable, so tags of the same second keep their order, the source's before the added ones.
        std::stable_sort(tags.begin(), tags.end(),
                         [](const RecordTag& a, const RecordTag& b) { return a.time < b.time; });
    }
}

/// What a recorder calls a tag that was added without a name: the local date and time that it marks.
std::string defaultTagName(std::time_t time)
{
    return QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
}

} // namespace

void CRecordStore::keep(std::shared_ptr<const CRecordSource> source)
{
    m_keeping.adjust([&source](RecordKeeping& keeping) { keeping.source = std::move(source); });
}

Refusal CRecordStore::source(std::shared_ptr<const CRecordSource>& source) const
{
    // A fault of the connection is reported ahead of the recorder's own.
    if (const Refusal refusal = m_connection.fault())
        return refusal;
    if (const Refusal refusal = m_keeping.fault())
        return refusal;
    // The caller's shared pointer keeps the source alive even if keep replaces it meanwhile.
    source = m_keeping.state().source;
    return source ? Refusal() : kNotSupported;
}

Refusal CRecordStore::search(const RecordQuery& query, std::vector<Record>& found) const
{
    // Done before any check, so a refused search leaves no earlier results behind.
    found.clear();
    if (query.begin > query.end)
        return kInvalidParameter;
    std::shared_ptr<const CRecordSource> records;
    if (const Refusal refusal = source(records))
        return refusal;

    // The source is asked outside the feature's lock: a disk may be slow.
    found = records->records(query.begin, query.end);
    // Edits come before the filter, so a search by tag text finds added names and misses removed
    // ones.
    applyEdits(m_tagEdits.state(), found);
    found.erase(std::remove_if(found.begin(), found.end(), [&query](const Record& r) { return !matches(r, query); }),
                found.end());
    return {};
}

Refusal CRecordStore::edited(std::time_t begin, std::time_t end, std::vector<Record>& found) const
{
    return search({begin, end}, found);
}

Refusal CRecordStore::addTag(const RecordTag& tag, std::string* added)
{
    // Named before the lookup, so a second unnamed tag at the same second is recognised as a
    // duplicate and refused.
    const RecordTag named{tag.time, tag.name.empty() ? defaultTagName(tag.time) : tag.name};
    std::vector<Record> holding;
    if (const Refusal refusal = edited(named.time, named.time, holding))
        return refusal;
    const bool there =
        std::any_of(holding.begin(), holding.end(), [&](const Record& record) { return holds(record.tags, named); });
    // No record holding the time means there is nothing to attach the tag to.
    if (holding.empty() || there)
        return kInvalidParameter;
    const Refusal refusal = m_tagEdits.change([&](TagEdits& edits) -> Refusal {
        // Checked again inside the change, because another thread may have added the same tag
        // since the lookup.
        if (holds(edits.added, named))
            return kInvalidParameter;
        edits.added.push_back(named);
        return {};
    });
    if (!refusal && added)
        *added = named.name;
    return refusal;
}

Refusal CRecordStore::renameTag(const RecordTag& tag, const std::string& name)
{
    if (name.empty())
        return kInvalidParameter;
    return editExisting(tag, [&](TagEdits& edits) { edits.added.push_back({tag.time, name}); });
}

Refusal CRecordStore::deleteTag(const RecordTag& tag)
{
    return editExisting(tag, [](TagEdits&) {});
}

Refusal CRecordStore::editExisting(const RecordTag& tag, const std::function<void(TagEdits&)>& then)
{
    std::vector<Record> holding;
    if (const Refusal refusal = edited(tag.time, tag.time, holding))
        return refusal;
    const bool there =
        std::any_of(holding.begin(), holding.end(), [&](const Record& record) { return holds(record.tags, tag); });
    if (!there)
        return kInvalidParameter;
    return m_tagEdits.change([&](TagEdits& edits) -> Refusal {
        // An added tag is simply dropped, while a source tag has to be listed as removed. Renaming
        // the source's "A" to "B" leaves removed {A} and added {B}; renaming that to "C" leaves
        // removed {A} and added {C}.
        const auto added = std::find(edits.added.begin(), edits.added.end(), tag);
        if (added != edits.added.end())
            edits.added.erase(added);
        else
            edits.removed.push_back(tag);
        then(edits);
        return {};
    });
}

Refusal CRecordStore::fetchMedia(const Record& record, const std::string& cloudSession) const
{
    std::shared_ptr<const CRecordSource> records;
    if (const Refusal refusal = source(records))
        return refusal;
    if (const Refusal refusal = m_cloud.admit(cloudSession))
        return refusal;
    // Comes last because it may take seconds, which a refused request should not cost.
    if (const std::error_code error = records->prepare(record))
        return media::toErrorPair(error);
    return {};
}

} // namespace devices
