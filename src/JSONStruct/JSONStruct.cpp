#include "JSONStruct.h"

#include <algorithm>

namespace protocol {

bool SerializationIgnoreItemFeatures::isItemIgnored(const char* key) const
{
    if (!key || *key == '\0')
        return false;

    const bool listed = std::find(ignoreItems.begin(), ignoreItems.end(), key) != ignoreItems.end();
    return (ignoreMode == kOmitListed && listed) || (ignoreMode == kWriteOnlyListed && !listed);
}

void SerializationIgnoreItemFeatures::addBoolItem(cJSON* object, const char* key, bool value) const
{
    addItem(object, key, cJSON_CreateBool(value));
}

void SerializationIgnoreItemFeatures::addNumberItem(cJSON* object, const char* key, double value) const
{
    addItem(object, key, cJSON_CreateNumber(value));
}

void SerializationIgnoreItemFeatures::addStringItem(cJSON* object, const char* key, const char* text) const
{
    addItem(object, key, cJSON_CreateString(text));
}

void SerializationIgnoreItemFeatures::addItem(cJSON* object, const char* key, cJSON* item) const
{
    if (isItemIgnored(key) || !cJSON_AddItemToObject(object, key, item))
        cJSON_Delete(item);
}

DescribedStruct::DescribedStruct() = default;
DescribedStruct::DescribedStruct(const DescribedStruct&) = default;
DescribedStruct::DescribedStruct(DescribedStruct&&) noexcept = default;
DescribedStruct& DescribedStruct::operator=(const DescribedStruct&) = default;
DescribedStruct& DescribedStruct::operator=(DescribedStruct&&) noexcept = default;
DescribedStruct::~DescribedStruct() = default;

void DescribedStruct::fromJSON(const cJSON* json)
{
    if (!json)
        return;

    Fields fields;
    describe(fields);
    fields.read(*json, presentKeys);
}

cJSON* DescribedStruct::toJSON() const
{
    // One table serves both directions, and writing only looks at the members that it names.
    Fields fields;
    const_cast<DescribedStruct*>(this)->describe(fields);
    return fields.write(*this);
}

bool IInboundData::validate(std::string&) const
{
    return true;
}

const char* ILPCData::name() const
{
    return nullptr;
}

} // namespace protocol
