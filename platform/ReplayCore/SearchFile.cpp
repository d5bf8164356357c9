/*
 * Validates requests for record files, runs them as jobs and keeps the files found. Each public
 * search fills a Job and passes it to start, which uses a worker, or to runHere, which uses the
 * calling thread; both go through State::begin and then State::run. The State is shared with the
 * worker and guarded by its mutex, and its generation number decides whether a finished job may
 * still deliver its result.
 */
#include "SearchFile.h"

#include "SearchFileState.h"

#include <Bedrock/ErrorPairs.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/ITask.h>

#include <cmath>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>

namespace ReplayCore {

using namespace Bedrock::Error;

CBaseSearchFile::CBaseSearchFile() : m_state(std::make_shared<State>()) {}

// A worker may outlive the searcher, since it holds its own share of the State; interrupting first
// makes it discard what it finds. InterruptSearch locks the same mutex, so it has to return before
// the lock below is taken.
CBaseSearchFile::~CBaseSearchFile()
{
    InterruptSearch();
    const std::lock_guard lock(m_state->mutex);
    m_state->closeCloudSessionLocked();
}

void CBaseSearchFile::RegisterObserver(CSearchObserver* observer)
{
    m_state->notifier.add(observer);
}

void CBaseSearchFile::AsyncUnregisterObserver(CSearchObserver* observer)
{
    m_state->notifier.remove(observer);
}

// Disowns the search without stopping or awaiting its worker, which reports SearchInterrupted
// itself once it is through. If the search had generation 1, this moves it to 2 and the next
// search takes 3, so the old worker compares 1 with 3 and keeps nothing.
bool CBaseSearchFile::InterruptSearch()
{
    const std::lock_guard lock(m_state->mutex);
    if (!m_state->searching)
        return false;
    m_state->searching = false;
    ++m_state->generation;
    return true;
}

bool CBaseSearchFile::IsSearching() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->searching;
}

// The list is emptied even when the answer is false. The pointers survive later searches, which
// only add files, but dangle once ClearFiles, ClearFilesByTime or setDateTimeRange drops their
// file.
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

// Leaves the window, the cloud session and a running search alone, so that search still adds its
// files when it ends.
void CBaseSearchFile::ClearFiles()
{
    const std::lock_guard lock(m_state->mutex);
    m_state->files.clear();
    m_state->conditions.clear();
}

void CBaseSearchFile::ClearFilesByTime(std::time_t begin, std::time_t end)
{
    const std::lock_guard lock(m_state->mutex);
    auto& files = m_state->files;
    files.erase(std::remove_if(files.begin(), files.end(),
                               [&](const State::Held& held) {
                                   // Both ends count: a file from 100 to 200 is dropped for a
                                   // range that begins at 200, and kept for one that begins at
                                   // 201.
                                   return held.file->GetFileBegTime() <= end && held.file->GetFileEndTime() >= begin;
                               }),
                files.end());
    m_state->renumber();
}

void CBaseSearchFile::setDateTimeRange(std::time_t begin, std::time_t end)
{
    const std::lock_guard lock(m_state->mutex);
    // Stored before the filtering below, because inWindow reads it; keep applies it to later
    // searches too.
    m_state->window.emplace(begin, end);
    auto& files = m_state->files;
    files.erase(std::remove_if(files.begin(), files.end(),
                               [&](const State::Held& held) {
                                   return !m_state->inWindow(held.file->GetFileBegTime(), held.file->GetFileEndTime());
                               }),
                files.end());
    m_state->renumber();
}

// Only files that overlap the range can clear `complete`, as the overlap is tested before the
// size. A file without a size adds nothing, so the total then covers just the files whose size is
// known.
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
        // A file of 1000 bytes from 100 to 199, asked for 150 to 299, overlaps for 50 of its 100
        // seconds and adds 500.
        total += static_cast<long double>(*held.bytes) * static_cast<long double>(to - from + 1) / seconds;
    }
    return static_cast<uint64_t>(std::llround(total));
}

uint64_t CBaseSearchFile::CalculateTotalSizeByTime(std::time_t begin, std::time_t end) const
{
    bool complete = true;
    return CalculateTotalSizeByTime(complete, begin, end);
}

