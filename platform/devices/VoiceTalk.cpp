/*
 * Keeps the talks of a simulated device and computes the sound that it sends out. openVoiceSession
 * hands out the id by which receiveVoice, replyVoice and closeVoiceSession find the talk again;
 * once it is closed, sound in either direction is refused. These functions touch the talks only
 * inside the callbacks they pass to the device's voiceTalk(). Closing a talk also trims what
 * earlier ones left behind.
 */
#include "VoiceTalk.h"

#include "Device.h"

#include <Bedrock/ErrorPairs.h>
#include <Bedrock/Logger.h>

#include <algorithm>
#include <cmath>
#include <optional>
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
    // Casting const away is allowed because this overload runs only on an object that is not
    // const; the search itself stays in one place.
    return const_cast<VoiceSession*>(std::as_const(*this).find(id));
}

int VoiceTalk::openCount() const
{
    return static_cast<int>(
        std::count_if(sessions.begin(), sessions.end(), [](const VoiceSession& session) { return session.open; }));
}

void VoiceTalk::forgetEarlierTalks(int latest)
{
    const auto earlier = [latest](const VoiceSession& session) { return !session.open && session.id != latest; };
    size_t count = 0;
    for (VoiceSession& session : sessions) {
        if (earlier(session)) {
            // Swapping with an empty vector gives the memory back, which clear() need not do.
            std::vector<uint8_t>().swap(session.received);
            ++count;
        }
    }
    // The latest ended talk counts among those kept.
    size_t forgotten = count + 1 > kKeptEndedTalks ? count + 1 - kKeptEndedTalks : 0;
    // The list is in order of opening, so the first matches are the oldest. With 34 earlier ended
    // talks, forgotten is 35 - 32 = 3: three go, and 31 remain beside the latest. The counter is
    // captured by reference, so copies of the predicate share it.
    const auto oldest = [&](const VoiceSession& session) {
        if (forgotten == 0 || !earlier(session))
            return false;
        --forgotten;
        return true;
    };
    sessions.erase(std::remove_if(sessions.begin(), sessions.end(), oldest), sessions.end());
}

Refusal openVoiceSession(CDevice& device, VoiceSession& session)
{
    return device.voiceTalk().change([&](VoiceTalk& talk) {
        // Trimming removes old ended talks but leaves the last entry in the list, so counting on
        // from it does not repeat an id.
        session.id = talk.sessions.empty() ? 1 : talk.sessions.back().id + 1;
        session.open = true;
        talk.sessions.push_back(session);
        return Refusal();
    });
}

// The log is how someone outside the program, an operator or a test, can tell that a simulated camera heard a talk.
Refusal receiveVoice(CDevice& device, int id, const uint8_t* data, size_t length)
{
    bool isFirst = false;
    const Refusal refusal = device.voiceTalk().change([&](VoiceTalk& talk) -> Refusal {
        VoiceSession* session = talk.find(id);
        if (!session || !session->open)
            return Bedrock::Error::kInvalidParameter;
        // A silent device accepts the frame but does not count it, so the first frame after the
        // silence can still be the one that is logged.
        if (talk.silent)
            return {};
        if (talk.onReceive)
            talk.onReceive(data, length);
        // The inner minimum keeps the unsigned subtraction from wrapping. With 65,000 of 65,536
        // bytes kept, a frame of 640 adds only its first 536, while receivedBytes grows by all
        // 640.
        const size_t kept =
            std::min(length, VoiceTalk::kKeptBytes - std::min(VoiceTalk::kKeptBytes, session->received.size()));
        session->received.insert(session->received.end(), data, data + kept);
        session->receivedBytes += length;
        isFirst = ++session->receivedFrames == 1;
        return {};
    });
    if (isFirst)
        LOG_INFO("The simulated device %s hears talk %d.", device.spec().name.c_str(), id);
    return refusal;
}

void closeVoiceSession(CDevice& device, int id)
{
    // Filled only when this call ends an open talk, so closing an unknown or already ended one
    // changes and logs nothing.
    std::optional<std::pair<uint64_t, uint64_t>> heard; // bytes and frames
    device.voiceTalk().adjust([&](VoiceTalk& talk) {
        VoiceSession* session = talk.find(id);
        if (session && session->open) {
            session->open = false;
            // The counts are copied out before the trimming, which may erase entries and leave the
            // session pointer dangling.
            heard.emplace(session->receivedBytes, session->receivedFrames);
            talk.forgetEarlierTalks(id);
        }
    });
    if (heard) {
        LOG_INFO("The simulated device %s ended talk %d, having heard %llu bytes in %llu frames.",
                 device.spec().name.c_str(), id, static_cast<unsigned long long>(heard->first),
                 static_cast<unsigned long long>(heard->second));
    }
}

Refusal replyVoice(CDevice& device, int id, size_t count, std::vector<int16_t>& samples)
{
    // Cleared first, so that a refusal or a silent device leaves no samples of an earlier call.
    samples.clear();
    return device.voiceTalk().change([&](VoiceTalk& talk) -> Refusal {
        VoiceSession* session = talk.find(id);
        if (!session || !session->open)
            return Bedrock::Error::kInvalidParameter;
        if (talk.silent || !talk.answersWithSound)
            return {};
        // replyTone divides by the rate, so a talk that names none needs the default.
        const int rate = session->sampleRate > 0 ? session->sampleRate : kDefaultSampleRate;
        samples = replyTone(rate, count, session->repliedSamples);
        // The next call starts where this one stopped: after 480 samples the phase is 480, and the
        // tone runs on without a jump.
        session->repliedSamples += count;
        return {};
    });
}

std::vector<int16_t> replyTone(int sampleRate, size_t count, uint64_t phase)
{
    std::vector<int16_t> samples(count);
    const double step = 2.0 * M_PI * VoiceTalk::kReplyHertz / sampleRate;
    for (size_t i = 0; i < count; ++i) {
        // A pitch in whole hertz repeats after one second, so the position can wrap there, which
        // keeps the sine precise however long the talk lasts. At a rate of 48000, sample 48005
        // equals sample 5.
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
        // Stays between 0.1 and 1, so the swelling never reaches full silence.
        const double envelope = 0.1 + 0.9 * std::abs(std::sin(M_PI * kSwellsPerSecond * t / 2.0));
        samples[i] = static_cast<int16_t>(std::lround(kReplyAmplitude * envelope * std::sin(2.0 * M_PI * kPitch * t)));
    }
    return samples;
}

} // namespace devices
