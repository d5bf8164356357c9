// The one front end of the downloads: it accepts requests, runs the tasks on the worker pool, reports them to the
// host's download centre and carries out what the centre asks.
#pragma once

#include "BaseDownloadTask.h"
#include "DownloadAviConversion.h"
#include "DownloadThreadPool.h"
#include "PeriodicCaller.h"
#include "RecordDownloadItem.h"
#include "RecordDownloadTaskOtherParam.h"

#include <OvixGUIToolkit/core/ObjectSingleton.h>
#include <playwindow/controller/Playback/PlaybackString.h>

#include <QMap>
#include <QPointer>

#include <chrono>
#include <functional>
#include <mutex>
#include <unordered_map>

class QWidget;

namespace ovixzentor {
class IAudioInput;
class ICamera;
class IElement;
class ITask;
} // namespace ovixzentor

namespace OvixPlayWindow {

class CSearchCameraFileController;
class TaskPlaybackController;
class TaskVideoDownloadTask;

/// The kinds of download, each a task class of its own.
enum class DownloadKind { Video, Audio, VideoWithAudio, Picture, Record, TaskVideo };

/// What tells the kinds apart once a task exists; one row for each kind.
struct DownloadKindRow {
    DownloadKind kind;
    /// Its requests announce nothing while the record options keep the download centre out.
    bool quietWithoutCentre;
    /// Its tasks ask the operator to close a playback when the device has no channel left to fetch with.
    bool asksToClosePlayback;
    /// Its tasks offer the folder of what they saved.
    bool offersFolder;
    /// Its tasks tell which file they have just finished.
    bool tellsChangedFile;
    /// Written to the log when a request is refused; null for none.
    const char* refusalLog;
    bool refusalIsError;
};

/// Belongs to the GUI thread. The registry lock is always taken before the pool's.
class DownloadInterface : public QObject,
                          public OvixGUIToolkit::CObjectSingleton<DownloadInterface>,
                          public CPlaybackString {
    Q_OBJECT

public:
    explicit DownloadInterface(QObject* parent = nullptr);
    ~DownloadInterface() override;

    static constexpr std::chrono::milliseconds kCheckPeriod{2000};
    static constexpr std::chrono::milliseconds kFastCheckPeriod{500};
    static const DownloadKindRow& kindRow(DownloadKind kind);

    /// A camera's record from `start` to `end`. An empty name is made from the camera's names and the time; a null
    /// search controller makes the task search by itself. False when the request is refused.
    bool addDownloadVideoTask(const ovixzentor::ICamera* camera, std::time_t start, std::time_t end,
                              const std::string& component, const std::string& fileName,
                              CSearchCameraFileController* searchController, bool flag, const std::string& extraText);
    void addDownloadAudioTask(const ovixzentor::IAudioInput* audioInput, std::time_t start, std::time_t end,
                              const std::string& component, const std::string& fileName,
                              CSearchCameraFileController* searchController);
    void addDownloadWithAudioTask(const ovixzentor::ICamera* camera, const ovixzentor::IAudioInput* audioInput,
                                  std::time_t start, std::time_t end, const std::string& component,
                                  const std::string& fileName, CSearchCameraFileController* searchController, bool flag,
                                  bool flag2, const std::string& target);

    /// Pictures of the camera at the moments of the map's keys, in seconds since 1970, into the folder that
    /// `fileName` names, in the format that `pictureParam` gives (not -1).
    void addDownloadPicTask(int pictureParam, const std::unordered_map<std::string, int>& pictures,
                            const std::string& fileName, const ovixzentor::CameraInfoRecord& camera,
                            const std::string& component, const bool& flag);

    /// A recording over the device's HTTP download interface. The options replace those of the last such request,
    /// also when this one is refused.
    void addDownlaodRecordTask(const ovixzentor::ICamera* camera, const std::string& playbackUri, std::time_t start,
                               std::time_t end, const std::string& fileName, const std::string& component, bool flag,
                               int64_t fileSize, RecordDownloadTaskOtherParam& options);
    /// Items refused by their own check are skipped; the centre takes the others or refuses them together. A name
    /// that an earlier item of the batch has is made unique in `items`.
    void addDownloadRecordTasks(std::vector<RecordDownloadItem>& items);

    /// An analysis task's records from `start` to `end`, of those that the task window's playback controller finds;
    /// an empty name is made as for a camera.
    void addTaskVideoDownloadTask(const ovixzentor::ITask* task, std::time_t start, std::time_t end,
                                  const std::string& component, const std::string& fileName,
                                  TaskPlaybackController* playbackController);

    /// The tasks that are registered, in the order of their GUIDs.
    std::vector<std::string> taskGuids() const;
    DownloadTaskPtr task(const std::string& guid) const;
    size_t waitingTaskCount() const { return m_pool->taskCount(); }

    /// A test's clock seam: how often the periodic report comes, for the normal and the fast check.
    void setCheckPeriods(std::chrono::milliseconds normal, std::chrono::milliseconds fast);
    /// A test's seam: how long a download's conversion to AVI may take before the download is kept as it is.
    void setConversionLimit(std::chrono::milliseconds limit) { m_conversionLimit = limit; }

public slots:
    void onDownloadOperate(const protocol::OperateDownloadRequestData& stru);
    void onShowInfoAtScreenRightBottom(QString strInfo, bool bShow = false);
    void onShowInfoAtScreenRightBottomForFolder(QString strPicFilePath);
    void OnNeedClosePlayback(std::string strName);
    void onSignalChangeFile(OvixPlayWindow::CPlaybackDownloadEvent::StateType enumState,
                            const std::string& strFileName);

signals:
    /// Emitted on the periodic report's thread, once for each task reported.
    void signalDownloadProgressStatus(protocol::ProgressD struProgress);
    void signalChangeFile(OvixPlayWindow::CPlaybackDownloadEvent::StateType enumState, std::string strFileName);

protected:
    /// The steps that every single request shares once its task exists: the kind's checks, the connections, the
    /// registry, the queue and the periodic report. A refused task is let go, and so deleted.
    bool acceptTask(DownloadKind kind, const DownloadTaskPtr& task, const std::function<bool()>& checks);
    /// The name of a download that was given none: the element's two names and the time.
    static std::string generatedFileName(const ovixzentor::IElement& element);
    /// The "add" of one task, or of several in one message; the centre's answer.
    static bool addToDownloadCenter(const DownloadTaskPtr& task);
    static bool addToDownloadCenter(const std::vector<DownloadTaskPtr>& tasks);
    /// The "add" of a task that has passed its checks, unless the options of the last recording over the device's
    /// interface keep the centre out of it; false when the centre refuses it.
    bool addToDownloadCenterUnlessKeptOut(const DownloadTaskPtr& task) const;
    /// Shows the notice when the disk is short.
    bool checkDiskSpace();
    void stopAllTasks();
    /// The download right on the resource; the permission service shows a refusal itself.
    bool hasDownloadRight(const std::string& resourceGuid) const;
    /// The checks of the recordings by time, the task's own check of the files among them.
    bool canDownload(const ovixzentor::IElement* element, std::time_t start, std::time_t end,
                     const DownloadTaskPtr& task, const std::function<bool()>& checkRecordFiles);

    bool canRecordDownload(const ovixzentor::ICamera* camera, std::time_t start, std::time_t end,
                           const DownloadTaskPtr& task);
    bool canRecordTasksDownload(const RecordDownloadItem& item);
    bool canTaskDownload(const ovixzentor::ITask* element, std::time_t start, std::time_t end,
                         const QSharedPointer<TaskVideoDownloadTask>& task);

    QWidget* parentWidget() const { return m_pParentWidget; }
    RecordDownloadTaskOtherParam recordOptions() const;
    /// The periodic report reads them on its own thread.
    void setRecordOptions(const RecordDownloadTaskOtherParam& options);

private slots:
    void onCheckTimeOut();

private:
    void connectTask(const DownloadKindRow& row, CBaseDownloadTask& task);
    void showNotice(const QString& text, bool bShow);
    static void send(const protocol::ProgressD& progress, const char* updateType);

    QWidget* const m_pParentWidget;
    CPeriodicCaller m_checkCaller;
    mutable std::recursive_mutex m_registryLock;
    QMap<std::string, DownloadTaskPtr> m_tasks;
    RecordDownloadTaskOtherParam m_recordOptions;
    const std::unique_ptr<CDownloadThreadPool> m_pool;
    std::atomic<std::chrono::milliseconds::rep> m_checkPeriod{kCheckPeriod.count()};
    std::atomic<std::chrono::milliseconds::rep> m_fastCheckPeriod{kFastCheckPeriod.count()};
    std::chrono::milliseconds m_conversionLimit = CDownloadAviConversion::kDefaultLimit;
};

} // namespace OvixPlayWindow
