/*
 * Looks a channel up in the device registry and copies its name and number into the answer, with
 * the device's online state standing for the channel's.
 */
#include "GetChannelInfoComm.h"

#include <Bedrock/ErrorPairs.h>
#include <devices/DeviceRegistry.h>

namespace msgbus {

using namespace Bedrock::Error;

bool CGetChannelInfoComm::request(protocol::ChannelInfoData& answer, const std::string& deviceGuid,
                                  const std::string& channelGuid)
{
    const auto device = devices::CDeviceRegistry::Instance()->find(deviceGuid);
    // An unknown device and an unknown channel both end as null here, so they share one error.
    const devices::ChannelSpec* channel = device ? device->channelWithGuid(channelGuid) : nullptr;
    if (!channel)
        return Fail(kChannelRemoved);
    protocol::ChannelInfo& info = answer.channelInfo;
    info.name = channel->name;
    info.no = channel->number;
    info.enable = true;
    info.online = device->isOnline();
    return true;
}

} // namespace msgbus
