// The working state of the channels of a device that is registered with the platform.
#pragma once

#include <JSONStruct/Devices/ChannelStatusMessages.h>

#include <string>

namespace msgbus {

class COrbiskCMSComm {
public:
    /// One entry for each video channel of the device, in its order. False, with the reason as the last error, for
    /// a device that is not known or does not answer; it waits for the device, so it is not for the GUI thread.
    static bool request(protocol::ChanStatusList& answer, std::string deviceGuid);
};

} // namespace msgbus
