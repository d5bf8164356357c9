// Text helpers. All texts are UTF-8.
#pragma once

#include <cstdarg>
#include <string>

namespace Bedrock {

/// The local code page is UTF-8 here; these two mark the places where another system would convert.
inline std::string UTF8ToLocal(std::string text)
{
    return text;
}
inline std::string LocalToUTF8(std::string text)
{
    return text;
}

namespace StringUtil {

[[gnu::format(printf, 1, 2)]] std::string FormatString(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string FormatStringV(const char* format, va_list arguments);

/// The text without the characters that names may not contain: \ / : * ? " < > | and control characters.
std::string StringEraseInvalidChar(std::string text);

/// The text with each of those characters replaced by "_".
std::string StringReplaceInvalidChar(std::string text);

} // namespace StringUtil
} // namespace Bedrock
