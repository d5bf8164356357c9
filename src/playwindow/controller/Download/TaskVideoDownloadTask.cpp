#include "TaskVideoDownloadTask.h"

#include "DownloadFiles.h"

#include <AvBridge/StreamHeader.h>
#include <Bedrock/ErrorPairs.h>
#include <Bedrock/Logger.h>
#include <OvixGUIToolkit/core/Wait.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/LocalLogManager.h>
#include <ovixzentor/ILocalDataManager.h>
#include <ovixzentor/ILocalFileManager.h>
#include <ovixzentor/ITask.h>
#include <ovixzentor/IVideoSystemConfig.h>
#include <playwindow/controller/Playback/TaskPlaybackController.h>
#include <playwindow/logical/PlayWindowContext.h>

#include <QCoreApplication>

namespace OvixPlayWindow {
namespace {

using ScreenModelKit::CLocalLogManager;
using ScreenModelKit::OperationLog;

constexpr int kSearchWaitMs = 50;
// The operation log files the downloads of analysis tasks under the category of the devices that analyse.
constexpr int kAnalysisDeviceCategory = 4;

ScreenModelKit::OperationSubject subjectOf(const ovixzentor::TaskDownloadParam& task)
{
    ScreenModelKit::OperationSubject subject;
    subject.deviceCategory = kAnalysisDeviceCategory;
    subject.localName = task.strLocalName;
    subject.name = task.strName;
    subject.elementType = ScreenModelKit::LogElementType::AnalysisTask;
    subject.guid = task.strGUID;
    return subject;
}

bool asksForAvi()
{
    const ovixzentor::IVideoSystemConfig* config = CPlayWindowContext::Instance()->GetVideoSystemConfig();
    return config && config->getRecordFileFormat() == ovixzentor::IVideoSystemConfig::AviRecord;
}

ovixzentor::ILocalFileManager* localFiles()
{
    ovixzentor::ILocalDataManager* local = CPlayWindowContext::Instance()->GetLocalDataManager();
    return local ? local->getLocalFileManager() : nullptr;
}

} // namespace

TaskVideoDownloadTask::TaskVideoDownloadTask(TaskPlaybackController* searchController, const ovixzentor::ITask* task,
                                             std::time_t start, std::time_t end, std::string fileName,
                                             const std::string& component, const std::string& guid,
                                             QWidget* parentWidget, QObject* parent)
    : CBaseDownloadTask(parent), m_pElement(task), m_pSearchController(searchController),
      m_pDownloadController(std::make_unique<CTaskVideoDownloadController>()), m_nStartTime(start), m_nEndTime(end),
      m_strFileName(std::move(fileName)), m_strComponent(component), m_strGuid(guid), m_pParentWidget(parentWidget)
{
    connect(m_pDownloadController.get(), &CTaskVideoDownloadController::SignalPlaybackDownloadState, this,
            &TaskVideoDownloadTask::onUpdateDownloadState);
    connect(&m_conversion, &CDownloadAviConversion::ended, this, &TaskVideoDownloadTask::onConversionEnded);
}

TaskVideoDownloadTask::~TaskVideoDownloadTask()
{
    release();
}

void TaskVideoDownloadTask::release()
{
    m_bStopped = true;
    // The controller stops the download and hears the library no more.
    m_pDownloadController.reset();
    // A file that was still being converted stays as it was downloaded, and the host knows of it.
    if (m_conversion.isRunning()) {
        m_conversion.abandon();
        registerFile(m_converting, m_converting.path);
    }
}

QString TaskVideoDownloadTask::text(const char* key) const
{
    return QCoreApplication::translate(metaObject()->className(), key);
}

bool TaskVideoDownloadTask::start()
{
    if (!m_pDownloadController)
        return false;
    m_pDownloadController->SetParams(m_pElement);
    return m_pDownloadController->StartDownloadByTime(files(), m_nStartTime, m_nEndTime, m_strFileName);
}

void TaskVideoDownloadTask::stop()
{
    stopDownloader(m_pDownloadController.get());
}

protocol::ProgressD TaskVideoDownloadTask::getProgress()
{
    protocol::ProgressD progress = progressOf(m_strFileName, m_strComponent, m_strGuid, m_pDownloadController.get());
    if (m_pDownloadController) {
        progress.fileSize = static_cast<int64_t>(m_pDownloadController->GetFileSize());
        progress.filePath = m_pDownloadController->GetDownloadPath();
    }
    return progress;
}

void TaskVideoDownloadTask::takeFiles(const std::vector<ReplayCore::CPlaybackFile*>& files)
{
    m_vecDownloadFiles = wholeCopiesOf(files);
}

std::vector<ReplayCore::CPlaybackFile*> TaskVideoDownloadTask::files() const
{
    return filesOf(m_vecDownloadFiles);
}

bool TaskVideoDownloadTask::checkRecordFiles()
{
    std::vector<ReplayCore::CPlaybackFile*> found;
    if (m_pSearchController) {
        m_pSearchController->GetFiles(found);
        if (found.empty()) {
            bool searching = true;
            const auto ended = [&searching] { searching = false; };
            const QMetaObject::Connection succeeded =
                connect(m_pSearchController.data(), &TaskPlaybackController::signalSearchFileSucceed, this, ended);
            const QMetaObject::Connection failed = connect(
                m_pSearchController.data(), &TaskPlaybackController::signalSearchFileInterruptOrFailed, this, ended);
            if (m_pSearchController->SearchTaskRecordFiles(m_pElement, m_nStartTime, m_nEndTime)) {
                // A window that closes meanwhile takes its controller along, and its search never ends.
                while (searching && m_pSearchController)
                    OvixGUIToolkit::qWait(kSearchWaitMs);
            }
            disconnect(succeeded);
            disconnect(failed);
            if (m_pSearchController)
                m_pSearchController->GetFiles(found);
        }
    }
    // Unlike a camera's, the records must overlap the span, not merely touch it.
    if (!found.empty() && m_nStartTime < found.back()->GetFileEndTime()
        && m_nEndTime > found.front()->GetFileBegTime()) {
        takeFiles(found);
        return true;
    }
    ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text("NoFilesForDownloading"),
                                                                                    m_pParentWidget);
    return false;
}

