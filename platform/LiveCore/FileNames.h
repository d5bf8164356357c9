// Names the files that are taken from a camera.
#pragma once

#include <string>

namespace LiveCore {

/// A path in `folder` that is still free: the camera's name, "_", the time and the extension.
/// No name can lead out of the folder, and the time holds no "_".
std::string newFilePath(const std::string& folder, const std::string& cameraName, const char* extension);

} // namespace LiveCore
