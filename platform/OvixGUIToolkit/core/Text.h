// Conversions between Qt strings and the local code page, which is UTF-8.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace OvixGUIToolkit {

inline QString ConvertToUnicode(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

inline std::string ConvertFromUnicode(const QString& text)
{
    return text.toStdString();
}

} // namespace OvixGUIToolkit
