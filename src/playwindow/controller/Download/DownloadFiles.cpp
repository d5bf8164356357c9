#include "DownloadFiles.h"

#include <ovixzentor/ILocalDataManager.h>
#include <ovixzentor/ILocalFileManager.h>
#include <playwindow/logical/PlayWindowContext.h>

namespace OvixPlayWindow {

ScreenModelKit::OperationSubject downloadSubject(const ovixzentor::CameraInfoRecord& record)
{
    ScreenModelKit::OperationSubject subject;
    subject.localName = record.strLocalName;
    subject.name = record.strName;
    subject.elementType = ScreenModelKit::LogElementType::Camera;
    subject.guid = record.strGUID;
    return subject;
}

std::string fileNameOf(const std::string& path)
{
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool recordFinishedFile(const CPlaybackDownloadEvent& event)
{
    ovixzentor::ILocalDataManager* local = CPlayWindowContext::Instance()->GetLocalDataManager();
    ovixzentor::ILocalFileManager* store = local ? local->getLocalFileManager() : nullptr;
    if (!store)
        return false;
    const ovixzentor::CameraInfoRecord record = event.GetDownloadParam();
    const std::string path = event.GetFilePath();
    std::string recordId;
    store->addLocalFileRecord(recordId, record.strGUID, record.strText0, fileNameOf(path), path, event.GetPicturePath(),
                              std::time(nullptr), event.GetBeginTime(), event.GetEndTime());
    ScreenModelKit::CLocalLogManager::Instance()->writeOperationLog(ScreenModelKit::OperationLog::FinishDownload,
                                                                    downloadSubject(record), {recordId});
    return true;
}

std::vector<std::unique_ptr<ReplayCore::CPlaybackFile>>
wholeCopiesOf(const std::vector<ReplayCore::CPlaybackFile*>& files)
{
    std::vector<std::unique_ptr<ReplayCore::CPlaybackFile>> copies;
    for (const ReplayCore::CPlaybackFile* file : files) {
        if (!file)
            continue;
        if (auto copy = file->Duplicate(file->GetStreamBegTime(), file->GetStreamEndTime()))
            copies.push_back(std::move(copy));
    }
    return copies;
}

std::vector<ReplayCore::CPlaybackFile*> filesOf(const std::vector<std::unique_ptr<ReplayCore::CPlaybackFile>>& copies)
{
    std::vector<ReplayCore::CPlaybackFile*> files;
    files.reserve(copies.size());
    for (const auto& copy : copies)
        files.push_back(copy.get());
    return files;
}

} // namespace OvixPlayWindow
