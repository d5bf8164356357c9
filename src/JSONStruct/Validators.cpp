#include "Validators.h"

#include <Bedrock/StringUtil.h>

#include <algorithm>
#include <regex>

namespace protocol {
namespace {

using Bedrock::StringUtil::FormatString;

constexpr int kMaxNameBytes = 32;
constexpr char kUnknownValue[] = "Unknown %s value.";

bool require(bool holds, std::string& error, const char* message, const std::string& key)
{
    error = holds ? std::string() : FormatString(message, key.c_str());
    return holds;
}

bool matches(const std::string& text, const std::string& pattern)
{
    try {
        return text.size() <= kMaxFormattedBytes && std::regex_match(text, std::regex(pattern));
    } catch (const std::regex_error&) {
        return false;
    }
}

} // namespace

bool checkEnumValue(std::string& error, const std::string& key, int32_t value, const std::set<int32_t>& allowed)
{
    return require(allowed.count(value) != 0, error, kUnknownValue, key);
}

bool checkStringEnumValue(std::string& error, const std::string& key, const std::string& value,
                          const std::set<std::string>& allowed)
{
    return require(allowed.count(value) != 0, error, kUnknownValue, key);
}

bool checkNotEmpty(std::string& error, const std::string& key, const std::string& value)
{
    return checkHasElements(error, key, value.size());
}

bool checkHasElements(std::string& error, const std::string& key, size_t count)
{
    return require(count != 0, error, "%s can't be empty!", key);
}

bool checkRange(std::string& error, const std::string& key, int32_t value, int32_t minimum, int32_t maximum)
{
    if (value < minimum) {
        error = FormatString("%s is lesser than %d.", key.c_str(), minimum);
        return false;
    }
    if (value > maximum) {
        error = FormatString("%s is greater than %d.", key.c_str(), maximum);
        return false;
    }
    return true;
}

bool checkRange(std::string& error, const std::string& key, char value, char minimum, char maximum)
{
    const auto widen = [](char c) -> int32_t { return static_cast<signed char>(c); };
    return checkRange(error, key, widen(value), widen(minimum), widen(maximum));
}

bool checkFieldExist(std::string& error, const IJSONStruct& message, const std::string& key, bool report)
{
    const bool exists = message.presentKeys.count(key) != 0;
    require(exists || !report, error, "%s field not exist!", key);
    return exists;
}

bool checkFieldsExist(std::string& error, const IJSONStruct& message, const std::vector<std::string>& keys)
{
    error.clear();
    return std::all_of(keys.begin(), keys.end(),
                       [&](const std::string& key) { return checkFieldExist(error, message, key); });
}

bool checkAnyFieldExist(std::string& error, const IJSONStruct& message)
{
    const bool anyExists = !message.presentKeys.empty();
    error = anyExists ? "" : "no field exist!";
    return anyExists;
}

bool checkCommand(std::string& error, const IJSONStruct& message, const std::string& cmd,
                  const std::set<std::string>& commands)
{
    return checkRequired(error, message, "cmd", cmd) && checkStringEnumValue(error, "cmd", cmd, commands);
}

bool checkFormat(std::string& error, const std::string& key, const std::string& value, const std::string& pattern)
{
    return checkNotEmpty(error, key, value)
           && require(matches(Bedrock::UTF8ToLocal(value), pattern), error, "%s not match format!", key);
}

bool checkInvalidChar(std::string& error, const std::string& key, const std::string& value)
{
    if (Bedrock::StringUtil::StringEraseInvalidChar(value) == value)
        return true;

    // The two bytes are a left double quotation mark in GBK.
    error = FormatString("%s contain invalid char [/:*?\xA1\xB0<>|].", key.c_str());
    return false;
}

bool checkName(std::string& error, const std::string& key, const std::string& value)
{
    if (!checkNotEmpty(error, key, value) || !checkInvalidChar(error, key, value))
        return false;
    if (Bedrock::UTF8ToLocal(value).size() <= kMaxNameBytes)
        return true;

    error = FormatString("%s length is greater than %d.", key.c_str(), kMaxNameBytes);
    return false;
}

} // namespace protocol
