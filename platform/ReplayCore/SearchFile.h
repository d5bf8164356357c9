// Searches for the record files of a camera or an audio input over a span of time.
#pragma once

#include "PlaybackFile.h"
#include "PlaybackParams.h"
#include "SearchObserver.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ReplayCore {

/// Calls come from one thread; a search runs on a worker and reports through the observers: SearchStarted, then
/// SearchSucceeded, SearchFailed (with the error pair) or SearchInterrupted.
class CBaseSearchFile {
public:
    CBaseSearchFile();
    virtual ~CBaseSearchFile();
    CBaseSearchFile(const CBaseSearchFile&) = delete;
    CBaseSearchFile& operator=(const CBaseSearchFile&) = delete;

    void RegisterObserver(CSearchObserver* observer);
    /// When it returns, the observer is not being called and is never called again.
    void AsyncUnregisterObserver(CSearchObserver* observer);

    /// A running search reports SearchInterrupted and keeps nothing of what it found. True when a search was running.
    bool InterruptSearch();
    bool IsSearching() const;
    /// The files that the searches since the last clear found, in the order of time, owned by the searcher until
    /// they are cleared; false while a search runs. A search that fails leaves them as they were.
    bool GetFiles(std::vector<CPlaybackFile*>& files) const;
    void ClearFiles();
    void SetClearFilesAll() { ClearFiles(); }
    /// Drops the files that overlap [begin, end].
    void ClearFilesByTime(std::time_t begin, std::time_t end);
    /// The span of days whose files the caller keeps: held files outside it are dropped, and so are those of a
    /// search that lie outside it. Until it is set, every file is kept.
    void setDateTimeRange(std::time_t begin, std::time_t end);

    /// The bytes of the held files' media that lie in [begin, end], a file's size shared out evenly over its time.
    /// `complete` is false when a file in the range has no media on disk yet, whose size is not known.
    uint64_t CalculateTotalSizeByTime(bool& complete, std::time_t begin, std::time_t end) const;
    uint64_t CalculateTotalSizeByTime(std::time_t begin, std::time_t end) const;

    /// A search of a camera whose device is reached through the cloud opens a cloud session, in which the device
    /// hands out the media of the records found: a playback or a download of them is given it. It is known as soon
    /// as the search has started, and stays the searcher's until the next such search or FreeSession; empty for other
    /// cameras. When the cloud opens it, the observers hear LumoSearchStarted; when the cloud refuses it, or ends it
    /// later, LumoSearchFailed with the reason, and then LumoSearchStopped.
    std::string GetLumoSession() const;
    /// Tells the cloud that the session is no longer needed; the observers hear LumoSearchStopped.
    void FreeSession();

    /// What a searcher holds; its parts are known to the library's own sources only.
    struct State;

protected:
    struct Job {
        /// What the search keeps: the records, the tags in them, or the records in which targets appear.
        enum Finds { Records, Tags, Targets };

        Finds finds = Records;
        std::string deviceGuid;
        int channel = 0;
        std::time_t begin = 0;
        std::time_t end = 0;
        std::vector<int> types; // empty for all
        /// Tags whose name holds it, ignoring case; empty for all.
        std::string tagText;
        /// Of tags, the spans of the records whose tags are wanted.
        std::vector<std::pair<std::time_t, std::time_t>> spans;
        /// A `devices::Target` mask.
        unsigned targets = 0;
        /// The searcher's cloud session, for a camera that is reached through the cloud.
        bool throughCloud = false;
        std::string cloudSession;
        CSearchObserver::Param subject;
    };

    /// Takes the criteria into the job; false, with the last error, for an empty range or what the recorders do not
    /// keep: locks, cards and trades.
    static bool criteriaOf(const RecordCriteria& criteria, Job& job);
    /// Starts the job on a worker; false, with the last error, when a search already runs.
    bool start(Job job);
    /// Runs the job on the calling thread and reports as a started one does; false, with the last error, when it
    /// failed or a search already runs.
    bool runHere(Job job);

    State& state() const { return *m_state; }

private:
    const std::shared_ptr<State> m_state;
};

class CSearchFileCamera : public CBaseSearchFile {
public:
    /// False, with the last error, for a null camera, an empty range, a search already running, or a search by
    /// lock, card or trade, which the recorders do not keep.
    bool SearchRecordFiles(const SearchCameraRecordFilesParam& param);
    /// The same search, which returns when it has ended, true when it found the records. It waits for the
    /// recorder: never call it from the GUI thread.
    bool SearchLumoRecordFilesSync(const SearchCameraRecordFilesParam& param);

private:
    static bool jobOf(const SearchCameraRecordFilesParam& param, Job& job);
};

/// The records that a recorder keeps of an audio input.
class CSearchAduioRecord : public CBaseSearchFile {
public:
    /// False, with the last error, for an element that is no audio input, an empty range or a search already
    /// running.
    bool SearchRecordFiles(const SearchAudioRecordFilesParam& param);
};

/// The records of an analysis task: those of the channel whose picture it analyses.
class CSearchFileTask : public CBaseSearchFile {
public:
    /// False, with the last error, as for a camera.
    bool SearchRecordFiles(const SearchTaskRecordFilesParam& param);
    /// The task of the last search that started; null before the first.
    const ovixzentor::ITask* GetTask() const { return m_pTask; }

private:
    const ovixzentor::ITask* m_pTask = nullptr;
};

/// How searches and downloads name an audio input or an analysis task in their reports, in the fields that name a
/// camera.
ovixzentor::CameraInfoRecord elementRecordOf(const ovixzentor::IElement& element);

} // namespace ReplayCore
