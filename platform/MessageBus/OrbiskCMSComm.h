// Asks the platform for the working state of the channels of a device that is registered with it.
#pragma once

#include <JSONStruct/Devices/ChannelStatusMessages.h>

#include <string>

namespace msgbus {

class COrbiskCMSComm {
public:
    /// Fills the list, one entry for each channel of the device; false, with the last error set, when the device is
    /// unknown or does not answer. May be called from any thread.
    static bool request(protocol::ChanStatusList& answer, std::string deviceGuid);
};

} // namespace msgbus
