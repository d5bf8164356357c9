// The download of an analysis task's records over a span of time, converted to AVI when the settings ask for it.
#pragma once

#include "BaseDownloadTask.h"
#include "DownloadAviConversion.h"
#include "DownloadController.h"

#include <QPointer>

#include <ctime>
#include <memory>
#include <vector>

class QWidget;

namespace ovixzentor {
class ITask;
}

namespace OvixPlayWindow {

class TaskPlaybackController;

/// Its downloader's states are handled on the task's own thread, the GUI thread.
class TaskVideoDownloadTask : public CBaseDownloadTask {
    Q_OBJECT

public:
    /// The files are those that the task window's playback controller finds.
    TaskVideoDownloadTask(TaskPlaybackController* searchController, const ovixzentor::ITask* task, std::time_t start,
                          std::time_t end, std::string fileName, const std::string& component, const std::string& guid,
                          QWidget* parentWidget, QObject* parent);
    ~TaskVideoDownloadTask() override;

    bool start() override;
    void stop() override;
    protocol::ProgressD getProgress() override;

    /// On the GUI thread, when the request is checked: whether records overlap the span. Waits for a search where the
    /// controller holds none, and keeps its own copies of the files, which the window's next search replaces.
    bool checkRecordFiles();
    /// How long the conversion to AVI may take before the download is kept as it is.
    void setConversionLimit(std::chrono::milliseconds limit) { m_conversion.setLimit(limit); }

public slots:
    void onUpdateDownloadState(OvixPlayWindow::CTaskPlaybackDownloadEvent eventDownload);
    /// It does not follow its task.
    void UpdateElementState(const Param&) override {}

protected:
    void release() override;

private:
    /// What the host's local files are told of the file that the download left.
    struct Finished {
        ovixzentor::TaskDownloadParam task;
        std::string path;
        std::string picturePath;
        std::time_t beginTime = 0;
        std::time_t endTime = 0;
    };

    void takeFiles(const std::vector<ReplayCore::CPlaybackFile*>& files);
    std::vector<ReplayCore::CPlaybackFile*> files() const;
    void recordFile(const CTaskPlaybackDownloadEvent& event);
    void onConversionEnded(const std::string& keptPath, bool converted);
    /// Enters the file at `path` in the host's local files, logs it as downloaded and offers it to the operator.
    void registerFile(const Finished& finished, const std::string& path);
    QString text(const char* key) const;

    const ovixzentor::ITask* const m_pElement;
    QPointer<TaskPlaybackController> m_pSearchController;
    std::unique_ptr<CTaskVideoDownloadController> m_pDownloadController;
    const std::time_t m_nStartTime;
    const std::time_t m_nEndTime;
    const std::string m_strFileName;
    const std::string m_strComponent;
    const std::string m_strGuid;
    QWidget* const m_pParentWidget;
    std::vector<std::unique_ptr<ReplayCore::CPlaybackFile>> m_vecDownloadFiles;
    CDownloadAviConversion m_conversion;
    Finished m_converting;
};

} // namespace OvixPlayWindow
