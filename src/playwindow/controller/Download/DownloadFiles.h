// What the download tasks tell the operation log and the host's local files about what they download.
#pragma once

#include "DownloadEvents.h"

#include <ScreenModelKit/LocalLogManager.h>

#include <string>

namespace OvixPlayWindow {

/// The camera of a download, as the operation log names it.
ScreenModelKit::OperationSubject downloadSubject(const ovixzentor::CameraInfoRecord& record);
/// The part of a path after its last separator of either kind.
std::string fileNameOf(const std::string& path);
/// Enters the file that the event reports as finished in the host's local files, and logs it as downloaded. False,
/// with nothing done, when the host keeps no local files.
bool recordFinishedFile(const CPlaybackDownloadEvent& event);

} // namespace OvixPlayWindow
