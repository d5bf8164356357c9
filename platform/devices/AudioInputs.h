// The sound that the simulated audio inputs hear, and those of the demonstration site.
#pragma once

#include "DeviceSpec.h"

#include <cstdint>
#include <vector>

namespace devices {

/// `count` samples from `phase` samples in. The same phase always gives the same samples, so that a recording and
/// a live preview of one moment agree.
std::vector<int16_t> audioInputSound(AudioSignal signal, int sampleRate, size_t count, uint64_t phase);

/// An audio input of the demonstration site, the one channel of a device of its own.
struct DemonstrationAudioInput {
    std::string group;
    ChannelSpec channel;
};

std::vector<DemonstrationAudioInput> demonstrationAudioInputs();

} // namespace devices
