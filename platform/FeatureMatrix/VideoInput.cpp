#include "VideoInput.h"

#include <Bedrock/ErrorPairs.h>
#include <devices/DeviceRegistry.h>

namespace FeatureMatrix {

bool GetSingleVideoInputCfg(CSingleVideoInputChannelNode& node, Bedrock::Error::ErrorCode& error, int login,
                            int videoInputChannel)
{
    const auto device = devices::CDeviceRegistry::Instance()->findByLogin(login);
    if (!device) {
        error = Bedrock::Error::kNotLoggedIn;
        return false;
    }
    if (const devices::Refusal refusal = device->controlFault()) {
        error = *refusal;
        return false;
    }
    const devices::ChannelSpec* channel = device->channel(videoInputChannel);
    if (!channel) {
        error = Bedrock::Error::kUnknownChannel;
        return false;
    }
    node.audioChannels = channel->talkChannels;
    return true;
}

} // namespace FeatureMatrix
