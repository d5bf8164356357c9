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

MessageStruct::MessageStruct() = default;
MessageStruct::MessageStruct(const MessageStruct&) = default;
MessageStruct::MessageStruct(MessageStruct&&) noexcept = default;
MessageStruct& MessageStruct::operator=(const MessageStruct&) = default;
MessageStruct& MessageStruct::operator=(MessageStruct&&) noexcept = default;
MessageStruct::~MessageStruct() = default;

namespace {

template <class Message> void readRows(Message& message, const cJSON* json)
{
    if (!json)
        return;

    Fields fields;
    message.describe(fields);
    fields.read(*json, message.presentKeys);
}

template <class Message> cJSON* writeRows(const Message& message)
{
    // One table serves both directions, and writing only looks at the members that it names.
    Fields fields;
    const_cast<Message&>(message).describe(fields);
    return fields.write(message);
}

} // namespace

void IInboundData::fromJSON(const cJSON* json)
{
    readRows(*this, json);
}

cJSON* IInboundData::toJSON() const
{
    return writeRows(*this);
}

IInboundData::~IInboundData() = default;

bool IInboundData::validate(std::string&) const
{
    return true;
}

void IReturnData::fromJSON(const cJSON* json)
{
    readRows(*this, json);
}

cJSON* IReturnData::toJSON() const
{
    return writeRows(*this);
}

IReturnData::~IReturnData() = default;

void ILPCData::fromJSON(const cJSON* json)
{
    readRows(*this, json);
}

cJSON* ILPCData::toJSON() const
{
    return writeRows(*this);
}

const char* ILPCData::name() const
{
    return nullptr;
}

ILPCData::~ILPCData() = default;

} // namespace protocol
