// The IP speakers of a device and the request of its HTTP API that tells how each of them plays. The talks that
// clients open with the speakers, and the sound that they send, are the device's voice talks.
#pragma once

#include "Feature.h"

#include <cstdint>
#include <string>
#include <vector>

namespace devices {

class CDevice;

/// What the device answers for a speaker channel to the status request.
inline constexpr char kSpeakerConnected[] = "succ";
inline constexpr char kSpeakerConnecting[] = "connecting";
inline constexpr char kSpeakerFailed[] = "fail";

struct SpeakerChannel {
    /// How the device names the channel; empty for a device that is one speaker.
    std::string id;
    int number = 1;
    std::string status = kSpeakerConnected;
    /// After a talk opens, this many answers read "connecting" before `status` does again.
    int connectingAnswers = 0;
    int connectingAnswersLeft = 0;
};

/// Empty `channels` on a device that is no speaker, which so refuses the status request.
struct IPSpeakers {
    std::vector<SpeakerChannel> channels;
    /// How many status requests reached the device. A broadcast asks again and again for as long as it lasts.
    size_t statusRequests = 0;
    /// A silent device never answers the status request in time.
    bool silent = false;
};

/// "POST /Norvo/System/TwoWayAudio/channels/TwoWayAudioStatus?format=json" answers
/// {"TwoWayAudioChannelList": [{"id": ID, "status": "succ" | "connecting" | "fail"}, ...]} with one entry for each
/// channel that has an id, in the device's order.
const char* speakerStatusPath();
Refusal serveSpeakerStatus(CDevice& device, std::string& reply);
/// A talk to the speakers with these ids opened: each of them connects anew.
void speakersTalkOpened(CDevice& device, const std::vector<std::string>& channelIds);

} // namespace devices
