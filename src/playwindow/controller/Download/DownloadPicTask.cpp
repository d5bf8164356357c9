#include "DownloadPicTask.h"

#include "DownloadFiles.h"

#include <Bedrock/ErrorPairs.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ovixzentor/IGroupManager.h>
#include <ovixzentor/IVideoSystemConfig.h>
#include <playwindow/logical/PlayWindowContext.h>

namespace OvixPlayWindow {
namespace {

using ScreenModelKit::CLocalLogManager;
using ScreenModelKit::OperationLog;

constexpr Bedrock::Error::ErrorCode kNoDiskSpace{Bedrock::Error::kClientModule,
                                                 ReplayCore::CPictureDownloader::kNoDiskSpace};

std::string downloadFolder()
{
    const ovixzentor::IVideoSystemConfig* config = CPlayWindowContext::Instance()->GetVideoSystemConfig();
    return config ? config->getDownloadPath() : std::string();
}

} // namespace

DownloadPicTask::DownloadPicTask(int pictureParam, const Pictures& pictures, const std::string& fileName,
                                 const ovixzentor::CameraInfoRecord& camera, const std::string& component,
                                 const bool& flag, const std::string& guid, QWidget* parentWidget, QObject* parent)
    : CBaseDownloadTask(parent), m_pDownloadController(std::make_unique<CPictureDownloadController>()),
      m_nPictureParam(pictureParam), m_bPictureFlag(flag), m_mapPictures(pictures), m_strFileName(fileName),
      m_cameraRecord(camera), m_strComponent(component), m_strGuid(guid), m_pParentWidget(parentWidget)
{
    connect(m_pDownloadController.get(), &CPictureDownloadController::SignalPlaybackDownloadEvent, this,
            &DownloadPicTask::onUpdateDownload);
}

DownloadPicTask::~DownloadPicTask()
{
    release();
}

void DownloadPicTask::release()
{
    m_bStopped = true;
    // The controller stops the download and hears the library no more.
    m_pDownloadController.reset();
}

bool DownloadPicTask::start()
{
    if (!m_pDownloadController)
        return false;
    ReplayCore::PictureDownloadParam param;
    for (const auto& [time, kind] : m_mapPictures)
        param.pictures.push_back({time, kind});
    param.camera = m_cameraRecord;
    // The recorder is found through the camera that the host keeps under the record's group and GUID.
    if (const ovixzentor::IGroupManager* groups = CPlayWindowContext::Instance()->GetGroupManager()) {
        if (const auto camera = groups->CreateElementCopy(m_cameraRecord.strText0, m_cameraRecord.strGUID)) {
            param.deviceGuid = camera->getDeviceGUID();
            param.channel = camera->getChannelNo();
        }
    }
    param.marked = m_bPictureFlag;
    param.folderName = m_strFileName;
    param.format = m_nPictureParam;
    param.downloadFolder = downloadFolder();
    return m_pDownloadController->StartDownload(param);
}

void DownloadPicTask::stop()
{
    stopDownloader(m_pDownloadController.get());
}

protocol::ProgressD DownloadPicTask::getProgress()
{
    protocol::ProgressD progress = progressOf(m_strFileName, m_strComponent, m_strGuid, m_pDownloadController.get());
    progress.filePath = m_strFileName + "/";
    return progress;
}

void DownloadPicTask::onUpdateDownload(const CPictureDownloadEvent& event)
{
    if (reportProgressOrStop(event.GetState()))
        return;
    const ovixzentor::CameraInfoRecord record = event.GetDownloadParam();
    const QString name = QString::fromStdString(record.strName);
    switch (event.GetState()) {
    case ReplayCore::DownloadStarted:
        CLocalLogManager::Instance()->writeOperationLog(OperationLog::StartDownload, downloadSubject(record));
        break;
    case ReplayCore::DownloadFileFinished:
        CLocalLogManager::Instance()->writeOperationLog(OperationLog::FinishDownload, downloadSubject(record),
                                                        {event.GetFilePath()});
        emit signalShowInfoAtScreenRightBottomForFolder(QString::fromStdString(event.GetFilePath()) + '/');
        break;
    case ReplayCore::DownloadCompleted:
        Report(UpdateType::AutoStop);
        Notice(name + ' ' + tr("DownloadingCompleted"), false);
        break;
    case ReplayCore::DownloadFailed:
        failed(event, name);
        break;
    default:
        break;
    }
}

void DownloadPicTask::failed(const CPictureDownloadEvent& event, const QString& name)
{
    m_bStopped = true;
    const QString reason = event.GetError() == kNoDiskSpace
                               ? tr("InsufficientDiskSpacevbnDqtcm")
                               : ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(event.GetError());
    Notice(name + tr("DownloadException") + ' ' + reason, false);
    Report(UpdateType::ExceptionStop);
}

} // namespace OvixPlayWindow
