// Upgrading and refreshing devices, their permissions, and files sent to them.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct DeviceUpgradeConfig : IInboundData {
    JSON_MESSAGE(DeviceUpgradeConfig, "deviceUpgradeConfig");

    int32_t mode = 0;
    std::string beginTime;
    std::string endTime;

    void describe(Fields& field) override
    {
        field("mode", mode);
        field("beginTime", beginTime);
        field("endTime", endTime);
    }
};

struct DeviceUpgradeConfigData : IReturnData {
    JSON_RECORD(DeviceUpgradeConfigData);

    DeviceUpgradeConfig deviceUpgradeConfig;

    void describe(Fields& field) override { field("deviceUpgradeConfig", deviceUpgradeConfig); }
};

struct DevicePermissionData : IInboundData {
    JSON_MESSAGE(DevicePermissionData, "DevicePermissionData");

    int32_t OperateType = -1;
    int32_t OperateCode = -1;
    std::string DeviceSerial;

    void describe(Fields& field) override
    {
        field("OperateType", OperateType);
        field("OperateCode", OperateCode);
        field("DeviceSerial", DeviceSerial);
    }
};

struct DevicePermissionDataReturn : IReturnData {
    JSON_RECORD(DevicePermissionDataReturn);

    int32_t OperateType = -1;
    int32_t OperateCode = -1;
    std::string DeviceSerial;

    void describe(Fields& field) override
    {
        field("OperateType", OperateType);
        field("OperateCode", OperateCode);
        field("DeviceSerial", DeviceSerial);
    }
};

struct UploadFileToDev : IInboundData {
    JSON_MESSAGE(UploadFileToDev, "uploadFileToDev");

    std::string path;
    int32_t type = 0;

    void describe(Fields& field) override
    {
        field("path", path);
        field("type", type);
    }
};

struct DeviceAutoRefreshConfig : IInboundData {
    JSON_MESSAGE(DeviceAutoRefreshConfig, "deviceAutoRefreshConfig");

    int32_t refreshTime = 3;

    void describe(Fields& field) override { field("refreshTime", refreshTime); }
};

struct DeviceAutoRefreshConfigData : IReturnData {
    JSON_RECORD(DeviceAutoRefreshConfigData);

    DeviceAutoRefreshConfig deviceAutoRefreshConfig;

    void describe(Fields& field) override { field("deviceAutoRefreshConfig", deviceAutoRefreshConfig); }
};

struct ImportFiles : IInboundData {
    JSON_MESSAGE(ImportFiles, "importFiles");

    std::string uploadFileGuid;
    std::string deviceGuid;
    std::string password;

    void describe(Fields& field) override
    {
        field("uploadFileGuid", uploadFileGuid);
        field("password", password);
        field("deviceGuid", deviceGuid);
    }
};

} // namespace protocol
