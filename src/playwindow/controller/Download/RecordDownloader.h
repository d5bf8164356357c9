// Fetches one recording from a device's web server into a local MP4 file, on a thread of its own.
#pragma once

#include <Bedrock/LibcurlUtil.h>
#include <playwindow/controller/Download/DownloadEvents.h>

#include <QObject>

#include <atomic>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>

namespace ovixzentor {
class ICamera;
}

namespace OvixPlayWindow {

/// The ports under which the device's web and stream servers are reached: the router's, when it maps them for this
/// address, else the device's own. False, with the ports unchanged, when the device cannot tell.
bool getUpnpInfo(int& httpPort, int& rtspPort, const std::string& deviceAddress, const long& loginHandle);

/// The device's playback URI, pointed at the address and stream port under which the device is reached.
std::string RewritePlaybackUri(const std::string& playbackUri, const std::string& deviceAddress, int rtspPort);

/// Reports every state as a `CPlaybackDownloadEvent` on the thread that reaches it: 1 and 2 on the caller of
/// StartDownload, 4 on the caller of StopDownload, 3, 5 and 6 on the download's thread. A failed transfer is tried
/// three times in all. Stop a running download before the downloader goes.
class CRecordDownloader : public QObject {
    Q_OBJECT

public:
    static constexpr int kAttempts = 3;

    CRecordDownloader();
    ~CRecordDownloader() override;

    /// False for a null camera, without a download folder, or while a download runs (error 4-2).
    bool SetRecordDownloadParam(const ovixzentor::ICamera* camera, const std::string& playbackUri,
                                const std::time_t& begin, const std::time_t& end, const std::string& fileName,
                                const std::string& xmlBody);
    bool StartDownload();
    /// Waits for the download's thread, which ends at the transfer's next progress call.
    void StopDownload(bool flag, int errorModule, int errorCode);

    std::string GetFilePath() const;
    int GetProgress() const { return m_nProgress; }
    bool IsDownload() const { return m_bDownloading; }
    /// The transfer as it will be sent.
    Bedrock::libcurlUtil::libcurlRequestParam GetRequest() const;

    static uint64_t recvProgressFunc(void* userData, double totalToReceive, double received, double totalToSend,
                                     double sent);

signals:
    void signalUpdateDownloadState(OvixPlayWindow::CPlaybackDownloadEvent eventDownload);

protected:
    virtual void OnDownloadStopped(bool flag);

private:
    bool Run();
    void joinThread();
    void report(ReplayCore::DownloadCode state, int progress, bool withFile,
                Bedrock::Error::ErrorCode error = Bedrock::Error::kNoError);

    std::atomic<bool> m_bStopped{false};
    std::atomic<int> m_nProgress{0};
    /// Held while the parameters change and for the whole of a transfer.
    mutable std::mutex m_lock;
    Bedrock::libcurlUtil::libcurlRequestParam m_request;
    std::atomic<bool> m_bDownloading{false};
    const ovixzentor::ICamera* m_pCamera = nullptr;
    std::string m_strDownloadPath;

    /// Guards what the reports and GetFilePath read while a transfer holds m_lock.
    mutable std::mutex m_reportLock;
    std::string m_strSavePath;
    std::time_t m_tBegin = 0;
    std::time_t m_tEnd = 0;
    ovixzentor::CameraInfoRecord m_cameraRecord;

    /// Held by whoever waits for the transfer's thread or replaces it: the operator's stop and a worker's can come
    /// together, and a thread may be waited for only once.
    std::mutex m_threadLock;
    std::thread m_thread;
};

} // namespace OvixPlayWindow
