/*
 * Fills a channel's battery level in two ways: from a JSON text in the constructor, or from the
 * work state of the device that the login finds. In both, a failure leaves the level as it was.
 */
#include "ChannelsStatus.h"

#include "ConfigCapXML.h"

#include <Bedrock/ErrorPairs.h>
#include <JSONStruct/JSONItem.h>
#include <devices/DeviceRegistry.h>

namespace FeatureMatrix {

namespace {

constexpr char kBatteryKey[] = "batteryPercentage";

} // namespace

ChannelsStatus::ChannelsStatus(const std::string& text)
{
    const protocol::JSONTree document = text.empty() ? nullptr : protocol::parseJSON(text);
    const cJSON* battery = document ? cJSON_GetObjectItemCaseSensitive(document.get(), kBatteryKey) : nullptr;
    // The number 57 is taken as 57, while the string "57" or a missing key keeps kNoBattery.
    if (cJSON_IsNumber(battery))
        batteryPercentage = battery->valueint;
}

bool ConfigCapXML::GetSingleChannelStatus(ChannelsStatus& status, Bedrock::Error::ErrorCode& error, int login,
                                          int channel)
{
    const auto device = devices::CDeviceRegistry::Instance()->findByLogin(login);
    devices::Refusal refusal = device ? devices::Refusal() : Bedrock::Error::kNotLoggedIn;
    devices::WorkState state;
    if (!refusal)
        refusal = device->workState().fetch(state);
    const auto found = state.channels.find(channel);
    // Without the first test, a failed login or fetch could be reported as an unknown channel.
    if (!refusal && found == state.channels.end())
        refusal = Bedrock::Error::kUnknownChannel;
    if (refusal) {
        error = *refusal;
        return false;
    }
    status.batteryPercentage = found->second.batteryPercentage;
    error = Bedrock::Error::kNoError;
    return true;
}

} // namespace FeatureMatrix
