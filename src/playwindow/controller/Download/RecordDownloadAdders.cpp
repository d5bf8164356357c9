// The requests for a camera's or an audio input's records over a span of time.
#include "DownloadInterface.h"
#include "RecordDownloadTasks.h"

#include <Bedrock/GuidUtil.h>
#include <ovixzentor/IAudioInput.h>
#include <ovixzentor/ICamera.h>

namespace OvixPlayWindow {
namespace {

std::string nameOrGenerated(const std::string& fileName, const ovixzentor::IElement* element,
                            std::string (*generate)(const ovixzentor::IElement&))
{
    return fileName.empty() && element ? generate(*element) : fileName;
}

} // namespace

bool DownloadInterface::addDownloadVideoTask(const ovixzentor::ICamera* camera, std::time_t start, std::time_t end,
                                             const std::string& component, const std::string& fileName,
                                             CSearchCameraFileController* searchController, bool flag,
                                             const std::string& extraText)
{
    const std::string name = nameOrGenerated(fileName, camera, &DownloadInterface::generatedFileName);
    const auto task = CBaseDownloadTask::share(new DownloadTask(searchController, camera, start, end, name, component,
                                                                Bedrock::GuidUtil::CreateGuid(), parentWidget(), this,
                                                                flag, extraText));
    return acceptTask(DownloadKind::Video, task,
                      [&] { return canDownload(camera, start, end, task, [&] { return task->checkRecordFiles(); }); });
}

void DownloadInterface::addDownloadAudioTask(const ovixzentor::IAudioInput* audioInput, std::time_t start,
                                             std::time_t end, const std::string& component, const std::string& fileName,
                                             CSearchCameraFileController* searchController)
{
    const std::string name = nameOrGenerated(fileName, audioInput, &DownloadInterface::generatedFileName);
    const auto task =
        CBaseDownloadTask::share(new DownloadAudioTask(searchController, audioInput, start, end, name, component,
                                                       Bedrock::GuidUtil::CreateGuid(), parentWidget(), this, false));
    acceptTask(DownloadKind::Audio, task,
               [&] { return canDownload(audioInput, start, end, task, [&] { return task->checkRecordFiles(); }); });
}

void DownloadInterface::addDownloadWithAudioTask(const ovixzentor::ICamera* camera,
                                                 const ovixzentor::IAudioInput* audioInput, std::time_t start,
                                                 std::time_t end, const std::string& component,
                                                 const std::string& fileName,
                                                 CSearchCameraFileController* searchController, bool flag, bool flag2,
                                                 const std::string& target)
{
    const std::string name = nameOrGenerated(fileName, camera, &DownloadInterface::generatedFileName);
    const auto task = CBaseDownloadTask::share(
        new DownloadWithAudioTask(searchController, camera, audioInput, start, end, name, component,
                                  Bedrock::GuidUtil::CreateGuid(), parentWidget(), this, flag, flag2, target));
    acceptTask(DownloadKind::VideoWithAudio, task,
               [&] { return canDownload(camera, start, end, task, [&] { return task->checkRecordFiles(); }); });
}

} // namespace OvixPlayWindow
