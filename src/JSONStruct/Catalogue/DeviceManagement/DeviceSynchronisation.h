// Synchronising devices over a time span, and asking whether a device is known.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct DeviceSync : IReturnData {
    JSON_RECORD(DeviceSync);

    int32_t state = 0;
    std::string deviceGuid;
    int32_t error = 0;

    void describe(Fields& field) override
    {
        field("state", state);
        field("deviceGuid", deviceGuid);
        field("error", error);
    }
};

struct SynchronousRet : IReturnData {
    JSON_RECORD(SynchronousRet);

    std::string strMsgGuid;
    std::string startTime;
    std::string endTime;
    int32_t syncState = 0;
    std::vector<DeviceSync> deviceSyncList;

    void describe(Fields& field) override
    {
        field("strMsgGuid", strMsgGuid);
        field("startTime", startTime);
        field("endTime", endTime);
        field("syncState", syncState);
        field("deviceSyncList", deviceSyncList);
    }
};

struct SynchronousRetData : IReturnData {
    JSON_RECORD(SynchronousRetData);

    SynchronousRet synchronousRet;

    void describe(Fields& field) override { field("synchronousRet", synchronousRet); }
};

struct SyncDevice : IInboundData {
    JSON_MESSAGE(SyncDevice, "syncDevice");

    std::string guid;

    void describe(Fields& field) override { field("guid", guid); }
};

struct SynchronousReq : IInboundData {
    JSON_MESSAGE(SynchronousReq, "synchronousReq");

    std::string msgGuid;
    int32_t type = 0;
    std::string startTime;
    std::string endTime;
    int32_t serialNo = 0;
    std::vector<SyncDevice> syncDeviceList;
    int32_t eventType = 0;

    void describe(Fields& field) override
    {
        field("msgGuid", msgGuid);
        field("type", type);
        field("startTime", startTime);
        field("endTime", endTime);
        field("serialNo", serialNo);
        field("syncDeviceList", syncDeviceList);
        field("eventType", eventType);
    }
};

struct DeviceExisted : IInboundData {
    JSON_MESSAGE(DeviceExisted, "deviceExisted");

    std::string ipAddress;
    int32_t loginPort = 0;
    std::string username;
    std::string password;

    void describe(Fields& field) override
    {
        field("ipAddress", ipAddress);
        field("loginPort", loginPort);
        field("username", username);
        field("password", password);
    }
};

struct DeviceExistedResult : IReturnData {
    JSON_RECORD(DeviceExistedResult);

    std::string guid;
    bool logined = false;
    int32_t loginID = -1;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("logined", logined);
        field("loginID", loginID);
    }
};

struct DeviceExistedResultData : IReturnData {
    JSON_RECORD(DeviceExistedResultData);

    DeviceExistedResult deviceExistedResult;

    void describe(Fields& field) override { field("deviceExistedResult", deviceExistedResult); }
};

} // namespace protocol
