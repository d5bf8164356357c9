// Asks the platform for its devices.
#pragma once

#include <JSONStruct/Devices/DeviceQueryCondition.h>
#include <JSONStruct/Devices/DeviceResponse.h>

namespace msgbus {

class CGetAllDeviceInfo {
public:
    /// An empty category filter lets every device pass.
    static bool request(protocol::DeviceResponseListData& answer, const protocol::DeviceQueryCondition& condition);
};

} // namespace msgbus
