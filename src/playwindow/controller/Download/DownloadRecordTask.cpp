#include "DownloadRecordTask.h"

#include "DownloadFiles.h"
#include "RecordDownloader.h"

#include <Bedrock/ErrorPairs.h>
#include <Bedrock/Logger.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/LocalLogManager.h>
#include <ovixzentor/ILocalDataManager.h>
#include <ovixzentor/ILocalFileManager.h>
#include <playwindow/logical/PlayWindowContext.h>

namespace OvixPlayWindow {
namespace {

using namespace Bedrock::Error;
using ScreenModelKit::CLocalLogManager;
using ScreenModelKit::OperationLog;

} // namespace

DownloadRecordTask::DownloadRecordTask(const ovixzentor::ICamera* camera, std::string playbackUri, std::time_t start,
                                       std::time_t end, std::string fileName, const std::string& component,
                                       const std::string& guid, QWidget* parentWidget, QObject* parent, bool /*flag*/,
                                       int64_t fileSize, const RecordDownloadTaskOtherParam& options)
    : CBaseDownloadTask(parent), m_pDownloader(new CRecordDownloader), m_pElement(camera),
      m_strPlaybackUri(std::move(playbackUri)), m_strFileName(std::move(fileName)), m_strComponent(component),
      m_strGuid(guid), m_nStartTime(start), m_nEndTime(end), m_pParentWidget(parentWidget), m_nFileSize(fileSize),
      m_otherParam(options)
{
    connect(m_pDownloader, &CRecordDownloader::signalUpdateDownloadState, this, &DownloadRecordTask::onUpdateDownload,
            Qt::DirectConnection);
    // The front end hears of each file through a queued connection, which finds the state's type by the name that
    // the signal spells.
    qRegisterMetaType<ReplayCore::DownloadCode>("OvixPlayWindow::CPlaybackDownloadEvent::StateType");
}

void DownloadRecordTask::release()
{
    disconnect(m_pDownloader, nullptr, this, nullptr);
    stop();
}

DownloadRecordTask::~DownloadRecordTask()
{
    stop();
    delete m_pDownloader;
}

bool DownloadRecordTask::start()
{
    if (!m_pDownloader)
        return false;
    LOG_INFO("[log2.0]DownloadRecordTask::start %s", m_strGuid.c_str());
    if (!m_pDownloader->SetRecordDownloadParam(m_pElement, m_strPlaybackUri, m_nStartTime, m_nEndTime, m_strFileName,
                                               m_otherParam.strXmlBody))
        return false;
    // A device may take its time to tell its ports; a pause or a delete meanwhile leaves the transfer unbegun.
    if (m_bStopped)
        return false;
    return m_pDownloader->StartDownload();
}

void DownloadRecordTask::stop()
{
    m_bStopped = true;
    const bool downloading = m_pDownloader && m_pDownloader->IsDownload();
    LOG_INFO("[log2.0]DownloadInterface::onDownloadOperate DownloadRecordTask::stop %s m_pDownloader != "
             "nullptr[%d] m_pDownloader->IsDownload()[%d]",
             m_strGuid.c_str(), m_pDownloader ? 1 : 0, downloading ? 1 : 0);
    if (downloading)
        m_pDownloader->StopDownload(false, kHttpStopped.module, kHttpStopped.code);
}

protocol::ProgressD DownloadRecordTask::getProgress()
{
    protocol::ProgressD progress = snapshotOf(m_strFileName, m_strComponent, m_strGuid);
    progress.notifyIndex = nextNotifyIndex();
    if (m_pDownloader) {
        progress.progress = m_pDownloader->GetProgress();
        progress.fileSize = m_nFileSize;
        progress.filePath = m_pDownloader->GetFilePath();
    }
    return progress;
}

int DownloadRecordTask::nextNotifyIndex()
{
    int current = m_nNotifyIndex.load();
    while (!m_nNotifyIndex.compare_exchange_weak(current, current >= kLastNotifyIndex ? 0 : current + 1)) {
    }
    return current;
}

void DownloadRecordTask::onUpdateDownload(const CPlaybackDownloadEvent& event)
{
    if (reportProgressOrStop(event.GetState()))
        return;
    switch (event.GetState()) {
    case ReplayCore::DownloadStarted:
        CLocalLogManager::Instance()->writeOperationLog(OperationLog::StartDownload,
                                                        downloadSubject(event.GetDownloadParam()));
        break;
    case ReplayCore::DownloadFileFinished:
        recordFile(event);
        break;
    case ReplayCore::DownloadCompleted:
        Report(UpdateType::AutoStop);
        break;
    case ReplayCore::DownloadFailed:
        failed(event);
        break;
    default:
        break;
    }
}

void DownloadRecordTask::recordFile(const CPlaybackDownloadEvent& event)
{
    if (!CPlayWindowContext::Instance()->GetLocalDataManager())
        return;
    const std::string path = event.GetFilePath();
    if (recordFinishedFile(event))
        Notice(QString::fromStdString(path), true);
    LOG_INFO("DownloadRecordTask::onUpdateDownload signalChangeFile 111[%s]", path.c_str());
    emit signalChangeFile(ReplayCore::DownloadFileFinished, path);
}

void DownloadRecordTask::failed(const CPlaybackDownloadEvent& event)
{
    m_bStopped = true;
    const QString name = QString::fromStdString(event.GetDownloadParam().strName);
    const int module = event.GetErrorModelCode();
    if ((module == kDeviceModule || module == kDeviceModelModule) && m_bShowFetchHint.exchange(false))
        emit SignalNeedClosePlayback(event.GetDownloadParam().strName);
    QString text = name + tr("DownloadException");
    if (event.GetErrorCode() != 0)
        text += ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(module, event.GetErrorCode());
    Notice(text, false);
    Report(UpdateType::ExceptionStop, true);
    emit signalChangeFile(ReplayCore::DownloadFailed, m_pDownloader->GetFilePath());
}

} // namespace OvixPlayWindow
