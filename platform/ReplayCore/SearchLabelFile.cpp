/*
 * Fills a job for a search of tags in given files, and edits single tags on the recorder that the
 * last search looked at. Each edit finds that recorder through the shared state, sends it the
 * change without holding the state's mutex, then locks again to bring the held list in line.
 * Places in the list shift as tags are added or deleted.
 */
#include "SearchLabelFile.h"

#include "SearchFileState.h"

#include <ovixzentor/ICamera.h>

namespace ReplayCore {
namespace {

// Its low 32 bits equal kNoIndex, so a caller that keeps only the low half still sees the failure.
constexpr uint64_t kNotInserted = ~uint64_t(0);

uint64_t notInserted(ErrorCode error)
{
    SetLastError(error);
    return kNotInserted;
}

/// The recorder of the channel that the last search looked at; empty, with the last error, while a search runs or
/// before one has ended.
std::optional<CRecorder> recorderOf(CBaseSearchFile::State& held)
{
    std::string deviceGuid;
    int channel = 0;
    {
        const std::lock_guard lock(held.mutex);
        if (held.searching || held.deviceGuid.empty()) {
            SetLastError(held.searching ? kInvalidParameter : kNoCamera);
            return std::nullopt;
        }
        deviceGuid = held.deviceGuid;
        channel = held.channel;
    }
    ErrorCode error = kNoError;
    std::optional<CRecorder> recorder = CRecorder::find(deviceGuid, channel, error);
    if (!recorder)
        SetLastError(error);
    return recorder;
}

/// The tag at a place of the list, as the recorder knows it.
bool tagAt(CBaseSearchFile::State& held, uint32_t index, devices::RecordTag& tag)
{
    const std::lock_guard lock(held.mutex);
    if (index >= held.files.size())
        return Fail(kInvalidParameter);
    const CPlaybackFile& file = *held.files[index].file;
    tag = {file.GetFileBegTime(), file.GetFileName()};
    return true;
}

} // namespace

bool CSearchLabelFile::SearchLabelFiles(const ovixzentor::ICamera* camera, std::vector<CPlaybackFile*> files,
                                        const std::string& text)
{
    if (!camera)
        return Fail(kNoCamera);
    // Null entries are dropped first, so a list of nothing but nulls is refused like an empty one
    // and front() below is valid.
    files.erase(std::remove(files.begin(), files.end(), nullptr), files.end());
    if (files.empty())
        return Fail(kInvalidParameter);

    Job job;
    job.finds = Job::Tags;
    job.deviceGuid = camera->getDeviceGUID();
    job.channel = camera->getChannelNo();
    // The range covers all files while the spans keep them apart: files of 100 to 200 and 500 to
    // 600 give 100 to 600 with two spans, so the gap stays known.
    job.begin = files.front()->GetFileBegTime();
    job.end = files.front()->GetFileEndTime();
    for (const CPlaybackFile* file : files) {
        job.begin = std::min(job.begin, file->GetFileBegTime());
        job.end = std::max(job.end, file->GetFileEndTime());
        job.spans.emplace_back(file->GetFileBegTime(), file->GetFileEndTime());
    }
    job.tagText = text;
    job.subject.camera = camera->getResourceRecord();
    return start(std::move(job));
}

uint64_t CSearchLabelFile::InsertLabelFile(std::time_t time, int /*streamHandle*/, const std::string& name)
{
    State& held = state();
    const std::optional<CRecorder> recorder = recorderOf(held);
    if (!recorder)
        return kNotInserted;
    // The recorder names a tag that has no name of its own.
    std::string kept;
    if (const devices::Refusal refusal = recorder->store().addTag({time, name}, &kept))
        return notInserted(*refusal);
    // The held tag runs to the end of the record around it: at 150 in a record of 100 to 200 it
    // spans 150 to 200. Without a record it ends where it begins.
    std::vector<devices::Record> holding;
    recorder->store().search({time, time}, holding);
    const std::time_t recordEnd = holding.empty() ? time : holding.front().end;

    const std::lock_guard lock(held.mutex);
    auto file = std::make_unique<CDVRLabelFile>(0, kept, time, recordEnd);
    // The move below hands over ownership but leaves the object in place, so this pointer stays
    // good; the index is read after the sort, under the same lock.
    const CPlaybackFile* added = file.get();
    held.files.push_back({std::move(file), std::nullopt});
    held.sortAndNumber();
    return static_cast<uint64_t>(added->GetIndex());
}

bool CSearchLabelFile::ModifyLabelFile(uint32_t index, const std::string& name)
{
    State& held = state();
    devices::RecordTag tag;
    const std::optional<CRecorder> recorder = recorderOf(held);
    if (!recorder || !tagAt(held, index, tag))
        return false;
    if (const devices::Refusal refusal = recorder->store().renameTag(tag, name))
        return Fail(*refusal);

    const std::lock_guard lock(held.mutex);
    // The list was unlocked while the recorder worked and may have shrunk, so the place is checked
    // again.
    if (index < held.files.size()) {
        if (auto* label = dynamic_cast<CDVRLabelFile*>(held.files[index].file.get()))
            label->Rename(name);
    }
    return true;
}

bool CSearchLabelFile::DeleteLabelFiles(uint32_t index)
{
    State& held = state();
    devices::RecordTag tag;
    const std::optional<CRecorder> recorder = recorderOf(held);
    if (!recorder || !tagAt(held, index, tag))
        return false;
    if (const devices::Refusal refusal = recorder->store().deleteTag(tag))
        return Fail(*refusal);

    const std::lock_guard lock(held.mutex);
    if (index < held.files.size()) {
        held.files.erase(held.files.begin() + index);
        // Later tags move down by one: once place 1 is erased, the tag at 2 stands at 1.
        held.renumber();
    }
    return true;
}

} // namespace ReplayCore
