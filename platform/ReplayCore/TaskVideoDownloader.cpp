/*
 * Lends a task the download of a camera's records: the calls pass to Recordings, a base downloader
 * bound to the task, and its reports come back through Relay, which puts in the task's record
 * before telling the observers. SetParams comes before a start, as it binds the downloader. The
 * mutex guards just the task and its record, which the notification thread reads while a caller
 * may be setting them.
 */
#include "TaskVideoDownloader.h"

#include "Downloader.h"

#include <AvBridge/StreamHeader.h>
#include <Bedrock/ErrorPairs.h>
#include <UtilityKit/UserDataPath.h>
#include <ovixzentor/ITask.h>

#include <algorithm>
#include <cstring>

namespace ReplayCore {

using namespace Bedrock::Error;

/// The records of the task's channel, downloaded as a camera's are.
class CTaskVideoDownloader::Recordings : public CBaseDownloader {
public:
    void bind(const ovixzentor::ITask& task)
    {
        bindRecords(task, utilkitlib::CUserDataPath::Instance()->downloadPath());
    }
};

/// Hears the records' download on the notification thread, and tells it on with the task's record.
class CTaskVideoDownloader::Relay : public CDownloaderObserver {
public:
    explicit Relay(CTaskVideoDownloader& downloader) : m_downloader(downloader) {}

    void Update(const CDownloaderObserver::Param& param) override
    {
        CTaskDownloaderObserver::Param told;
        // Copies just the part common to both kinds of report; of the rest of param, only the file
        // is passed on.
        static_cast<Notification&>(told) = param;
        told.file = param.file;
        {
            // The record is copied under the lock, which is released before the observers run, so
            // one of them may call getCurTask without a deadlock.
            const std::lock_guard lock(m_downloader.m_mutex);
            told.task = m_downloader.m_record;
        }
        m_downloader.m_observers.ForEach([&told](CTaskDownloaderObserver& observer) { observer.Update(told); });
    }

private:
    CTaskVideoDownloader& m_downloader;
};

CTaskVideoDownloader::CTaskVideoDownloader()
    : m_pRelay(std::make_unique<Relay>(*this)), m_pRecordings(std::make_unique<Recordings>())
{
    m_pRecordings->RegisterObserver(m_pRelay.get());
}

CTaskVideoDownloader::~CTaskVideoDownloader()
{
    // Unregistering comes first, so the stop below is not reported to the relay, and no call
    // reaches it while its owner is torn down.
    m_pRecordings->SyncUnregisterObserver(m_pRelay.get());
    m_pRecordings->StopDownload(false, kClientModule, 0);
}

void CTaskVideoDownloader::RegisterObserver(CTaskDownloaderObserver* observer)
{
    m_observers.Add(observer);
}

void CTaskVideoDownloader::SyncUnregisterObserver(CTaskDownloaderObserver* observer)
{
    m_observers.Remove(observer);
}

bool CTaskVideoDownloader::SetParams(const ovixzentor::ITask* task)
{
    // A null task leaves the earlier one bound.
    if (!task)
        return Fail(kNoCamera);
    m_pRecordings->bind(*task);
    const std::lock_guard lock(m_mutex);
    m_pTask = task;
    m_record = task->getResourceRecord();
    return true;
}

bool CTaskVideoDownloader::StartDownloadByTime(const std::vector<CPlaybackFile*>& files, std::time_t begin,
                                               std::time_t end, const std::string& name)
{
    return m_pRecordings->StartDownloadByTime(files, begin, end, name);
}

bool CTaskVideoDownloader::StopDownload(bool prompt, int errorModule, int errorCode)
{
    return m_pRecordings->StopDownload(prompt, errorModule, errorCode);
}

bool CTaskVideoDownloader::IsDownload() const
{
    return m_pRecordings->IsDownload();
}

unsigned CTaskVideoDownloader::GetCurDownloadPos() const
{
    return m_pRecordings->GetCurDownloadPos();
}

unsigned CTaskVideoDownloader::GetTotalDownloadPos() const
{
    return m_pRecordings->GetTotalDownloadPos();
}

uint64_t CTaskVideoDownloader::GetFileSize() const
{
    return m_pRecordings->GetTotalFileSize();
}

std::string CTaskVideoDownloader::GetDownloadPath() const
{
    return m_pRecordings->GetLastDownloadFileInfo().filePath;
}

const ovixzentor::ITask* CTaskVideoDownloader::getCurTask() const
{
    const std::lock_guard lock(m_mutex);
    return m_pTask;
}

void CTaskVideoDownloader::getHeader(char* header, unsigned size) const
{
    // The smaller of the two sizes is copied: a short buffer gets the start of the header, a long
    // one keeps its remaining bytes as they were.
    if (header)
        std::memcpy(header, AvBridge::kRecordingHeader, std::min(size, AvBridge::kStreamHeaderSize));
}

} // namespace ReplayCore
