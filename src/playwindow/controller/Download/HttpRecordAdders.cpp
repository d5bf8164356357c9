// The requests for recordings over the device's HTTP download interface, one at a time or as a batch.
#include "DownloadInterface.h"
#include "DownloadRecordTask.h"

#include <Bedrock/GuidUtil.h>
#include <Bedrock/StringUtil.h>
#include <Bedrock/TimeUtil.h>
#include <ovixzentor/ICamera.h>

namespace OvixPlayWindow {
namespace {

/// The name that the batch gives the `counter`th item that clashes with one before it. The camera's name must not
/// lead out of the download folder.
std::string batchName(const ovixzentor::ICamera& camera, const RecordDownloadItem& item, int counter)
{
    return Bedrock::StringUtil::StringReplaceInvalidChar(camera.getName())
           + Bedrock::TimeUtil::TimeT2StrShortDatetime(item.tmStart) + "-"
           + Bedrock::TimeUtil::TimeT2StrShortDatetime(item.tmEnd) + "_" + std::to_string(counter) + ".mp4";
}

} // namespace

void DownloadInterface::addDownlaodRecordTask(const ovixzentor::ICamera* camera, const std::string& playbackUri,
                                              std::time_t start, std::time_t end, const std::string& fileName,
                                              const std::string& component, bool flag, int64_t fileSize,
                                              RecordDownloadTaskOtherParam& options)
{
    const std::string guid = Bedrock::GuidUtil::CreateGuid();
    // A refused request replaces the options all the same.
    setRecordOptions(options);
    const auto task = CBaseDownloadTask::share(new DownloadRecordTask(
        camera, playbackUri, start, end, fileName, component, guid, parentWidget(), this, flag, fileSize, options));
    acceptTask(DownloadKind::Record, task, [&] { return canRecordDownload(camera, start, end, task); });
}

bool DownloadInterface::canRecordDownload(const ovixzentor::ICamera* camera, std::time_t start, std::time_t end,
                                          const DownloadTaskPtr& task)
{
    if (!task || !camera || start >= end)
        return false;
    if (!hasDownloadRight(camera->getGUID()) || !checkDiskSpace())
        return false;
    return addToDownloadCenterUnlessKeptOut(task);
}

bool DownloadInterface::canRecordTasksDownload(const RecordDownloadItem& item)
{
    return item.pCamera && item.tmStart < item.tmEnd && hasDownloadRight(item.pCamera->getGUID()) && checkDiskSpace();
}

void DownloadInterface::addDownloadRecordTasks(std::vector<RecordDownloadItem>& items)
{
    const DownloadKindRow& row = kindRow(DownloadKind::Record);
    std::vector<DownloadTaskPtr> tasks;
    std::vector<std::string> acceptedNames;
    for (RecordDownloadItem& item : items) {
        if (!canRecordTasksDownload(item))
            continue;
        for (int counter = 1;
             std::find(acceptedNames.begin(), acceptedNames.end(), item.strFileName) != acceptedNames.end(); ++counter)
            item.strFileName = batchName(*item.pCamera, item, counter);
        auto task = CBaseDownloadTask::share(new DownloadRecordTask(
            item.pCamera, item.strPlaybackURI, item.tmStart, item.tmEnd, item.strFileName, item.strComponent,
            Bedrock::GuidUtil::CreateGuid(), parentWidget(), this, item.bFlag, item.nFileSize, {}));
        connectTask(row, *task);
        tasks.push_back(std::move(task));
        acceptedNames.push_back(item.strFileName);
    }

    // The centre takes the batch or refuses it whole; the tasks of a refused one go with this list.
    if (!addToDownloadCenter(tasks))
        return;
    for (const DownloadTaskPtr& task : tasks) {
        {
            const std::lock_guard lock(m_registryLock);
            m_tasks.insert(task->getProgress().guid, task);
        }
        m_pool->addTask(task);
    }
    m_checkCaller.start(std::chrono::milliseconds(m_checkPeriod), [this] { onCheckTimeOut(); });
}

} // namespace OvixPlayWindow
