#include "RecordDownloadTasks.h"

#include "DownloadFiles.h"

#include <Bedrock/ErrorPairs.h>
#include <Bedrock/Logger.h>
#include <OvixGUIToolkit/core/Wait.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/LocalLogManager.h>
#include <ovixzentor/IAudioInput.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/ILocalDataManager.h>
#include <playwindow/controller/Playback/SearchCameraFileController.h>
#include <playwindow/controller/Playback/SearchTargetFileController.h>
#include <playwindow/logical/PlayWindowContext.h>

#include <QCoreApplication>

#include <thread>

namespace OvixPlayWindow {
namespace {

using ReplayCore::DownloadCode;
using ScreenModelKit::CLocalLogManager;
using ScreenModelKit::OperationLog;

constexpr int kSearchWaitMs = 50;
constexpr auto kTargetSearchPoll = std::chrono::milliseconds(50);
// The device SDK's modules, whose errors may come from a device that has no fetch channel left.
constexpr int kDeviceModules[] = {Bedrock::Error::kDeviceModule, Bedrock::Error::kDeviceModelModule};

constexpr CRecordFilesDownloadTask::Traits kVideo{false, false, false, true};
constexpr CRecordFilesDownloadTask::Traits kVideoWithAudio{true, true, true, true};
constexpr CRecordFilesDownloadTask::Traits kAudio{false, false, true, false};

int videoFileFormat()
{
    const ovixzentor::IVideoSystemConfig* config = CPlayWindowContext::Instance()->GetVideoSystemConfig();
    return config ? config->getRecordFileFormat() : ovixzentor::IVideoSystemConfig::NativeRecord;
}

} // namespace

CRecordFilesDownloadTask::CRecordFilesDownloadTask(const Request& request, const Traits& traits,
                                                   std::unique_ptr<CBaseDownloadController> controller)
    : CBaseDownloadTask(request.parent), m_pElement(request.element), m_pSearchController(request.searchController),
      m_pDownloadController(std::move(controller)), m_nStartTime(request.start), m_nEndTime(request.end),
      m_strFileName(request.fileName), m_strComponent(request.component), m_strGuid(request.guid),
      m_pParentWidget(request.parentWidget), m_strElementGuid(request.element ? request.element->getGUID() : ""),
      m_traits(traits)
{
    if (!m_pSearchController)
        m_pSearchController = new CSearchCameraFileController(this);
    // The search ends on the GUI thread, where the acceptance waits for it.
    connect(
        m_pSearchController.data(), &CAbstractSearchFileController::SignalSearchFileComplete, this,
        [this] { m_bSearching = false; }, Qt::DirectConnection);
}

CRecordFilesDownloadTask::~CRecordFilesDownloadTask()
{
    release();
}

void CRecordFilesDownloadTask::observeElement()
{
    if (const ovixzentor::IElement* element = m_pElement.load()) {
        m_pObserved = element;
        element->registerObserver(this);
    }
}

void CRecordFilesDownloadTask::UpdateElementState(const Param& param)
{
    if (!m_pObserved || param.eventType != ElementRemoved || m_strElementGuid.empty()
        || param.elementGUID != m_strElementGuid)
        return;
    m_pElement = nullptr;
    m_strElementGuid.clear();
    // Stopped as the operator would stop it, so that "continue" may try it again.
    m_bStopped = true;
    if (m_pDownloadController && m_pDownloadController->IsDownload())
        m_pDownloadController->StopDownload(true, Bedrock::Error::kClientModule, 0);
}

void CRecordFilesDownloadTask::release()
{
    m_bStopped = true;
    // When this returns, the element is not telling the task anything and never will again.
    if (const ovixzentor::IElement* observed = std::exchange(m_pObserved, nullptr))
        observed->unregisterObserver(this);
    // The controller stops the download and hears the library no more, so no report reaches a task that goes.
    m_pDownloadController.reset();
}

void CRecordFilesDownloadTask::connectEvents(Qt::ConnectionType type)
{
    connect(m_pDownloadController.get(), &CBaseDownloadController::SignalPlaybackDownloadEvent, this,
            &CRecordFilesDownloadTask::onUpdateDownload, type);
}

QString CRecordFilesDownloadTask::text(const char* key) const
{
    return QCoreApplication::translate(metaObject()->className(), key);
}

void CRecordFilesDownloadTask::stop()
{
    stopDownloader(m_pDownloadController.get());
}

protocol::ProgressD CRecordFilesDownloadTask::getProgress()
{
    protocol::ProgressD progress = progressOf(m_strFileName, m_strComponent, m_strGuid, m_pDownloadController.get());
    if (m_pDownloadController) {
        progress.fileSize = static_cast<int64_t>(m_pDownloadController->GetTotalFileSize());
        progress.filePath = m_pDownloadController->GetLastDownloadFilePath();
    }
    return progress;
}

bool CRecordFilesDownloadTask::startSearch()
{
    return m_pSearchController && m_pSearchController->SearchRecordFiles(m_pElement, m_nStartTime, m_nEndTime);
}

void CRecordFilesDownloadTask::takeFiles(const std::vector<ReplayCore::CPlaybackFile*>& files)
{
    m_vecDownloadFiles = wholeCopiesOf(files);
}

std::vector<ReplayCore::CPlaybackFile*> CRecordFilesDownloadTask::files() const
{
    return filesOf(m_vecDownloadFiles);
}

bool CRecordFilesDownloadTask::checkRecordFiles()
{
    std::vector<ReplayCore::CPlaybackFile*> found;
    if (!m_pSearchController)
        return false;
    m_pSearchController->GetFiles(found);
    if (found.empty()) {
        m_bSearching = true;
        if (!startSearch()) {
            m_bSearching = false;
            return false;
        }
        // A window that closes meanwhile takes its search controller along, and its search never ends.
        while (m_bSearching && m_pSearchController)
            OvixGUIToolkit::qWait(kSearchWaitMs);
        if (!m_pSearchController)
            return false;
        m_pSearchController->GetFiles(found);
    }
    if (!found.empty() && m_nStartTime < found.back()->GetFileEndTime()
        && m_nEndTime >= found.front()->GetFileBegTime()) {
        takeFiles(found);
        m_lumoSession = m_pSearchController->GetLumoSession();
        return true;
    }
    ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text("NoFilesForDownloading"),
                                                                                    m_pParentWidget);
    return false;
}

