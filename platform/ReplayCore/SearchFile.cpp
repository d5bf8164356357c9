#include "SearchFile.h"

#include "Notifier.h"
#include "Recorder.h"

#include <Bedrock/ErrorPairs.h>
#include <ovixzentor/ICamera.h>

#include <filesystem>
#include <mutex>

namespace ReplayCore {

using namespace Bedrock::Error;

struct CBaseSearchFile::State {
    CNotifier<CSearchObserver> notifier;
    mutable std::mutex mutex;
    bool searching = false;
    /// Moves on with each search and interruption, so that a worker can tell whether its answer is still wanted.
    unsigned generation = 0;
    std::vector<std::unique_ptr<CPlaybackFile>> files;

    void report(CSearchObserver::Param param, int code, ErrorCode error = kNoError) const
    {
        param.code = code;
        param.errorModule = error.module;
        param.errorCode = error.code;
        notifier.post(std::move(param));
    }

    void run(const Job& job, unsigned myGeneration)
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

        const std::lock_guard lock(mutex);
        if (myGeneration != generation) {
            report(job.subject, SearchInterrupted);
            return;
        }
        searching = false;
        if (error != kNoError) {
            report(job.subject, SearchFailed, error);
            return;
        }
        keep(found);
        report(job.subject, SearchSucceeded);
    }

    /// What a search finds joins the files held, in the order of time, so that a span can be searched in several goes.
    void keep(const std::vector<devices::Record>& found)
    {
        for (const devices::Record& record : found) {
            const bool held = std::any_of(files.begin(), files.end(), [&](const std::unique_ptr<CPlaybackFile>& file) {
                return file->GetFileBegTime() == record.begin && file->GetFileEndTime() == record.end;
            });
            if (!held) {
                files.push_back(std::make_unique<CDVRContinuousFile>(
                    static_cast<int>(files.size()), std::filesystem::path(record.path).filename().string(),
                    record.begin, record.end, static_cast<int>(record.type)));
            }
        }
        std::stable_sort(files.begin(), files.end(),
                         [](const auto& a, const auto& b) { return a->GetFileBegTime() < b->GetFileBegTime(); });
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
    for (const std::unique_ptr<CPlaybackFile>& file : m_state->files)
        files.push_back(file.get());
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
                               [&](const std::unique_ptr<CPlaybackFile>& file) {
                                   return file->GetFileBegTime() <= end && file->GetFileEndTime() >= begin;
                               }),
                files.end());
}

bool CBaseSearchFile::start(Job job)
{
    unsigned generation = 0;
    {
        const std::lock_guard lock(m_state->mutex);
        if (m_state->searching)
            return Fail(kInvalidParameter);
        m_state->searching = true;
        generation = ++m_state->generation;
        m_state->report(job.subject, SearchStarted);
    }
    runOnWorker([state = m_state, job = std::move(job), generation] { state->run(job, generation); });
    return true;
}

bool CSearchFileCamera::SearchRecordFiles(const SearchCameraRecordFilesParam& param)
{
    if (!param.camera)
        return Fail(kNoCamera);
    if (param.begin > param.end || param.lockedType != kAnyLockedType || param.atmType != 0 || !param.cardNumber.empty()
        || param.tradeType != 0)
        return Fail(param.begin > param.end ? kInvalidParameter : kNotSupported);

    Job job;
    job.deviceGuid = param.camera->getDeviceGUID();
    job.channel = param.camera->getChannelNo();
    job.begin = param.begin;
    job.end = param.end;
    if (param.fileType != kAnyFileType)
        job.types.push_back(param.fileType);
    job.subject.camera = param.camera->getResourceRecord();
    return start(std::move(job));
}

bool CSearchAduioRecord::SearchRecordFiles(const SearchAudioRecordFilesParam&)
{
    return Fail(kNotSupported);
}

} // namespace ReplayCore
