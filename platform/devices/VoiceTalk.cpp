#include "VoiceTalk.h"

#include "Device.h"

#include <Bedrock/ErrorPairs.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace devices {
namespace {

constexpr int kDefaultSampleRate = 48000;
constexpr double kReplyAmplitude = 6000.0;

} // namespace

const VoiceSession* VoiceTalk::find(int id) const
{
    const auto found =
        std::find_if(sessions.begin(), sessions.end(), [id](const VoiceSession& session) { return session.id == id; });
    return found != sessions.end() ? &*found : nullptr;
}

VoiceSession* VoiceTalk::find(int id)
{
    return const_cast<VoiceSession*>(std::as_const(*this).find(id));
}

int VoiceTalk::openCount() const
{
    return static_cast<int>(
        std::count_if(sessions.begin(), sessions.end(), [](const VoiceSession& session) { return session.open; }));
}

Refusal openVoiceSession(CDevice& device, VoiceSession& session)
{
    return device.voiceTalk().change([&](VoiceTalk& talk) {
        session.id = talk.sessions.empty() ? 1 : talk.sessions.back().id + 1;
        session.open = true;
        talk.sessions.push_back(session);
        return Refusal();
    });
}

Refusal receiveVoice(CDevice& device, int id, const uint8_t* data, size_t length)
{
    return device.voiceTalk().change([&](VoiceTalk& talk) -> Refusal {
        VoiceSession* session = talk.find(id);
        if (!session || !session->open)
            return Bedrock::Error::kInvalidParameter;
        if (talk.silent)
            return {};
        if (talk.onReceive)
            talk.onReceive(data, length);
        const size_t kept =
            std::min(length, VoiceTalk::kKeptBytes - std::min(VoiceTalk::kKeptBytes, session->received.size()));
        session->received.insert(session->received.end(), data, data + kept);
        session->receivedBytes += length;
        ++session->receivedFrames;
        return {};
    });
}

void closeVoiceSession(CDevice& device, int id)
{
    device.voiceTalk().adjust([id](VoiceTalk& talk) {
        if (VoiceSession* session = talk.find(id))
            session->open = false;
    });
}

Refusal replyVoice(CDevice& device, int id, size_t count, std::vector<int16_t>& samples)
{
    samples.clear();
    return device.voiceTalk().change([&](VoiceTalk& talk) -> Refusal {
        VoiceSession* session = talk.find(id);
        if (!session || !session->open)
            return Bedrock::Error::kInvalidParameter;
        if (talk.silent || !talk.answersWithSound)
            return {};
        const int rate = session->sampleRate > 0 ? session->sampleRate : kDefaultSampleRate;
        samples = replyTone(rate, count, session->repliedSamples);
        session->repliedSamples += count;
        return {};
    });
}

std::vector<int16_t> replyTone(int sampleRate, size_t count, uint64_t phase)
{
    std::vector<int16_t> samples(count);
    const double step = 2.0 * M_PI * VoiceTalk::kReplyHertz / sampleRate;
    for (size_t i = 0; i < count; ++i) {
        const auto n = static_cast<double>((phase + i) % static_cast<uint64_t>(sampleRate));
        samples[i] = static_cast<int16_t>(std::lround(kReplyAmplitude * std::sin(step * n)));
    }
    return samples;
}

} // namespace devices

namespace devices {

std::vector<int16_t> inputSound(int sampleRate, size_t count, uint64_t phase)
{
    constexpr double kPitch = 440.0;
    constexpr double kSwellsPerSecond = 2.0;
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(phase + i) / sampleRate;
        const double envelope = 0.1 + 0.9 * std::abs(std::sin(M_PI * kSwellsPerSecond * t / 2.0));
        samples[i] = static_cast<int16_t>(std::lround(kReplyAmplitude * envelope * std::sin(2.0 * M_PI * kPitch * t)));
    }
    return samples;
}

} // namespace devices
