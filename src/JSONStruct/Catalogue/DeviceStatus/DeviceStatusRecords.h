// The health of a video device or security panel, its users and its network.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

/// A siren of a security panel.
struct Siren : IReturnData {
    JSON_RECORD(Siren);

    std::string name;
    std::string status;
    std::string tamperEvident;
    std::string charge;

    void describe(Fields& field) override
    {
        field("name", name);
        field("status", status);
        field("tamperEvident", tamperEvident);
        field("charge", charge);
    }
};

struct SecurityCPZoneStatus : IReturnData {
    JSON_RECORD(SecurityCPZoneStatus);

    int32_t id = 0;
    std::string name;
    std::string status;
    bool isAlarming = false;
    std::string isAlarmingText; // outside the JSON

    void describe(Fields& field) override
    {
        field("id", id);
        field("name", name);
        field("status", status);
        field("isAlarming", isAlarming).afterRead([this] { isAlarmingText = isAlarming ? "true" : "false"; });
    }
};

struct SecurityCPStatus : IReturnData {
    JSON_RECORD(SecurityCPStatus);

    std::string wired;
    std::string wired2;
    std::string wifi;
    int32_t wifiSignal = 0;
    std::string mobile;
    int32_t mobileSignal = 0;
    double flow = 0;
    int32_t monFlowLimit = 0;
    std::string cloud;
    std::vector<Siren> sirenList;
    std::string tamperEvident;
    std::string ACConnect;
    std::vector<SecurityCPZoneStatus> ZoneList;

    void describe(Fields& field) override
    {
        field("wired", wired);
        field("wired2", wired2);
        field("wifi", wifi);
        field("wifiSignal", wifiSignal);
        field("mobile", mobile);
        field("mobileSignal", mobileSignal);
        field("flow", flow);
        field("monFlowLimit", monFlowLimit);
        field("cloud", cloud);
        field("sirenList", sirenList);
        field("tamperEvident", tamperEvident);
        field("ACConnect", ACConnect);
        field("ZoneList", ZoneList);
    }
};

struct ChannelStatus : IReturnData {
    JSON_RECORD(ChannelStatus);

    std::string name;
    bool isRecording = false;
    int32_t signalStatus = 0;
    int32_t hardwareStatus = 0;
    int32_t connectionStatus = 0;
    int32_t ipcConnectionStatus = 0;
    int32_t brokenRecordStatus = 0;
    int32_t batteryPercentage = 101; // 101 stands for no battery

    void describe(Fields& field) override
    {
        field("name", name);
        field("isRecording", isRecording);
        field("signalStatus", signalStatus);
        field("hardwareStatus", hardwareStatus);
        field("connectionStatus", connectionStatus);
        field("ipcConnectionStatus", ipcConnectionStatus);
        field("brokenRecordStatus", brokenRecordStatus);
        field("batteryPercentage", batteryPercentage);
    }
};

struct DetectorStatus : IReturnData {
    JSON_RECORD(DetectorStatus);

    int32_t zoneID = -1;
    int32_t gasDetectorStates = 0;
    int32_t temperatureDetectorStates = 0;
    int32_t mazeDetectorStates = 0;
    int32_t shelterDetectorStates = 0;
    int32_t motionDetectorStates = 0;
    int32_t tamperDetectorStates = 0;

    void describe(Fields& field) override
    {
        field("zoneID", zoneID);
        field("gasDetectorStates", gasDetectorStates);
        field("temperatureDetectorStates", temperatureDetectorStates);
        field("mazeDetectorStates", mazeDetectorStates);
        field("shelterDetectorStates", shelterDetectorStates);
        field("motionDetectorStates", motionDetectorStates);
        field("tamperDetectorStates", tamperDetectorStates);
    }
};

struct VideoDeviceStatus : IReturnData {
    JSON_RECORD(VideoDeviceStatus);

    std::string alias;
    std::string deviceGuid;
    bool hdIsNormal = false;
    int32_t hdFreeSpace = 0;
    int32_t hdAllSpace = 0;
    bool isCVR = false;
    bool isSupportDetectorCameraStates = false;
    std::vector<ChannelStatus> channelStatusList;
    std::vector<DetectorStatus> detectorStatusList;

    void describe(Fields& field) override
    {
        field("alias", alias);
        field("deviceGuid", deviceGuid);
        field("hdIsNormal", hdIsNormal);
        field("hdFreeSpace", hdFreeSpace);
        field("hdAllSpace", hdAllSpace);
        field("isCVR", isCVR);
        field("isSupportDetectorCameraStates", isSupportDetectorCameraStates);
        field("channelStatusList", channelStatusList);
        field("detectorStatusList", detectorStatusList);
    }
};

/// Both views of a device; the one that does not apply keeps its defaults.
struct DeviceStatus : IReturnData {
    JSON_RECORD(DeviceStatus);

    VideoDeviceStatus videoDeviceStatus;
    SecurityCPStatus securityCPStatus;

    void describe(Fields& field) override
    {
        field("videoDeviceStatus", videoDeviceStatus);
        field("securityCPStatus", securityCPStatus);
    }
};

struct DeviceStatusData : IReturnData {
    JSON_RECORD(DeviceStatusData);

    DeviceStatus deviceStatus;

    void describe(Fields& field) override { field("deviceStatus", deviceStatus); }
};

struct OnlineUser : IReturnData {
    JSON_RECORD(OnlineUser);

    int32_t id = 0;
    std::string username;
    int32_t userType = 0;
    std::string ip;
    std::string loginTime;

    void describe(Fields& field) override
    {
        field("id", id);
        field("username", username);
        field("userType", userType);
        field("ip", ip);
        field("loginTime", loginTime);
    }
};

struct OnlineUserListData : IReturnData {
    JSON_RECORD(OnlineUserListData);

    std::vector<OnlineUser> onlineUserList;

    void describe(Fields& field) override { field("onlineUserList", onlineUserList); }
};

struct NetworkParam : IReturnData {
    JSON_RECORD(NetworkParam);

    bool bondingEnable = false;
    int32_t flow1SendSize = 0;
    int32_t flow1RecvSize = 0;
    int32_t flow2SendSize = 0;
    int32_t flow2RecvSize = 0;

    void describe(Fields& field) override
    {
        field("bondingEnable", bondingEnable);
        field("flow1SendSize", flow1SendSize);
        field("flow1RecvSize", flow1RecvSize);
        field("flow2SendSize", flow2SendSize);
        field("flow2RecvSize", flow2RecvSize);
    }
};

struct NetworkParamData : IReturnData {
    JSON_RECORD(NetworkParamData);

    NetworkParam networkParam;

    void describe(Fields& field) override { field("networkParam", networkParam); }
};

} // namespace protocol
