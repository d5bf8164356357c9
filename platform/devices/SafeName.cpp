/*
 * Makes file names that can be turned back into what they stand for: names from outside by
 * escaping bytes, record names by writing their start in UTC.
 */
#include "SafeName.h"

#include <media/PlayerTypes.h>

#include <QDateTime>

#include <cctype>
#include <cstring>

namespace devices {
namespace {

constexpr char kTimeFormat[] = "yyyyMMdd'T'hhmmss'Z'";

} // namespace

std::string safeFileName(const std::string& name)
{
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    // A lone "%" cannot clash with another name, since a real '%' becomes "%25".
    std::string safe = name.empty() ? "%" : "";
    for (const char c : name) {
        // std::isalnum is undefined for negative values, which a plain char may hold.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == ' ' || c == '-' || c == '_') {
            safe += c;
        } else {
            safe += '%';
            safe += kHexDigits[byte >> 4];
            safe += kHexDigits[byte & 0xF];
        }
    }
    return safe;
}

std::string recordFileName(std::time_t begin)
{
    return QDateTime::fromSecsSinceEpoch(begin, Qt::UTC).toString(kTimeFormat).toStdString()
           + media::kRecordingExtension;
}

std::time_t recordFileBegin(const std::string& fileName)
{
    const QString name = QString::fromStdString(fileName);
    if (!name.endsWith(media::kRecordingExtension))
        return -1;
    QDateTime begin = QDateTime::fromString(name.chopped(int(std::strlen(media::kRecordingExtension))), kTimeFormat);
    if (!begin.isValid())
        return -1;
    // Keeps the digits and reads them as UTC; without it they would count as local time.
    begin.setTimeSpec(Qt::UTC);
    return begin.toSecsSinceEpoch();
}

} // namespace devices
