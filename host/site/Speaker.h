// An IP speaker of the site: one channel of a speaker device.
#pragma once

#include "ElementObservers.h"

#include <devices/DeviceSpec.h>
#include <ovixzentor/IBroadcast.h>

namespace host {

/// A speaker device of a group, with its speakers.
struct SpeakerDeviceDescription {
    std::string name;
    /// Each is a speaker channel (`isSpeaker`), with the id by which the device names it.
    std::vector<devices::ChannelSpec> speakers;
};

class CSpeaker : public ovixzentor::IBroadcast {
public:
    CSpeaker(ovixzentor::StrGUID groupGuid, ovixzentor::StrGUID deviceGuid, const devices::ChannelSpec& channel);

    /// Speakers keep the names that the site gives them.
    bool setName(const std::string&) { return false; }

    ElementType getElementType() const override { return Broadcast; }
    // A speaker has no alarms, so one GUID serves as both keys.
    ovixzentor::StrGUID getGUID() const override { return m_guid; }
    ovixzentor::StrGUID getElementGUID() const override { return m_guid; }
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

    std::string getChannelID() const override { return m_channelId; }
    ovixzentor::UserID getVoiceTalkUserID(int talkLevel, int sampleRate, int audioType) const override;

    void registerObserver(ovixzentor::IElementObserver* observer) const override { m_observers.add(observer); }
    void unregisterObserver(ovixzentor::IElementObserver* observer) const override { m_observers.remove(observer); }
    /// Tells the observers that the speaker has left the tree.
    void tellRemoved() const { m_observers.tellRemoved(m_guid); }

private:
    const ovixzentor::StrGUID m_groupGuid;
    const ovixzentor::StrGUID m_deviceGuid;
    const ovixzentor::StrGUID m_guid;
    const std::string m_name;
    const std::string m_channelId;
    const int m_channelNo;
    CElementObservers m_observers;
};

} // namespace host
