// Describes a video file that a player or a downloader has written.
#pragma once

#include <ctime>
#include <string>

namespace AvBridge {

struct VideoFileInfo {
    static constexpr std::time_t kNoTime = -1;

    std::string filePath;
    /// A picture taken from the file.
    std::string picturePath;
    std::time_t beginTime = kNoTime;
    std::time_t endTime = kNoTime;
};

} // namespace AvBridge
