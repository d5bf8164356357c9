#include "WorkState.h"

namespace devices {

namespace {

// A simulated channel films one stream of about two megabits a second, and a sub-stream of a quarter of that.
constexpr int32_t kSimulatedMainBitrate = 2 * 1024 * 1024;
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
