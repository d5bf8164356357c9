// Searches the records of an analysis task and plays them in the task window: the playback starts as soon as a search
// has found them, and the window pauses, speeds, steps, seeks, clips and captures it with the rights and notices of a
// camera's playback. A timer feeds the window's time bar while it plays.
#pragma once

#include <ReplayCore/PlaybackCamera.h>
#include <ReplayCore/SearchFile.h>
#include <playwindow/controller/Playback/PlaybackPermission.h>
#include <playwindow/controller/Playback/PlaybackString.h>
#include <playwindow/logical/LocalFiles/WrittenFiles.h>

#include <QMetaType>
#include <QObject>
#include <QTimer>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace ovixzentor {
class ITask;
}

Q_DECLARE_METATYPE(ReplayCore::CSearchObserver::Param)
Q_DECLARE_METATYPE(ReplayCore::CPlaybackObserver::Param)
Q_DECLARE_METATYPE(std::vector<ReplayCore::CPlaybackFile*>)

namespace OvixPlayWindow {

/// For the GUI thread, apart from the two `Update`s. A command that fails has told the operator why.
class TaskPlaybackController : public QObject,
                               public ReplayCore::CSearchObserver,
                               public ReplayCore::CPlaybackObserver,
                               public CPlaybackPermission,
                               public CPlaybackString {
    Q_OBJECT

public:
    /// The window is the controller's parent and that of its notices.
    explicit TaskPlaybackController(QWidget* parentWindow);
    ~TaskPlaybackController() override;

    /// Starts a search of the task's records; what it finds is played from the kept start time. False, having told
    /// why, for a null task or a search that does not start.
    bool SearchTaskRecordFiles(const ovixzentor::ITask* task, std::time_t begin, std::time_t end);
    /// Stops what plays, then searches [searchBegin, searchEnd] and plays from `playFrom` into the window.
    bool StartTaskPlayback(const ovixzentor::ITask* task, WId window, std::time_t searchBegin, std::time_t searchEnd,
                           std::time_t playFrom);
    /// False without a search.
    bool GetFiles(std::vector<ReplayCore::CPlaybackFile*>& files) const;
    /// The begin of the first and the end of the last file found; unchanged when none was.
    void GetSearchTimeRange(std::time_t& begin, std::time_t& end) const;
    /// The task of the last search, which is the one that plays.
    const ovixzentor::ITask* GetTask() const { return m_pSearch->GetTask(); }

    void StopPlayback();
    /// Refused while nothing plays and while stepping.
    bool Pause(bool pause);
    bool IsPause() const { return m_pPlayback->IsPause(); }
    bool IsOpenSound() const { return m_pPlayback->IsOpenSound(); }
    bool IsClips() const { return m_pPlayback->IsClips(); }
    bool IsPlaybacking() const { return m_pPlayback->IsPlaybacking(); }
    /// Change the speed only while it plays on; true in any case.
    bool Fast();
    bool Slow();
    /// One picture on; false while nothing plays, while paused, or when the playback stays busy.
    bool SingleFrame();
    void OpenSound();
    void CloseSound() { m_pPlayback->CloseSound(); }
    void Snapshot();
    void StartClips();
    void StopClips() { m_pPlayback->StopClips(); }
    /// -1 is no time.
    void SetPlaybackTime(std::time_t time);
    /// 0 unless a picture is shown.
    std::time_t GetOSDTime() const;
    std::string GetLastSnapshotPath() const { return m_pPlayback->GetLastSnapshotPath(); }
    void DisableParams();

    /// Both run on a thread of the library.
    void Update(const ReplayCore::CSearchObserver::Param& param) override;
    void Update(const ReplayCore::CPlaybackObserver::Param& param) override;

signals:
    void signalUpdateSearch(ReplayCore::CSearchObserver::Param struParam);
    void signalUpdatePlayback(ReplayCore::CPlaybackObserver::Param struParam);
    void signalUpdateTimeBar(time_t tmCur);
    void signalSearchFileInterruptOrFailed();
    void signalSearchFileSucceed(std::vector<ReplayCore::CPlaybackFile*> vsFiles);
    void signalPlaybackFailed(std::string strTaskGuid, bool bLiveview = false);
    void signalPlaybackSucceed();

private slots:
    void onUpdateSearch(ReplayCore::CSearchObserver::Param struParam);
    void onUpdatePlayback(ReplayCore::CPlaybackObserver::Param struParam);

private:
    void startFilePlayback(std::time_t startTime);
    /// Only while it plays on; true in any case.
    bool changeSpeed(bool (ReplayCore::CBasePlayback::*change)());
    /// Tells the time bar the time of the picture shown, if there is one, whether or not the playback goes on.
    void publishPictureTime();
    /// Once a playback has ended, for whatever reason.
    void stopTimeBar();
    void takeFiles();
    void showError(Bedrock::Error::ErrorCode error, const std::string& elementName, const QString& headline) const;
    /// Shows the last error under the headline, for the task that plays.
    void fail(const QString& headline) const;
    QWidget* window() const;
    /// Of the task that plays; nothing is logged without one.
    std::optional<FileOrigin> origin() const;
    std::string path(const char* extension, bool picture) const;

    std::time_t m_tmStart = 0;
    std::unique_ptr<ReplayCore::CSearchFileTask> m_pSearch;
    std::unique_ptr<ReplayCore::CPlaybackTask> m_pPlayback;
    WId m_renderWindow = 0;
    std::vector<ReplayCore::CPlaybackFile*> m_files;
    QTimer m_timeBar;
    std::time_t m_tmClipStart = 0;
};

} // namespace OvixPlayWindow
