// The voice side of a simulated device: the talks that clients open with it, the sound that they send, which it keeps
// for tests, and a tone that it sends back.
#pragma once

#include "Feature.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace devices {

class CDevice;

/// One talk that a client opened, and what came of it.
struct VoiceSession {
    /// How a client reaches the device's voice.
    enum class Route { DeviceLogin, Platform, Cloud, Speakers };

    /// Each talk of the device has its own.
    int id = 0;
    Route route = Route::DeviceLogin;
    /// The voice channel of a camera's talk.
    int voiceChannel = 0;
    /// What a broadcast to speakers asks for.
    int level = 0;
    int sampleRate = 0;
    int audioType = 0;
    /// The channel IDs of the speakers that a broadcast names, in its order.
    std::vector<std::string> channelIds;

    bool open = true;
    /// The first `kKeptBytes` that arrived, so that a long talk does not fill the memory; `receivedBytes` counts all.
    std::vector<uint8_t> received;
    uint64_t receivedBytes = 0;
    uint64_t receivedFrames = 0;
    /// How many samples of its tone the device has sent back.
    uint64_t repliedSamples = 0;
};

struct VoiceTalk {
    static constexpr size_t kKeptBytes = size_t(1) << 16;
    /// How many ended talks a device remembers beside its open ones. A device of the demonstration site talks for as
    /// long as the program runs, which may be weeks.
    static constexpr size_t kKeptEndedTalks = 32;
    /// The pitch of what the device sends back.
    static constexpr int kReplyHertz = 1000;

    /// The open talks and the latest `kKeptEndedTalks` ended ones, in the order they were opened. Of the ended ones
    /// only the latest keeps what it received; the others keep their counts.
    std::vector<VoiceSession> sessions;
    /// A silent device keeps its talks open but takes no sound and sends none back.
    bool silent = false;
    /// Whether the device sends its tone back while a talk is open.
    bool answersWithSound = true;
    /// Sees each frame as it arrives, under the feature's lock; for measurements.
    std::function<void(const uint8_t* data, size_t length)> onReceive;
    /// By video input: the audio channels through which an encoder's analog channel talks, the default first.
    std::map<int, std::vector<int>> analogTalkChannels;

    const VoiceSession* find(int id) const;
    VoiceSession* find(int id);
    int openCount() const;
    /// As the talk `latest` ends: lets go of what the talks that ended earlier received, and of the oldest of them
    /// beyond `kKeptEndedTalks`.
    void forgetEarlierTalks(int latest);
};

/// A talk opens; its id goes to `session.id`.
Refusal openVoiceSession(CDevice& device, VoiceSession& session);
/// One frame of the client's sound. An offline device refuses it, which is how a client learns that it went.
Refusal receiveVoice(CDevice& device, int id, const uint8_t* data, size_t length);
void closeVoiceSession(CDevice& device, int id);
/// The next `count` samples that the device sends back, at the capture rate; empty while it sends nothing.
Refusal replyVoice(CDevice& device, int id, size_t count, std::vector<int16_t>& samples);

/// What a device's audio input hears: a tone that swells and fades twice a second.
std::vector<int16_t> inputSound(int sampleRate, size_t count, uint64_t phase);

/// The tone that devices send back, as it continues from `phase` samples in.
std::vector<int16_t> replyTone(int sampleRate, size_t count, uint64_t phase);

} // namespace devices
