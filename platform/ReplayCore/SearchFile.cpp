#include "SearchFile.h"

#include "Notifier.h"
#include "Recorder.h"

#include <Bedrock/ErrorPairs.h>
#include <ovixzentor/ICamera.h>

#include <cmath>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>

namespace ReplayCore {

using namespace Bedrock::Error;

struct CBaseSearchFile::State {
    /// A file held, with the size of its media when that is on disk.
    struct Held {
        std::unique_ptr<CPlaybackFile> file;
        std::optional<uint64_t> bytes;
    };

    CNotifier<CSearchObserver> notifier;
    mutable std::mutex mutex;
    bool searching = false;
    /// Moves on with each search and interruption, so that a worker can tell whether its answer is still wanted.
    unsigned generation = 0;
    std::vector<Held> files;
    std::optional<std::pair<std::time_t, std::time_t>> window;

    void report(CSearchObserver::Param param, int code, ErrorCode error = kNoError) const
    {
        param.code = code;
        param.errorModule = error.module;
        param.errorCode = error.code;
        notifier.post(std::move(param));
    }

    /// Called with the mutex held; reports the start.
    bool begin(const Job& job, unsigned& myGeneration)
    {
        if (searching)
            return Fail(kInvalidParameter);
        searching = true;
        myGeneration = ++generation;
        report(job.subject, SearchStarted);
        return true;
    }

    ErrorCode run(const Job& job, unsigned myGeneration)
    {
        ErrorCode error = kNoError;
        std::vector<devices::Record> found;
        if (const std::optional<CRecorder> recorder = CRecorder::find(job.deviceGuid, job.channel, error)) {
            std::vector<devices::RecordType> types;
            for (int type : job.types)
                types.push_back(static_cast<devices::RecordType>(type));
            if (const devices::Refusal refusal = recorder->store().search({job.begin, job.end, types}, found))
                error = *refusal;
        }
        std::vector<std::optional<uint64_t>> sizes;
        if (error == kNoError)
            sizes = sizesOf(found);

        const std::lock_guard lock(mutex);
        if (myGeneration != generation) {
            report(job.subject, SearchInterrupted);
            return kNoError;
        }
        searching = false;
        if (error != kNoError) {
            report(job.subject, SearchFailed, error);
            return error;
        }
        keep(found, sizes);
        report(job.subject, SearchSucceeded);
        return kNoError;
    }

    /// Asked outside the lock: a disk may be slow.
    static std::vector<std::optional<uint64_t>> sizesOf(const std::vector<devices::Record>& found)
    {
        std::vector<std::optional<uint64_t>> sizes;
        sizes.reserve(found.size());
        for (const devices::Record& record : found) {
            std::error_code error;
            const uintmax_t bytes = std::filesystem::file_size(record.path, error);
            sizes.push_back(error ? std::nullopt : std::optional<uint64_t>(bytes));
        }
        return sizes;
    }

    bool inWindow(std::time_t begin, std::time_t end) const
    {
        return !window || (begin <= window->second && end >= window->first);
    }

    /// What a search finds joins the files held, in the order of time, so that a span can be searched in several goes.
    void keep(const std::vector<devices::Record>& found, const std::vector<std::optional<uint64_t>>& sizes)
    {
        // Records come in the order of time, so a file already held is found by looking up its begin.
        std::set<std::pair<std::time_t, std::time_t>> held;
        for (const Held& kept : files)
            held.emplace(kept.file->GetFileBegTime(), kept.file->GetFileEndTime());
        for (size_t i = 0; i < found.size(); ++i) {
            const devices::Record& record = found[i];
            if (!inWindow(record.begin, record.end) || !held.emplace(record.begin, record.end).second)
                continue;
            files.push_back(
                {std::make_unique<CDVRContinuousFile>(0, std::filesystem::path(record.path).filename().string(),
                                                      record.begin, record.end, static_cast<int>(record.type)),
                 sizes[i]});
        }
        std::stable_sort(files.begin(), files.end(), [](const Held& a, const Held& b) {
            return a.file->GetFileBegTime() < b.file->GetFileBegTime();
        });
        renumber();
    }

    /// A file's index is its place in the list.
    void renumber()
    {
        for (size_t i = 0; i < files.size(); ++i)
            files[i].file->SetIndex(static_cast<int>(i));
    }
};

CBaseSearchFile::CBaseSearchFile() : m_state(std::make_shared<State>()) {}

CBaseSearchFile::~CBaseSearchFile()
{
    InterruptSearch();
}

void CBaseSearchFile::RegisterObserver(CSearchObserver* observer)
{
    m_state->notifier.add(observer);
}

void CBaseSearchFile::AsyncUnregisterObserver(CSearchObserver* observer)
{
    m_state->notifier.remove(observer);
}

void CBaseSearchFile::InterruptSearch()
{
    const std::lock_guard lock(m_state->mutex);
    if (m_state->searching) {
        m_state->searching = false;
        ++m_state->generation;
    }
}

bool CBaseSearchFile::IsSearching() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->searching;
}

