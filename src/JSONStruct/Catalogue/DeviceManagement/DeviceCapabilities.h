// The tree of what a device can do, and the request for it.
#pragma once

#include <JSONStruct/JSONStruct.h>

#include <map>

namespace protocol {

struct CapabilitiesQueryCondition : IInboundData {
    JSON_MESSAGE(CapabilitiesQueryCondition, "capabilitiesQueryCondition");

    std::vector<std::string> capabilitiesFieldFilterList;

    void describe(Fields& field) override { field("capabilitiesFieldFilterList", capabilitiesFieldFilterList); }
};

/// The number of video inputs arrives under one key and leaves under another.
struct SoftHardwareCapabilities : IReturnData {
    JSON_RECORD(SoftHardwareCapabilities);

    bool supportIEBrowser = true;
    bool supportClientProxyWeb = false;
    std::string webLocation;
    std::string deviceId;
    bool supportClientProxyInsert = false;
    bool supportGetFigure = false;
    int32_t iVideoInNum = 0;
    int32_t videoOutNum = 0;
    bool showClientRemote = true;
    bool analyzeSupportNewTask = false;

    void describe(Fields& field) override
    {
        field("supportIEBrowser", supportIEBrowser);
        field("supportClientProxyWeb", supportClientProxyWeb);
        field("webLocation", webLocation);
        field("deviceId", deviceId);
        field("supportClientProxyInsert", supportClientProxyInsert);
        field("supportGetFigure", supportGetFigure);
        field("iVideoInNum", iVideoInNum).writtenAs("videoInNum");
        field("videoOutNum", videoOutNum);
        field("showClientRemote", showClientRemote);
        field("analyzeSupportNewTask", analyzeSupportNewTask);
    }
};

struct PanicAlarmCapabilities : IReturnData {
    JSON_RECORD(PanicAlarmCapabilities);

    bool supportCallsWaiting = false;
    bool supportRefuse = false;
    bool supportElecLocker = false;
    bool supportSiren = false;
    bool supportAudioIn = false;
    bool supportAudioOut = false;
    bool supportAlarmLamp = false;

    void describe(Fields& field) override
    {
        field("supportCallsWaiting", supportCallsWaiting);
        field("supportRefuse", supportRefuse);
        field("supportElecLocker", supportElecLocker);
        field("supportSiren", supportSiren);
        field("supportAudioIn", supportAudioIn);
        field("supportAudioOut", supportAudioOut);
        field("supportAlarmLamp", supportAlarmLamp);
    }
};

struct SecurityCPCapabilities : IReturnData {
    JSON_RECORD(SecurityCPCapabilities);

    std::string sdkAlarmHostAbility;
    std::string norvoCapabilities;
    std::string norvoControlCapabilities;
    std::string norvoStatusCapabilities;
    PanicAlarmCapabilities panicAlarmCapabilities;

    void describe(Fields& field) override
    {
        field("sdkAlarmHostAbility", sdkAlarmHostAbility);
        field("norvoCapabilities", norvoCapabilities);
        field("norvoControlCapabilities", norvoControlCapabilities);
        field("norvoStatusCapabilities", norvoStatusCapabilities);
        field("panicAlarmCapabilities", panicAlarmCapabilities);
    }
};

/// Its list of channels grows with every read, so use a new record for each answer.
struct VideoCapabilities : IReturnData {
    JSON_RECORD(VideoCapabilities);

    bool clickToThermometry = false;
    bool MindraPlatform = false;
    bool MindraPictureTask = false;
    bool MindraPictureUpload = false;
    bool AnalysisFace = false;
    bool FalseAlarmLibMgr = false;
    bool Condora = false;
    bool SmartSearch = false;
    bool VelmSearch = false;
    bool Is2DP = false;
    std::vector<std::string> IsCondoraPTZChannel;
    bool WhiteLightAlarm = false;
    bool AudioAlarm = false;
    bool SensorCapabilities = false;
    bool TextSearch = false;
    int32_t TextSearchTextLength = -1;
    std::string VelmDevReleaseDate;
    bool SupportSearchExampleKeyword = false;
    bool IsSupportDevDeclaration = false;

