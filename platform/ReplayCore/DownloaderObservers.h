// What the downloaders report, and the interfaces through which they are heard on the library's threads.
#pragma once

#include "Notification.h"

#include <AvBridge/VideoFileInfo.h>
#include <ovixzentor/IBaseObserver.h>
#include <ovixzentor/Records.h>
#include <ovixzentor/TaskDownloadParam.h>

namespace ReplayCore {

enum DownloadCode : int {
    NoDownloadState = 0,
    DownloadProgressed = 1,
    DownloadStarted = 2,
    DownloadFileFinished = 3,
    DownloadStopped = 4,
    DownloadCompleted = 5,
    DownloadFailed = 6,
    // Only a download of recordings joins picture and sound afterwards.
    RecombinationStarted = 7,
    RecombinationCompleted = 8,
    RecombinationFailed = 9,
};

class CDownloaderObserver : public ovixzentor::IBaseObserver {
public:
    struct Param : Notification {
        ovixzentor::CameraInfoRecord camera;
        int progressPercent = 0;
        /// The file that has been finished, or has failed.
        AvBridge::VideoFileInfo file;
    };

    virtual void Update(const Param& param) = 0;
};

class CPictureDownloaderObserver : public ovixzentor::IBaseObserver {
public:
    struct Param : Notification {
        ovixzentor::CameraInfoRecord camera;
        std::string saveFolder;
    };

    virtual void Update(const Param& param) = 0;
};

class CTaskDownloaderObserver : public ovixzentor::IBaseObserver {
public:
    struct Param : Notification {
        ovixzentor::TaskDownloadParam task;
        AvBridge::VideoFileInfo file;
    };

    virtual void Update(const Param& param) = 0;
};

/// The report of a download of the recordings that belong to an event.
struct EventDownloadNotification : Notification {
    ovixzentor::CameraInfoRecord camera;
};

} // namespace ReplayCore
