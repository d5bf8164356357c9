#include "AudioInput.h"

#include "StableGuid.h"

#include <devices/DeviceRegistry.h>

namespace host {

using namespace ovixzentor;

CAudioInput::CAudioInput(StrGUID groupGuid, const AudioInputDescription& description)
    : m_groupGuid(std::move(groupGuid)), m_guid(audioInputGuidFor(m_groupGuid, description.name)),
      m_elementGuid(elementGuidFor(m_guid)), m_deviceGuid(deviceGuidFor(m_guid)), m_name(description.name),
      m_channelNo(description.number)
{
}

bool CAudioInput::isDeviceOnline() const
{
    const auto device = devices::CDeviceRegistry::Instance()->find(m_deviceGuid);
    return device && device->isOnline();
}

UserID CAudioInput::getUserID(int /*loginKind*/) const
{
    return devices::CDeviceRegistry::Instance()->login(m_deviceGuid);
}

CameraDeviceData CAudioInput::getDeviceParam() const
{
    CameraDeviceData device;
    device.deviceName = getDeviceName().deviceName;
    return device;
}

ElementParam CAudioInput::getElementParam() const
{
    return {m_groupGuid, m_name, m_guid, m_name, getElementType()};
}

AudioInputDevice CAudioInput::getDeviceName() const
{
    AudioInputDevice device;
    if (const auto registered = devices::CDeviceRegistry::Instance()->find(m_deviceGuid)) {
        device.deviceName = registered->spec().name;
        device.deviceCategory = registered->spec().category;
    }
    return device;
}

} // namespace host
