/*
 * Registers access-control devices under GUIDs made from their names, so that the same name leads
 * to the same registry entry.
 */
#include "AccessControl.h"

#include "StableGuid.h"

#include <devices/DeviceRegistry.h>

namespace host {

std::vector<std::string> addAccessDevices(const std::vector<AccessDeviceDescription>& descriptions)
{
    std::vector<std::string> guids;
    for (const AccessDeviceDescription& description : descriptions) {
        devices::DeviceSpec spec;
        spec.guid = accessDeviceGuidFor(description.name);
        spec.name = description.name;
        spec.category = description.category;
        // A repeated name is skipped whole: its access points are not merged into the registered
        // device, and the answer holds only the GUIDs added by this call.
        if (devices::CDeviceRegistry::Instance()->find(spec.guid))
            continue;
        const auto device = devices::CDeviceRegistry::Instance()->add(spec);
        device->doors().adjust([&](devices::Doors& doors) {
            for (const std::string& name : description.accessPoints)
                doors.accessPoints.push_back({accessPointGuidFor(spec.guid, name), name});
        });
        guids.push_back(spec.guid);
    }
    return guids;
}

} // namespace host
