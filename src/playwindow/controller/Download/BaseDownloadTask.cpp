#include "BaseDownloadTask.h"

#include <ScreenModelKit/DownloadComm.h>
#include <UtilityKit/Handover.h>

#include <QPointer>
#include <QThread>

#include <cstring>

namespace OvixPlayWindow {
namespace {

bool isFinal(const char* updateType)
{
    for (const char* final : {UpdateType::ManualStop, UpdateType::AutoStop, UpdateType::ExceptionStop}) {
        if (std::strcmp(updateType, final) == 0)
            return true;
    }
    return false;
}

} // namespace

CBaseDownloadTask::CBaseDownloadTask(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<protocol::ProgressD>("protocol::ProgressD");
    qRegisterMetaType<ReplayCore::DownloadCode>("CPlaybackDownloadEvent::StateType");
}

CBaseDownloadTask::~CBaseDownloadTask() = default;

void CBaseDownloadTask::dispose(CBaseDownloadTask* task)
{
    // A worker or the periodic report may hold the last reference, and a QObject that belongs to the GUI thread
    // must not be deleted on theirs. It crosses through the hand-over, whose lock the thread checker sees.
    if (task->thread() == QThread::currentThread()) {
        task->release();
        delete task;
        return;
    }
    utilkitlib::PostToGuiThread([task = QPointer<CBaseDownloadTask>(task)] {
        if (!task)
            return;
        task->release();
        delete task.data();
    });
}

void CBaseDownloadTask::launch()
{
    m_ended = false;
    m_launched = true;
    // A pause or a delete that came once the worker had taken the task stands: the download does not begin.
    if (m_bStopped) {
        Report(UpdateType::ManualStop);
        return;
    }
    const bool started = start();
    if (m_bStopped) {
        // A stop that came while the start was under way found nothing running yet; what the start began stops now.
        stop();
        Report(UpdateType::ManualStop);
        return;
    }
    if (started)
        return;
    // Nothing would ever end a download that did not begin, and its worker would poll it until the operator steps in.
    m_bStopped = true;
    if (!m_ended)
        Report(UpdateType::ExceptionStop);
}

void CBaseDownloadTask::resume()
{
    m_bStopped = false;
    m_ended = false;
    m_launched = false;
}

void CBaseDownloadTask::Report(const char* updateType, bool forceComplete, const std::string& filePath)
{
    // A run ends once: a failure that the downloader reports after the worker has already ended the run, as a
    // queued report of a start that failed does, tells the centre nothing new.
    if (isFinal(updateType) && m_ended.exchange(true))
        return;
    if (!reportsToCentre())
        return;
    protocol::ProgressD progress = getProgress();
    if (forceComplete)
        progress.progress = 100;
    if (!filePath.empty())
        progress.filePath = filePath;
    progress.updateType = updateType;
    protocol::ShowDownloadProgressRequestData message;
    message.progressDList.push_back(std::move(progress));
    ScreenModelKit::DownloadComm::DownloadProgress(message);
}

bool CBaseDownloadTask::reportProgressOrStop(ReplayCore::DownloadCode state)
{
    switch (state) {
    case ReplayCore::DownloadProgressed:
        Report(UpdateType::Update);
        return true;
    case ReplayCore::DownloadStopped:
        Report(UpdateType::ManualStop);
        return true;
    default:
        return false;
    }
}

protocol::ProgressD CBaseDownloadTask::snapshotOf(const std::string& name, const std::string& component,
                                                  const std::string& guid)
{
    protocol::ProgressD progress;
    progress.strName = name;
    progress.component = component;
    progress.guid = guid;
    return progress;
}

void CBaseDownloadTask::Notice(const QString& text, bool bShow)
{
    emit signalShowInfoAtScreenRightBottom(text, bShow);
}

} // namespace OvixPlayWindow
