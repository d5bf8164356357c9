// The full record of one device with its resources, and the list that answers a device query.
#pragma once

#include <JSONStruct/Devices/DeviceResources.h>
#include <JSONStruct/JSONStruct.h>

namespace protocol {

/// The state of the login lock after failed attempts.
struct LoginFailParam : IReturnData {
    JSON_RECORD(LoginFailParam);

    bool lock = false;
    int32_t retryTimes = 0;
    int32_t lockTime = 0;

    void describe(Fields& field) override
    {
        field("lock", lock);
        field("retryTimes", retryTimes);
        field("lockTime", lockTime);
    }
};

struct DeviceUpgrade : IInboundData {
    JSON_MESSAGE(DeviceUpgrade, "deviceUpgrade");

    int32_t state = 0;
    int32_t progress = 0;
    std::string code = "0-0";
    std::string version;
    std::string newVersion;
    std::string content;

    void describe(Fields& field) override
    {
        field("state", state);
        field("progress", progress);
        field("code", code);
        field("version", version);
        field("newVersion", newVersion);
        field("content", content);
    }
};

struct DeviceResponse : IReturnData {
    JSON_RECORD(DeviceResponse);

    std::string guid;
    std::string alias;
    int32_t deviceCategory = 0;
    int32_t deviceType = 0;
    int32_t deviceClass = 0;
    int32_t addMode = 0;
    std::string address;
    int32_t port = 0;
    std::string deviceInfo;
    std::string username;
    std::string password;
    std::string serialNo;
    std::string remark;
    int32_t loginMode = 0;
    bool enableDDNS = false;
    int32_t upnpMappingMode = 0;
    int32_t useTls = 0;
    int32_t deviceMode = 0;
    bool encrypt = false;
    std::string streamKey;
    bool isOnline = false;
    bool isAuthenticationSuccess = false;
    std::string code;
    std::string loginIp;
    int32_t loginPort = 0;
    int32_t httpPort = 0;
    LoginFailParam loginFailParam;
    int32_t startChanNo = 0;
    int32_t startDChanNo = 0;
    int32_t startTalkDChan = 0;
    int32_t audioChanNum = 0;
    int32_t encodeType = 0;
    std::string softwareVersion;
    bool supportWeb = false;
    bool supportWebInsert = false;
    bool showClientRemote = true;
    bool supportClientVCAConfig = false;
    bool securityHasSet = true;
    int32_t support = 0;
    int32_t support1 = 0;
    int32_t support2 = 0;
    int32_t support4 = 0;
    int32_t multiStreamProto = 0;
    std::string componentId;
    int32_t encryptLevel = 0;
    int32_t sdkLoginMode = 0;
    int32_t supportKedrin = 0;
    bool loginAbnormalEnable = false;
    std::string loginTime;
    std::string ipAddress;
    int32_t failTimes = -1;
    DeviceUpgrade deviceUpgrade;
    std::vector<Channel> channelList;
    std::vector<AlarmInput> alarmInputList;
    std::vector<AlarmOutput> alarmOutputList;
    std::vector<Door> doorList;
    std::vector<CardReader> cardReaderList;
    std::vector<LaneController> laneControllerList;
    std::vector<Relay> relayList;
    std::vector<Partition> partitionList;
    std::vector<Zone> zoneList;
    std::vector<Radar> radarList;
    std::vector<SwitchPort> portList;
    std::vector<Task> taskList;
    std::vector<AudioInput> audioInputList;
    std::vector<Broadcast> broadcastList;
    bool AudioCompliance = false;
    std::string access_key;
    std::string secret_key;
    bool analyzeSupportNewTask = false;
    bool supportTextSearch = false;
    int32_t textSearchMaxNum = 128;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("alias", alias);
        field("deviceCategory", deviceCategory);
        field("deviceType", deviceType);
        field("deviceClass", deviceClass);
        field("addMode", addMode);
        field("address", address);
        field("port", port);
        field("deviceInfo", deviceInfo);
        field("username", username);
        field("password", password);
        field("serialNo", serialNo);
        field("remark", remark).neverWritten();
        field("loginMode", loginMode);
        field("enableDDNS", enableDDNS);
        field("upnpMappingMode", upnpMappingMode);
        field("useTls", useTls).writtenBefore("upnpMappingMode");
        field("deviceMode", deviceMode);
        field("encrypt", encrypt);
        field("streamKey", streamKey);
        field("isOnline", isOnline);
        field("isAuthenticationSuccess", isAuthenticationSuccess).neverWritten();
        field("code", code);
        field("loginIp", loginIp);
        field("loginPort", loginPort);
        field("httpPort", httpPort);
        field("loginFailParam", loginFailParam);
        field("startChanNo", startChanNo);
        field("startDChanNo", startDChanNo);
        field("startTalkDChan", startTalkDChan);
        field("audioChanNum", audioChanNum);
        field("encodeType", encodeType);
        field("softwareVersion", softwareVersion).afterRead([this] { localiseSoftwareVersion(); });
        field("supportWeb", supportWeb);
        field("supportWebInsert", supportWebInsert);
        field("showClientRemote", showClientRemote);
        field("supportClientVCAConfig", supportClientVCAConfig);
        field("securityHasSet", securityHasSet);
        field("support", support);
        field("support1", support1);
        field("support2", support2);
        field("support4", support4);
        field("multiStreamProto", multiStreamProto);
        field("componentId", componentId);
        field("encryptLevel", encryptLevel);
        field("sdkLoginMode", sdkLoginMode);
        field("supportKedrin", supportKedrin);
        field("loginAbnormalEnable", loginAbnormalEnable);
        field("loginTime", loginTime);
        field("ipAddress", ipAddress);
        field("failTimes", failTimes);
        field("deviceUpgrade", deviceUpgrade);
        field("access_key", access_key);
        field("secret_key", secret_key);
        field("channelList", channelList);
        field("taskList", taskList);
        field("alarmInputList", alarmInputList);
        field("alarmOutputList", alarmOutputList);
        field("radarList", radarList);
        field("doorList", doorList);
        field("cardReaderList", cardReaderList);
        field("laneControllerList", laneControllerList);
        field("relayList", relayList);
        field("partitionList", partitionList);
        field("zoneList", zoneList);
        field("portList", portList);
        field("audioInputList", audioInputList);
        field("broadcastList", broadcastList);
        field("AudioCompliance", AudioCompliance);
        field("analyzeSupportNewTask", analyzeSupportNewTask);
        field("supportTextSearch", supportTextSearch);
        field("textSearchMaxNum", textSearchMaxNum);
    }

private:
    void localiseSoftwareVersion();
};

struct DeviceResponseListData : IReturnData {
    JSON_RECORD(DeviceResponseListData);

    std::vector<DeviceResponse> deviceResponseList;

    void describe(Fields& field) override { field("deviceResponseList", deviceResponseList); }
};

} // namespace protocol
