// Reads and converts video files; every function works on the calling thread.
#pragma once

#include "Interrupt.h"
#include "PlayerTypes.h"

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

/// Copies video and sound without re-encoding. A failed or cancelled conversion leaves no file behind.
std::error_code convertToAvi(const std::string& source, const std::string& destination,
                             const Interrupt& interrupt = {});

} // namespace media
