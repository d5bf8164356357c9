/*
 * Copies the work state that a device keeps into the caller's fixed-size answer record. The query
 * finds the device by its login, checks every pointer and size, takes a snapshot of the state and
 * fills the reply from that snapshot. Texts and client lists too long for their fields are cut.
 */
#include "WorkStateQuery.h"

#include <Bedrock/ErrorPairs.h>
#include <devices/DeviceRegistry.h>

#include <algorithm>
#include <cstring>

namespace quarn {
namespace {

// N comes from the array itself, and one place is kept for the terminator: a field of 5 characters
// takes "abcd" of "abcdef".
template <size_t N> void copyText(char (&field)[N], const std::string& text)
{
    const size_t length = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

void describe(QDEV_CHANNEL_WORK_STATE& record, int channel, const devices::ChannelWorkState& state)
{
    record.recording = state.recording;
    record.signalLoss = state.signalLost;
    record.hardwareFault = state.hardwareFault;
    record.channelBitrate = state.channelBitrate;
    // Counts all the clients, while the list below stops at QDEV_MAX_LINKED_CLIENTS, so the count
    // can exceed the entries filled in.
    record.linkCount = static_cast<int32_t>(state.clients.size());
    const size_t listed = std::min<size_t>(state.clients.size(), QDEV_MAX_LINKED_CLIENTS);
    for (size_t i = 0; i < listed; ++i) {
        copyText(record.clients[i].ipv4, state.clients[i].ipv4);
        copyText(record.clients[i].ipv6, state.clients[i].ipv6);
    }
    record.ipChannelLinkCount = state.ipChannelConnections;
    record.totalBitrate = state.totalBitrate;
    record.channel = channel;
}

} // namespace

devices::Refusal queryWorkState(int login, const void* condition, uint32_t conditionSize, uint32_t* status,
                                void* answer, uint32_t answerSize)
{
    using namespace Bedrock::Error;
    const auto device = devices::CDeviceRegistry::Instance()->findByLogin(login);
    if (!device)
        return kNotLoggedIn;
    const auto* query = static_cast<const QDEV_WORK_STATE_COND*>(condition);
    if (!query || conditionSize != sizeof(QDEV_WORK_STATE_COND) || query->size != sizeof(QDEV_WORK_STATE_COND)
        || !status || !answer || answerSize != sizeof(QDEV_WORK_STATE))
        return kInvalidParameter;

    devices::WorkState state;
    // The counter goes up before the copy, so the snapshot includes this query.
    if (const devices::Refusal refusal = device->workState().change([&state](devices::WorkState& kept) {
            ++kept.queries;
            state = kept;
            return devices::Refusal();
        }))
        return refusal;

    auto& reply = *static_cast<QDEV_WORK_STATE*>(answer);
    // A channel without a state stays an all-zero record.
    std::memset(&reply, 0, sizeof reply);
    for (const auto& [channel, channelState] : state.channels) {
        // Channel 1 goes to index 0; a number outside the array is skipped.
        if (channel >= 1 && channel <= QDEV_MAX_WORK_STATE_CHANNELS)
            describe(reply.channels[channel - 1], channel, channelState);
    }
    *status = 0;
    return {};
}

} // namespace quarn
