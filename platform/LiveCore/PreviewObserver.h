// What a preview reports, and the interface through which it is heard.
#pragma once

#include <Bedrock/ErrorPairs.h>

#include <string>

namespace LiveCore {

enum NotifyCode : int {
    PreviewStarted = 0,
    PreviewStopped = 1,
    RecordStarted = 2,
    RecordStopped = 3,
    RecordFileFinished = 4, // `text` is the file's temporary path
    DiskSpaceLow = 5,
    StreamConnected = 6, // the first time, and again after every exception
    StreamException = 7, // a stream that has played is lost; it is retried
    Connecting = 8,      // the stream has not played yet; it is retried
    PlaySucceeded = 9,
    SoundOpened = 10,
    SoundClosed = 11,
    ErrorCleared = 13,
    StreamKeyRejected = 14, // the device encrypts its streams, and the camera's key is not its key
    StreamKeyNeeded = 15,   // the device encrypts its streams, and the camera has no key
    StreamInfoChanged = 17,
    TwoWayAudioError = 18,
    PtzException = 19,
    PtzControlFailed = 20,
    TalkException = 22,
    RestartRequested = 24,
    LiveViewTimedOut = 25,
};

struct StreamInfo {
    int width = 0;
    int height = 0;
    int bytesPerSecond = 0;
    int frameRate = 0;
    /// 1 when `frameRate` stands for one frame in that many seconds.
    int frameRateIsPeriod = 0;
};

class CPreviewObserver {
public:
    struct Param {
        int code = PreviewStopped;
        std::string cameraId;
        std::string text;
        bool flag = true;
        int streamType = 0;
        StreamInfo streamInfo;
        int errorModule = Bedrock::Error::kClientModule;
        int errorCode = 0;
    };

    virtual ~CPreviewObserver() = default;

    /// Runs on the library's notification thread, in the order in which things happened.
    virtual void Update(const Param& param) = 0;
};

} // namespace LiveCore
