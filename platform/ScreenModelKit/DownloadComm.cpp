#include "DownloadComm.h"

#include <Bedrock/Singleton.h>

#include <shared_mutex>

namespace ScreenModelKit {
namespace {

// Host and plug-in each load this library's code, so the handlers live in one process-wide object.
// An operation may report, so each way has a lock of its own.
struct Handlers {
    std::shared_mutex centreMutex;
    DownloadComm::Centre centre;
    std::shared_mutex operatorMutex;
    DownloadComm::Operator downloadOperator;
};

Handlers& handlers()
{
    return *Bedrock::CSingleton<Handlers>::Instance();
}

} // namespace

bool DownloadComm::DownloadProgress(const protocol::ShowDownloadProgressRequestData& report)
{
    Handlers& all = handlers();
    const std::shared_lock lock(all.centreMutex);
    return all.centre && all.centre(report);
}

void DownloadComm::SetDownloadCentre(Centre centre)
{
    Handlers& all = handlers();
    const std::unique_lock lock(all.centreMutex);
    all.centre = std::move(centre);
}

void DownloadComm::OperateDownload(const protocol::OperateDownloadRequestData& operations)
{
    Handlers& all = handlers();
    const std::shared_lock lock(all.operatorMutex);
    if (all.downloadOperator)
        all.downloadOperator(operations);
}

void DownloadComm::SetDownloadOperator(Operator downloadOperator)
{
    Handlers& all = handlers();
    const std::unique_lock lock(all.operatorMutex);
    all.downloadOperator = std::move(downloadOperator);
}

} // namespace ScreenModelKit
