#include "Speaker.h"

#include "StableGuid.h"

namespace host {

using namespace ovixzentor;

CSpeaker::CSpeaker(StrGUID groupGuid, StrGUID deviceGuid, const devices::ChannelSpec& channel)
    : CSiteElement(
        {groupGuid, speakerGuidFor(deviceGuid, channel.name), speakerGuidFor(deviceGuid, channel.name), deviceGuid},
        channel.name, channel.number),
      m_channelId(channel.speakerId)
{
}

UserID CSpeaker::getVoiceTalkUserID(int /*talkLevel*/, int /*sampleRate*/, int /*audioType*/) const
{
    // The device's one login carries its talks of every level and rate.
    return getUserID(0);
}

} // namespace host