void CRecordFilesDownloadTask::onUpdateDownload(const CPlaybackDownloadEvent& event)
{
    if (reportProgressOrStop(event.GetState()))
        return;
    const ovixzentor::CameraInfoRecord record = event.GetDownloadParam();
    const std::string& name = record.strName;
    const QString errorText = ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(event.GetError());
    switch (event.GetState()) {
    case ReplayCore::DownloadStarted:
        CLocalLogManager::Instance()->writeOperationLog(OperationLog::StartDownload, downloadSubject(record));
        break;
    case ReplayCore::DownloadFileFinished:
        if (m_traits.recordsLocalFiles) {
            recordFile(event);
            break;
        }
        if (ovixzentor::ILocalDataManager* local = CPlayWindowContext::Instance()->GetLocalDataManager();
            local && local->getLocalFileManager())
            Notice(QString::fromStdString(event.GetFilePath()), true);
        Report(UpdateType::FinishAFile, false, event.GetFilePath());
        break;
    case ReplayCore::DownloadCompleted:
        Report(UpdateType::AutoStop, m_traits.completesAtFull);
        Notice(QString::fromStdString(name) + ' ' + text("DownloadingCompleted"), false);
        break;
    case ReplayCore::DownloadFailed:
        raiseFetchHint(event, name);
        Notice(QString::fromStdString(name) + text("DownloadException") + errorText, false);
        Report(UpdateType::ExceptionStop);
        break;
    case ReplayCore::RecombinationStarted:
        if (m_traits.recombinesStreams)
            Report(UpdateType::StartStreamRecombination);
        break;
    case ReplayCore::RecombinationCompleted:
        if (!m_traits.recombinesStreams)
            break;
        Report(UpdateType::AutoStopStreamRecombination, true);
        Notice(QString::fromStdString(event.GetFilePath()) + ' '
                   + text("Ovix-Zentor_Client.StreamRecombinationCompleted.msg"),
               true);
        break;
    case ReplayCore::RecombinationFailed:
        if (!m_traits.recombinesStreams)
            break;
        Notice(QString::fromStdString(name) + text("Ovix-Zentor_Client.StreamRecombinationException.msg") + errorText,
               false);
        Report(UpdateType::ExceptionStopStreamRecombination);
        break;
    default:
        break;
    }
}

