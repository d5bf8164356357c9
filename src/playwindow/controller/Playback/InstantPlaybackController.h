// The playback inside a live window of the camera's latest records: it searches them for a span of time and, once
// they are found, plays them from a given time.
#pragma once

#include "CameraWithSearchController.h"

namespace OvixPlayWindow {

class CInstantPlaybackController : public CBaseCameraWithSearchController {
    Q_OBJECT

public:
    CInstantPlaybackController(IPlaybackMenu* menu, QObject* parent);
    ~CInstantPlaybackController() override;

    /// Searches the days of [begin, end]; the playback starts at `start` once the search has found records.
    bool StartInstantPlayback(QWidget* widget, const ovixzentor::IElement* element, std::time_t begin, std::time_t end,
                              std::time_t start);
    /// Plays files that are known already, of a camera or of an audio input; they stay the caller's. False, without
    /// SignalSearchFileSucc, when they cannot be bound or the playback cannot start.
    bool StartInstantPlaybackByFiles(QWidget* widget, const ovixzentor::IElement* element,
                                     const std::vector<ReplayCore::CPlaybackFile*>& files, std::time_t start);
    bool SearchAndPlay(const ovixzentor::IElement* element, std::time_t begin, std::time_t end);
    void StopInstantPlayback();

    using CBaseCameraWithSearchController::Clear;
    void Clear() override;

    /// The files handed in, or else those that the search found.
    void GetPlaybackFiles(std::vector<ReplayCore::CPlaybackFile*>& files);
    /// Both stay as they are when there are no files.
    void GetFilesTimeRange(std::time_t& begin, std::time_t& end);
    bool IsForwardPlaying() const { return IsSequencePlaybacking(); }
    bool SetPlayTime(std::time_t time) { return SetPlaybackTime(time); }

signals:
    void SignalSearchCameraFileFailed();
    void SignalSignalStartPlaybackFailed();
    void SignalSearchLabelFileComplete();
    void SignalInsertLabelFile(uint uIndex);
    void SignalDeleteLabelFile(uint uIndex);
    void SignalSearchFileSucc();

private slots:
    void OnSearchFileSucc();
    void OnCameraLumoPlay(int iType, int iErrorModule, int iErrorCode);

private:
    void searchTags(const ovixzentor::ICamera* camera, const std::vector<ReplayCore::CPlaybackFile*>& files);

    std::time_t m_tmStart = 0;
    std::vector<ReplayCore::CPlaybackFile*> m_ownFiles;
};

} // namespace OvixPlayWindow
