#include "SiteDescription.h"

#include <devices/DemonstrationSite.h>

#include <algorithm>

namespace host {

SiteDescription demonstrationSite()
{
    constexpr size_t kFirstStartCount = 4;

    SiteDescription site;
    for (devices::DemonstrationGroup& group : devices::demonstrationSite()) {
        if (site.firstStart.size() < kFirstStartCount)
            site.firstStart.push_back(group.cameras.front().name);
        site.groups.push_back({std::move(group.name), std::move(group.cameras)});
    }
    for (devices::DemonstrationSpeakerDevice& device : devices::demonstrationSpeakers()) {
        const auto group = std::find_if(site.groups.begin(), site.groups.end(),
                                        [&device](const GroupDescription& g) { return g.name == device.group; });
        if (group != site.groups.end())
            group->speakerDevices.push_back({std::move(device.name), std::move(device.speakers)});
    }
    site.accessDevices = devices::demonstrationAccessDevices();
    return site;
}

} // namespace host
