// The rules from which a request's validate() is built: each is true when it holds, and else leaves an
// English message in the error text. One that holds clears the text, unless it says otherwise.
#pragma once

#include <JSONStruct/JSONStruct.h>

#include <set>

namespace protocol {

bool checkEnumValue(std::string& error, const std::string& key, int32_t value, const std::set<int32_t>& allowed);
bool checkStringEnumValue(std::string& error, const std::string& key, const std::string& value,
                          const std::set<std::string>& allowed);

bool checkNotEmpty(std::string& error, const std::string& key, const std::string& value);
bool checkHasElements(std::string& error, const std::string& key, size_t count);

template <class T> bool checkNotEmpty(std::string& error, const std::string& key, const std::vector<T>& list)
{
    return checkHasElements(error, key, list.size());
}

/// A value in range leaves the error text as it was. Characters compare as signed numbers.
bool checkRange(std::string& error, const std::string& key, int32_t value, int32_t minimum, int32_t maximum);
bool checkRange(std::string& error, const std::string& key, char value, char minimum, char maximum);

/// A field exists when fromJSON() has found it; setting the member in code does not count.
/// Without report, a missing field gives false and no message.
bool checkFieldExist(std::string& error, const IJSONStruct& message, const std::string& key, bool report = true);
bool checkFieldsExist(std::string& error, const IJSONStruct& message, const std::vector<std::string>& keys);
bool checkAnyFieldExist(std::string& error, const IJSONStruct& message);

/// The field exists, and its text or list is not empty.
template <class T>
bool checkRequired(std::string& error, const IJSONStruct& message, const std::string& key, const T& value)
{
    return checkFieldExist(error, message, key) && checkNotEmpty(error, key, value);
}

/// The field "cmd" is required, and is one of the commands.
bool checkCommand(std::string& error, const IJSONStruct& message, const std::string& cmd,
                  const std::set<std::string>& commands);

/// The value, in the local code page, matches the ECMAScript pattern as a whole.
/// No value of more than kMaxFormattedBytes has any format: std::regex recurses for every byte.
inline constexpr size_t kMaxFormattedBytes = 512;
bool checkFormat(std::string& error, const std::string& key, const std::string& value, const std::string& pattern);

/// The value has no character that names may not contain. If so, the error text stays as it was.
bool checkInvalidChar(std::string& error, const std::string& key, const std::string& value);
/// Not empty, no invalid character, and at most 32 bytes in the local code page.
bool checkName(std::string& error, const std::string& key, const std::string& value);

} // namespace protocol
