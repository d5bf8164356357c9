// A camera of the site. What the plug-in changes on it is kept in the data folder.
#pragma once

#include "CameraRecords.h"
#include "ElementObservers.h"
#include "PTZInfo.h"
#include "SettingStore.h"

#include <ovixzentor/ICamera.h>

namespace host {

// Safe use from several threads rests on two kinds of members: the identity is const and read
// without a lock, while the records, the playback parameters and the mark of the played stream
// change under m_mutex. Choices that must outlast the program go to the setting store instead.
class CCamera : public ovixzentor::ICamera {
public:
    // The GUIDs derive from the group and the described name, so a later setName() leaves them as
    // they are.
    CCamera(ovixzentor::StrGUID groupGuid, const CameraDescription& description, std::shared_ptr<CSettingStore> store);

    bool setName(const std::string& name);
    /// Changes what is known about the device. The operator's stored choices still take precedence.
    void amendRecords(const std::function<void(CameraRecords&)>& amend);

    ElementType getElementType() const override { return Camera; }
    ovixzentor::StrGUID getGUID() const override { return m_guid; }
    ovixzentor::StrGUID getElementGUID() const override { return m_elementGuid; }
    ovixzentor::StrGUID getGroupGUID() const override { return m_groupGuid; }
    ovixzentor::StrGUID getDeviceGUID() const override { return m_deviceGuid; }
    std::string getName() const override;
    std::string getLocalName() const override;
    // A camera has no online state of its own; a device that the registry does not know counts as
    // offline.
    bool isOnline() const override { return isDeviceOnline(); }
    bool isDeviceOnline() const override;
    int getChannelNo() const override { return m_channelNo; }
    ovixzentor::UserID getUserID(int loginKind) const override;
    ovixzentor::CameraDeviceData getDeviceParam() const override { return getCameraDeviceData(); }
    ovixzentor::ElementParam getElementParam() const override;

    ovixzentor::CameraDeviceData getCameraDeviceData() const override;
    ovixzentor::CameraChannelData getCameraChannelData() const override;
    ovixzentor::CameraAbility getAbility() const override;
    ovixzentor::CameraInfoRecord getResourceRecord() const override;

    ovixzentor::StreamParam getStreamParam() const override;
    bool setStreamType(int streamType) override;
    bool setAutoChangeStreamType(bool autoChange) override;
    // Refuses a level that is not in the cloud table, for other cameras too. On a cloud camera
    // this changes the stream type, and with it the fallback.
    bool setVideoLevel(int videoLevel) override;
    bool setStreamTypeDisplay(int displayMask) override;
    bool setProtocolType(int protocolType) override;
    // Takes the stream that has played, which the next change of stream may offer as its fallback.
    void setStreamFlag(int streamType) override;

    bool setSmartRuleEnable(bool enable) override;
    bool checkStreamKey(const std::string& key) const override;
    // Kept in memory only, whatever `keep` says: the host stores no secret.
    void setStreamKey(const std::string& key, bool keep) override;
    ovixzentor::CameraDoorInfo getDoorInfo() const override;
    bool setDoorInfo(const ovixzentor::CameraDoorInfo& door) override;
    // Points into the camera, so it is valid only while the camera lives, and the caller must not
    // delete it.
    ovixzentor::IPTZInfo* getPTZInfo() override { return &m_ptzInfo; }
    CondoraPlayBackStruct getCondoraPlayBackParam() const override;
    void setCondoraPlayBackParam(const CondoraPlayBackStruct& record) override;

    void registerObserver(ovixzentor::IElementObserver* observer) const override { m_observers.add(observer); }
    void unregisterObserver(ovixzentor::IElementObserver* observer) const override { m_observers.remove(observer); }
    /// Tells the observers that the camera has left the tree.
    void tellRemoved() const { m_observers.tellRemoved(m_guid); }

private:
    bool isCloudCamera() const;
    bool storeNumber(const char* name, int value);

    // The order of these members matters, as they are initialised from top to bottom: the camera's
    // GUID needs the group's, the element and device GUIDs need the camera's, and the records
    // further down need the device's.
    const ovixzentor::StrGUID m_groupGuid;
    const ovixzentor::StrGUID m_guid;
    const ovixzentor::StrGUID m_elementGuid;
    const ovixzentor::StrGUID m_deviceGuid;
    const std::string m_givenName;
    const int m_channelNo;
    const std::shared_ptr<CSettingStore> m_store;
    CPTZInfo m_ptzInfo;

    // Guards the records, the played stream and the playback parameters; mutable because const
    // getters lock it.
    mutable std::mutex m_mutex;
    CameraRecords m_records;
    // NoStream when nothing has been marked since the last successful change of stream.
    int m_playedStreamType = ovixzentor::Stream::NoStream;
    CondoraPlayBackStruct m_condoraPlayBack;
    CElementObservers m_observers;
};

} // namespace host
