// Which cameras of the demonstration site stand on devices with alarm outputs.
#pragma once

#include "DeviceSpec.h"

namespace devices {

/// Nothing for a camera whose device has none.
AlarmOutputSpec demonstrationAlarmOutputs(const std::string& cameraName);

} // namespace devices
