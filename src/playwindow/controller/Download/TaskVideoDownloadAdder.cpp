// The requests for the records of an analysis task.
#include "DownloadInterface.h"
#include "TaskVideoDownloadTask.h"

#include <Bedrock/GuidUtil.h>
#include <Bedrock/Logger.h>
#include <ovixzentor/ITask.h>

namespace OvixPlayWindow {

void DownloadInterface::addTaskVideoDownloadTask(const ovixzentor::ITask* task, std::time_t start, std::time_t end,
                                                 const std::string& component, const std::string& fileName,
                                                 TaskPlaybackController* playbackController)
{
    const std::string name = fileName.empty() && task ? generatedFileName(*task) : fileName;
    const auto download = CBaseDownloadTask::share(new TaskVideoDownloadTask(
        playbackController, task, start, end, name, component, Bedrock::GuidUtil::CreateGuid(), parentWidget(), this));
    download->setConversionLimit(m_conversionLimit);
    acceptTask(DownloadKind::TaskVideo, download, [&] { return canTaskDownload(task, start, end, download); });
}

bool DownloadInterface::canTaskDownload(const ovixzentor::ITask* element, std::time_t start, std::time_t end,
                                        const QSharedPointer<TaskVideoDownloadTask>& task)
{
    if (!task || !element || start >= end) {
        LOG_ERROR("the canTaskDownload input param is not availed");
        return false;
    }
    if (!hasDownloadRight(element->getGUID())) {
        LOG_ERROR("the canTaskDownload task has no permission");
        return false;
    }
    if (!task->checkRecordFiles()) {
        LOG_ERROR("the canTaskDownload task not find video file");
        return false;
    }
    if (!checkDiskSpace())
        return false;
    return addToDownloadCenterUnlessKeptOut(task);
}

} // namespace OvixPlayWindow
