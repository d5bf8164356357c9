#include "Address.h"

#include <QRegularExpression>

namespace media {
namespace {

// Some cameras take their login in the path or the query, as in /live?user=admin&password=word.
std::string withoutPasswordValues(const std::string& text)
{
    static const QRegularExpression kPassword(QStringLiteral("((?:pass|pwd|secret|token)[A-Za-z0-9_]*=)[^&;/\\s]*"),
                                              QRegularExpression::CaseInsensitiveOption);
    return QString::fromStdString(text).replace(kPassword, QStringLiteral("\\1***")).toStdString();
}

} // namespace

std::string schemeOf(const std::string& address)
{
    const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*)://"));
    return scheme.match(QString::fromStdString(address)).captured(1).toLower().toStdString();
}

std::string withoutSecrets(const std::string& text)
{
    constexpr std::string_view kSeparator = "://";
    const auto separator = text.find(kSeparator);
    if (separator == std::string::npos)
        return text;

    // A password may hold any character, so the login ends only at the last "@".
    const auto authority = separator + kSeparator.size();
    const auto lastAt = text.rfind('@');
    const bool hasLogin = lastAt != std::string::npos && lastAt >= authority;
    if (hasLogin && text.find_first_of("/?", authority) < lastAt)
        return text.substr(0, authority); // no telling where the secret ends and the host begins

    const auto host = hasLogin ? lastAt + 1 : authority;
    return text.substr(0, authority) + withoutPasswordValues(text.substr(host));
}

} // namespace media
