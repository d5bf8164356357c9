// What a searcher holds, shared with the worker that searches for it. Only the searchers' own sources include it.
#pragma once

#include "Notifier.h"
#include "Recorder.h"
#include "SearchFile.h"
#include "SearchFileTarget.h"

#include <Bedrock/ErrorPairs.h>
#include <Bedrock/GuidUtil.h>
#include <devices/DeviceRegistry.h>

#include <QString>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>

namespace ReplayCore {

using namespace Bedrock::Error;

struct CBaseSearchFile::State : std::enable_shared_from_this<CBaseSearchFile::State> {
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
    /// What a target search found of each target.
    std::vector<SearchFilesTargetCond> conditions;
    /// The channel of the last search that ended, whose tags may be edited.
    std::string deviceGuid;
    int channel = 0;
    /// The cloud session that the searcher holds, the device that it was opened with, and what it reports it with.
    struct Cloud {
        std::string session;
        std::string deviceGuid;
        CSearchObserver::Param subject;
    } cloud;

    void report(CSearchObserver::Param param, int code, ErrorCode error = kNoError) const
    {
        param.code = code;
        param.errorModule = error.module;
        param.errorCode = error.code;
        notifier.post(std::move(param));
    }

    /// Called with the mutex held; reports the start. A search through the cloud takes a new session in place of the
    /// one held, and gives it to the job, which has the cloud open it.
    bool begin(Job& job, unsigned& myGeneration)
    {
        if (searching)
            return Fail(kInvalidParameter);
        searching = true;
        myGeneration = ++generation;
        if (job.throughCloud) {
            closeCloudSessionLocked();
            cloud = {Bedrock::GuidUtil::CreateGuid(), job.deviceGuid, job.subject};
            job.cloudSession = cloud.session;
        }
        report(job.subject, SearchStarted);
        return true;
    }

    /// With the mutex held: the cloud closes the session, which the searcher no longer holds.
    void closeCloudSessionLocked()
    {
        if (cloud.session.empty())
            return;
        if (const auto device = devices::CDeviceRegistry::Instance()->find(cloud.deviceGuid))
            device->cloud().close(cloud.session);
        cloud.session.clear();
    }

    /// On the worker, before the search: has the cloud open the job's session.
    ErrorCode openCloudSession(const Job& job)
    {
        const auto device = devices::CDeviceRegistry::Instance()->find(job.deviceGuid);
        if (!device)
            return kCameraNotFound;
        const std::weak_ptr<State> weak = weak_from_this();
        const auto ended = [weak, session = job.cloudSession](ErrorCode reason) {
            if (const auto state = weak.lock())
                state->cloudSessionEnded(session, reason);
        };
        if (const devices::Refusal refusal = device->cloud().open(job.cloudSession, ended)) {
            {
                const std::lock_guard lock(mutex);
                if (cloud.session == job.cloudSession)
                    cloud.session.clear();
            }
            report(job.subject, LumoSearchFailed, *refusal);
            report(job.subject, LumoSearchStopped);
            return *refusal;
        }
        const std::lock_guard lock(mutex);
        // A newer search, or FreeSession, took the session's place while the cloud opened it.
        if (cloud.session != job.cloudSession)
            device->cloud().close(job.cloudSession);
        else
            report(job.subject, LumoSearchStarted);
        return kNoError;
    }

    /// On whatever thread the cloud tells it.
    void cloudSessionEnded(const std::string& session, ErrorCode reason)
    {
        const std::lock_guard lock(mutex);
        if (session != cloud.session)
            return;
        cloud.session.clear();
        report(cloud.subject, LumoSearchFailed, reason);
        report(cloud.subject, LumoSearchStopped);
    }

