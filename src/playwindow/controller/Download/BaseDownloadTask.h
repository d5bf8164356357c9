// The base of every download: what the worker pool runs, and how a download tells the download centre and the
// operator about itself.
#pragma once

#include <Bedrock/ErrorPairs.h>
#include <JSONStruct/Host/DownloadCentreMessages.h>
#include <ovixzentor/IElementObserver.h>
#include <playwindow/controller/Download/DownloadEvents.h>

#include <QObject>
#include <QSharedPointer>

#include <atomic>

// A task is cast to the observer that the host's elements hold by the name that the host gives it.
Q_DECLARE_INTERFACE(ovixzentor::IElementObserver, "IElementObserver")

namespace OvixPlayWindow {

class CBaseDownloadTask;
/// A task is shared by the front end's registry, the pool's queue and the worker that runs it. Whichever lets go
/// last, the task is deleted once, on the thread that it belongs to.
using DownloadTaskPtr = QSharedPointer<CBaseDownloadTask>;

/// The updateType values that a task reports with.
namespace UpdateType {
inline constexpr char Add[] = "add";
inline constexpr char Update[] = "update";
inline constexpr char FinishAFile[] = "finishAFile";
inline constexpr char ManualStop[] = "manualStop";
inline constexpr char AutoStop[] = "autoStop";
inline constexpr char ExceptionStop[] = "exceptionStop";
inline constexpr char StartStreamRecombination[] = "startStreamRecombination";
inline constexpr char AutoStopStreamRecombination[] = "autoStopStreamRecombination";
inline constexpr char ExceptionStopStreamRecombination[] = "exceptionStopStreamRecombination";
} // namespace UpdateType

/// Every kind hears of its element, and says what it does when the element leaves the tree.
class CBaseDownloadTask : public QObject, public ovixzentor::IElementObserver {
    Q_OBJECT
    Q_INTERFACES(ovixzentor::IElementObserver)

public:
    explicit CBaseDownloadTask(QObject* parent);
    ~CBaseDownloadTask() override;

    /// Hands the new task to a shared pointer that deletes it on its own thread.
    template <class Task> static QSharedPointer<Task> share(Task* task)
    {
        return QSharedPointer<Task>(task, &CBaseDownloadTask::dispose);
    }

    /// Called on a worker whenever the task is taken from the queue. It leaves m_bStopped as it finds it: a stop that
    /// comes meanwhile stands, and only resume() clears one.
    virtual bool start() { return false; }
    virtual void stop() {}
    virtual protocol::ProgressD getProgress() { return {}; }
    virtual bool isWaiting() { return false; }
    virtual bool isStopped() { return m_bStopped; }

    /// What a worker does with a task that it takes: starts it unless it was stopped since, stops what a start began
    /// when a stop overtook it, and ends a start that failed without saying so as a failed download, so that the
    /// worker is free again.
    void launch();
    /// Taken by a worker and not stopped since; a download that has completed counts.
    bool isRunning() const { return m_launched && !m_bStopped; }
    /// The task has made its last report (completed, stopped or failed) since it was last started.
    bool hasEnded() const { return m_ended; }
    /// Makes a stopped task one that waits again, before "continue" queues it.
    void resume();

signals:
    void signalShowInfoAtScreenRightBottom(QString strInfo, bool bShow = false);
    void SignalNeedClosePlayback(std::string strName);
    void signalChangeFile(OvixPlayWindow::CPlaybackDownloadEvent::StateType enumState, std::string strName);
    void signalShowInfoAtScreenRightBottomForFolder(QString strFilePath);

protected:
    /// One message to the download centre about this task alone, with its progress and the given state; a final
    /// state (completed, stopped, failed) also ends the task's run.
    void Report(const char* updateType, bool forceComplete = false, const std::string& filePath = {});
    void Notice(const QString& text, bool bShow);
    /// What every snapshot of a task holds: the download's name, the component that asked for it and the task's GUID.
    static protocol::ProgressD snapshotOf(const std::string& name, const std::string& component,
                                          const std::string& guid);
    /// The snapshot of a task with the share of the work that its downloader has done, or none without one.
    template <class Downloader>
    static protocol::ProgressD progressOf(const std::string& name, const std::string& component,
                                          const std::string& guid, const Downloader* downloader)
    {
        protocol::ProgressD progress = snapshotOf(name, component, guid);
        if (downloader)
            progress.progress = static_cast<int32_t>(downloader->GetTotalDownloadPos());
        return progress;
    }
    /// The operator's stop, as every kind carries it out: the task counts as stopped at once, and its downloader, if
    /// it is at work, stops without asking.
    template <class Downloader> void stopDownloader(Downloader* downloader)
    {
        m_bStopped = true;
        if (downloader && downloader->IsDownload())
            downloader->StopDownload(false, Bedrock::Error::kClientModule, 0);
    }
    /// Reports the states that every kind reports alike, its progress and the operator's stop; false for the other
    /// states, which each kind handles itself.
    bool reportProgressOrStop(ReplayCore::DownloadCode state);
    /// A kind whose requester asked to keep the download centre out of it answers false: it reports nothing.
    virtual bool reportsToCentre() const { return true; }
    /// Lets go of whatever may still call the task from another thread, such as a downloader's reports; runs on the
    /// task's thread right before it is deleted.
    virtual void release() {}

    std::atomic<bool> m_bStopped{false};

private:
    static void dispose(CBaseDownloadTask* task);

    std::atomic<bool> m_launched{false};
    std::atomic<bool> m_ended{false};
};

} // namespace OvixPlayWindow

Q_DECLARE_METATYPE(protocol::ProgressD)
Q_DECLARE_METATYPE(ReplayCore::DownloadCode)
