#include "Speaker.h"

#include "StableGuid.h"

#include <devices/DeviceRegistry.h>

namespace host {

using namespace ovixzentor;

CSpeaker::CSpeaker(StrGUID groupGuid, StrGUID deviceGuid, const devices::ChannelSpec& channel)
    : m_groupGuid(std::move(groupGuid)), m_deviceGuid(std::move(deviceGuid)),
      m_guid(speakerGuidFor(m_deviceGuid, channel.name)), m_name(channel.name), m_channelId(channel.speakerId),
      m_channelNo(channel.number)
{
}

bool CSpeaker::isDeviceOnline() const
{
    const auto device = devices::CDeviceRegistry::Instance()->find(m_deviceGuid);
    return device && device->isOnline();
}

UserID CSpeaker::getUserID(int /*loginKind*/) const
{
    return devices::CDeviceRegistry::Instance()->login(m_deviceGuid);
}

UserID CSpeaker::getVoiceTalkUserID(int /*talkLevel*/, int /*sampleRate*/, int /*audioType*/) const
{
    // The device's one login carries its talks of every level and rate.
    return getUserID(0);
}

CameraDeviceData CSpeaker::getDeviceParam() const
{
    CameraDeviceData device;
    const auto registered = devices::CDeviceRegistry::Instance()->find(m_deviceGuid);
    if (registered)
        device.deviceName = registered->spec().name;
    return device;
}

ElementParam CSpeaker::getElementParam() const
{
    return {m_groupGuid, m_name, m_guid, m_name, getElementType()};
}

} // namespace host
