#include "AudioInputs.h"

#include "VoiceTalk.h"

#include <cmath>

namespace devices {
namespace {

constexpr double kSpeechAmplitude = 7000.0;
constexpr double kSyllableSeconds = 0.22;
constexpr int kSyllablesPerPhrase = 9;
// A phrase is followed by a pause as long as this many syllables.
constexpr int kPauseSyllables = 3;
constexpr int kHarmonics = 24;

struct Vowel {
    double first;
    double second;
};

// Formants of a few vowels, in Hz: enough for the voice to change from syllable to syllable.
constexpr Vowel kVowels[] = {{730, 1090}, {270, 2290}, {530, 1840}, {570, 840}, {300, 870}, {660, 1720}};

double resonance(double frequency, double centre)
{
    constexpr double kBandwidth = 120.0;
    const double distance = (frequency - centre) / kBandwidth;
    return std::exp(-0.5 * distance * distance);
}

// A voice of harmonics of a gliding pitch, shaped by the formants of the syllable's vowel, in syllables that rise
// and fall, with a pause after each phrase.
double speechSample(double t)
{
    const auto syllable = static_cast<uint64_t>(t / kSyllableSeconds);
    const int inPhrase = static_cast<int>(syllable % (kSyllablesPerPhrase + kPauseSyllables));
    if (inPhrase >= kSyllablesPerPhrase)
        return 0.0;
    const double within = std::fmod(t, kSyllableSeconds) / kSyllableSeconds;
    const double envelope = std::pow(std::sin(M_PI * within), 2.0);
    const Vowel& vowel = kVowels[(syllable * 7 + syllable / 3) % std::size(kVowels)];
    const double pitch = 120.0 + 25.0 * std::sin(2.0 * M_PI * 0.4 * t) + 10.0 * (1.0 - within);

    double sample = 0.0;
    double norm = 0.0;
    for (int k = 1; k <= kHarmonics; ++k) {
        const double frequency = k * pitch;
        const double weight = (resonance(frequency, vowel.first) + 0.6 * resonance(frequency, vowel.second)) / k;
        sample += weight * std::sin(2.0 * M_PI * frequency * t);
        norm += weight;
    }
    return norm > 0.0 ? envelope * sample / norm : 0.0;
}

} // namespace

std::vector<int16_t> audioInputSound(AudioSignal signal, int sampleRate, size_t count, uint64_t phase)
{
    if (signal == AudioSignal::Tone)
        return inputSound(sampleRate, count, phase);
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(phase + i) / sampleRate;
        samples[i] = static_cast<int16_t>(std::lround(kSpeechAmplitude * speechSample(t)));
    }
    return samples;
}

std::vector<DemonstrationAudioInput> demonstrationAudioInputs()
{
    const auto input = [](const char* name, AudioSignal sound) {
        ChannelSpec channel;
        channel.name = name;
        channel.isAudioInput = true;
        channel.sound = sound;
        return channel;
    };
    return {
        {"Entrance", input("Reception Desk", AudioSignal::Speech)},
        {"Warehouse", input("Compressor Room", AudioSignal::Tone)},
    };
}

} // namespace devices
