#include "SiteDescription.h"

#include <devices/DemonstrationSite.h>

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
    return site;
}

} // namespace host
