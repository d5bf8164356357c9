// A camera of the host's tree, with the settings that the host keeps for it.
#pragma once

#include <ovixzentor/IElement.h>

#include <cstdint>

namespace ovixzentor {

class IPTZInfo;

// Getters return copies. A setter that returns false has changed nothing.
class ICamera : public IElement {
public:
    virtual CameraDeviceData getCameraDeviceData() const = 0;
    virtual CameraChannelData getCameraChannelData() const = 0;
    virtual CameraAbility getAbility() const = 0;
    virtual CameraInfoRecord getResourceRecord() const = 0;

    virtual StreamParam getStreamParam() const = 0;
    virtual bool setStreamType(int streamType) = 0;
    virtual bool setAutoChangeStreamType(bool autoChange) = 0;
    virtual bool setVideoLevel(int videoLevel) = 0;
    virtual bool setStreamTypeDisplay(int displayMask) = 0;
    virtual bool setProtocolType(int protocolType) = 0;
    // Reports a stream type that has just played; it becomes the one to fall back on.
    virtual void setStreamFlag(int streamType) = 0;

    virtual bool setSmartRuleEnable(bool enable) = 0;

    // Whether the camera's streams open with this key; true for a camera whose streams are not encrypted.
    virtual bool checkStreamKey(const std::string& key) const = 0;
    // The key that the camera's streams and records are opened with from now on. `keep` false makes it last only as
    // long as the host runs.
    virtual void setStreamKey(const std::string& key, bool keep) = 0;

    virtual CameraDoorInfo getDoorInfo() const = 0;
    virtual bool setDoorInfo(const CameraDoorInfo& door) = 0;

    // May be null.
    virtual IPTZInfo* getPTZInfo() = 0;

    // Where the panoramic view of the camera's records was left: whether it is on, then how far it is turned across
    // and down and how far it is zoomed, each added up from the steps that moved it.
    struct CondoraPlayBackStruct {
        int32_t iActive = 0;
        float fHorizontal = 0;
        float fVertical = 0;
        float fZoom = 0;
    };
    virtual CondoraPlayBackStruct getCondoraPlayBackParam() const = 0;
    virtual void setCondoraPlayBackParam(const CondoraPlayBackStruct& record) = 0;
};

} // namespace ovixzentor