// Returns a copy taken under the lock, as the cloud may end the session from another thread.
std::string CBaseSearchFile::GetLumoSession() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->cloud.session;
}

void CBaseSearchFile::FreeSession()
{
    const std::lock_guard lock(m_state->mutex);
    if (m_state->cloud.session.empty())
        return;
    m_state->closeCloudSessionLocked();
    // Closing clears only the session's name, so the subject is still there for the report.
    m_state->report(m_state->cloud.subject, LumoSearchStopped);
}

// begin runs on the caller's thread, so by the time this returns the search counts as running and
// its cloud session is known. It also writes that session into the job, which may therefore be
// moved to the worker only afterwards.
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
    // run locks the mutex itself, so the lock above must have ended by now or this would deadlock.
    const ErrorCode error = m_state->run(job, generation);
    return error == kNoError || Fail(error);
}

// An empty range is reported ahead of unsupported criteria. Equal ends pass, as a span of one
// second. The stream type and the extra fields are not looked at, and kAnyFileType leaves `types`
// empty, which searches all types.
bool CBaseSearchFile::criteriaOf(const RecordCriteria& criteria, Job& job)
{
    if (criteria.begin > criteria.end || criteria.lockedType != kAnyLockedType || criteria.atmType != 0
        || !criteria.cardNumber.empty() || criteria.tradeType != 0)
        return Fail(criteria.begin > criteria.end ? kInvalidParameter : kNotSupported);
    job.begin = criteria.begin;
    job.end = criteria.end;
    if (criteria.fileType != kAnyFileType)
        job.types.push_back(criteria.fileType);
    return true;
}

bool CSearchFileCamera::jobOf(const SearchCameraRecordFilesParam& param, Job& job)
{
    const ovixzentor::ICamera* camera = param.element;
    if (!camera)
        return Fail(kNoCamera);
    if (!criteriaOf(param, job))
        return false;
    job.deviceGuid = camera->getDeviceGUID();
    job.channel = camera->getChannelNo();
    job.subject.camera = camera->getResourceRecord();
    // Makes begin replace the held cloud session with a new one, and makes the files found
    // CLumoFile objects.
    job.throughCloud = camera->getCameraDeviceData().cloudAccess == ovixzentor::Device::ThroughCloud;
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

ovixzentor::CameraInfoRecord elementRecordOf(const ovixzentor::IElement& element)
{
    ovixzentor::CameraInfoRecord record;
    record.strText0 = element.getGroupGUID();
    record.strLocalName = element.getLocalName();
    record.strGUID = element.getGUID();
    record.strName = element.getName();
    record.iValue0 = element.getChannelNo();
    return record;
}

// Checks its range itself, because its parameter carries no RecordCriteria. The job keeps its
// defaults otherwise: all record types and no cloud session.
bool CSearchAduioRecord::SearchRecordFiles(const SearchAudioRecordFilesParam& param)
{
    const ovixzentor::IElement* input = param.element;
    if (!input || input->getElementType() != ovixzentor::IElement::AudioInput)
        return Fail(kInvalidParameter);
    if (param.begin > param.end)
        return Fail(kInvalidParameter);
    Job job;
    job.deviceGuid = input->getDeviceGUID();
    job.channel = input->getChannelNo();
    job.begin = param.begin;
    job.end = param.end;
    job.subject.camera = elementRecordOf(*input);
    return start(std::move(job));
}

bool CSearchFileTask::SearchRecordFiles(const SearchTaskRecordFilesParam& param)
{
    const ovixzentor::ITask* task = param.element;
    if (!task)
        return Fail(kNoCamera);
    Job job;
    if (!criteriaOf(param, job))
        return false;
    job.deviceGuid = task->getDeviceGUID();
    job.channel = task->getChannelNo();
    job.subject.camera = elementRecordOf(*task);
    job.subject.task = task->getResourceRecord();
    if (!start(std::move(job)))
        return false;
    // Set only after the start succeeded, so a refused search leaves the earlier task in place.
    // The pointer is not owned: the task has to live as long as GetTask's result is used.
    m_pTask = task;
    return true;
}

} // namespace ReplayCore
