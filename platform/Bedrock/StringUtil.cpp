#include "StringUtil.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace Bedrock::StringUtil {
namespace {

bool IsInvalidInNames(char character)
{
    constexpr std::string_view kReserved = "\\/:*?\"<>|";
    return static_cast<unsigned char>(character) < ' ' || kReserved.find(character) != std::string_view::npos;
}

} // namespace

std::string FormatString(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatStringV(format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatStringV(const char* format, va_list arguments)
{
    va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);

    std::string text(static_cast<size_t>(std::max(length, 0)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

std::string StringEraseInvalidChar(std::string text)
{
    text.erase(std::remove_if(text.begin(), text.end(), IsInvalidInNames), text.end());
    return text;
}

std::string StringReplaceInvalidChar(std::string text)
{
    std::replace_if(text.begin(), text.end(), IsInvalidInNames, '_');
    return text;
}

} // namespace Bedrock::StringUtil
