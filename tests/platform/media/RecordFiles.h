// Short record files of a recorder, written by FFmpeg while the tests run, whose pictures come every 40 ms.
#pragma once

#include <media/playback/PlaybackTypes.h>

#include <QSize>

namespace test {

constexpr std::time_t kRecordsBegin = 1'700'000'000;
constexpr media::RecordTime kPictureInterval = std::chrono::milliseconds(40);

struct RecordSpec {
    const char* name;
    std::chrono::milliseconds begin; // after kRecordsBegin
    int pictures;
    int keyFrameInterval = 25;
    QSize size{64, 36};
    bool withSound = false;
};

/// Writes the file once per run, with the picture at `begin + n * kPictureInterval`.
media::RecordFile recordFile(const RecordSpec& spec);

/// The recorded time of a moment given after kRecordsBegin.
inline media::RecordTime recorded(std::chrono::microseconds sinceBegin)
{
    return media::recordTimeOf(kRecordsBegin) + sinceBegin;
}

/// A file that holds what is given, in place of a video.
std::string writeFile(const char* name, const QByteArray& contents);
QByteArray contentsOf(const std::string& path);
/// A copy of the file cut off after that share of its bytes.
std::string truncatedCopy(const std::string& path, const char* name, double share);

} // namespace test
