#include "Address.h"

#include <QRegularExpression>

namespace media {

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

    // A password may hold any character, and some cameras take theirs in the path or the query.
    const auto authority = separator + kSeparator.size();
    const auto lastAt = text.rfind('@');
    const bool hasLogin = lastAt != std::string::npos && lastAt >= authority;
    if (hasLogin && text.find_first_of("/?", authority) < lastAt)
        return text.substr(0, authority); // no telling where the secret ends and the host begins

    const auto host = hasLogin ? lastAt + 1 : authority;
    return text.substr(0, authority) + text.substr(host, text.find_first_of("/? ", host) - host);
}

} // namespace media