void CRecordFilesDownloadTask::raiseFetchHint(const CPlaybackDownloadEvent& event, const std::string& name)
{
    m_bStopped = true;
    const bool fromDevice = std::find(std::begin(kDeviceModules), std::end(kDeviceModules), event.GetErrorModelCode())
                            != std::end(kDeviceModules);
    // Either module may say that the device does not support the download, which no closed playback changes.
    const bool notSupported = event.GetErrorCode() == Bedrock::Error::kNotSupported.code;
    if (!fromDevice || (m_traits.quietWhenNotSupported && notSupported))
        return;
    if (m_bShowFetchHint.exchange(false))
        emit SignalNeedClosePlayback(name);
}

void CRecordFilesDownloadTask::recordFile(const CPlaybackDownloadEvent& event)
{
    if (recordFinishedFile(event))
        Notice(QString::fromStdString(event.GetFilePath()), true);
}

DownloadTask::DownloadTask(CSearchCameraFileController* searchController, const ovixzentor::ICamera* camera,
                           std::time_t start, std::time_t end, std::string fileName, const std::string& component,
                           const std::string& guid, QWidget* parentWidget, QObject* parent, bool flag,
                           std::string extraText)
    : CRecordFilesDownloadTask(
        {searchController, camera, start, end, std::move(fileName), component, guid, parentWidget, parent}, kVideo,
        std::make_unique<CCameraDownloadController>()),
      m_bDownloadFlag(flag), m_strExtraText(std::move(extraText))
{
    observeElement();
    connectEvents(Qt::DirectConnection);
    connect(m_pSearchController.data(), &CAbstractSearchFileController::SignalLumoPlay, m_pDownloadController.get(),
            &CBaseDownloadController::LumoPlayCallback);
}

CCameraDownloadController& DownloadTask::controller() const
{
    return static_cast<CCameraDownloadController&>(*m_pDownloadController);
}

bool DownloadTask::start()
{
    const auto* camera = dynamic_cast<const ovixzentor::ICamera*>(m_pElement.load());
    if (!controller().SetParams(camera, m_bDownloadFlag, videoFileFormat(),
                                CPlayWindowContext::Instance()->GetLocalDataManager(), false))
        return false;
    controller().setLumoSession(m_lumoSession);
    return controller().StartDownloadByTime(files(), m_nStartTime, m_nEndTime, m_strFileName, nullptr, m_strExtraText);
}

DownloadWithAudioTask::DownloadWithAudioTask(CSearchCameraFileController* searchController,
                                             const ovixzentor::ICamera* camera,
                                             const ovixzentor::IAudioInput* audioInput, std::time_t start,
                                             std::time_t end, std::string fileName, const std::string& component,
                                             const std::string& guid, QWidget* parentWidget, QObject* parent, bool flag,
                                             bool flag2, std::string target)
    : CRecordFilesDownloadTask(
        {searchController, camera, start, end, std::move(fileName), component, guid, parentWidget, parent},
        kVideoWithAudio, std::make_unique<CCameraDownloadController>()),
      m_pAudioInput(audioInput), m_bDownloadFlag(flag), m_bDownloadFlag2(flag2), m_strTarget(std::move(target)),
      m_strCameraName(camera ? camera->getName() : "")
{
    if (!m_strTarget.empty())
        m_pTargetSearchController = std::make_unique<CSearchTargetFileController>();
    observeElement();
    connectEvents(Qt::AutoConnection);
    connect(m_pSearchController.data(), &CAbstractSearchFileController::SignalLumoPlay, m_pDownloadController.get(),
            &CBaseDownloadController::LumoPlayCallback);
}

