// What a playback reports, and the interface through which it is heard.
#pragma once

#include "Notification.h"

#include <AvBridge/VideoFileInfo.h>
#include <ovixzentor/IBaseObserver.h>
#include <ovixzentor/Records.h>
#include <ovixzentor/TaskDownloadParam.h>

#include <array>
#include <cstdint>

namespace ReplayCore {

enum PlaybackCode : int {
    PlaybackOpening = 1,
    PlaybackStarted = 2,
    NextFileOpening = 3,
    NextFileStarted = 4,
    PlaybackStopped = 5,
    PlaybackCompleted = 6,
    PlaybackFailed = 7,
    PlaybackPaused = 8,
    PlaybackSyncPaused = 9,
    PlaybackResumed = 10,
    SpeedChanged = 11,
    SingleFrameShown = 12,
    NormalPlayResumed = 13,
    FirstSpareCode = 14,
    SecondSpareCode = 15,
    VcaPlaybackCompleted = 16,
    PictureSaved = 17,
    ClipStarted = 18,
    ClipStopped = 19,
    ClipSaved = 20,
    ClipPartSaved = 21,
    ClipStartFailed = 22,
    ClipWriteFailed = 23,
    SoundOpened = 24,
    SoundClosed = 25,
    VolumeChanged = 26,
    SoundFailed = 27,
    PictureSizeChanged = 28,
    StreamKeyRejected = 29,
    ThirdSpareCode = 30,
    StreamKeyNeeded = 31,
    AnalyzeResultReady = 32,
    PlaybackTimedOut = 33,
};

using AnalyzeResult = std::array<int32_t, 5>;

class CPlaybackObserver : public ovixzentor::IBaseObserver {
public:
    struct Param : Notification {
        ovixzentor::ElementParam element;
        /// Filled when an analysis task is played.
        ovixzentor::TaskDownloadParam task;
        bool reverse = false;
        /// The clip or picture that has been saved.
        AvBridge::VideoFileInfo file;
        /// Whether the operator is to be told that the playback has completed.
        bool prompt = false;
        AnalyzeResult analyzeResult{};
    };

    /// Runs on a thread of the library.
    virtual void Update(const Param& param) = 0;
};

} // namespace ReplayCore