void TaskVideoDownloadTask::onUpdateDownloadState(CTaskPlaybackDownloadEvent eventDownload)
{
    if (reportProgressOrStop(eventDownload.GetState()))
        return;
    const ovixzentor::TaskDownloadParam task = eventDownload.GetDownloadParam();
    const QString name = QString::fromStdString(task.strName);
    switch (eventDownload.GetState()) {
    case ReplayCore::DownloadStarted:
        CLocalLogManager::Instance()->writeOperationLog(OperationLog::StartDownload, subjectOf(task));
        break;
    case ReplayCore::DownloadFileFinished:
        recordFile(eventDownload);
        break;
    case ReplayCore::DownloadCompleted:
        Report(UpdateType::AutoStop);
        Notice(name + ' ' + text("DownloadingCompleted"), false);
        break;
    case ReplayCore::DownloadFailed:
        m_bStopped = true;
        Notice(name + text("DownloadException")
                   + ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(eventDownload.GetError()),
               false);
        Report(UpdateType::ExceptionStop);
        break;
    default:
        break;
    }
}

void TaskVideoDownloadTask::recordFile(const CTaskPlaybackDownloadEvent& event)
{
    if (!localFiles())
        return;
    Finished finished{event.GetDownloadParam(), event.GetFilePath(), event.GetPicturePath(), event.GetBeginTime(),
                      event.GetEndTime()};
    if (asksForAvi() && m_pDownloadController) {
        char header[AvBridge::kStreamHeaderSize] = {};
        m_pDownloadController->getHeader(header, sizeof header);
        if (m_conversion.start(finished.path, header, sizeof header)) {
            m_converting = std::move(finished);
            return;
        }
        LOG_ERROR("The download keeps its own format, its conversion to AVI could not start: [%d]-[%d]",
                  Bedrock::Error::GetLastError().module, Bedrock::Error::GetLastError().code);
        Notice(text("AviConversionFailed"), false);
    }
    registerFile(finished, finished.path);
}

void TaskVideoDownloadTask::onConversionEnded(const std::string& keptPath, bool converted)
{
    if (!converted)
        Notice(text("AviConversionFailed"), false);
    registerFile(m_converting, keptPath);
}

void TaskVideoDownloadTask::registerFile(const Finished& finished, const std::string& path)
{
    ovixzentor::ILocalFileManager* store = localFiles();
    if (!store)
        return;
    std::string recordId;
    // Under the name of the file that is left, which after a conversion is no longer the downloaded one.
    store->addLocalFileRecord(recordId, finished.task.strGUID, finished.task.strGroupGUID, fileNameOf(path), path,
                              finished.picturePath, std::time(nullptr), finished.beginTime, finished.endTime);
    CLocalLogManager::Instance()->writeOperationLog(OperationLog::FinishDownload, subjectOf(finished.task), {recordId});
    Notice(QString::fromStdString(path), true);
}

} // namespace OvixPlayWindow
