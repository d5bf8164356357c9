#include "DownloadController.h"

#include <Bedrock/ErrorPairs.h>
#include <Bedrock/Logger.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/controller/Playback/SearchCameraFileController.h>

#include <QWidget>

namespace OvixPlayWindow {

CBaseDownloadController::CBaseDownloadController(std::unique_ptr<ReplayCore::CBaseDownloader> downloader,
                                                 QObject* parent)
    : QObject(parent), m_pDownloader(std::move(downloader))
{
    qRegisterMetaType<CPlaybackDownloadEvent>("OvixPlayWindow::CPlaybackDownloadEvent");
    if (m_pDownloader)
        m_pDownloader->RegisterObserver(this);
}

CBaseDownloadController::~CBaseDownloadController()
{
    if (!m_pDownloader)
        return;
    m_pDownloader->SyncUnregisterObserver(this);
    if (m_pDownloader->IsDownload())
        m_pDownloader->StopDownload(false, Bedrock::Error::kClientModule, 0);
    m_pDownloader.reset();
}

bool CBaseDownloadController::IsDownload() const
{
    return m_pDownloader && m_pDownloader->IsDownload();
}

void CBaseDownloadController::StopDownload(bool prompt, int errorModule, int errorCode)
{
    if (IsDownload())
        m_pDownloader->StopDownload(prompt, errorModule, errorCode);
}

bool CBaseDownloadController::SetDownloadSpeed(unsigned speed)
{
    using ScreenModelKit::CInformationMgr;
    const QWidget* window = qobject_cast<QWidget*>(parent());
    if (!IsDownload()) {
        CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(tr("TheFlowControlCanOnlyBeSetWhenDownloading"),
                                                                        window);
        return false;
    }
    if (!m_pDownloader->SetDownloadSpeed(speed)) {
        CInformationMgr::Instance()->ShowLastErrorInfo(ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfo(), {},
                                                       tr("FailedToConfigureTheFlowControl"), window);
        return false;
    }
    CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(tr("CompletedToConfigureTheFlowControl"), window);
    return true;
}

unsigned CBaseDownloadController::GetCurDownloadPos() const
{
    return m_pDownloader ? m_pDownloader->GetCurDownloadPos() : 0;
}

unsigned CBaseDownloadController::GetTotalDownloadPos() const
{
    return m_pDownloader ? m_pDownloader->GetTotalDownloadPos() : 0;
}

uint64_t CBaseDownloadController::GetTotalFileSize() const
{
    return m_pDownloader ? m_pDownloader->GetTotalFileSize() : 0;
}

std::string CBaseDownloadController::GetLastDownloadFilePath() const
{
    return m_pDownloader ? m_pDownloader->GetLastDownloadFileInfo().filePath : std::string();
}

void CBaseDownloadController::Update(const Param& param)
{
    emit SignalPlaybackDownloadEvent(CPlaybackDownloadEvent(param));
}

void CBaseDownloadController::LumoPlayCallback(int iType, int iErrorModule, int iErrorCode)
{
    if (m_pDownloader)
        m_pDownloader->LumoPlayCallback(iType, iErrorModule, iErrorCode);
}

CCameraDownloadController::CCameraDownloadController(QObject* parent)
    : CBaseDownloadController(std::make_unique<ReplayCore::CDownloaderCamera>(), parent)
{
}

ReplayCore::CDownloaderCamera* CCameraDownloadController::camera() const
{
    return dynamic_cast<ReplayCore::CDownloaderCamera*>(downloader());
}

bool CCameraDownloadController::SetParams(const ovixzentor::ICamera* camera, bool flag, int fileFormat,
                                          ovixzentor::ILocalDataManager* localData, bool mergeSound)
{
    ReplayCore::CDownloaderCamera* library = this->camera();
    if (!library)
        return false;
    if (!camera) {
        Param failure;
        failure.code = ReplayCore::DownloadFailed;
        failure.errorModule = Bedrock::Error::kChannelRemoved.module;
        failure.errorCode = Bedrock::Error::kChannelRemoved.code;
        Update(failure);
        return false;
    }
    return library->SetParams(camera, flag, fileFormat, localData, mergeSound);
}

bool CCameraDownloadController::SetAudioDownloadParams(const ovixzentor::IAudioInput* audioInput)
{
    return audioInput && camera() && camera()->SetAudioDownloadParams(audioInput);
}

void CCameraDownloadController::setLumoSession(const std::string& session)
{
    if (downloader())
        downloader()->setLumoSession(session);
}

void CCameraDownloadController::ReAllocSession(const ovixzentor::ICamera* camera, std::time_t begin, std::time_t end)
{
    if (this->camera())
        this->camera()->ReAllocSession(camera, begin, end);
}

bool CCameraDownloadController::StartDownloadByTime(const std::vector<ReplayCore::CPlaybackFile*>& files,
                                                    std::time_t begin, std::time_t end, const std::string& path,
                                                    const ovixzentor::IAudioInput* audioInput, const std::string& extra)
{
    return camera() && camera()->StartDownloadByTime(files, begin, end, path, audioInput, extra);
}

bool CCameraDownloadController::StartDownloadByTimeWndIndex(int windowIndex,
                                                            const std::vector<ReplayCore::CPlaybackFile*>& files,
                                                            std::time_t begin, std::time_t end, const std::string& path,
                                                            const ovixzentor::IAudioInput* audioInput)
{
    return camera() && camera()->StartDownloadByTimeWndIndex(windowIndex, files, begin, end, path, audioInput);
}

bool CCameraDownloadController::StartLumoDownload(int windowIndex, const std::vector<ReplayCore::CPlaybackFile*>& files,
                                                  std::time_t begin, std::time_t end, std::time_t searchBegin,
                                                  std::time_t searchEnd, const std::string& path)
{
    ReplayCore::CDownloaderCamera* library = camera();
    if (!library)
        return true;
    if (!m_pLumoSearchController) {
        // Made on a worker, it still belongs where this controller does, whose thread delivers what it hears.
        auto* search = new CSearchCameraFileController;
        search->moveToThread(thread());
        search->setParent(this);
        m_pLumoSearchController = search;
        // What the cloud says of the session, as the search hears it, reaches the download that runs in it.
        connect(m_pLumoSearchController, &CAbstractSearchFileController::SignalLumoPlay, this,
                &CBaseDownloadController::LumoPlayCallback);
    }
    m_pLumoSearchController->SearchLumoRecordFilesSync(library->GetCamera(), searchBegin, searchEnd);
    library->setLumoSession(m_pLumoSearchController->GetSyncLumoSession());
    library->StartDownloadByTimeWndIndex(windowIndex, files, begin, end, path);
    return true;
}

const ovixzentor::ICamera* CCameraDownloadController::GetCamera() const
{
    return camera() ? camera()->GetCamera() : nullptr;
}

CAudioDownloadController::CAudioDownloadController(QObject* parent)
    : CBaseDownloadController(std::make_unique<ReplayCore::CDownloaderAudio>(), parent)
{
}

ReplayCore::CDownloaderAudio* CAudioDownloadController::audio() const
{
    return dynamic_cast<ReplayCore::CDownloaderAudio*>(downloader());
}

bool CAudioDownloadController::SetAudioDownloadParams(const ovixzentor::IAudioInput* audioInput)
{
    return audioInput && audio() && audio()->SetAudioDownloadParams(audioInput);
}

bool CAudioDownloadController::StartDownloadByTime(const std::vector<ReplayCore::CPlaybackFile*>& files,
                                                   std::time_t begin, std::time_t end, const std::string& path)
{
    return audio() && audio()->StartDownloadByTime(files, begin, end, path, nullptr, {});
}

CPictureDownloadController::CPictureDownloadController(QObject* parent)
    : QObject(parent), m_pDownloader(std::make_unique<ReplayCore::CPictureDownloader>())
{
    qRegisterMetaType<CPictureDownloadEvent>("OvixPlayWindow::CPictureDownloadEvent");
    m_pDownloader->RegisterObserver(this);
}

CPictureDownloadController::~CPictureDownloadController()
{
    m_pDownloader->SyncUnregisterObserver(this);
    StopDownload(false, Bedrock::Error::kClientModule, 0);
}

bool CPictureDownloadController::StartDownload(const ReplayCore::PictureDownloadParam& param)
{
    return m_pDownloader->StartDownload(param);
}

bool CPictureDownloadController::IsDownload() const
{
    return m_pDownloader->IsDownload();
}

void CPictureDownloadController::StopDownload(bool prompt, int errorModule, int errorCode)
{
    if (IsDownload())
        m_pDownloader->StopDownload(prompt, errorModule, errorCode);
}

unsigned CPictureDownloadController::GetTotalDownloadPos() const
{
    return m_pDownloader->GetTotalDownloadPos();
}

void CPictureDownloadController::Update(const Param& param)
{
    emit SignalPlaybackDownloadEvent(CPictureDownloadEvent(param));
}

CTaskVideoDownloadController::CTaskVideoDownloadController(QObject* parent)
    : QObject(parent), m_pTaskVideoDownloader(std::make_unique<ReplayCore::CTaskVideoDownloader>())
{
    qRegisterMetaType<CTaskPlaybackDownloadEvent>("OvixPlayWindow::CTaskPlaybackDownloadEvent");
    m_pTaskVideoDownloader->RegisterObserver(this);
}

CTaskVideoDownloadController::~CTaskVideoDownloadController()
{
    m_pTaskVideoDownloader->SyncUnregisterObserver(this);
    StopDownload(false, Bedrock::Error::kClientModule, 0);
}

bool CTaskVideoDownloadController::SetParams(const ovixzentor::ITask* task)
{
    if (!task) {
        LOG_ERROR("the Task is Nullptr");
        return false;
    }
    return m_pTaskVideoDownloader->SetParams(task);
}

bool CTaskVideoDownloadController::StartDownloadByTime(const std::vector<ReplayCore::CPlaybackFile*>& files,
                                                       std::time_t begin, std::time_t end, const std::string& path)
{
    if (m_pTaskVideoDownloader->StartDownloadByTime(files, begin, end, path))
        return true;
    LOG_ERROR("StartDownload By Time failed");
    return false;
}

void CTaskVideoDownloadController::StopDownload(bool prompt, int errorModule, int errorCode)
{
    if (IsDownload())
        m_pTaskVideoDownloader->StopDownload(prompt, errorModule, errorCode);
}

bool CTaskVideoDownloadController::IsDownload() const
{
    return m_pTaskVideoDownloader->IsDownload();
}

unsigned CTaskVideoDownloadController::GetCurDownloadPos() const
{
    return m_pTaskVideoDownloader->GetCurDownloadPos();
}

unsigned CTaskVideoDownloadController::GetTotalDownloadPos() const
{
    return m_pTaskVideoDownloader->GetTotalDownloadPos();
}

uint64_t CTaskVideoDownloadController::GetFileSize() const
{
    return m_pTaskVideoDownloader->GetFileSize();
}

std::string CTaskVideoDownloadController::GetDownloadPath() const
{
    return m_pTaskVideoDownloader->GetDownloadPath();
}

const ovixzentor::ITask* CTaskVideoDownloadController::getCurTask() const
{
    return m_pTaskVideoDownloader->getCurTask();
}

void CTaskVideoDownloadController::getHeader(char* header, unsigned size) const
{
    m_pTaskVideoDownloader->getHeader(header, size);
}

void CTaskVideoDownloadController::Update(const Param& param)
{
    emit SignalPlaybackDownloadState(CTaskPlaybackDownloadEvent(param));
}

} // namespace OvixPlayWindow
