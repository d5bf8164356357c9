// What the host tells its components about the devices of the site.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

/// A device and all its elements have left the site.
struct DeviceRemovedNotifyData : ILPCData {
    JSON_MESSAGE(DeviceRemovedNotifyData, "deviceRemoved");

    std::string deviceGuid;

    void describe(Fields& field) override { field("deviceGuid", deviceGuid); }
};

} // namespace protocol
