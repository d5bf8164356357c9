// The playback surface with which a live window plays its camera's latest records inside itself. It owns the instant
// playback controller, passes the window's calls on to it and turns its signals and playback events into its own.
#pragma once

#include "BasePlaybackDisplayWnd.h"

#include <ReplayCore/PlaybackFile.h>

#include <QDateTime>

#include <memory>
#include <string>
#include <vector>

namespace ovixzentor {
class IElement;
}

namespace OvixPlayWindow {

class CInstantPlaybackController;
class CPlaybackRemoteEvent;
class TaskPlaybackController;

/// A span of records to play; the type is the caller's own.
struct PlaybackTimeRange {
    QDateTime dtBegin;
    QDateTime dtEnd;
    int iType = 0;
};

class CInstantPlaybackDisplayWnd : public CBasePlaybackDisplayWnd {
    Q_OBJECT

public:
    CInstantPlaybackDisplayWnd(CPlaybackMenuManager* pMenu, QWidget* parent);
    /// Stops the playback before the files that it plays go.
    ~CInstantPlaybackDisplayWnd() override;

    /// Searches the camera's records of [begin, end] and plays them from `start` once found. A start that cannot
    /// begin is reported by SignalStartPlaybackFailed too.
    bool StartInstantPlayback(const ovixzentor::IElement* element, std::time_t searchBegin, std::time_t searchEnd,
                              std::time_t playFrom);
    /// For a camera, searches from the first span's begin to the last one's end; an audio input plays the spans
    /// themselves.
    bool StartInstantPlaybackByTimes(const ovixzentor::IElement* element, const std::vector<PlaybackTimeRange>& ranges,
                                     std::time_t playFrom);
    void StopInstantPlayback();
    void ClearPlaybackCamera();

    /// For the window's toolbar: the capture and the clip; any other action is the menu's.
    bool TriggerPlaybackAction(int iActionId);

    void CloseSound();
    bool OpenSound();
    bool IsOpenSound() const;
    bool GetPictureSize(unsigned& width, unsigned& height) const;
    int GetPlaybackSpeed() const;
    uint16_t GetVolume() const;
    bool SetVolume(uint16_t volume);
    bool IsClips() const;
    bool IsSequencePlaybacking() const;
    /// Whether the camera may play in reverse.
    bool GetAbilityFlag() const;
    bool SetPlaybackTime(std::time_t time);
    void SetSmartPlayOption(bool bSmart, int iSpeed);
    bool Snapshot();

    CInstantPlaybackController* GetInstantController() const;

    /// Hands the download of the element's records from `start` to `end` to the download front end, with the records
    /// that this surface found; nothing without an instant controller.
    void DownloadPlaybackRecord(const ovixzentor::IElement* element, std::time_t start, std::time_t end,
                                const std::string& component);
    /// Hands the download of an analysis task's records from `start` to `end` to the download front end, with the
    /// records that the task window's playback controller found; nothing without that controller.
    void DownloadTaskVideo(const ovixzentor::IElement* element, std::time_t start, std::time_t end,
                           const std::string& component, TaskPlaybackController* taskPlayback);

signals:
    void SignalStartPlaybackFailed();
    void SignalPlaybackStopped();
    void SignalPlaybackStarted();
    void SignalAutoStopPlay();
    void SignalPlaySpeedChanged(int iSpeed);
    void SignalSoundChanged(bool bOpen);
    void SignalSoundValueChanged(uint uValue);
    void SignalSoundEnable(bool bEnable);
    void SignalRecordChanged(bool bRecord);
    void SignalScaleTypeChanged();
    void signalInputStreamKey(const std::string& strCameraGuid, bool bInput);

public slots:
    void OnPlaybackEvent(const OvixPlayWindow::CPlaybackRemoteEvent& event);
    void OnHideAllAction();

private:
    CBaseCameraPlaybackController* camera() const { return cameraController(); }
    /// Stops and clears the controller before the files that it may still play go.
    void releaseFiles();

    std::vector<std::unique_ptr<ReplayCore::CPlaybackFile>> m_files;
};

} // namespace OvixPlayWindow