DownloadWithAudioTask::~DownloadWithAudioTask() = default;

CCameraDownloadController& DownloadWithAudioTask::controller() const
{
    return static_cast<CCameraDownloadController&>(*m_pDownloadController);
}

bool DownloadWithAudioTask::checkRecordFiles()
{
    takeFiles({});
    if (!m_strTarget.empty())
        return true;
    return CRecordFilesDownloadTask::checkRecordFiles();
}

bool DownloadWithAudioTask::start()
{
    const auto* camera = dynamic_cast<const ovixzentor::ICamera*>(m_pElement.load());
    if (!controller().SetParams(camera, m_bDownloadFlag, videoFileFormat(),
                                CPlayWindowContext::Instance()->GetLocalDataManager(), m_bDownloadFlag2))
        return false;
    controller().ReAllocSession(camera, m_nStartTime, m_nEndTime);
    if (m_strTarget.empty())
        return controller().StartDownloadByTime(files(), m_nStartTime, m_nEndTime, m_strFileName, m_pAudioInput, {});
    return startTargetDownload();
}

bool DownloadWithAudioTask::startTargetDownload()
{
    if (!m_pTargetSearchController)
        return false;
    ReplayCore::SearchTargetRecordFilesParam param;
    param.camera = dynamic_cast<const ovixzentor::ICamera*>(m_pElement.load());
    param.begin = m_nStartTime;
    param.end = m_nEndTime;
    try {
        param.targets = static_cast<unsigned>(std::stoul(m_strTarget));
    } catch (const std::exception&) {
        param.targets = 0;
    }
    if (param.targets != 0 && m_pTargetSearchController->SearchRecordFilesTarget(param)) {
        while (m_pTargetSearchController->IsSearching())
            std::this_thread::sleep_for(kTargetSearchPoll);
    }
    const std::vector<ReplayCore::CPlaybackFile*> found = m_pTargetSearchController->GetSearchTargetFiles();
    if (m_bStopped) {
        m_pTargetSearchController->ClearSearch();
        return true;
    }
    if (found.empty()) {
        m_bStopped = true;
        Notice(QString::fromStdString(m_strCameraName) + text("NoFileFound"), false);
        Report(UpdateType::ExceptionStop);
        return false;
    }
    controller().StartDownloadByTime(found, m_nStartTime, m_nEndTime, m_strFileName, m_pAudioInput, {});
    m_pTargetSearchController->ClearSearch();
    return true;
}

DownloadAudioTask::DownloadAudioTask(CSearchCameraFileController* searchController,
                                     const ovixzentor::IAudioInput* audioInput, std::time_t start, std::time_t end,
                                     std::string fileName, const std::string& component, const std::string& guid,
                                     QWidget* parentWidget, QObject* parent, bool /*flag*/)
    : CRecordFilesDownloadTask(
        {searchController, audioInput, start, end, std::move(fileName), component, guid, parentWidget, parent}, kAudio,
        std::make_unique<CAudioDownloadController>())
{
    connectEvents(Qt::DirectConnection);
}

bool DownloadAudioTask::startSearch()
{
    return m_pSearchController && m_pSearchController->SearchAudioRecordFiles(m_pElement, m_nStartTime, m_nEndTime);
}

bool DownloadAudioTask::start()
{
    auto& audio = static_cast<CAudioDownloadController&>(*m_pDownloadController);
    audio.SetAudioDownloadParams(dynamic_cast<const ovixzentor::IAudioInput*>(m_pElement.load()));
    return audio.StartDownloadByTime(files(), m_nStartTime, m_nEndTime, m_strFileName);
}

} // namespace OvixPlayWindow
