// An IP speaker: an element that plays what the operator broadcasts to it, and the source of a broadcast.
#pragma once

#include <ovixzentor/IElement.h>

#include <cstdint>
#include <string>

namespace ovixzentor {

class IBroadcast : public IElement {
public:
    // The speaker's channel on its device; empty for a device that has no channels of its own.
    virtual std::string getChannelID() const = 0;
    // The login handle under which a talk of this level, rate and audio type opens on the device, or
    // kInvalidUserID.
    virtual UserID getVoiceTalkUserID(int talkLevel, int sampleRate, int audioType) const = 0;
};

// What a broadcast plays. A record whose fileKind is empty plays the local microphone.
struct MediaElementStruct {
    std::string fileKind; // Non-empty: the source is an audio file.
    std::string mediaId;
    std::string mediaName; // Reported back with the file's end and with a failure to play it.
    std::string description;
    std::string filePath; // UTF-8.
    int64_t fileSize = 0;
    int64_t duration = 0;
    int32_t flags = 0;
};

} // namespace ovixzentor
