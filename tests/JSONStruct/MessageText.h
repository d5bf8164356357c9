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

template <class T> std::string rewritten(const std::string& text)
{
    return written(read<T>(text));
}

/// The error text of a request that is refused, or "valid".
template <class T> std::string verdict(const std::string& text)
{
    std::string error;
    return read<T>(text).validate(error) ? "valid" + error : error;
}

} // namespace test
