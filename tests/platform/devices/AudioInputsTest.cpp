/*
 * Checks generated microphone sound by its samples alone: blocks requested one after another must
 * join into the same signal as one long request, and speech must alternate audible and silent
 * stretches below full scale.
 */
#include <devices/AudioInputs.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace {

using devices::AudioSignal;

constexpr int kRate = 48000;

// The loudest sample of each tenth of a second.
std::vector<int> peaksOf(const std::vector<int16_t>& samples)
{
    std::vector<int> peaks;
    // Only whole windows of 4800 samples are measured and a shorter remainder is left out, so ten
    // seconds give 100 peaks.
    for (size_t from = 0; from + kRate / 10 <= samples.size(); from += kRate / 10) {
        int peak = 0;
        for (size_t i = from; i < from + kRate / 10; ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        peaks.push_back(peak);
    }
    return peaks;
}

TEST(AudioInputSound, EachSignalContinuesAcrossBlocksAsOneRecording)
{
    for (const AudioSignal signal : {AudioSignal::Tone, AudioSignal::Speech}) {
        const std::vector<int16_t> whole = devices::audioInputSound(signal, kRate, 3 * 960, 5000);
        std::vector<int16_t> pieces;
        for (int block = 0; block < 3; ++block) {
            // The last argument is a position in samples, so block 2 starts at 5000 + 2 * 960 =
            // 6920, where block 1 ended.
            const auto piece = devices::audioInputSound(signal, kRate, 960, 5000 + block * 960);
            pieces.insert(pieces.end(), piece.begin(), piece.end());
        }
        EXPECT_EQ(pieces, whole);
    }
}

TEST(AudioInputSound, SpeechComesInPhrasesWithPausesBetween)
{
    const std::vector<int> peaks = peaksOf(devices::audioInputSound(AudioSignal::Speech, kRate, 10 * kRate, 0));
    const auto silent = std::count(peaks.begin(), peaks.end(), 0);
    const auto loud = std::count_if(peaks.begin(), peaks.end(), [](int peak) { return peak > 2000; });
    EXPECT_GE(silent, 10) << "a pause after every phrase";
    EXPECT_GE(loud, 40) << "syllables that are heard";
    EXPECT_TRUE(std::all_of(peaks.begin(), peaks.end(), [](int peak) { return peak < 32767; })) << "no clipping";
}

} // namespace
