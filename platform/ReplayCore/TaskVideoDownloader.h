// Saves the records of an analysis task over a span of time into a file of the download folder.
#pragma once

#include "DownloaderObservers.h"
#include "PlaybackFile.h"

#include <Bedrock/ObserverList.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ovixzentor {
class ITask;
}

namespace ReplayCore {

/// A task is recorded on the channel whose picture it analyses, so its records are that channel's. Calls come from
/// one thread at a time and return at once; the download runs on a thread of its own and reports through the
/// observers, as a camera's does, with the task's record in place of the camera's. A download that does not complete
/// leaves no file behind.
class CTaskVideoDownloader {
public:
    CTaskVideoDownloader();
    /// Stops a download that runs.
    ~CTaskVideoDownloader();
    CTaskVideoDownloader(const CTaskVideoDownloader&) = delete;
    CTaskVideoDownloader& operator=(const CTaskVideoDownloader&) = delete;

    void RegisterObserver(CTaskDownloaderObserver* observer);
    /// When it returns, the observer is not being called and is never called again.
    void SyncUnregisterObserver(CTaskDownloaderObserver* observer);

    /// The task whose records the next download saves, into the user's download folder; false, with the last
    /// error, without one.
    bool SetParams(const ovixzentor::ITask* task);
    /// `name` is a file name in the download folder, without extension; a clash with an existing file adds "-1",
    /// "-2" and so on.
    bool StartDownloadByTime(const std::vector<CPlaybackFile*>& files, std::time_t begin, std::time_t end,
                             const std::string& name);
    bool StopDownload(bool prompt, int errorModule, int errorCode);
    bool IsDownload() const;

    /// Percent of the bytes of the download written.
    unsigned GetCurDownloadPos() const;
    unsigned GetTotalDownloadPos() const;
    /// The bytes written so far.
    uint64_t GetFileSize() const;
    /// The file of the last download that completed; empty before.
    std::string GetDownloadPath() const;
    const ovixzentor::ITask* getCurTask() const;
    /// Fills the first `size` bytes of `header`, at most the header's own size, with the header of the streams in the
    /// files that it writes, which tells a converter what they hold.
    void getHeader(char* header, unsigned size) const;

private:
    class Recordings;
    class Relay;

    mutable std::mutex m_mutex;
    const ovixzentor::ITask* m_pTask = nullptr;
    ovixzentor::TaskDownloadParam m_record;
    Bedrock::CObserverList<CTaskDownloaderObserver> m_observers;
    const std::unique_ptr<Relay> m_pRelay;
    const std::unique_ptr<Recordings> m_pRecordings;
};

} // namespace ReplayCore
