// A notification of a playback, on its way to the GUI thread.
#pragma once

#include <ReplayCore/PlaybackObserver.h>
#include <playwindow/controller/LibraryEvent.h>

namespace OvixPlayWindow {

enum class PlaybackState : int {
    None = 0,
    Opening = 1,
    Started = 2,
    NextFileOpening = 3,
    NextFileStarted = 4,
    Stopped = 5,
    Completed = 6,
    Failed = 7,
    Paused = 8,
    SyncPaused = 9,
    Resumed = 10,
    SpeedChanged = 11,
    SingleFrameShown = 12,
    NormalPlayResumed = 13,
    ThirdSpare = 14,
    ClipStarted = 15,
    ClipStopped = 16,
    ClipSaved = 17,
    ClipStartFailed = 18,
    ClipWriteFailed = 19,
    SoundOpened = 20,
    SoundClosed = 21,
    VolumeChanged = 22,
    SoundFailed = 23,
    SoundEnableChanged = 24, // never from the library
    PictureSizeChanged = 25,
    PictureSaved = 26,
    FirstSpare = 27,
    SecondSpare = 28,
    StreamKeyRejected = 29,
    VcaCompleted = 30,
    StreamKeyNeeded = 31,
    AnalyzeResultReady = 34,
    TimedOut = 35,
};

class CPlaybackRemoteEvent
    : public CLibraryEvent<CPlaybackRemoteEvent, ReplayCore::CPlaybackObserver::Param, PlaybackState> {
public:
    explicit CPlaybackRemoteEvent(const Param& param = {});
    /// For the states that a controller raises itself. It asks for a prompt.
    explicit CPlaybackRemoteEvent(PlaybackState state);

    ovixzentor::ElementParam GetPlaybackParam() const { return param().element; }
    bool IsReversePlayback() const { return param().reverse; }
    bool IsPromptNeeded() const { return param().prompt; }
    ReplayCore::AnalyzeResult GetAnalyzeResult() const { return param().analyzeResult; }

    std::string GetFilePath() const { return param().file.filePath; }
    std::string GetPicturePath() const { return param().file.picturePath; }
    std::time_t GetBeginTime() const { return param().file.beginTime; }
    std::time_t GetEndTime() const { return param().file.endTime; }

    /// Whether the sound may be switched on.
    bool IsSoundEnable() const { return m_bSoundEnable; }
    void SetSoundEnable(bool enable) { m_bSoundEnable = enable; }

private:
    bool m_bSoundEnable = false;
};

} // namespace OvixPlayWindow

Q_DECLARE_METATYPE(OvixPlayWindow::CPlaybackRemoteEvent)
