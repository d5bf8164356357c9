#include "RecordStore.h"

#include <Bedrock/ErrorPairs.h>
#include <media/ErrorPair.h>

#include <QString>

#include <algorithm>

namespace devices {
namespace {

using namespace Bedrock::Error;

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

} // namespace

void CRecordStore::keep(std::shared_ptr<const CRecordSource> source)
{
    m_keeping.adjust([&source](RecordKeeping& keeping) { keeping.source = std::move(source); });
}

Refusal CRecordStore::source(std::shared_ptr<const CRecordSource>& source) const
{
    if (const Refusal refusal = m_connection.fault())
        return refusal;
    if (const Refusal refusal = m_keeping.fault())
        return refusal;
    source = m_keeping.state().source;
    return source ? Refusal() : kNotSupported;
}

Refusal CRecordStore::search(const RecordQuery& query, std::vector<Record>& found) const
{
    found.clear();
    if (query.begin > query.end)
        return kInvalidParameter;
    std::shared_ptr<const CRecordSource> records;
    if (const Refusal refusal = source(records))
        return refusal;

    // The source is asked outside the feature's lock: a disk may be slow.
    found = records->records(query.begin, query.end);
    found.erase(std::remove_if(found.begin(), found.end(), [&query](const Record& r) { return !matches(r, query); }),
                found.end());
    return {};
}

Refusal CRecordStore::fetchMedia(const Record& record) const
{
    std::shared_ptr<const CRecordSource> records;
    if (const Refusal refusal = source(records))
        return refusal;
    if (const std::error_code error = records->prepare(record))
        return media::toErrorPair(error);
    return {};
}

} // namespace devices
