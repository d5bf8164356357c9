/*
 * Synthesises a decaying sine tone as 16-bit samples, timed by the position since the last strike.
 */
#include "Chime.h"

#include <media/Packet.h>

#include <QtMath>

namespace devices {

std::vector<int16_t> chime(int64_t first, int count)
{
    constexpr int64_t kSamplesPerStrike = 2 * media::kSourceSampleRate;
    constexpr double kPitch = 440;
    constexpr double kLoudness = 4000;
    constexpr double kFading = 3;

    std::vector<int16_t> samples(static_cast<size_t>(count));
    auto sinceStrike = static_cast<double>(first % kSamplesPerStrike);
    for (int16_t& sample : samples) {
        const double seconds = sinceStrike++ / media::kSourceSampleRate;
        // The level falls from 4000 to about 199 after one second and about 10 after two, well
        // inside 16 bits.
        sample = static_cast<int16_t>(kLoudness * std::exp(-kFading * seconds) * std::sin(2 * M_PI * kPitch * seconds));
    }
    return samples;
}

} // namespace devices
