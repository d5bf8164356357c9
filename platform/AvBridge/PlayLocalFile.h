// Opens a recorded file for its times and its picture, and plays it when given a window.
#pragma once

#include <qwindowdefs.h>

#include <ctime>
#include <memory>
#include <string>

namespace AvBridge {

enum PictureFormat : int { JpegPicture = 0, BmpPicture = 1 };

inline constexpr WId kNoWindow = 0;

/// An operation that returns false leaves the reason as the last error.
class CPlayLocalFile {
public:
    CPlayLocalFile();
    ~CPlayLocalFile();

    /// A file without a picture gives `kUnreadableFile`. Recordings are not encrypted, so any key
    /// opens them.
    bool StartPlay(const std::string& path, WId window, const std::string& decryptKey);
    void StopPlay();

    /// -1 while no file is open.
    std::time_t GetBegTime() const;
    std::time_t GetEndTime() const;

    /// Writes the picture that is shown; without a window, the file's first.
    bool SnapshotByCBFunc(const std::string& path, int format) const;

private:
    struct OpenFile;
    std::unique_ptr<OpenFile> m_pFile;
};

} // namespace AvBridge
