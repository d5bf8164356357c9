// Owns one downloader of the replay library, hands it the task's calls and turns its reports into signals.
#pragma once

#include "DownloadEvents.h"

#include <ReplayCore/Downloader.h>
#include <ReplayCore/PictureDownloader.h>
#include <ReplayCore/TaskVideoDownloader.h>

#include <QObject>

#include <memory>

namespace ovixzentor {
class IAudioInput;
class ICamera;
class ILocalDataManager;
class ITask;
} // namespace ovixzentor

namespace OvixPlayWindow {

class CSearchCameraFileController;

/// The reports arrive on the library's notification thread; the signal carries a copy of each.
class CBaseDownloadController : public QObject, public ReplayCore::CDownloaderObserver {
    Q_OBJECT

public:
    ~CBaseDownloadController() override;

    bool IsDownload() const;
    /// Only while a download runs.
    void StopDownload(bool prompt, int errorModule, int errorCode);
    bool SetDownloadSpeed(unsigned speed);

    unsigned GetCurDownloadPos() const;
    unsigned GetTotalDownloadPos() const;
    uint64_t GetTotalFileSize() const;
    std::string GetLastDownloadFilePath() const;

    void Update(const Param& param) override;

public slots:
    void LumoPlayCallback(int iType, int iErrorModule, int iErrorCode);

signals:
    void SignalPlaybackDownloadEvent(OvixPlayWindow::CPlaybackDownloadEvent eventDownload);

protected:
    CBaseDownloadController(std::unique_ptr<ReplayCore::CBaseDownloader> downloader, QObject* parent);

    ReplayCore::CBaseDownloader* downloader() const { return m_pDownloader.get(); }

private:
    std::unique_ptr<ReplayCore::CBaseDownloader> m_pDownloader;
};

class CCameraDownloadController : public CBaseDownloadController {
    Q_OBJECT

public:
    explicit CCameraDownloadController(QObject* parent = nullptr);

    /// A null camera fails as a download would: the event says so, and the answer is false.
    bool SetParams(const ovixzentor::ICamera* camera, bool flag, int fileFormat,
                   ovixzentor::ILocalDataManager* localData, bool mergeSound);
    bool SetAudioDownloadParams(const ovixzentor::IAudioInput* audioInput);
    void setLumoSession(const std::string& session);
    void ReAllocSession(const ovixzentor::ICamera* camera, std::time_t begin, std::time_t end);

    bool StartDownloadByTime(const std::vector<ReplayCore::CPlaybackFile*>& files, std::time_t begin, std::time_t end,
                             const std::string& path, const ovixzentor::IAudioInput* audioInput,
                             const std::string& extra);
    bool StartDownloadByTimeWndIndex(int windowIndex, const std::vector<ReplayCore::CPlaybackFile*>& files,
                                     std::time_t begin, std::time_t end, const std::string& path,
                                     const ovixzentor::IAudioInput* audioInput);
    /// The records of a camera that is reached through the cloud, which hands them out only within a session: a
    /// search of [searchBegin, searchEnd] opens one first. The search is waited for, so it belongs on a worker.
    bool StartLumoDownload(int windowIndex, const std::vector<ReplayCore::CPlaybackFile*>& files, std::time_t begin,
                           std::time_t end, std::time_t searchBegin, std::time_t searchEnd, const std::string& path);
    /// The camera that SetParams bound the downloader to.
    const ovixzentor::ICamera* GetCamera() const;

private:
    ReplayCore::CDownloaderCamera* camera() const;

    /// Made by the first cloud download, and kept for the next.
    CSearchCameraFileController* m_pLumoSearchController = nullptr;
};

class CAudioDownloadController : public CBaseDownloadController {
    Q_OBJECT

public:
    explicit CAudioDownloadController(QObject* parent = nullptr);

    bool SetAudioDownloadParams(const ovixzentor::IAudioInput* audioInput);
    /// Without an audio input and without extra text.
    bool StartDownloadByTime(const std::vector<ReplayCore::CPlaybackFile*>& files, std::time_t begin, std::time_t end,
                             const std::string& path);

private:
    ReplayCore::CDownloaderAudio* audio() const;
};

/// Owns the replay library's picture downloader; its reports arrive on the library's notification thread.
class CPictureDownloadController : public QObject, public ReplayCore::CPictureDownloaderObserver {
    Q_OBJECT

public:
    explicit CPictureDownloadController(QObject* parent = nullptr);
    ~CPictureDownloadController() override;

    bool StartDownload(const ReplayCore::PictureDownloadParam& param);
    bool IsDownload() const;
    /// Only while a download runs.
    void StopDownload(bool prompt, int errorModule, int errorCode);
    unsigned GetTotalDownloadPos() const;

    void Update(const Param& param) override;

signals:
    void SignalPlaybackDownloadEvent(OvixPlayWindow::CPictureDownloadEvent eventDownload);

private:
    std::unique_ptr<ReplayCore::CPictureDownloader> m_pDownloader;
};

/// Owns the replay library's downloader of an analysis task's records; its reports arrive on the library's
/// notification thread.
class CTaskVideoDownloadController : public QObject, public ReplayCore::CTaskDownloaderObserver {
    Q_OBJECT

public:
    explicit CTaskVideoDownloadController(QObject* parent = nullptr);
    ~CTaskVideoDownloadController() override;

    bool SetParams(const ovixzentor::ITask* task);
    bool StartDownloadByTime(const std::vector<ReplayCore::CPlaybackFile*>& files, std::time_t begin, std::time_t end,
                             const std::string& path);
    /// Only while a download runs.
    void StopDownload(bool prompt, int errorModule, int errorCode);
    bool IsDownload() const;

    unsigned GetCurDownloadPos() const;
    unsigned GetTotalDownloadPos() const;
    uint64_t GetFileSize() const;
    std::string GetDownloadPath() const;
    const ovixzentor::ITask* getCurTask() const;
    /// The header of the streams in the files that the downloader writes, for a converter of them.
    void getHeader(char* header, unsigned size) const;

    void Update(const Param& param) override;

signals:
    void SignalPlaybackDownloadState(OvixPlayWindow::CTaskPlaybackDownloadEvent eventDownload);

private:
    std::unique_ptr<ReplayCore::CTaskVideoDownloader> m_pTaskVideoDownloader;
};

} // namespace OvixPlayWindow
