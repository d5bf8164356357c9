// Saves pictures that a recorder captured of a camera into a folder of the download folder.
#pragma once

#include "DownloaderObservers.h"

#include <memory>
#include <string>
#include <vector>

namespace ReplayCore {

/// What a picture download asks for.
struct PictureDownloadParam {
    struct Picture {
        /// The moment of the capture, in seconds since 1970, as decimal digits.
        std::string time;
        /// Carried for recorders that keep several kinds of picture; these keep one.
        int kind = 0;
    };
    std::vector<Picture> pictures;
    ovixzentor::CameraInfoRecord camera;
    /// Where the recorder of the camera is found.
    std::string deviceGuid;
    int channel = 0;
    /// Carried for recorders that mark what they found in a picture; these mark nothing.
    bool marked = false;
    /// The name of the folder, in the download folder, that receives the pictures.
    std::string folderName;
    /// The host's download folder, ending in its separator.
    std::string downloadFolder;
    /// An `ovixzentor::IVideoSystemConfig::CaptureFormat`.
    int format = 0;
};

/// Calls come from any one thread at a time and return at once; a failed call answers false and leaves the reason
/// as the last error. A download runs on a thread of its own and reports on the notification thread:
/// DownloadStarted, DownloadProgressed for each picture, then DownloadFileFinished with the folder and
/// DownloadCompleted, DownloadStopped (with the pair given to StopDownload) or DownloadFailed (with the reason,
/// a full disk as 4-112). A download that does not complete takes the pictures that it saved away again.
class CPictureDownloader {
public:
    /// A picture download found no room on the disk.
    static constexpr int kNoDiskSpace = 112;

    CPictureDownloader();
    ~CPictureDownloader();
    CPictureDownloader(const CPictureDownloader&) = delete;
    CPictureDownloader& operator=(const CPictureDownloader&) = delete;

    void RegisterObserver(CPictureDownloaderObserver* observer);
    /// When it returns, the observer is not being called and is never called again.
    void SyncUnregisterObserver(CPictureDownloaderObserver* observer);

    /// The folder is the name in the download folder; a name that is taken gets "-1", "-2" and so on.
    bool StartDownload(const PictureDownloadParam& param);
    bool StopDownload(bool prompt, int errorModule, int errorCode);
    bool IsDownload() const;
    /// Percent of the pictures saved.
    unsigned GetTotalDownloadPos() const;

    struct Core;

private:
    const std::shared_ptr<Core> m_core;
};

} // namespace ReplayCore
