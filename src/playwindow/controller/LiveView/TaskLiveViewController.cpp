#include "TaskLiveViewController.h"

#include "LiveViewControllerPlugin.h"

#include <Bedrock/ErrorPairs.h>
#include <Bedrock/MessageLoop.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/LocalLogManager.h>
#include <ScreenModelKit/PermissionManager.h>
#include <ovixzentor/ITask.h>
#include <ovixzentor/StreamKinds.h>

#include <QCoreApplication>
#include <QWidget>

using OvixPlayWindow::CLiveViewRecorder;
using OvixPlayWindow::CStreamErrorFilter;
using namespace ScreenModelKit;

namespace {

NoticeSubject subjectOf(const ovixzentor::ITask& task)
{
    return {QString::fromStdString(task.getName()), QString::fromStdString(task.getGUID())};
}

void writeLog(OperationLog code, const ovixzentor::ITask& task)
{
    CLocalLogManager::Instance()->writeOperationLog(code, OperationSubject::ofTask(task));
}

} // namespace

TaskLiveViewController::TaskLiveViewController(QWidget* parentWindow, CLiveViewControllerPlugin* elementSource)
    : QObject(parentWindow), m_pElementSource(elementSource), m_preview(parentWindow),
      m_recorder(m_preview, CLiveViewRecorder::AviConversion::Never), m_snapshots(m_preview)
{
    qRegisterMetaType<LiveCore::CPreviewObserver::Param>("CPreviewObserver::Param");
    GetPreview().RegisterObserver(this);
    connect(this, &TaskLiveViewController::signalUpdatePreview, this, &TaskLiveViewController::onUpdatePreview);
}

TaskLiveViewController::~TaskLiveViewController()
{
    m_preview.forgetWindow();
    StopPreview();
    // The end of a recording may still be on its way here, and its file has yet to be named and registered.
    Bedrock::CMessageLoopForNotify::Instance()->WaitUntilIdle();
    GetPreview().AsyncUnregisterObserver(this);
    blockSignals(true);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

bool TaskLiveViewController::StartTaskPreview(const std::string& elementId, WId window)
{
    ovixzentor::ITask* task = findTask(elementId);
    if (!task) {
        emit signalShowErrorInfo(Bedrock::Error::kTaskNotFound.module, Bedrock::Error::kTaskNotFound.code);
        return false;
    }
    return start(*task, nullptr, elementId, window);
}

bool TaskLiveViewController::StartChannelPreview(const std::string& channelId, WId window)
{
    auto* channel = dynamic_cast<ovixzentor::IAnalyzeChannel*>(
        m_pElementSource ? m_pElementSource->GetCameraByID(channelId) : nullptr);
    if (!channel)
        return false;
    ovixzentor::ITask* task = findTask(channel->getTaskGUID());
    if (!task) {
        emit signalShowErrorInfo(Bedrock::Error::kTaskNotFound.module, Bedrock::Error::kTaskNotFound.code);
        return false;
    }
    return start(*task, channel, channelId, window);
}

bool TaskLiveViewController::start(ovixzentor::ITask& task, ovixzentor::IAnalyzeChannel* channel,
                                   const std::string& resourceKey, WId window)
{
    StopPreview();
    if (!CPermissionManager::Instance()->verityResPermission(Right::LiveView, resourceKey, m_preview.window(),
                                                             Refusal::Shown))
        return false;
    LiveCore::CPreviewITask& preview = GetPreview();
    preview.SetParamWithAnalyzeChannel(&task, channel);
    if (!preview.StartPreview(window, ovixzentor::Stream::StoredStream, LiveCore::NoPolling, false))
        return m_preview.fail(QObject::tr("LiveViewFailed"));
    writeLog(OperationLog::StartLiveView, task);
    return true;
}

void TaskLiveViewController::StopPreview()
{
    LiveCore::CPreviewITask& preview = GetPreview();
    if (!preview.IsPreview())
        return;
    const ovixzentor::ITask* task = preview.GetPreviewTask();
    preview.StopRecord();
    preview.CloseSound();
    preview.StopPreview();
    preview.SetParam(nullptr);
    if (task)
        writeLog(OperationLog::StopLiveView, *task);
}

void TaskLiveViewController::OpenSound()
{
    if (m_preview.task())
        m_preview.openSound(QObject::tr("OpeningSoundFailed"));
}

void TaskLiveViewController::StartRecord()
{
    if (m_preview.task())
        m_recorder.StartRecord();
}

void TaskLiveViewController::StopRecord()
{
    if (IsRecord())
        GetPreview().StopRecord();
}

void TaskLiveViewController::Snapshot()
{
    if (m_preview.task())
        m_snapshots.LiveViewCapture();
}

void TaskLiveViewController::Update(const Param& param)
{
    emit signalUpdatePreview(param);
}

void TaskLiveViewController::onUpdatePreview(CPreviewObserver::Param param)
{
    const CStreamErrorFilter::Verdict verdict = m_errorFilter.judge(param);
    switch (param.code) {
    case LiveCore::RecordStarted:
        m_recorder.onRecordStarted();
        break;
    case LiveCore::RecordFileFinished:
        finishRecordFile(param.cameraId, param.text);
        break;
    case LiveCore::DiskSpaceLow:
        if (const QWidget* window = m_preview.window())
            CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(QObject::tr("InsufficientHDDSpaceForFiles"),
                                                                            window);
        break;
    case LiveCore::StreamConnected:
        if (verdict == CStreamErrorFilter::Verdict::Recovered)
            announceReconnection(param.cameraId);
        break;
    case LiveCore::StreamException:
        onStreamFailed(param, verdict == CStreamErrorFilter::Verdict::Repeated);
        emit signalPlaySucceed(false);
        break;
    case LiveCore::Connecting:
        onStreamFailed(param, false);
        break;
    case LiveCore::PlaySucceeded:
        emit signalPlaySucceed(true);
        break;
    default:
        break;
    }
}

void TaskLiveViewController::onStreamFailed(const Param& param, bool repeated)
{
    const ovixzentor::ITask* task = findTask(param.cameraId);
    if (task && !repeated)
        m_preview.showError({param.errorModule, param.errorCode}, subjectOf(*task),
                            tr("FailedToGetStreamStartReconnection"));
}

void TaskLiveViewController::announceReconnection(const std::string& taskId)
{
    if (const ovixzentor::ITask* task = findTask(taskId)) {
        const NoticeSubject subject = subjectOf(*task);
        CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(subject.name + tr("Reconnected"),
                                                                      m_preview.window(), subject);
    }
}

void TaskLiveViewController::finishRecordFile(const std::string& elementId, const std::string& recordPath)
{
    if (findTask(elementId))
        m_recorder.FinishRecordFile(elementId, recordPath);
}

ovixzentor::ITask* TaskLiveViewController::findTask(const std::string& elementId) const
{
    return m_pElementSource ? dynamic_cast<ovixzentor::ITask*>(m_pElementSource->GetCameraByID(elementId)) : nullptr;
}
