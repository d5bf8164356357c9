// The access-control devices of a site, which are no cameras: they only have access points.
#pragma once

#include <devices/DemonstrationSite.h>

#include <string>
#include <vector>

namespace host {

using AccessDeviceDescription = devices::DemonstrationAccessDevice;

/// Registers the devices with their points and answers their GUIDs; a device that is registered already is kept.
std::vector<std::string> addAccessDevices(const std::vector<AccessDeviceDescription>& descriptions);

} // namespace host
