// Messages from and to JSON text, for tests that compare them with literal documents.
#pragma once

#include <JSONStruct/JSONStruct.h>

#include <gmock/gmock.h>

namespace test {

inline protocol::JSONTree parsed(const std::string& text)
{
    protocol::JSONTree tree = protocol::parseJSON(text);
    EXPECT_TRUE(tree) << "Not JSON: " << text;
    return tree;
}

template <class T> T read(const std::string& text)
{
    return T(parsed(text).get());
}

/// The message as compact text.
inline std::string written(const protocol::IJSONStruct& message)
{
    return protocol::printJSON(protocol::JSONTree(message.toJSON()).get());
}

/// The text without its layout, keys in their order: what written() is compared with.
inline std::string compact(const std::string& text)
{
    return protocol::printJSON(parsed(text).get());
}

/// The keys of an object in their order; none for anything else.
inline std::vector<std::string> keysOf(const protocol::JSONTree& object)
{
    std::vector<std::string> keys;
    for (const cJSON* item = cJSON_IsObject(object.get()) ? object->child : nullptr; item; item = item->next)
        keys.emplace_back(item->string);
    return keys;
}

inline std::vector<std::string> writtenKeys(const protocol::IJSONStruct& message)
{
    return keysOf(protocol::JSONTree(message.toJSON()));
}

template <class T> std::string rewritten(const std::string& text)
{
    return written(read<T>(text));
}

/// Gives an item another value of the same shape, nested members included.
inline void alter(cJSON& item)
{
    if (cJSON_IsBool(&item))
        item.type = cJSON_IsTrue(&item) ? cJSON_False : cJSON_True;
    else if (cJSON_IsNumber(&item))
        cJSON_SetNumberHelper(&item, item.valuedouble + 1);
    else if (cJSON_IsString(&item))
        cJSON_SetValuestring(&item, "altered");
    for (cJSON* child = item.child; child; child = child->next)
        alter(*child);
}

/// The error text of a request that is refused, or "valid".
template <class T> std::string verdict(const std::string& text)
{
    std::string error;
    return read<T>(text).validate(error) ? "valid" + error : error;
}

} // namespace test