bool CBaseSearchFile::GetFiles(std::vector<CPlaybackFile*>& files) const
{
    files.clear();
    const std::lock_guard lock(m_state->mutex);
    if (m_state->searching)
        return false;
    for (const State::Held& held : m_state->files)
        files.push_back(held.file.get());
    return true;
}

void CBaseSearchFile::ClearFiles()
{
    const std::lock_guard lock(m_state->mutex);
    m_state->files.clear();
}

void CBaseSearchFile::ClearFilesByTime(std::time_t begin, std::time_t end)
{
    const std::lock_guard lock(m_state->mutex);
    auto& files = m_state->files;
    files.erase(std::remove_if(files.begin(), files.end(),
                               [&](const State::Held& held) {
                                   return held.file->GetFileBegTime() <= end && held.file->GetFileEndTime() >= begin;
                               }),
                files.end());
    m_state->renumber();
}

void CBaseSearchFile::setDateTimeRange(std::time_t begin, std::time_t end)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->window.emplace(begin, end);
    auto& files = m_state->files;
    files.erase(std::remove_if(files.begin(), files.end(),
                               [&](const State::Held& held) {
                                   return !m_state->inWindow(held.file->GetFileBegTime(), held.file->GetFileEndTime());
                               }),
                files.end());
    m_state->renumber();
}

uint64_t CBaseSearchFile::CalculateTotalSizeByTime(bool& complete, std::time_t begin, std::time_t end) const
{
    complete = true;
    long double total = 0;
    const std::lock_guard lock(m_state->mutex);
    for (const State::Held& held : m_state->files) {
        const std::time_t from = std::max(begin, held.file->GetFileBegTime());
        const std::time_t to = std::min(end, held.file->GetFileEndTime());
        if (from > to)
            continue;
        if (!held.bytes) {
            complete = false;
            continue;
        }
        // Both ends are included, so a file of one second is not empty.
        const long double seconds = held.file->GetFileEndTime() - held.file->GetFileBegTime() + 1;
        total += static_cast<long double>(*held.bytes) * static_cast<long double>(to - from + 1) / seconds;
    }
    return static_cast<uint64_t>(std::llround(total));
}

uint64_t CBaseSearchFile::CalculateTotalSizeByTime(std::time_t begin, std::time_t end) const
{
    bool complete = true;
    return CalculateTotalSizeByTime(complete, begin, end);
}

std::string CBaseSearchFile::GetLumoSession() const
{
    return {};
}

void CBaseSearchFile::FreeSession() {}

bool CBaseSearchFile::start(Job job)
{
    unsigned generation = 0;
    {
        const std::lock_guard lock(m_state->mutex);
        if (!m_state->begin(job, generation))
            return false;
    }
    runOnWorker([state = m_state, job = std::move(job), generation] { state->run(job, generation); });
    return true;
}

bool CBaseSearchFile::runHere(Job job)
{
    unsigned generation = 0;
    {
        const std::lock_guard lock(m_state->mutex);
        if (!m_state->begin(job, generation))
            return false;
    }
    const ErrorCode error = m_state->run(job, generation);
    return error == kNoError || Fail(error);
}

bool CSearchFileCamera::jobOf(const SearchCameraRecordFilesParam& param, Job& job)
{
    if (!param.camera)
        return Fail(kNoCamera);
    if (param.begin > param.end || param.lockedType != kAnyLockedType || param.atmType != 0 || !param.cardNumber.empty()
        || param.tradeType != 0)
        return Fail(param.begin > param.end ? kInvalidParameter : kNotSupported);

    job.deviceGuid = param.camera->getDeviceGUID();
    job.channel = param.camera->getChannelNo();
    job.begin = param.begin;
    job.end = param.end;
    if (param.fileType != kAnyFileType)
        job.types.push_back(param.fileType);
    job.subject.camera = param.camera->getResourceRecord();
    return true;
}

bool CSearchFileCamera::SearchRecordFiles(const SearchCameraRecordFilesParam& param)
{
    Job job;
    return jobOf(param, job) && start(std::move(job));
}

bool CSearchFileCamera::SearchLumoRecordFilesSync(const SearchCameraRecordFilesParam& param)
{
    Job job;
    return jobOf(param, job) && runHere(std::move(job));
}

bool CSearchAduioRecord::SearchRecordFiles(const SearchAudioRecordFilesParam&)
{
    return Fail(kNotSupported);
}

} // namespace ReplayCore
