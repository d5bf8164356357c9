/*
 * Builds a fresh list of the registered devices on each request, filtered by category and in the
 * registry's order. It asks no device anything beyond its online flag, and the result is true even
 * when nothing matches.
 */
#include "GetAllDeviceInfo.h"

#include <devices/DeviceRegistry.h>

#include <algorithm>

namespace msgbus {

bool CGetAllDeviceInfo::request(protocol::DeviceResponseListData& answer,
                                const protocol::DeviceQueryCondition& condition)
{
    const std::vector<int32_t>& categories = condition.deviceCategoryFilterList;
    answer.deviceResponseList.clear();
    for (const auto& device : devices::CDeviceRegistry::Instance()->all()) {
        const devices::DeviceSpec& spec = device->spec();
        // With a filter of {2, 5}, a device of category 3 is skipped.
        if (!categories.empty() && std::find(categories.begin(), categories.end(), spec.category) == categories.end())
            continue;
        protocol::DeviceResponse& record = answer.deviceResponseList.emplace_back();
        record.guid = spec.guid;
        record.alias = spec.name;
        record.deviceCategory = spec.category;
        record.isOnline = device->isOnline();
    }
    return true;
}

} // namespace msgbus
