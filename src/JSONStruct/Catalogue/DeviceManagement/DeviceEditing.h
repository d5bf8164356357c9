// Adding and modifying a device, and the answers with its record, its ports or its relative channels.
#pragma once

#include <JSONStruct/Devices/DeviceResources.h>
#include <JSONStruct/Devices/DeviceResponse.h>

namespace protocol {

/// The rules depend on addMode; only mode 0 takes several addresses. Some refusals leave the error text empty.
struct DeviceAddReq : IInboundData {
    JSON_MESSAGE(DeviceAddReq, "deviceAddReq");

    std::string alias;
    int32_t addMode = 0;
    std::vector<std::string> addressList;
    int32_t port = 0;
    std::string deviceInfo; // an identifier or a domain name, by mode
    std::string username;
    std::string password;
    bool isOffline = false;
    bool importGroup = false;
    int32_t offlineCameras = 0;
    int32_t offlineAlarmInputs = 0;
    bool timeSynchronization = false;
    std::string shortSerialNo;
    std::string verificationCode;
    bool enableDDNS = false;
    int32_t upnpMappingMode = 0;
    int32_t useTls = 0;
    std::string remark;
    int32_t lumoAddType = 0;

    void describe(Fields& field) override
    {
        field("alias", alias);
        field("addMode", addMode);
        field("addressList", addressList);
        field("port", port);
        field("deviceInfo", deviceInfo);
        field("username", username);
        field("password", password);
        field("isOffline", isOffline);
        field("importGroup", importGroup);
        field("offlineCameras", offlineCameras);
        field("offlineAlarmInputs", offlineAlarmInputs);
        field("timeSynchronization", timeSynchronization);
        field("shortSerialNo", shortSerialNo);
        field("verificationCode", verificationCode);
        field("enableDDNS", enableDDNS);
        field("upnpMappingMode", upnpMappingMode);
        field("useTls", useTls);
        field("remark", remark);
        field("lumoAddType", lumoAddType);
    }

    bool validate(std::string& error) const override;
};

/// The settings that reach a device, as a modification request carries them.
struct DeviceBasicInfo : IInboundData {
    JSON_MESSAGE(DeviceBasicInfo, "deviceBasicInfo");

    std::string alias;
    int32_t addMode = 0;
    std::string address;
    int32_t port = 0;
    std::string deviceInfo;
    std::string username;
    std::string password;
    bool enableDDNS = false;
    int32_t upnpMappingMode = 0;
    int32_t useTls = 0;
    std::string remark;
    std::string access_key;
    std::string secret_key;

    void describe(Fields& field) override
    {
        field("alias", alias);
        field("addMode", addMode);
        field("address", address);
        field("port", port);
        field("deviceInfo", deviceInfo);
        field("username", username);
        field("password", password);
        field("enableDDNS", enableDDNS);
        field("upnpMappingMode", upnpMappingMode);
        field("useTls", useTls);
        field("remark", remark);
        field("access_key", access_key);
        field("secret_key", secret_key);
    }
};

struct DeviceExtInfo : IInboundData {
    JSON_MESSAGE(DeviceExtInfo, "deviceExtInfo");

    std::string streamKey;

    void describe(Fields& field) override { field("streamKey", streamKey); }
};

struct DeviceModificationReq : IInboundData {
    JSON_MESSAGE(DeviceModificationReq, "deviceModificationReq");

    DeviceBasicInfo deviceBasicInfo;
    DeviceExtInfo deviceExtInfo;

    void describe(Fields& field) override
    {
        field("deviceBasicInfo", deviceBasicInfo);
        field("deviceExtInfo", deviceExtInfo);
    }
};

struct DeviceResponseData : IReturnData {
    JSON_RECORD(DeviceResponseData);

    DeviceResponse deviceResponse;

    void describe(Fields& field) override { field("deviceResponse", deviceResponse); }
};

struct PortListData : IReturnData {
    JSON_RECORD(PortListData);

    std::vector<SwitchPort> portList;

    void describe(Fields& field) override { field("portList", portList); }
};

struct RelativeChannel : IReturnData {
    JSON_RECORD(RelativeChannel);

    std::vector<int32_t> RelativeChannelStatus;

    void describe(Fields& field) override { field("RelativeChannelStatus", RelativeChannelStatus); }
};

} // namespace protocol
