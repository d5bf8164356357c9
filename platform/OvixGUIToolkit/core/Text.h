// Conversions between Qt strings and the local code page, which is UTF-8, and forms of text that are safe to show.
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

/// For a place that reads markup, such as a tool tip: the text is shown as it stands, and breaks only where it has
/// line breaks of its own.
inline QString AsPlainRichText(const QString& text)
{
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped());
}

/// A name from a device or an operator may carry characters that turn the direction of what follows around,
/// also beyond the name itself. Without them, a name reads in the order in which it was typed.
inline QString WithoutDirectionOverrides(const QString& text)
{
    const auto turnsDirection = [](QChar c) {
        return (c.unicode() >= 0x202a && c.unicode() <= 0x202e) || (c.unicode() >= 0x2066 && c.unicode() <= 0x2069);
    };
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!turnsDirection(c))
            kept.append(c);
    }
    return kept;
}

} // namespace OvixGUIToolkit
