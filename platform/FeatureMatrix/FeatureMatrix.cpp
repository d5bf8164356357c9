/*
 * Answers capability queries by finding the device by its login, fetching its playback abilities
 * and copying the relevant fields into the caller's record. The shared helper `ask` does the
 * lookup, the channel check and the error reporting, while each query passes it a lambda that does
 * the copying. A record is written after the fetch has succeeded, so on failure it keeps what it
 * held. Two queries go on after `ask`: the basic one also consults the channel ability, and the
 * fisheye one can still refuse.
 */
#include "FeatureMatrix.h"

#include <Bedrock/ErrorPairs.h>
#include <devices/DeviceRegistry.h>

namespace FeatureMatrix {

using Bedrock::Error::ErrorCode;
using devices::PlaybackAbilities;
using devices::Refusal;

namespace {

/// Reads the device's abilities and hands them to `take`, or fails with the device's answer.
template <class Take> bool ask(int& errorCode, int login, int channel, Take take)
{
    // An empty Refusal means success. The checks run from login to channel to fetch, and the first
    // failure gives the code. A negative channel, such as kWholeDevice, skips the channel check.
    Refusal refusal;
    const auto device = devices::CDeviceRegistry::Instance()->findByLogin(login);
    PlaybackAbilities abilities;
    if (!device)
        refusal = Bedrock::Error::kNotLoggedIn;
    else if (channel >= 0 && !device->channel(channel))
        refusal = Bedrock::Error::kInvalidParameter;
    else
        refusal = device->playbackAbilities().fetch(abilities);
    if (refusal) {
        errorCode = refusal->code;
        Bedrock::Error::SetLastError(*refusal);
        return false;
    }
    take(abilities);
    errorCode = 0;
    return true;
}

constexpr int kWholeDevice = -1;

} // namespace

bool GetBasicCapability(BasicCapability& capability, int& errorCode, int login)
{
    if (!ask(errorCode, login, kWholeDevice,
             [&](const PlaybackAbilities& device) { capability.motionSearch = device.motionSearch; }))
        return false;
    // The device speaks for its first channel; one that cannot tell leaves the flag off.
    DynChannelAbility head;
    // This error is dropped: the query still succeeds, with the flag off.
    int headError = 0;
    capability.bSupport3DPTZ =
        DynChannelAbility::GetDynChannelAbility(head, headError, login, kWholeDevice) && head.bSupport3DPTZ;
    return true;
}

bool GetRecordAbility(RecordAbility& ability, int& errorCode, int login)
{
    return ask(errorCode, login, kWholeDevice, [&](const PlaybackAbilities& device) {
        ability.tags = device.tags;
        ability.traversingPlaneSearch = device.traversingPlaneSearch;
        ability.intrusionSearch = device.intrusionSearch;
        ability.smartRecordMarks = device.smartRecordMarks;
        ability.transcodedPlayback = device.transcodedPlayback;
        // Cleared first, so that a record used twice does not list the resolutions double.
        ability.convertResolutions.clear();
        for (const int resolution : device.transcodedResolutions) {
            VideoResolutionEntryOfPlayConvert entry;
            entry.resolution = resolution;
            ability.convertResolutions.push_back(entry);
        }
    });
}

bool GetRecordPrivacyAbility(PrivacyAbility& ability, int& errorCode, int login)
{
    return ask(errorCode, login, kWholeDevice,
               [&](const PlaybackAbilities& device) { ability.supported = device.privacyMask ? 1 : 0; });
}

bool GetChannelInputAbility(ChannelInputAbility& ability, int& errorCode, int login, int channel,
                            const std::string& /*extra*/)
{
    return ask(errorCode, login, channel, [&](const PlaybackAbilities& device) {
        // The channel was checked to exist, but the list is the device's; an empty list means
        // unsupported.
        ability.supported = !device.channelInputs.empty();
        ability.inputTypes = device.channelInputs;
    });
}

bool GetFishEyeAbility(FishEyeAbility& ability, int& errorCode, int login, int channel, const std::string& /*extra*/)
{
    bool fisheye = false;
    if (!ask(errorCode, login, channel, [&fisheye](const PlaybackAbilities& device) { fisheye = device.fisheye; }))
        return false;
    // A device without a fisheye lens has no fisheye capability to read, as it has no fisheye configuration.
    if (!fisheye) {
        // `ask` has set the code to 0 by now, so the refusal must be written here.
        errorCode = Bedrock::Error::kNotSupported.code;
        Bedrock::Error::SetLastError(Bedrock::Error::kNotSupported);
        return false;
    }
    ability.supported = true;
    return true;
}

bool GetChannelInfoAbility(ChannelInfoAbility& ability, int& errorCode, int login, int channel,
                           const std::string& /*extra*/)
{
    return ask(errorCode, login, channel,
               [&](const PlaybackAbilities& device) { ability.panoramicLinkage = device.panoramicLinkage; });
}

} // namespace FeatureMatrix
