#include "WrittenFiles.h"

#include <ScreenModelKit/InformationMgr.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/ILocalDataManager.h>
#include <ovixzentor/ILocalFileManager.h>
#include <ovixzentor/ITask.h>
#include <playwindow/logical/PlayWindowContext.h>

#include <filesystem>

namespace OvixPlayWindow {
namespace {

using ScreenModelKit::CLocalLogManager;
using ScreenModelKit::OperationLog;

ovixzentor::ILocalFileManager* fileManager()
{
    ovixzentor::ILocalDataManager* localData = CPlayWindowContext::Instance()->GetLocalDataManager();
    return localData ? localData->getLocalFileManager() : nullptr;
}

std::string fileNameOf(const std::string& path)
{
    return std::filesystem::path(path).filename();
}

} // namespace

FileOrigin FileOrigin::ofCamera(const ovixzentor::ICamera& camera)
{
    return {ScreenModelKit::OperationSubject::ofCamera(camera), camera.getGroupGUID()};
}

FileOrigin FileOrigin::ofTask(const ovixzentor::ITask& task)
{
    return {ScreenModelKit::OperationSubject::ofTask(task), task.getResourceRecord().strGroupGUID};
}

void RegisterSnapshot(const FileOrigin& origin, const std::string& path, const QWidget* noticeParent, OperationLog code)
{
    ScreenModelKit::CInformationMgr::Instance()->ShowSnapshotAtScreenRightBottom(QString::fromStdString(path),
                                                                                 noticeParent);
    ScreenModelKit::OperationFiles files;
    if (auto* manager = fileManager()) {
        manager->addLocalPictureRecord(files.picture, origin.subject.guid, origin.groupGuid, fileNameOf(path), path,
                                       std::time(nullptr));
    }
    CLocalLogManager::Instance()->writeOperationLog(code, origin.subject, files);
}

void RegisterRecording(const RecordFile& file, OperationLog startCode, OperationLog stopCode)
{
    const auto& [subject, groupGuid] = file.origin;
    ScreenModelKit::OperationFiles files;
    if (auto* manager = fileManager()) {
        manager->addLocalFileRecord(files.video, subject.guid, groupGuid, fileNameOf(file.path), file.path,
                                    file.picturePath, std::time(nullptr), file.beginTime, file.endTime);
    }
    CLocalLogManager* log = CLocalLogManager::Instance();
    log->writeOperationLogWithTime(file.startedAt, startCode, subject, files);
    log->writeOperationLog(stopCode, subject, files);
}

std::optional<QDateTime> QueryCreationTime(const std::string& path)
{
    auto* manager = fileManager();
    if (!manager)
        return std::nullopt;
    ovixzentor::LocalFileRecord record;
    manager->queryLocalFileRecord(record, path);
    return record.createTime == record.kUnknownTime ? QDateTime() : QDateTime::fromSecsSinceEpoch(record.createTime);
}

} // namespace OvixPlayWindow
