// The security and time settings of a device, its log, and the devices that verify by password alone.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

/// A device on which verification by password alone is enabled.
struct PurePwdDevice : IReturnData {
    JSON_RECORD(PurePwdDevice);

    std::string DeviceName;
    std::string DeviceIP;

    void describe(Fields& field) override
    {
        field("DeviceName", DeviceName);
        field("DeviceIP", DeviceIP);
    }
};

struct PurePwdVerityEnableDeviceRsp : IReturnData {
    JSON_RECORD(PurePwdVerityEnableDeviceRsp);

    std::vector<PurePwdDevice> purePwdDeviceList;

    void describe(Fields& field) override { field("purePwdDeviceList", purePwdDeviceList); }
};

struct PurePwdVerityEnableDeviceRspData : IReturnData {
    JSON_RECORD(PurePwdVerityEnableDeviceRspData);

    PurePwdVerityEnableDeviceRsp purePwdVerityEnableDeviceRsp;

    void describe(Fields& field) override { field("purePwdVerityEnableDeviceRsp", purePwdVerityEnableDeviceRsp); }
};

struct DeviceSecurityConfig : IInboundData {
    JSON_MESSAGE(DeviceSecurityConfig, "deviceSecurityConfigReq");

    int32_t commMode = 0;
    int32_t webAuthen = 0;
    int32_t rtspAuthen = 0;
    bool telnetServerEnabled = false;
    bool sshServerEnabled = false;
    bool loginLockEnabled = false;
    bool streamEncryption = false;
    bool antiAttack = false;

    void describe(Fields& field) override
    {
        field("commMode", commMode);
        field("webAuthen", webAuthen);
        field("rtspAuthen", rtspAuthen);
        field("telnetServerEnabled", telnetServerEnabled);
        field("sshServerEnabled", sshServerEnabled);
        field("loginLockEnabled", loginLockEnabled);
        field("streamEncryption", streamEncryption);
        field("antiAttack", antiAttack);
    }
};

struct DeviceTimeConfig : IInboundData {
    JSON_MESSAGE(DeviceTimeConfig, "deviceTimeConfigReq");

    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;

    void describe(Fields& field) override
    {
        field("year", year);
        field("month", month);
        field("day", day);
        field("hour", hour);
        field("minute", minute);
        field("second", second);
    }
};

struct DeviceLogQueryCondition : IInboundData {
    JSON_MESSAGE(DeviceLogQueryCondition, "deviceLogQueryCondition");

    int32_t queryMode = 0;
    int32_t majorType = 0;
    int32_t minorType = 0;
    int32_t startTime = 0;
    int32_t endTime = 0;

    void describe(Fields& field) override
    {
        field("queryMode", queryMode);
        field("majorType", majorType);
        field("minorType", minorType);
        field("startTime", startTime);
        field("endTime", endTime);
    }
};

struct DeviceLogQueryResult : IReturnData {
    JSON_RECORD(DeviceLogQueryResult);

    int32_t logTime = 0;
    int32_t majorType = 0;
    int32_t minorType = 0;
    std::string panelUser;
    std::string netUser;
    std::string remoteAddress;
    std::string logDetails;

    void describe(Fields& field) override
    {
        field("logTime", logTime);
        field("majorType", majorType);
        field("minorType", minorType);
        field("panelUser", panelUser);
        field("netUser", netUser);
        field("remoteAddress", remoteAddress);
        field("logDetails", logDetails);
    }
};

struct DeviceLogQueryResultData : IReturnData {
    JSON_RECORD(DeviceLogQueryResultData);

    DeviceLogQueryResult deviceLogQueryResult;

    void describe(Fields& field) override { field("deviceLogQueryResult", deviceLogQueryResult); }
};

} // namespace protocol
