// An IP speaker of the site: one channel of a speaker device.
#pragma once

#include "SiteElement.h"

#include <devices/DeviceSpec.h>
#include <ovixzentor/IBroadcast.h>

namespace host {

/// A speaker device of a group, with its speakers.
struct SpeakerDeviceDescription {
    std::string name;
    /// Each is a speaker channel (`isSpeaker`), with the id by which the device names it.
    std::vector<devices::ChannelSpec> speakers;
};

class CSpeaker : public CSiteElement<ovixzentor::IBroadcast> {
public:
    // A speaker has no alarms, so one GUID serves as both keys.
    CSpeaker(ovixzentor::StrGUID groupGuid, ovixzentor::StrGUID deviceGuid, const devices::ChannelSpec& channel);

    ElementType getElementType() const override { return Broadcast; }
    std::string getChannelID() const override { return m_channelId; }
    ovixzentor::UserID getVoiceTalkUserID(int talkLevel, int sampleRate, int audioType) const override;

private:
    const std::string m_channelId;
};

} // namespace host
