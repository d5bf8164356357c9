// What the tests of record downloads over HTTP share: the recording that a device serves, and reading it back.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>

#include <ctime>
#include <string>

namespace test::http {

/// As a device names a recording; the downloader points it at the address under which the device is reached.
inline constexpr char kUri[] = "rtsp://10.1.1.9:554/Streaming/tracks/101?starttime=20261229T100000Z";
inline constexpr std::time_t kBegin = 1798538400;
inline constexpr std::time_t kEnd = kBegin + 600;

/// Bytes that no two sizes share, so that a file shows which reply it holds.
inline QByteArray recording(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(size);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

inline QByteArray contents(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace test::http
