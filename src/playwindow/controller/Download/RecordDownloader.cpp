#include "RecordDownloader.h"

#include <Bedrock/ErrorPairs.h>
#include <Bedrock/Logger.h>
#include <Bedrock/StringUtil.h>
#include <Bedrock/TimeUtil.h>
#include <QuarnNetSDK/QuarnNetSDK.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/IVideoSystemConfig.h>
#include <playwindow/logical/PlayWindowContext.h>

#include <chrono>
#include <cstring>
#include <filesystem>

namespace OvixPlayWindow {
namespace {

using namespace Bedrock::Error;
using ReplayCore::DownloadCode;

constexpr ErrorCode kDownloadRunning{kClientModule, 2};
constexpr int kDefaultHttpPort = 80;
constexpr int kDefaultRtspPort = 554;
constexpr uint32_t kAllChannels = 0xFFFFFFFF;
constexpr auto kPauseAfterTransfer = std::chrono::milliseconds(40);
constexpr char kDownloadPath[] = "/Norvo/ContentMgmt/download";
constexpr char kDownloadByUri[] = "/Norvo/ContentMgmt/download?playbackURI=";
constexpr char kVideoHeader[] = "Content-Type: video/mp4";
constexpr char kXmlHeader[] = "Content-Type: application/xml";

bool isBareIpv6(const std::string& address)
{
    return address.find(':') != std::string::npos && address.find('[') == std::string::npos;
}

std::string urlHost(const std::string& address)
{
    return isBareIpv6(address) ? "[" + address + "]" : address;
}

/// Splits at the first `separator`; an absent separator gives one part.
std::pair<std::string, std::string> splitOnce(const std::string& text, const std::string& separator, bool& found)
{
    const size_t at = text.find(separator);
    found = at != std::string::npos;
    if (!found)
        return {text, {}};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

bool fileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(Bedrock::UTF8ToLocal(path), error);
}

std::string downloadFolder()
{
    const auto* config = CPlayWindowContext::Instance()->GetVideoSystemConfig();
    return config ? config->getDownloadPath() : std::string();
}

} // namespace

bool getUpnpInfo(int& httpPort, int& rtspPort, const std::string& deviceAddress, const long& loginHandle)
{
    const int login = static_cast<int>(loginHandle);
    QDEV_UPNP_NAT_STATE state{};
    if (!QDEV_GetUpnpNatState(login, &state)) {
        LOG_WARN("Failed to  QDEV_GetUpnpNatState, error code: %d", static_cast<int>(QDEV_GetLastError()));
        return false;
    }
    QDEV_UPNP_CFG config{};
    if (!QDEV_GetDVRConfig(login, QDEV_GET_UPNP_CFG, static_cast<int>(kAllChannels), &config, sizeof config))
        return false;

    const QDEV_UPNP_PORT_STATE& web = state.ports[0];
    const QDEV_UPNP_PORT_STATE& stream = state.ports[1];
    httpPort = web.internalPort;
    rtspPort = stream.internalPort;
    const std::string external(web.externalAddress, strnlen(web.externalAddress, sizeof web.externalAddress));
    if (config.enabled != 0 && web.enabled != 0 && web.state == QDEV_UPNP_PORT_STATE::Mapped
        && external == deviceAddress) {
        httpPort = web.externalPort;
        rtspPort = stream.externalPort;
    }
    return true;
}

std::string RewritePlaybackUri(const std::string& playbackUri, const std::string& deviceAddress, int rtspPort)
{
    std::string scheme;
    std::string path;
    bool hasScheme = false;
    const std::string rest = splitOnce(playbackUri, "://", hasScheme).second;
    if (hasScheme) {
        scheme = "rtsp://";
        bool hasStreaming = false;
        const std::string streaming = splitOnce(rest, "/Streaming", hasStreaming).second;
        if (hasStreaming)
            path = "/Streaming" + streaming;
    }
    return scheme + urlHost(deviceAddress) + ":" + std::to_string(rtspPort) + path;
}

CRecordDownloader::CRecordDownloader() = default;

CRecordDownloader::~CRecordDownloader()
{
    // The owner stops the download first; this only keeps a thread from outliving its object.
    m_bStopped = true;
    joinThread();
}

bool CRecordDownloader::SetRecordDownloadParam(const ovixzentor::ICamera* camera, const std::string& playbackUri,
                                               const std::time_t& begin, const std::time_t& end,
                                               const std::string& fileName, const std::string& xmlBody)
{
    if (!camera)
        return Fail(kInvalidParameter);
    // A running transfer holds the lock until it ends; the caller is told at once rather than kept waiting for the
    // network.
    if (m_bDownloading) {
        LOG_INFO("CRecordDownloader::IsDownload");
        return Fail(kDownloadRunning);
    }
    const std::lock_guard lock(m_lock);
    if (m_bDownloading) {
        LOG_INFO("CRecordDownloader::IsDownload");
        return Fail(kDownloadRunning);
    }
    const std::string folder = downloadFolder();
    if (folder.empty())
        return Fail(kCannotWriteFile);

    m_pCamera = camera;
    m_strDownloadPath = folder;
    const ovixzentor::CameraDeviceData device = camera->getCameraDeviceData();
    const std::string& address = device.address;
    LOG_INFO("[Log2.0][CAudioDownloadTask::downloadByPlaybackURLAnd8000] [strDeviceIP:%s]", address.c_str());

    int httpPort = kDefaultHttpPort;
    int rtspPort = kDefaultRtspPort;
    getUpnpInfo(httpPort, rtspPort, address, static_cast<long>(camera->getUserID(0)));

    const std::string uri = RewritePlaybackUri(playbackUri, address, rtspPort);
    const std::string server = "http://" + urlHost(address) + ":" + std::to_string(httpPort);

    Bedrock::libcurlUtil::libcurlRequestParam request;
    request.host = urlHost(address);
    request.port = httpPort;
    request.user = device.userName;
    request.password = device.password;
    request.url = server + kDownloadByUri + uri;
    request.userData = this;
    request.header = kVideoHeader;
    if (!xmlBody.empty()) {
        request.url = server + kDownloadPath;
        request.body = xmlBody;
        request.header = kXmlHeader;
        request.requestKind = Bedrock::libcurlUtil::libcurlRequestParam::PostBody;
    }

    // The folder's name is the host's and may be trusted; a name taken from the device or typed by the operator must
    // not lead out of it.
    std::string savePath = folder + Bedrock::StringUtil::StringReplaceInvalidChar(fileName);
    const std::string cameraName = Bedrock::StringUtil::StringReplaceInvalidChar(camera->getName());
    for (int counter = 1; fileExists(savePath); ++counter)
        savePath = folder + cameraName + Bedrock::TimeUtil::TimeT2StrShortDatetime(begin) + "-"
                   + Bedrock::TimeUtil::TimeT2StrShortDatetime(end) + "-" + std::to_string(counter) + ".mp4";
    request.file = savePath;
    request.progress = &CRecordDownloader::recvProgressFunc;

    m_request = request;
    const std::lock_guard reportLock(m_reportLock);
    m_tBegin = begin;
    m_tEnd = end;
    m_strSavePath = savePath;
    m_cameraRecord = camera->getResourceRecord();
    return true;
}

bool CRecordDownloader::StartDownload()
{
    const std::lock_guard threadLock(m_threadLock);
    if (m_thread.joinable())
        m_thread.join();
    // The flags come first: the thread's first progress call reads them.
    m_bStopped = false;
    m_bDownloading = true;
    m_nProgress = 0;
    // Started and downloading are told before the thread can tell of the end.
    report(ReplayCore::DownloadProgressed, 0, false);
    report(ReplayCore::DownloadStarted, 0, false);
    m_thread = std::thread([this] { Run(); });
    return true;
}

void CRecordDownloader::StopDownload(bool flag, int errorModule, int errorCode)
{
    if (m_bDownloading) {
        SetLastError({errorModule, errorCode});
        OnDownloadStopped(flag);
    }
    joinThread();
    LOG_INFO("CRecordDownloader::StopDownload end the Thread");
}

void CRecordDownloader::OnDownloadStopped(bool /*flag*/)
{
    m_bStopped = true;
    if (m_bDownloading.exchange(false))
        report(ReplayCore::DownloadStopped, m_nProgress, true);
}

std::string CRecordDownloader::GetFilePath() const
{
    const std::lock_guard lock(m_reportLock);
    return m_strSavePath;
}

Bedrock::libcurlUtil::libcurlRequestParam CRecordDownloader::GetRequest() const
{
    const std::lock_guard lock(m_lock);
    return m_request;
}

bool CRecordDownloader::Run()
{
    LOG_ERROR("[log2.0]CRecordDownloader:Run start");
    std::unique_lock lock(m_lock);
    bool transferred = false;
    ErrorCode failure = kNoError;
    for (int attempt = kAttempts; attempt > 0 && !m_bStopped; --attempt) {
        LOG_ERROR("[log2.0]CRecordDownloader:libcurlRequest start[retry:%d]", attempt);
        transferred = Bedrock::libcurlUtil::libcurlRequest(m_request);
        if (transferred || m_bStopped) {
            LOG_ERROR("[log2.0]CRecordDownloader:Run:download success");
            break;
        }
        failure = GetLastError();
        // The device is not to blame for a disk that is full or a folder that cannot be written; asking it again
        // would only fetch the same bytes into the same failure.
        if (failure == kDiskFull || failure == kCannotWriteFile)
            break;
    }

    // Whichever ends the download first, this thread or a stop, makes the one last report.
    if (m_bStopped || !m_bDownloading.exchange(false)) {
        // The stop has been reported by the one who asked for it.
    } else if (transferred) {
        // Only now is the file known to be whole; the byte count alone would also announce a transfer that fails
        // at its last step, and none when the length is not known.
        m_nProgress = 100;
        report(ReplayCore::DownloadFileFinished, 100, true);
        report(ReplayCore::DownloadCompleted, 100, false);
        LOG_WARN("CRecordDownloader::recvProgressFunc iProgress: %d", 100);
    } else {
        // Nothing runs any more, so the task may start it again.
        LOG_ERROR("[log2.0]CRecordDownloader:Run:download failed[retry:%d]", 0);
        report(ReplayCore::DownloadFailed, 0, true, failure);
    }
    lock.unlock();
    std::this_thread::sleep_for(kPauseAfterTransfer);
    return false;
}

uint64_t CRecordDownloader::recvProgressFunc(void* userData, double totalToReceive, double received,
                                             double /*totalToSend*/, double /*sent*/)
{
    auto* self = static_cast<CRecordDownloader*>(userData);
    if (!self)
        return 1;
    if (self->m_bStopped)
        return 1;
    if (totalToReceive <= 0)
        return 0;
    const int percent = static_cast<int>(received * 100 / totalToReceive);
    // 100 is kept for the moment when the transfer has succeeded, which the owner's poll takes for the end.
    self->m_nProgress = std::min(percent, 99);
    return 0;
}

void CRecordDownloader::joinThread()
{
    const std::lock_guard lock(m_threadLock);
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void CRecordDownloader::report(DownloadCode state, int progress, bool withFile, ErrorCode error)
{
    ReplayCore::CDownloaderObserver::Param param;
    param.code = state;
    param.progressPercent = progress;
    param.errorModule = error.module;
    param.errorCode = error.code;
    if (withFile) {
        const std::lock_guard lock(m_reportLock);
        param.camera = m_cameraRecord;
        param.file.filePath = m_strSavePath;
        param.file.beginTime = m_tBegin;
        param.file.endTime = m_tEnd;
    }
    emit signalUpdateDownloadState(CPlaybackDownloadEvent(param));
}

} // namespace OvixPlayWindow
