/*
 * Turns a request for targets into a job, which the base class's start runs, and hands out what
 * that search found. The parameter checks come first, so a request they refuse leaves the earlier
 * conditions untouched. Both sides meet in the shared state, whose mutex guards the conditions and
 * the searching flag.
 */
#include "SearchFileTarget.h"

#include "SearchFileState.h"

#include <ovixzentor/ICamera.h>

namespace ReplayCore {

bool CSearchFileTarget::SearchRecordFilesTarget(const SearchTargetRecordFilesParam& param)
{
    if (!param.camera)
        return Fail(kNoCamera);
    if (param.begin > param.end || param.targets == 0)
        return Fail(kInvalidParameter);
    Job job;
    job.finds = Job::Targets;
    job.deviceGuid = param.camera->getDeviceGUID();
    job.channel = param.camera->getChannelNo();
    job.begin = param.begin;
    job.end = param.end;
    job.targets = param.targets;
    job.subject.camera = param.camera->getResourceRecord();
    {
        // A new search answers with its own conditions only.
        const std::lock_guard lock(state().mutex);
        // A running search keeps its conditions, as start then refuses this one.
        if (!state().searching)
            state().conditions.clear();
    }
    return start(std::move(job));
}

std::vector<CPlaybackFile*> CSearchFileTarget::GetSearchTargetFiles() const
{
    std::vector<CPlaybackFile*> files;
    GetFiles(files);
    return files;
}

std::vector<SearchFilesTargetCond> CSearchFileTarget::GetSearchFiles() const
{
    const std::lock_guard lock(state().mutex);
    return state().searching ? std::vector<SearchFilesTargetCond>() : state().conditions;
}

} // namespace ReplayCore
