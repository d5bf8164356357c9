// Asks the platform what it knows about one channel.
#pragma once

#include <JSONStruct/Devices/ChannelInfoMessages.h>

namespace msgbus {

class CGetChannelInfoComm {
public:
    /// Answers for an offline device too. A channel that no longer exists gives `kChannelRemoved`.
    static bool request(protocol::ChannelInfoData& answer, const std::string& deviceGuid,
                        const std::string& channelGuid);
};

} // namespace msgbus
