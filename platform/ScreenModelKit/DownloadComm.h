// The way between the downloads of the plug-in and the host's download centre, both ways.
#pragma once

#include <JSONStruct/Host/DownloadCentreMessages.h>

#include <functional>

namespace ScreenModelKit {

/// Any thread may report and operate. A handler is called on the caller's thread, and must neither block on
/// another thread nor install or remove a handler itself. Once a setter has returned, the handler that it replaced
/// is not running and is never called again.
class DownloadComm {
public:
    /// Answers whether the centre accepts what the report announces; only an "add" acts on the answer.
    using Centre = std::function<bool(const protocol::ShowDownloadProgressRequestData&)>;
    using Operator = std::function<void(const protocol::OperateDownloadRequestData&)>;

    /// False while the host has no centre: then no download is accepted.
    static bool DownloadProgress(const protocol::ShowDownloadProgressRequestData& report);
    /// The host's centre; an empty function removes it.
    static void SetDownloadCentre(Centre centre);

    /// What the centre's operator asks for: pause, continue or delete. Dropped while no download front end listens.
    static void OperateDownload(const protocol::OperateDownloadRequestData& operations);
    /// The plug-in's download front end; an empty function removes it.
    static void SetDownloadOperator(Operator downloadOperator);
};

} // namespace ScreenModelKit
