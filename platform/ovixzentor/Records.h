// The records in which the host describes a camera and its device. Texts are UTF-8.
#pragma once

#include <ovixzentor/ChannelKind.h>
#include <ovixzentor/DeviceKinds.h>
#include <ovixzentor/Guid.h>
#include <ovixzentor/SmartRule.h>
#include <ovixzentor/StreamKinds.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ovixzentor {

struct CameraDeviceData {
    std::string deviceName; // Empty while the record is not filled.
    int deviceCategory = Device::EncodingDevice;
    int deviceType = Device::OrdinaryDevice;
    int registerProtocol = Device::DirectProtocol;
    int classCode = 0;
    int linkKind = Device::CloudLink;
    int cloudAccess = 0;
    int playbackKind = Device::FullPlayback;
    std::string serialNumber;
    std::string version;

    std::string address;
    uint16_t port = 0;
    std::string userName;
    std::string password; // Secret.
    int loginMode = 0;
    unsigned loginValue = 0;
    std::string loginText;
    std::string verifyText; // The stream key; secret.

    int talkChannelCount = 0;
    int firstIpChannel = 0;
    int firstIpTalkChannel = 0; // 0: the device has none.

    bool hasRemoteConfigSubMenu = false;
    bool webConfigFlag = false;
    std::string webConfigText;
    bool remoteConfigFlag = false;
};

struct CameraChannelData {
    int channelKind = Channel::AnalogChannel;
    int sdkChannel = -1;
    std::string streamKey; // Equal to the device's verifyText; secret.
    bool talkSupported = false;
    bool hasFluent = false;
    bool hasBalanced = false;
    bool hasHighDefinition = false;
    bool hasUltraHD = false;
    std::array<uint8_t, 16> playbackBlock{};
};

struct StreamParam {
    int streamType = Stream::MainStream;
    int fallbackStreamType = Stream::NoStream;
    bool autoChange = false;
    int protocolType = Stream::Tcp;
    int displayMask = 0; // Bit n offers entry n + 1 of the stream menu.
    int videoLevel = Stream::Fluent;
    int streamKind = 0;
    int streamMode = 0;
    std::string streamMediaServer;
};

struct CameraAbility {
    bool manualThermometry = false;
    bool cancelAlarm = false;
    bool panoramicLinkage = false;
    std::vector<std::string> linkageChannels; // Decimal channel numbers.
    bool lightOutput = false;
    bool audibleOutput = false;
    bool sensorControl = false;
};

// A camera's resource record.
// The fields that the plug-in only carries belong to the host, which gives them their meaning.
struct CameraInfoRecord {
    StrGUID strText0; // The GUID of the camera's group.
    std::string strLocalName;
    StrGUID strGUID;
    std::string strText3;
    std::string strText4;
    std::string strName;
    std::string strText6;
    std::string strText7;
    int32_t iValue0 = 0;
    int32_t iValue1 = -1;
    uint8_t bFlag0 = 0;
    uint8_t bFlag1 = 0;
    int32_t iValue2 = 0;
    int32_t iKind = Channel::AnalogChannel;
    int32_t iSmartRuleState = SmartRule::Unset;
    uint8_t bFlag2 = 0;
};

// What identifies an element of any type in a playback.
struct ElementParam {
    StrGUID strGroupGUID;
    std::string strLocalName;
    StrGUID strGUID;
    std::string strName;
    int iElementType = 0;
};

// The access-control point that is linked to a camera.
struct CameraDoorInfo {
    /// The access-control device under which the point is listed, and its GUID, as the door commands name it.
    StrGUID doorGroupGuid;
    StrGUID doorGuid;
    std::string groupName;
    std::string doorName;
    /// The device that offers the camera its door menu, and its name; the window offers the menu while both are set.
    StrGUID doorDeviceGuid;
    std::string doorDeviceName;
};

} // namespace ovixzentor