    void describe(Fields& field) override
    {
        field("clickToThermometry", clickToThermometry);
        field("SensorCapabilities", SensorCapabilities);
        field("MindraPlatform", MindraPlatform);
        field("Condora", Condora);
        field("MindraPictureTask", MindraPictureTask);
        field("MindraPictureUpload", MindraPictureUpload);
        field("AnalysisFace", AnalysisFace);
        field("FalseAlarmLibMgr", FalseAlarmLibMgr);
        field("SmartSearch", SmartSearch);
        field("VelmSearch", VelmSearch);
        field("Is2DP", Is2DP);
        field("AudioAlarm", AudioAlarm);
        field("WhiteLightAlarm", WhiteLightAlarm).writtenBefore("AudioAlarm");
        field("IsCondoraPTZChannel", IsCondoraPTZChannel).appending();
        field("TextSearch", TextSearch);
        field("TextSearchTextLength", TextSearchTextLength);
        field("VelmDevReleaseDate", VelmDevReleaseDate);
        field("SupportSearchExampleKeyword", SupportSearchExampleKeyword);
        field("IsSupportDevDeclaration", IsSupportDevDeclaration);
    }
};

struct ChannelDetectorCap : IReturnData {
    JSON_RECORD(ChannelDetectorCap);

    int32_t channelNo = -1;
    bool channelSupportSilence = false;

    void describe(Fields& field) override
    {
        field("channelSupportSilence", channelSupportSilence);
        field("channelNo", channelNo);
    }
};

/// Whether the detectors of a device, and of each of its channels, can be silenced.
struct DetectorCapability : IReturnData {
    JSON_RECORD(DetectorCapability);

    bool supportSilence = false;
    std::map<int32_t, bool> channelDetectorCapList;

    void describe(Fields& field) override
    {
        field("supportSilence", supportSilence);
        field("channelDetectorCapList", channelDetectorCapList,
              kKeyedList<decltype(channelDetectorCapList), ChannelDetectorCap, &ChannelDetectorCap::channelNo,
                         &ChannelDetectorCap::channelSupportSilence>);
    }
};

struct SwitchCapabilities : IReturnData {
    JSON_RECORD(SwitchCapabilities);

    bool supportBasicInfo = false;
    bool supportWorkStatusBatch = false;
    bool supportCrateSlotStatus = false;
    std::string wirelessCardID;
    bool supportPortStatistic = false;
    bool isDiscoveryMode = false;
    bool isLayer3Switch = false;
    bool bIsChassisDevice = false;
    bool bIsSupportPanelStatus = false;
    std::string deviceTypeName;
    int32_t switchPriority = -1;
    bool supportRegion = false;
    bool isSupportAPGroup = false;
    bool isSupportAutoSecurityEntry = false;
    bool isSupportLinkNeighbors = false;
    bool isSupportPOEConfiguration = false;

    void describe(Fields& field) override
    {
        field("supportBasicInfo", supportBasicInfo);
        field("supportWorkStatusBatch", supportWorkStatusBatch);
        field("supportCrateSlotStatus", supportCrateSlotStatus);
        field("wirelessCardID", wirelessCardID);
        field("supportPortStatistic", supportPortStatistic);
        field("isLayer3Switch", isLayer3Switch);
        field("isDiscoveryMode", isDiscoveryMode);
        field("bIsChassisDevice", bIsChassisDevice);
        field("bIsSupportPanelStatus", bIsSupportPanelStatus);
        field("deviceTypeName", deviceTypeName);
        field("switchPriority", switchPriority);
        field("supportRegion", supportRegion);
        field("isSupportAPGroup", isSupportAPGroup);
        field("isSupportAutoSecurityEntry", isSupportAutoSecurityEntry);
        field("isSupportLinkNeighbors", isSupportLinkNeighbors);
        field("isSupportPOEConfiguration", isSupportPOEConfiguration);
    }
};

struct Capabilities : IReturnData {
    JSON_RECORD(Capabilities);

    SoftHardwareCapabilities softHardwareCapabilities;
    SecurityCPCapabilities securityCPCapabilities;
    VideoCapabilities videoCapabilities;
    DetectorCapability detectorCapabilities;
    protocol::SwitchCapabilities SwitchCapabilities;

    void describe(Fields& field) override
    {
        field("softHardwareCapabilities", softHardwareCapabilities);
        field("securityCPCapabilities", securityCPCapabilities);
        field("videoCapabilities", videoCapabilities);
        field("detectorCapabilities", detectorCapabilities);
        field("SwitchCapabilities", SwitchCapabilities);
    }
};

struct CapabilitiesData : IReturnData {
    JSON_RECORD(CapabilitiesData);

    Capabilities capabilities;

    void describe(Fields& field) override { field("capabilities", capabilities); }
};

} // namespace protocol
