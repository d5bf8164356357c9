// Gives a new installation saved work to restore, so that its first screen is not empty.
#pragma once

#include <ovixzentor/Guid.h>

#include <vector>

namespace host {

inline constexpr size_t kMaxFirstStartCameras = 64;

/// Unless work has been saved already, saves these cameras as playing on the primary screen, in the smallest square
/// division that holds them. Call it before the plug-in starts. A failure is logged.
void seedFirstStart(const std::vector<ovixzentor::StrGUID>& cameraGuids);

} // namespace host
