// The simulated cameras that the program shows when it is given no site of its own.
#pragma once

#include "DeviceSpec.h"

namespace devices {

struct DemonstrationGroup {
    std::string name;
    /// Each is the one channel of a device; the host gives both their GUIDs.
    std::vector<ChannelSpec> cameras;
};

std::vector<DemonstrationGroup> demonstrationSite();

} // namespace devices
