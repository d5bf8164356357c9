#include "GetChannelPictureComm.h"

#include <Bedrock/ErrorPairs.h>
#include <devices/ChannelPicture.h>
#include <devices/DeviceRegistry.h>

namespace msgbus {

using namespace Bedrock::Error;

bool CGetChannelPictureComm::request(std::string& picture, const std::string& deviceGuid,
                                     const std::string& channelGuid)
{
    const auto device = devices::CDeviceRegistry::Instance()->find(deviceGuid);
    if (!device)
        return Fail(kChannelRemoved);

    for (const devices::ChannelSpec& channel : device->spec().channels) {
        if (channel.guid != channelGuid)
            continue;
        std::string taken;
        if (const devices::Refusal refusal = devices::takeChannelPicture(*device, channel.number, taken))
            return Fail(*refusal);
        picture = std::move(taken);
        return true;
    }
    return Fail(kChannelRemoved);
}

} // namespace msgbus
