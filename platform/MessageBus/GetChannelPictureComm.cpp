/*
 * Resolves a device and channel through the registry, then has the device layer take the picture
 * by channel number.
 */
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
    const devices::ChannelSpec* channel = device ? device->channelWithGuid(channelGuid) : nullptr;
    if (!channel)
        return Fail(kChannelRemoved);
    // Taken into a local first, so the caller's picture stays as it was when the device refuses.
    std::string taken;
    if (const devices::Refusal refusal = devices::takeChannelPicture(*device, channel->number, taken))
        return Fail(*refusal);
    picture = std::move(taken);
    return true;
}

} // namespace msgbus
