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

/// A device of IP speakers in one of the groups above.
struct DemonstrationSpeakerDevice {
    std::string group;
    std::string name;
    /// Speaker channels, each with the id by which the device names it; empty for a device that is one speaker.
    std::vector<ChannelSpec> speakers;
};

std::vector<DemonstrationSpeakerDevice> demonstrationSpeakers();

/// An access-control device, whose access points a camera may be linked to.
struct DemonstrationAccessDevice {
    std::string name;
    int category = 0;
    std::vector<std::string> accessPoints;
};

std::vector<DemonstrationAccessDevice> demonstrationAccessDevices();

/// An analysis task that the device of one of the cameras above runs on that camera's picture.
struct DemonstrationAnalysisTask {
    std::string group;
    std::string camera;
    std::string name;
};

std::vector<DemonstrationAnalysisTask> demonstrationAnalysisTasks();

} // namespace devices
