// The requests for pictures that a recorder captured.
#include "DownloadInterface.h"
#include "DownloadPicTask.h"

#include <Bedrock/GuidUtil.h>

namespace OvixPlayWindow {

void DownloadInterface::addDownloadPicTask(int pictureParam, const std::unordered_map<std::string, int>& pictures,
                                           const std::string& fileName, const ovixzentor::CameraInfoRecord& camera,
                                           const std::string& component, const bool& flag)
{
    constexpr int kNoPictureParam = -1;
    const auto task =
        CBaseDownloadTask::share(new DownloadPicTask(pictureParam, pictures, fileName, camera, component, flag,
                                                     Bedrock::GuidUtil::CreateGuid(), parentWidget(), this));
    // Pictures need the download right on their camera as much as records do.
    acceptTask(DownloadKind::Picture, task, [&] {
        return task && pictureParam != kNoPictureParam && !pictures.empty() && !fileName.empty()
               && hasDownloadRight(camera.strGUID) && addToDownloadCenter(task);
    });
}

} // namespace OvixPlayWindow
