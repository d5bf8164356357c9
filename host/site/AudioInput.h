// An audio input of the site: the one channel of a device of its own, which hears and shows nothing.
#pragma once

#include "ElementObservers.h"

#include <devices/DeviceSpec.h>
#include <ovixzentor/IAudioInput.h>

namespace host {

/// An audio input channel (`isAudioInput`) with its name.
using AudioInputDescription = devices::ChannelSpec;

class CAudioInput : public ovixzentor::IAudioInput {
public:
    CAudioInput(ovixzentor::StrGUID groupGuid, const AudioInputDescription& description);

    /// Audio inputs keep the names that the site gives them.
    bool setName(const std::string&) { return false; }

    ElementType getElementType() const override { return AudioInput; }
    ovixzentor::StrGUID getGUID() const override { return m_guid; }
    ovixzentor::StrGUID getElementGUID() const override { return m_elementGuid; }
    ovixzentor::StrGUID getGroupGUID() const override { return m_groupGuid; }
    ovixzentor::StrGUID getDeviceGUID() const override { return m_deviceGuid; }
    std::string getName() const override { return m_name; }
    std::string getLocalName() const override { return m_name; }
    bool isOnline() const override { return isDeviceOnline(); }
    bool isDeviceOnline() const override;
    int getChannelNo() const override { return m_channelNo; }
    ovixzentor::UserID getUserID(int loginKind) const override;
    ovixzentor::CameraDeviceData getDeviceParam() const override;
    ovixzentor::ElementParam getElementParam() const override;
    ovixzentor::AudioInputDevice getDeviceName() const override;

    void registerObserver(ovixzentor::IElementObserver* observer) const override { m_observers.add(observer); }
    void unregisterObserver(ovixzentor::IElementObserver* observer) const override { m_observers.remove(observer); }
    /// Tells the observers that the audio input has left the tree.
    void tellRemoved() const { m_observers.tellRemoved(m_guid); }

private:
    const ovixzentor::StrGUID m_groupGuid;
    const ovixzentor::StrGUID m_guid;
    const ovixzentor::StrGUID m_elementGuid;
    const ovixzentor::StrGUID m_deviceGuid;
    const std::string m_name;
    const int m_channelNo;
    CElementObservers m_observers;
};

} // namespace host
