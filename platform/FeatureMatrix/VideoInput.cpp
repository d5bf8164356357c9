/*
 * Looks up the audio channels through which one video input of a logged-in device talks, checking
 * the login, then the channel, then the device's voice-talk answer, and leaving the node untouched
 * on failure.
 */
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
    if (!device->channel(videoInputChannel)) {
        error = Bedrock::Error::kUnknownChannel;
        return false;
    }
    devices::VoiceTalk voice;
    if (const devices::Refusal refusal = device->voiceTalk().fetch(voice)) {
        error = *refusal;
        return false;
    }
    const auto found = voice.analogTalkChannels.find(videoInputChannel);
    // An input without an entry still succeeds, and the empty list replaces whatever the node
    // held.
    node.audioChannels = found != voice.analogTalkChannels.end() ? found->second : std::vector<int>();
    return true;
}

} // namespace FeatureMatrix
