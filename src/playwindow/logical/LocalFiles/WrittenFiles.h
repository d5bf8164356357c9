// Enters a file that has just been written into the host's records and the operation log.
#pragma once

#include <ScreenModelKit/LocalLogManager.h>

#include <ctime>
#include <optional>
#include <string>

class QWidget;

namespace OvixPlayWindow {

/// The resource whose picture a file holds.
struct FileOrigin {
    ScreenModelKit::OperationSubject subject;
    std::string groupGuid;

    static FileOrigin ofCamera(const ovixzentor::ICamera& camera);
    static FileOrigin ofTask(const ovixzentor::ITask& task);
};

struct RecordFile {
    FileOrigin origin;
    std::string path;
    std::string picturePath;
    std::time_t beginTime = 0;
    std::time_t endTime = 0;
    /// When the operator started it.
    std::time_t startedAt = 0;
};

/// Without the host's file service, these two still write the log. A snapshot is also shown as a thumbnail; it is
/// logged as one of live view unless another code is given.
void RegisterSnapshot(const FileOrigin& origin, const std::string& path, const QWidget* noticeParent,
                      ScreenModelKit::OperationLog code = ScreenModelKit::OperationLog::Snapshot);
/// Logged as the start and the end of a local recording unless other codes are given, such as those of a clip.
void RegisterRecording(const RecordFile& file,
                       ScreenModelKit::OperationLog startCode = ScreenModelKit::OperationLog::StartRecording,
                       ScreenModelKit::OperationLog stopCode = ScreenModelKit::OperationLog::StopRecording);

/// Nothing without the host's file service; an invalid time for a file that the host does not know.
std::optional<QDateTime> QueryCreationTime(const std::string& path);

} // namespace OvixPlayWindow
