// What the download tasks hold of the files that they download, and tell the operation log and the host's local files
// about them.
#pragma once

#include "DownloadEvents.h"

#include <ReplayCore/PlaybackFile.h>
#include <ScreenModelKit/LocalLogManager.h>

#include <memory>
#include <string>
#include <vector>

namespace OvixPlayWindow {

/// The camera of a download, as the operation log names it.
ScreenModelKit::OperationSubject downloadSubject(const ovixzentor::CameraInfoRecord& record);
/// The part of a path after its last separator of either kind.
std::string fileNameOf(const std::string& path);
/// Enters the file that the event reports as finished in the host's local files, and logs it as downloaded. False,
/// with nothing done, when the host keeps no local files.
bool recordFinishedFile(const CPlaybackDownloadEvent& event);
/// Copies of the kind that a search found, over all that their streams hold; null files are passed over.
std::vector<std::unique_ptr<ReplayCore::CPlaybackFile>>
wholeCopiesOf(const std::vector<ReplayCore::CPlaybackFile*>& files);
/// The files that the copies hold, for the downloader, which owns none of them.
std::vector<ReplayCore::CPlaybackFile*> filesOf(const std::vector<std::unique_ptr<ReplayCore::CPlaybackFile>>& copies);

} // namespace OvixPlayWindow
