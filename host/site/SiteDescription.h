// What a site consists of, before it is brought to life.
#pragma once

#include "AccessControl.h"
#include "AudioInput.h"
#include "Speaker.h"
#include "Task.h"

#include <devices/DeviceSpec.h>

#include <chrono>
#include <string>
#include <vector>

namespace host {

/// Each camera is the one channel of a device of its own. The site gives both their GUIDs.
using CameraDescription = devices::ChannelSpec;

struct GroupDescription {
    std::string name;
    std::vector<CameraDescription> cameras;
    /// They follow the cameras in the group, the audio inputs first.
    std::vector<SpeakerDeviceDescription> speakerDevices{};
    std::vector<AudioInputDescription> audioInputs{};
    /// Analysis tasks of the group's cameras, which the tree does not list.
    std::vector<TaskDescription> analysisTasks{};
};

/// A camera is known by its group and its name: two groups may each have a "Gate".
struct CameraName {
    std::string group;
    std::string camera;

    bool operator==(const CameraName& other) const { return group == other.group && camera == other.camera; }
    bool operator<(const CameraName& other) const
    {
        return group < other.group || (group == other.group && camera < other.camera);
    }
};

struct SiteDescription {
    std::vector<GroupDescription> groups;
    /// The cameras that play while no work has been saved.
    std::vector<CameraName> firstStart;
    /// How long the recordings of cameras that record are kept.
    std::chrono::seconds retention = std::chrono::hours(24);
    /// Devices of access points, to which cameras may be linked.
    std::vector<AccessDeviceDescription> accessDevices{};
};

/// The built-in site of simulated cameras.
SiteDescription demonstrationSite();

} // namespace host
