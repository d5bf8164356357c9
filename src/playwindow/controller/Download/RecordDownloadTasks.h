// The downloads of a camera's or an audio input's records over a span of time, from the files that a search found.
#pragma once

#include "BaseDownloadTask.h"
#include "DownloadController.h"

#include <QPointer>

#include <ctime>
#include <memory>
#include <vector>

class QWidget;

namespace ovixzentor {
class IAudioInput;
class ICamera;
class IElement;
} // namespace ovixzentor

namespace OvixPlayWindow {

class CSearchCameraFileController;
class CSearchTargetFileController;

/// What the three kinds share: the request, the search that proves the records exist, the files taken from it and
/// the way the downloader's states become reports, notices, log entries and local files.
class CRecordFilesDownloadTask : public CBaseDownloadTask {
    Q_OBJECT

public:
    ~CRecordFilesDownloadTask() override;

    void stop() override;
    protocol::ProgressD getProgress() override;
    /// On the thread that removed the element from the tree: a camera that has gone is downloaded no further.
    void UpdateElementState(const Param& param) override;

    /// On the GUI thread, when the request is checked: whether records cover the span. Waits for a search where the
    /// search controller holds none, and keeps its own copies of the files, which the window's next search replaces.
    virtual bool checkRecordFiles();

    struct Request {
        CSearchCameraFileController* searchController;
        const ovixzentor::IElement* element;
        std::time_t start;
        std::time_t end;
        std::string fileName;
        std::string component;
        std::string guid;
        QWidget* parentWidget;
        QObject* parent;
    };
    /// What tells the kinds apart once a download runs.
    struct Traits {
        bool recombinesStreams;
        /// The completion is reported at 100 % whatever the downloader counted.
        bool completesAtFull;
        /// Error 23 (not supported) raises no hint about the device's fetch channels.
        bool quietWhenNotSupported;
        /// A finished file goes to the host's local files, instead of being reported as "finishAFile".
        bool recordsLocalFiles;
    };

protected:
    CRecordFilesDownloadTask(const Request& request, const Traits& traits,
                             std::unique_ptr<CBaseDownloadController> controller);

    /// Starts the search of the span; false when it cannot start.
    virtual bool startSearch();
    /// The files of the search, once it has ended.
    virtual void takeFiles(const std::vector<ReplayCore::CPlaybackFile*>& files);
    std::vector<ReplayCore::CPlaybackFile*> files() const;
    /// The camera kinds hear of their camera leaving the tree.
    void observeElement();
    /// Connects the downloader's events to `onUpdateDownload`, on the emitting thread or on the task's.
    void connectEvents(Qt::ConnectionType type);
    /// The translation of a key in the context of the kind's own class.
    QString text(const char* key) const;

    void onUpdateDownload(const CPlaybackDownloadEvent& event);
    void release() override;

    std::atomic<const ovixzentor::IElement*> m_pElement;
    QPointer<CSearchCameraFileController> m_pSearchController;
    std::unique_ptr<CBaseDownloadController> m_pDownloadController;
    const std::time_t m_nStartTime;
    const std::time_t m_nEndTime;
    const std::string m_strFileName;
    const std::string m_strComponent;
    const std::string m_strGuid;
    QWidget* const m_pParentWidget;
    std::atomic<bool> m_bShowFetchHint{true};
    std::atomic<bool> m_bSearching{false};
    std::string m_strElementGuid;
    std::string m_lumoSession;

private:
    void recordFile(const CPlaybackDownloadEvent& event);
    void raiseFetchHint(const CPlaybackDownloadEvent& event, const std::string& name);

    const Traits m_traits;
    std::vector<std::unique_ptr<ReplayCore::CPlaybackFile>> m_vecDownloadFiles;
    /// Kept apart from m_pElement, which a removal clears, so that the task always unregisters where it registered.
    const ovixzentor::IElement* m_pObserved = nullptr;
};

/// A camera's video.
class DownloadTask : public CRecordFilesDownloadTask {
    Q_OBJECT

public:
    DownloadTask(CSearchCameraFileController* searchController, const ovixzentor::ICamera* camera, std::time_t start,
                 std::time_t end, std::string fileName, const std::string& component, const std::string& guid,
                 QWidget* parentWidget, QObject* parent, bool flag, std::string extraText);

    bool start() override;

private:
    CCameraDownloadController& controller() const;

    const bool m_bDownloadFlag;
    const std::string m_strExtraText;
};

/// A camera's video with a paired audio input, of the span or of what a search for a target finds in it.
class DownloadWithAudioTask : public CRecordFilesDownloadTask {
    Q_OBJECT

public:
    DownloadWithAudioTask(CSearchCameraFileController* searchController, const ovixzentor::ICamera* camera,
                          const ovixzentor::IAudioInput* audioInput, std::time_t start, std::time_t end,
                          std::string fileName, const std::string& component, const std::string& guid,
                          QWidget* parentWidget, QObject* parent, bool flag, bool flag2, std::string target);
    ~DownloadWithAudioTask() override;

    bool start() override;
    bool checkRecordFiles() override;

private:
    CCameraDownloadController& controller() const;
    bool startTargetDownload();

    const ovixzentor::IAudioInput* const m_pAudioInput;
    const bool m_bDownloadFlag;
    const bool m_bDownloadFlag2;
    const std::string m_strTarget;
    const std::string m_strCameraName;
    std::unique_ptr<CSearchTargetFileController> m_pTargetSearchController;
};

/// An audio input's records.
class DownloadAudioTask : public CRecordFilesDownloadTask {
    Q_OBJECT

public:
    DownloadAudioTask(CSearchCameraFileController* searchController, const ovixzentor::IAudioInput* audioInput,
                      std::time_t start, std::time_t end, std::string fileName, const std::string& component,
                      const std::string& guid, QWidget* parentWidget, QObject* parent, bool flag);

    bool start() override;

private:
    bool startSearch() override;
};

} // namespace OvixPlayWindow
