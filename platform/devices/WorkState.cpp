#include "WorkState.h"

namespace devices {

namespace {

// About what a simulated channel's main stream needs, and a sub-stream of a quarter of that.
constexpr int32_t kSimulatedMainBitrate = 512 * 1024;
constexpr int32_t kSimulatedSubBitrate = kSimulatedMainBitrate / 4;

} // namespace

ChannelWorkState defaultWorkState(bool simulated)
{
    ChannelWorkState state;
    if (simulated) {
        state.recording = true;
        state.channelBitrate = kSimulatedMainBitrate;
        state.totalBitrate = kSimulatedMainBitrate + kSimulatedSubBitrate;
    }
    return state;
}

} // namespace devices