    ErrorCode run(const Job& job, unsigned myGeneration)
    {
        ErrorCode error = kNoError;
        std::vector<devices::Record> found;
        if (!job.cloudSession.empty())
            error = openCloudSession(job);
        std::optional<CRecorder> recorder;
        if (error == kNoError)
            recorder = CRecorder::find(job.deviceGuid, job.channel, error);
        if (recorder) {
            std::vector<devices::RecordType> types;
            for (int type : job.types)
                types.push_back(static_cast<devices::RecordType>(type));
            const devices::RecordQuery query(job.begin, job.end, types, job.tagText, job.targets);
            if (const devices::Refusal refusal = recorder->store().search(query, found))
                error = *refusal;
        }
        std::vector<std::optional<uint64_t>> sizes;
        if (error == kNoError && job.finds != Job::Tags)
            sizes = sizesOf(found);

        const std::lock_guard lock(mutex);
        if (myGeneration != generation) {
            report(job.subject, SearchInterrupted);
            return kNoError;
        }
        searching = false;
        deviceGuid = job.deviceGuid;
        channel = job.channel;
        if (error != kNoError) {
            report(job.subject, SearchFailed, error);
            return error;
        }
        if (job.finds == Job::Tags) {
            keepTags(job, found);
        } else {
            keep(found, sizes, job.throughCloud);
            if (job.finds == Job::Targets)
                conditions = conditionsOf(job.targets, found);
        }
        report(job.subject, SearchSucceeded);
        return kNoError;
    }

    /// The tags in the spans of the job whose name holds its text, each once.
    void keepTags(const Job& job, const std::vector<devices::Record>& found)
    {
        const QString text = QString::fromStdString(job.tagText);
        std::set<std::pair<std::time_t, std::string>> held;
        for (const Held& kept : files)
            held.emplace(kept.file->GetFileBegTime(), kept.file->GetFileName());
        for (const devices::Record& record : found) {
            for (const devices::RecordTag& tag : record.tags) {
                const bool inSpan = std::any_of(job.spans.begin(), job.spans.end(), [&](const auto& span) {
                    return tag.time >= span.first && tag.time <= span.second;
                });
                if (!inSpan || !QString::fromStdString(tag.name).contains(text, Qt::CaseInsensitive)
                    || !held.emplace(tag.time, tag.name).second)
                    continue;
                files.push_back({std::make_unique<CDVRLabelFile>(0, tag.name, tag.time, record.end), std::nullopt});
            }
        }
        sortAndNumber();
    }

    /// For each target asked for, the spans of the records in which it appears, those that touch joined.
    static std::vector<SearchFilesTargetCond> conditionsOf(unsigned targets, const std::vector<devices::Record>& found)
    {
        std::vector<SearchFilesTargetCond> result;
        for (unsigned target = 1; target != 0 && target <= targets; target <<= 1) {
            if ((targets & target) == 0)
                continue;
            SearchFilesTargetCond condition;
            condition.target = target;
            for (const devices::Record& record : found) {
                if ((record.targets & target) == 0)
                    continue;
                if (!condition.times.empty() && record.begin <= condition.times.back().end + 1)
                    condition.times.back().end = std::max(condition.times.back().end, record.end);
                else
                    condition.times.push_back({record.begin, record.end});
            }
            result.push_back(std::move(condition));
        }
        return result;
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
    /// The cloud lists the records of a device that is reached through it as its own.
    void keep(const std::vector<devices::Record>& found, const std::vector<std::optional<uint64_t>>& sizes,
              bool throughCloud)
    {
        // Records come in the order of time, so a file already held is found by looking up its begin.
        std::set<std::pair<std::time_t, std::time_t>> held;
        for (const Held& kept : files)
            held.emplace(kept.file->GetFileBegTime(), kept.file->GetFileEndTime());
        for (size_t i = 0; i < found.size(); ++i) {
            const devices::Record& record = found[i];
            if (!inWindow(record.begin, record.end) || !held.emplace(record.begin, record.end).second)
                continue;
            std::string name = std::filesystem::path(record.path).filename().string();
            const int type = static_cast<int>(record.type);
            std::unique_ptr<CPlaybackFile> file;
            if (throughCloud)
                file = std::make_unique<CLumoFile>(0, std::move(name), record.begin, record.end, type);
            else if (record.networkStorage)
                file = std::make_unique<CNASContinuousFile>(0, std::move(name), record.begin, record.end, type);
            else
                file = std::make_unique<CDVRContinuousFile>(0, std::move(name), record.begin, record.end, type);
            files.push_back({std::move(file), sizes[i]});
        }
        sortAndNumber();
    }

    void sortAndNumber()
    {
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

} // namespace ReplayCore
