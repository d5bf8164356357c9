// The picture format in which all previews write their snapshots.
#pragma once

#include <ovixzentor/IVideoSystemConfig.h>

namespace LiveCore {

/// JPEG until the host says otherwise.
void SetCaptureFormat(ovixzentor::IVideoSystemConfig::CaptureFormat format);
ovixzentor::IVideoSystemConfig::CaptureFormat GetCaptureFormat();

} // namespace LiveCore
