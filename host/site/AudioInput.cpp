/*
 * Gives an audio input its identity from its group and name: the input's GUID comes from both, and
 * the element and device GUIDs are derived from that one.
 */
#include "AudioInput.h"

#include "StableGuid.h"

namespace host {

using namespace ovixzentor;

namespace {

CSiteElement<IAudioInput>::Keys keysOf(const StrGUID& groupGuid, const std::string& name)
{
    const StrGUID guid = audioInputGuidFor(groupGuid, name);
    return {groupGuid, guid, elementGuidFor(guid), deviceGuidFor(guid)};
}

} // namespace

CAudioInput::CAudioInput(StrGUID groupGuid, const AudioInputDescription& description)
    : CSiteElement(keysOf(groupGuid, description.name), description.name, description.number)
{
}

AudioInputDevice CAudioInput::getDeviceName() const
{
    // Called before the local named device is declared, which hides the method from there on.
    const auto [name, category] = device();
    AudioInputDevice device;
    device.deviceName = name;
    device.deviceCategory = category;
    return device;
}

} // namespace host
