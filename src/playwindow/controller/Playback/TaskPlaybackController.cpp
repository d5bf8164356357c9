/*
 * Searches the recordings of a task and plays them one after another in a given window.
 * StartTaskPlayback only stores the window and the start time and begins the search; the playback
 * starts later, when the notice of the search's success arrives. The library reports through the
 * two Update overloads, which pass each notification on as a signal to a slot of the same object,
 * where the work is done. m_files links the two halves: it is filled from the searcher when a
 * search ends and handed to the player. Snapshots and clips are likewise finished in the playback
 * slot, once the library reports the saved file.
 */
#include "TaskPlaybackController.h"

#include "CameraPlaybackController.h"
#include "FrameStep.h"

#include <LiveCore/CaptureFormat.h>
#include <LiveCore/FileNames.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/LocalLogManager.h>
#include <ScreenModelKit/SystemStatusMonitor.h>
#include <UtilityKit/UserDataPath.h>
#include <ovixzentor/ITask.h>

#include <QDebug>
#include <QWidget>

namespace OvixPlayWindow {

using namespace ScreenModelKit;
using ReplayCore::CPlaybackObserver;
using ReplayCore::CSearchObserver;

namespace {

constexpr char kClipExtension[] = ".mkv";

} // namespace

TaskPlaybackController::TaskPlaybackController(QWidget* parentWindow)
    : QObject(parentWindow), m_pSearch(std::make_unique<ReplayCore::CSearchFileTask>()),
      m_pPlayback(std::make_unique<ReplayCore::CPlaybackTask>(true))
{
    // If Update runs on another thread, Qt queues the signal to this object's thread, and it can
    // copy the arguments into the queue only when their types are registered.
    qRegisterMetaType<CSearchObserver::Param>("CSearchObserver::Param");
    qRegisterMetaType<CPlaybackObserver::Param>("CPlaybackObserver::Param");
    qRegisterMetaType<std::vector<ReplayCore::CPlaybackFile*>>();
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<time_t>("time_t");
    connect(this, &TaskPlaybackController::signalUpdateSearch, this, &TaskPlaybackController::onUpdateSearch);
    connect(this, &TaskPlaybackController::signalUpdatePlayback, this, &TaskPlaybackController::onUpdatePlayback);
    m_timeBar.setInterval(CBaseCameraPlaybackController::kOSDInterval);
    connect(&m_timeBar, &QTimer::timeout, this, &TaskPlaybackController::publishPictureTime, Qt::DirectConnection);
    // The observers are registered last, so the connections above already stand when the first
    // notification comes in.
    m_pSearch->RegisterObserver(this);
    m_pPlayback->RegisterObserver(this);
}

TaskPlaybackController::~TaskPlaybackController()
{
    m_pSearch->AsyncUnregisterObserver(this);
    m_pPlayback->AsyncUnregisterObserver(this);
    m_pPlayback->StopPlayback();
}

bool TaskPlaybackController::SearchTaskRecordFiles(const ovixzentor::ITask* task, std::time_t begin, std::time_t end)
{
    if (!task)
        return false;
    // m_files holds pointers obtained from the searcher, so both lists are emptied together, here
    // and in DisableParams.
    m_pSearch->ClearFiles();
    m_files.clear();
    if (m_pSearch->SearchRecordFiles({task, begin, end}))
        return true;
    showError(Bedrock::Error::GetLastError(), task->getName(), tr("SearchingTheFileFailed"));
    return false;
}

bool TaskPlaybackController::StartTaskPlayback(const ovixzentor::ITask* task, WId window, std::time_t searchBegin,
                                               std::time_t searchEnd, std::time_t playFrom)
{
    // Stopping comes first, because the search clears the files that a running playback was given
    // through SetParams. playFrom then waits in m_tmStart until onUpdateSearch hands it to
    // startFilePlayback. A result of true therefore means that the search was accepted, not that
    // anything plays yet.
    StopPlayback();
    m_tmStart = playFrom;
    m_renderWindow = window;
    return SearchTaskRecordFiles(task, searchBegin, searchEnd);
}

bool TaskPlaybackController::GetFiles(std::vector<ReplayCore::CPlaybackFile*>& files) const
{
    return m_pSearch->GetFiles(files);
}

// Gives the span of the files found, not the range that was asked for, and relies on m_files being
// in order of time. Files of 08:00 to 09:00 and 09:30 to 10:00 give 08:00 to 10:00, gap included.
// Without files both arguments keep their values, so the caller has to initialise them.
void TaskPlaybackController::GetSearchTimeRange(std::time_t& begin, std::time_t& end) const
{
    if (m_files.empty())
        return;
    begin = m_files.front()->GetFileBegTime();
    end = m_files.back()->GetFileEndTime();
}

void TaskPlaybackController::startFilePlayback(std::time_t startTime)
{
    qDebug("TaskPlaybackController::startFilePlayback");
    const ovixzentor::ITask* task = GetTask();
    if (!task || !CheckPlaybackPermission(task->getGUID(), window(), true))
        return;
    ReplayCore::PlaybackParam param;
    param.startTime = startTime;
    // When SetParams fails the start is not tried, and a failure of either call ends in the same
    // notice and signal below.
    if (m_pPlayback->SetParams(m_renderWindow, task, m_files) && m_pPlayback->StartSequencePlayback(param, true))
        return;
    fail(tr("PlaybackFailed"));
    emit signalPlaybackFailed(task->getGUID(), false);
}

void TaskPlaybackController::StopPlayback()
{
    if (m_pPlayback->IsPlaybacking() || m_pPlayback->IsAbortToPlayback())
        m_pPlayback->StopPlayback(false, Bedrock::Error::kClientModule, 0, false);
}

bool TaskPlaybackController::Pause(bool pause)
{
    // Returns false, without a notice, when nothing plays or the playback is in single-frame mode.
    return m_pPlayback->IsPlaybacking() && !m_pPlayback->IsFrame() && m_pPlayback->Pause(pause);
}

bool TaskPlaybackController::Fast()
{
    return changeSpeed(&ReplayCore::CBasePlayback::Fast);
}

bool TaskPlaybackController::Slow()
{
    return changeSpeed(&ReplayCore::CBasePlayback::Slow);
}

// Fast and Slow share these conditions by passing the library method to call. The result is true
// whether or not the speed was changed. The get() is needed because std::unique_ptr has no ->*
// operator.
bool TaskPlaybackController::changeSpeed(bool (ReplayCore::CBasePlayback::*change)())
{
    if (m_pPlayback->IsPlaybacking() && !m_pPlayback->IsPause() && !m_pPlayback->IsFrame())
        (m_pPlayback.get()->*change)();
    return true;
}

bool TaskPlaybackController::SingleFrame()
{
    // Neither wait holds the GUI thread for long: a playback that stays busy is a failure to step.
    if (!WaitWhileStarting(*m_pPlayback)) {
        fail(tr("PlaybackFailed"));
        return false;
    }
    // A stopped or paused playback is turned away without a notice; only a step that was tried and
    // failed shows one.
    if (!m_pPlayback->IsPlaybacking() || m_pPlayback->IsPause())
        return false;
    if (StepFrame(*m_pPlayback))
        return true;
    fail(tr("PlaybackFailed"));
    return false;
}

void TaskPlaybackController::OpenSound()
{
    const ovixzentor::ITask* task = GetTask();
    if (!task || !m_pPlayback->IsPlaybacking() || !CheckOpenSoundPermission(task->getGUID(), window(), true))
        return;
    if (!m_pPlayback->OpenSound())
        fail(tr("OpeningSoundFailed"));
}

void TaskPlaybackController::Snapshot()
{
    const ovixzentor::ITask* task = GetTask();
    if (!task || !CheckSnapshotPermission(task->getGUID(), window(), true))
        return;
    if (!CSystemStatusMonitor::Instance()->IsSnapshotSpaceEnough()) {
        CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(GetNoEnoughHDDSpaceString(), window());
        return;
    }
    if (!m_pPlayback->IsPlaybacking())
        return;
    // BmpCapture gives a .bmp file, every other capture format a .jpg one.
    const bool bitmap = LiveCore::GetCaptureFormat() == ovixzentor::IVideoSystemConfig::BmpCapture;
    const std::string picture = path(bitmap ? ".bmp" : ".jpg", true);
    // The playback reports the saved picture, which is shown, registered and logged then.
    if (!m_pPlayback->Snapshot(picture))
        fail(tr("CaptureFailed"));
}

void TaskPlaybackController::StartClips()
{
    const ovixzentor::ITask* task = GetTask();
    if (!task || !CheckRecordPermission(task->getGUID(), window(), true))
        return;
    if (!CSystemStatusMonitor::Instance()->IsRecordSapceEnough()) {
        CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(GetNoEnoughHDDSpaceString(), window());
        return;
    }
    // The conditions are tested in this order so that a file path is made only when a clip can
    // begin. A call while a clip is running does nothing and shows no notice.
    if (m_pPlayback->IsPlaybacking() && !m_pPlayback->IsClips()
        && !m_pPlayback->StartClips(path(kClipExtension, false)))
        fail(tr("StartingRecordingFailed"));
}

void TaskPlaybackController::SetPlaybackTime(std::time_t time)
{
    const ovixzentor::ITask* task = GetTask();
    if (time == ReplayCore::CBasePlayback::kNoTime || !m_pPlayback->IsEnable() || !task
        || !CheckPlaybackPermission(task->getGUID(), window(), true))
        return;
    m_pPlayback->SetPlaybackTime(time, false, false);
}

// Returns 0 both when nothing plays and when the player has no time to give, so callers need to
// test for one value only.
std::time_t TaskPlaybackController::GetOSDTime() const
{
    const std::time_t time = m_pPlayback->IsPlaybacking() ? m_pPlayback->GetOSDTime() : 0;
    return time == ReplayCore::CBasePlayback::kNoTime ? 0 : time;
}

void TaskPlaybackController::DisableParams()
{
    m_pSearch->ClearFiles();
    m_files.clear();
    m_pPlayback->DisableParams();
}

// Does nothing but emit, so it touches no member even when the library calls it from a thread of
// its own.
void TaskPlaybackController::Update(const CSearchObserver::Param& param)
{
    emit signalUpdateSearch(param);
}

void TaskPlaybackController::Update(const CPlaybackObserver::Param& param)
{
    emit signalUpdatePlayback(param);
}

void TaskPlaybackController::onUpdateSearch(CSearchObserver::Param struParam)
{
    switch (struParam.code) {
    case ReplayCore::SearchInterrupted:
        // Whatever the searcher holds when it breaks off is taken too, so GetSearchTimeRange can
        // cover it, but no playback is started.
        takeFiles();
        emit signalSearchFileInterruptOrFailed();
        break;
    case ReplayCore::SearchFailed:
        takeFiles();
        emit signalSearchFileInterruptOrFailed();
        // The error and the name come from the notification, not from GetLastError: the slot may
        // run some time after the failure, when the last error may belong to another call.
        showError({struParam.errorModule, struParam.errorCode}, struParam.task.strName, tr("SearchingTheFileFailed"));
        break;
    case ReplayCore::SearchSucceeded:
        // The files have to be taken first, since both the signal and the SetParams call in
        // startFilePlayback use m_files.
        takeFiles();
        emit signalSearchFileSucceed(m_files);
        startFilePlayback(m_tmStart);
        break;
    default:
        break;
    }
}

void TaskPlaybackController::onUpdatePlayback(CPlaybackObserver::Param struParam)
{
    // Without a task the notification is dropped, whatever its code.
    const std::optional<FileOrigin> played = origin();
    if (!played)
        return;
    switch (struParam.code) {
    case ReplayCore::PlaybackOpening:
        CLocalLogManager::Instance()->writeOperationLog(OperationLog::StartPlayback, played->subject);
        break;
    case ReplayCore::PlaybackStarted:
        emit signalPlaybackSucceed();
        // The library tells the first file's start by this code only.
        m_timeBar.start();
        break;
    case ReplayCore::NextFileStarted:
    case ReplayCore::NormalPlayResumed:
        // Starting a QTimer that already runs restarts its interval, so this needs no check for a
        // running timer.
        m_timeBar.start();
        break;
    case ReplayCore::PlaybackStopped:
        stopTimeBar();
        break;
    // The braces confine subject to this case; without them the later labels would jump past its
    // initialisation, which C++ forbids.
    case ReplayCore::PlaybackCompleted: {
        stopTimeBar();
        const NoticeSubject subject{QString::fromStdString(struParam.task.strName)};
        CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(subject.name + ' ' + tr("PlaybackCompleted"),
                                                                      window(), subject);
        break;
    }
    case ReplayCore::PlaybackFailed:
        stopTimeBar();
        showError({struParam.errorModule, struParam.errorCode}, struParam.task.strName, tr("PlaybackFailed"));
        break;
    case ReplayCore::PictureSaved:
        RegisterSnapshot(*played, struParam.file.picturePath, window(), OperationLog::PlaybackSnapshot);
        break;
    case ReplayCore::ClipStarted:
        // The clock time at which clipping began, kept until a saved file is registered. Parts
        // saved with no new ClipStarted between them share it.
        m_tmClipStart = std::time(nullptr);
        break;
    case ReplayCore::ClipSaved:
    case ReplayCore::ClipPartSaved: {
        CInformationMgr::Instance()->ShowExportInfoAtScreenRightBottom(QString::fromStdString(struParam.file.filePath),
                                                                       window());
        RecordFile clip{*played,
                        struParam.file.filePath,
                        struParam.file.picturePath,
                        struParam.file.beginTime,
                        struParam.file.endTime,
                        m_tmClipStart};
        RegisterRecording(clip, OperationLog::StartClip, OperationLog::StopClip);
        break;
    }
    case ReplayCore::ClipStartFailed:
    case ReplayCore::ClipWriteFailed:
        showError({struParam.errorModule, struParam.errorCode}, struParam.task.strName, tr("ClippingFailed"));
        break;
    default:
        break;
    }
}

// Asks the player directly instead of calling this class's GetOSDTime, which answers 0 as soon as
// nothing plays. stopTimeBar needs the time of the last picture at just that point.
void TaskPlaybackController::publishPictureTime()
{
    // Before the first picture there is no time to show.
    const std::time_t time = m_pPlayback->GetOSDTime();
    if (time != ReplayCore::CBasePlayback::kNoTime && time != 0)
        emit signalUpdateTimeBar(time);
}

void TaskPlaybackController::stopTimeBar()
{
    // The last picture stays on the screen. A seek past the records, or a tick a moment before the end, would
    // otherwise leave the time bar at an earlier time than the picture's.
    m_timeBar.stop();
    publishPictureTime();
}

void TaskPlaybackController::takeFiles()
{
    m_pSearch->GetFiles(m_files);
}

void TaskPlaybackController::showError(Bedrock::Error::ErrorCode error, const std::string& elementName,
                                       const QString& headline) const
{
    CInformationMgr::Instance()->ShowLastErrorInfo(CErrorInfoMgr::Instance()->GetErrorInfoByCode(error),
                                                   QString::fromStdString(elementName), headline, window());
}

// Reads the last error, so it has to be called straight after the failed call, before another
// library call can replace the error. Without a task the notice carries an empty name.
void TaskPlaybackController::fail(const QString& headline) const
{
    const ovixzentor::ITask* task = GetTask();
    showError(Bedrock::Error::GetLastError(), task ? task->getName() : std::string(), headline);
}

// The constructor takes a QWidget as parent, so the cast succeeds unless that parent was null, in
// which case the result is null too.
QWidget* TaskPlaybackController::window() const
{
    return qobject_cast<QWidget*>(parent());
}

std::optional<FileOrigin> TaskPlaybackController::origin() const
{
    const ovixzentor::ITask* task = GetTask();
    return task ? std::optional(FileOrigin::ofTask(*task)) : std::nullopt;
}

// Dereferences GetTask() without a check: Snapshot and StartClips call it only after they have
// found a task. The flag picks the folder, while the extension is the caller's to match.
std::string TaskPlaybackController::path(const char* extension, bool picture) const
{
    const utilkitlib::CUserDataPath* paths = utilkitlib::CUserDataPath::Instance();
    return LiveCore::newFilePath(picture ? paths->snapshotPath() : paths->recordPath(), GetTask()->getName(),
                                 extension);
}

} // namespace OvixPlayWindow
