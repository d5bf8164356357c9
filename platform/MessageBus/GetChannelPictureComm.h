// Asks a device for a still picture of one of its channels.
#pragma once

#include <string>

namespace msgbus {

class CGetChannelPictureComm {
public:
    /// The picture's bytes as the device encoded them. False, with the last error set, when the device is unknown,
    /// has no such channel, is offline or gives no pictures.
    static bool request(std::string& picture, const std::string& deviceGuid, const std::string& channelGuid);
};

} // namespace msgbus
