#include "Fields.h"

#include <JSONStruct/JSONStruct.h>

#include <algorithm>
#include <string_view>

namespace protocol {

Field::Field(const char* key, void* member, const Codec& codec)
    : m_key(key), m_writtenKey(key), m_member(member), m_codec(&codec)
{
}

Field& Field::orElse(const char* fallbackKey)
{
    m_fallbackKey = fallbackKey;
    return *this;
}

Field& Field::appending()
{
    m_appending = true;
    return *this;
}

Field& Field::readFromRoot()
{
    m_readFromRoot = true;
    return unrecorded();
}

Field& Field::unrecorded()
{
    m_recorded = false;
    return *this;
}

Field& Field::afterRead(std::function<void()> action)
{
    m_afterRead = std::move(action);
    return *this;
}

Field& Field::writtenAs(const char* key)
{
    m_writtenKey = key;
    return *this;
}

Field& Field::writtenBefore(const char* key)
{
    m_successorKey = key;
    return *this;
}

Field& Field::writtenIf(bool condition)
{
    m_written = condition;
    return *this;
}

Field& Field::neverWritten()
{
    return writtenIf(false);
}

Field& Field::writtenAsRoot()
{
    m_writtenAsRoot = true;
    return *this;
}

const cJSON* Field::find(const cJSON& json) const
{
    if (m_readFromRoot)
        return &json;

    const cJSON* item = findMember(json, m_key);
    return !item && m_fallbackKey ? findMember(json, m_fallbackKey) : item;
}

Fields::Fields()
{
    m_rows.reserve(kInlineRows);
}

Fields::~Fields() = default;

Field& Fields::operator()(const char* key, IJSONStruct& nested)
{
    return add(key, &nested, kPlain<IJSONStruct>);
}

void Fields::recordNoKeys()
{
    m_recordsKeys = false;
}

void Fields::read(const cJSON& json, KeySet& presentKeys) const
{
    if (m_recordsKeys)
        presentKeys.reserve(m_rows.size());

    for (const Field& row : m_rows) {
        if (!row.m_appending)
            row.m_codec->clear(row.m_member);

        const cJSON* item = row.find(json);
        if (!item)
            continue;

        row.m_codec->read(*item, row.m_member);
        if (m_recordsKeys && row.m_recorded)
            presentKeys.insert(row.m_key);
        if (row.m_afterRead)
            row.m_afterRead();
    }
}

cJSON* Fields::write(const SerializationIgnoreItemFeatures& filter) const
{
    JSONTree object(cJSON_CreateObject());
    for (const Field* row : writeOrder()) {
        if (row->m_writtenAsRoot)
            return row->m_codec->write(row->m_member);
        if (row->m_written)
            filter.addItem(object.get(), row->m_writtenKey, row->m_codec->write(row->m_member));
    }
    return object.release();
}

Field& Fields::add(const char* key, void* member, const Codec& codec)
{
    return m_rows.emplace_back(key, member, codec);
}

std::pmr::vector<const Field*> Fields::writeOrder() const
{
    std::pmr::vector<const Field*> order(m_rows.get_allocator());
    order.reserve(m_rows.size());
    for (const Field& row : m_rows)
        order.push_back(&row);

    for (const Field& row : m_rows) {
        if (!row.m_successorKey)
            continue;

        const auto isSuccessor = [&row](const Field* other) {
            return std::string_view(other->m_key) == row.m_successorKey;
        };
        order.erase(std::find(order.begin(), order.end(), &row));
        order.insert(std::find_if(order.begin(), order.end(), isSuccessor), &row);
    }
    return order;
}

} // namespace protocol
