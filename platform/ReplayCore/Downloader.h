// Saves a camera's records over a span of time into a file of the download folder, as the recorder keeps them.
#pragma once

#include "DownloaderObservers.h"
#include "PlaybackFile.h"

#include <AvBridge/VideoFileInfo.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ovixzentor {
class IAudioInput;
class ICamera;
class IElement;
class ILocalDataManager;
} // namespace ovixzentor

namespace ReplayCore {

/// Calls come from any one thread at a time and return at once; a failed call answers false and leaves the reason
/// as the last error. A download runs on a thread of its own and reports through the observers on the notification
/// thread: DownloadStarted, DownloadProgressed for each percent, then DownloadFileFinished and DownloadCompleted,
/// DownloadStopped (with the pair given to StopDownload) or DownloadFailed (with the reason). A download that does
/// not complete leaves no file behind.
class CBaseDownloader {
public:
    CBaseDownloader();
    virtual ~CBaseDownloader();
    CBaseDownloader(const CBaseDownloader&) = delete;
    CBaseDownloader& operator=(const CBaseDownloader&) = delete;

    void RegisterObserver(CDownloaderObserver* observer);
    /// When it returns, the observer is not being called and is never called again.
    void SyncUnregisterObserver(CDownloaderObserver* observer);

    /// The records of the files' span from `begin` to `end`. `name` is a file name in the download folder, without
    /// extension; a clash with an existing file adds "-1", "-2" and so on. The audio input and the extra text are
    /// for recorders that keep sound apart, which these do not.
    bool StartDownloadByTime(const std::vector<CPlaybackFile*>& files, std::time_t begin, std::time_t end,
                             const std::string& name, const ovixzentor::IAudioInput* audioInput = nullptr,
                             const std::string& extra = {});
    bool StartDownloadByTimeWndIndex(int windowIndex, const std::vector<CPlaybackFile*>& files, std::time_t begin,
                                     std::time_t end, const std::string& name,
                                     const ovixzentor::IAudioInput* audioInput = nullptr);
    /// The recorders hand out records by time only.
    bool StartDownload(const std::vector<CPlaybackFile*>& files, const std::vector<uint64_t>& sizes,
                       const std::vector<AvBridge::VideoFileInfo>& infos);
    /// Ends the download without waiting for its thread, which lets go of what it had written.
    bool StopDownload(bool prompt, int errorModule, int errorCode);
    bool IsDownload() const;

    /// Percent of the bytes of the download written.
    unsigned GetCurDownloadPos() const;
    unsigned GetTotalDownloadPos() const;
    /// The bytes written so far.
    uint64_t GetTotalFileSize() const;
    /// The file of the last download that completed.
    AvBridge::VideoFileInfo GetLastDownloadFileInfo() const;

    /// The recorders give no control over the rate.
    bool SetDownloadSpeed(unsigned speed);
    /// The cloud session, from a record search, in which a device reached through the cloud hands out its records;
    /// a download takes the one set when it starts.
    void setLumoSession(const std::string& session);
    /// What the cloud reports of the session, as a search heard it (the kinds of CBasePlayback::LumoPlayCallback):
    /// a failure, with the reason, fails a download that runs in a session with that reason.
    void LumoPlayCallback(int kind, int errorModule, int errorCode);

    struct Core;

protected:
    /// The camera whose records are downloaded, the folder and the format; false, with the last error, without a
    /// camera or a folder.
    bool bind(const ovixzentor::ICamera* camera, int fileFormat, ovixzentor::ILocalDataManager* localData);
    /// The audio input whose sound is downloaded, and the folder.
    void bindSound(const ovixzentor::IAudioInput& audioInput, const std::string& folder);
    /// An element that is recorded on a channel of its device, such as an analysis task, whose records are downloaded
    /// as they are kept, into the folder.
    void bindRecords(const ovixzentor::IElement& element, const std::string& folder);
    /// What a kind cannot download at all: set as the last error, and answered false, by the start.
    virtual bool canDownload() const { return true; }

private:
    const std::shared_ptr<Core> m_core;
};

class CDownloaderCamera : public CBaseDownloader {
public:
    /// `fileFormat` is an `ovixzentor::IVideoSystemConfig::RecordFileFormat`; the folder is the host's download
    /// folder. The two flags are for recorders that transcode or merge sound, which these do not.
    bool SetParams(const ovixzentor::ICamera* camera, bool flag, int fileFormat,
                   ovixzentor::ILocalDataManager* localData, bool mergeSound);
    bool SetAudioDownloadParams(const ovixzentor::IAudioInput* audioInput);
    /// The recorders need no session per download.
    bool ReAllocSession(const ovixzentor::ICamera* camera, std::time_t begin, std::time_t end);
    /// The camera that the last SetParams that succeeded bound, borrowed from the caller; null before.
    const ovixzentor::ICamera* GetCamera() const { return m_pCamera; }

private:
    std::atomic<const ovixzentor::ICamera*> m_pCamera{nullptr};
};

/// Saves the sound that a recorder keeps of an audio input into a Matroska file of sound alone, in the download
/// folder of the user's data.
class CDownloaderAudio : public CBaseDownloader {
public:
    /// False, with the last error, without an input.
    bool SetAudioDownloadParams(const ovixzentor::IAudioInput* audioInput);
};

} // namespace ReplayCore
