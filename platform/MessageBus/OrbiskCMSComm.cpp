/*
 * Joins two sources by channel number: the registry's channel list gives names and order, and the
 * state fetched from the device gives the live values.
 */
#include "OrbiskCMSComm.h"

#include <Bedrock/ErrorPairs.h>
#include <devices/DeviceRegistry.h>

namespace msgbus {

using namespace Bedrock::Error;

bool COrbiskCMSComm::request(protocol::ChanStatusList& answer, std::string deviceGuid)
{
    // Cleared before the first check, so a failure leaves an empty list rather than an earlier
    // result.
    answer.ChanStatus.clear();
    const auto device = devices::CDeviceRegistry::Instance()->find(deviceGuid);
    if (!device)
        return Fail(kCameraNotFound);
    devices::WorkState state;
    if (const devices::Refusal refusal = device->workState().fetch(state))
        return Fail(*refusal);

    for (const devices::ChannelSpec& channel : device->spec().channels) {
        if (channel.isSpeaker)
            continue;
        // A channel that the fetched state does not mention gets no entry, so the list can be
        // shorter than the device's channel list.
        const auto found = state.channels.find(channel.number);
        if (found == state.channels.end())
            continue;
        const devices::ChannelWorkState& work = found->second;
        protocol::ChanStatus& entry = answer.ChanStatus.emplace_back();
        entry.chanNo = channel.number;
        entry.strName = channel.name;
        entry.enable = 1;
        entry.online = !work.signalLost;
        entry.record = work.recording;
        entry.recordStatus = work.recording ? 1 : 0;
        entry.signal = !work.signalLost;
        entry.linkNum = static_cast<int32_t>(work.clients.size());
        entry.bitRate = work.channelBitrate;
    }
    return true;
}

} // namespace msgbus
