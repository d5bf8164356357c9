// Checks a message as it stands before anything is set, against a document written out by hand.
#pragma once

#include "MessageText.h"

#include <type_traits>

namespace test {

enum class Recording { Keys, NoKeys };

/// The default message writes exactly `text`, names itself `name` (null for one without a name), and reading
/// `text` back records all of its keys, or none.
template <class T>
void expectDefaults([[maybe_unused]] const char* name, const std::string& text, Recording recording = Recording::Keys)
{
    SCOPED_TRACE(text);
    const T message;
    EXPECT_EQ(written(message), text);
    if constexpr (std::is_base_of_v<protocol::IInboundData, T> || std::is_base_of_v<protocol::ILPCData, T>)
        EXPECT_STREQ(message.name(), name);

    const size_t keys = recording == Recording::Keys ? keysOf(parsed(text)).size() : 0;
    EXPECT_EQ(read<T>(text).presentKeys.size(), keys);
}

/// Reading the document and writing it again gives the same text.
template <class T> void expectComesBack(const std::string& text)
{
    EXPECT_EQ(rewritten<T>(text), compact(text));
}

} // namespace test
