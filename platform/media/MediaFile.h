// Reads and converts video files; every function works on the calling thread.
#pragma once

#include "Interrupt.h"
#include "PlayerTypes.h"
#include "playback/PlaybackTypes.h"

#include <QImage>

#include <ctime>

namespace media {

struct FileInfo {
    std::time_t beginTime = 0; // as recorded; in a foreign file, counted back from its last change
    std::time_t endTime = 0;
    std::chrono::milliseconds duration{0};
    QImage cover; // the first picture, at full resolution
    bool hasSound = false;
};

/// Also reads a recording that was never closed; a long one ends at its last change. Fails without a picture.
std::error_code readFileInfo(const std::string& path, FileInfo& info);

/// Replaces the file atomically.
std::error_code savePicture(const QImage& picture, const std::string& path, PictureFormat format);

/// Copies the part of the records from `begin` to `end` (wall time, in seconds) into one Matroska file, without
/// re-encoding, from the key frame at or before `begin` on. `progress` hears the share of the bytes written, from 0 to
/// 100, each time it grows. A failed or cancelled copy leaves no file behind, and a file is never seen half written.
std::error_code exportRecords(const std::vector<RecordFile>& files, std::time_t begin, std::time_t end,
                              const std::string& path, const std::function<void(int percent)>& progress,
                              const Interrupt& interrupt = {});

/// Copies video and sound without re-encoding. A failed or cancelled conversion leaves no file behind.
std::error_code convertToAvi(const std::string& source, const std::string& destination,
                             const Interrupt& interrupt = {});

} // namespace media
