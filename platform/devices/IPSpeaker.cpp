/*
 * Answers a client's question about the state of a simulated speaker's two-way audio channels.
 * speakersTalkOpened gives the opened channels a number of "connecting" answers, and each status
 * request that is answered uses one up before the channel's own status shows.
 */
#include "IPSpeaker.h"

#include "Device.h"

#include <Bedrock/ErrorPairs.h>

#include <cjson/cJSON.h>

#include <algorithm>
#include <memory>

namespace devices {

const char* speakerStatusPath()
{
    return "POST /Norvo/System/TwoWayAudio/channels/TwoWayAudioStatus?format=json";
}

Refusal serveSpeakerStatus(CDevice& device, std::string& reply)
{
    // A change and not a fetch, because even asking alters the state. A silent device counts the
    // request but uses up no connecting answer.
    return device.speakers().change([&reply](IPSpeakers& state) -> Refusal {
        if (state.channels.empty())
            return Bedrock::Error::kNotSupported;
        ++state.statusRequests;
        if (state.silent)
            return Bedrock::Error::kHttpTimedOut;
        cJSON* root = cJSON_CreateObject();
        cJSON* list = cJSON_AddArrayToObject(root, "TwoWayAudioChannelList");
        for (SpeakerChannel& channel : state.channels) {
            if (channel.id.empty())
                continue;
            // With connectingAnswers at 2, the first two replies after a talk opens say connecting
            // and the third gives channel.status.
            const bool connecting = channel.connectingAnswersLeft > 0;
            if (connecting)
                --channel.connectingAnswersLeft;
            cJSON* entry = cJSON_CreateObject();
            cJSON_AddStringToObject(entry, "id", channel.id.c_str());
            cJSON_AddStringToObject(entry, "status", connecting ? kSpeakerConnecting : channel.status.c_str());
            cJSON_AddItemToArray(list, entry);
        }
        const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(root), &cJSON_free);
        cJSON_Delete(root);
        reply = text.get();
        return {};
    });
}

void speakersTalkOpened(CDevice& device, const std::vector<std::string>& channelIds)
{
    device.speakers().adjust([&channelIds](IPSpeakers& state) {
        for (SpeakerChannel& channel : state.channels) {
            // Opening again starts the full count anew, whatever was left of it.
            if (std::find(channelIds.begin(), channelIds.end(), channel.id) != channelIds.end())
                channel.connectingAnswersLeft = channel.connectingAnswers;
        }
    });
}

} // namespace devices
