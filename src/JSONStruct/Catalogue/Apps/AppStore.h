// The apps, versions and licences of the app store.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

/// The store sends the commodity id as a number of up to 64 bits, which is kept and written as its decimal text.
/// Only a number counts: the record does not read back the text that it writes.
struct FenwaApp : IReturnData {
    JSON_RECORD(FenwaApp);

    std::string appName;
    std::string commodityId;

    void describe(Fields& field) override
    {
        field("appName", appName);
        field("commodityId", commodityId, kInt64AsText);
    }
};

/// Read from a bare array, but written under a key.
struct FenwaAppListData : IReturnData {
    JSON_RECORD(FenwaAppListData);

    std::vector<FenwaApp> appList;

    void describe(Fields& field) override { field("appList", appList).readFromRoot(); }
};

/// The audit and pack status are only received, never sent back.
struct CommodityAppIdData : IReturnData {
    JSON_RECORD(CommodityAppIdData);

    double commodityAppId = 0;
    std::string enableFlag;
    std::string auditStatus;
    std::string packStatus;

    void describe(Fields& field) override
    {
        field("commodityAppId", commodityAppId);
        field("enableFlag", enableFlag);
        field("auditStatus", auditStatus).neverWritten();
        field("packStatus", packStatus).neverWritten();
    }
};

struct AppVersion : IReturnData {
    JSON_RECORD(AppVersion);

    int32_t commodityAppPackageId = 0;
    std::string appPackageUuid;
    int32_t merchantId = 0;
    double commodityAppId = 0;
    std::string version;
    std::string kedrinLowestVersion;
    std::string ossFileUrl;
    std::string appId;

    void describe(Fields& field) override
    {
        field("commodityAppPackageId", commodityAppPackageId);
        field("appPackageUuid", appPackageUuid);
        field("merchantId", merchantId);
        field("commodityAppId", commodityAppId);
        field("version", version);
        field("kedrinLowestVersion", kedrinLowestVersion);
        field("ossFileUrl", ossFileUrl);
        field("appId", appId);
    }

    /// Stops quietly when memory runs out, keeping what it has read.
    void fromJSON(const cJSON* json) override;
};

/// Read from a bare array, but written under a key.
struct AppVersionListData : IReturnData {
    JSON_RECORD(AppVersionListData);

    std::vector<AppVersion> AppVersionList;

    void describe(Fields& field) override { field("AppVersionList", AppVersionList).readFromRoot(); }
};

struct KedrinDevice : IReturnData {
    JSON_RECORD(KedrinDevice);

    std::string deviceModel;
    std::string deviceName;
    std::string deviceSerial;

    void describe(Fields& field) override
    {
        field("deviceModel", deviceModel);
        field("deviceName", deviceName);
        field("deviceSerial", deviceSerial);
    }
};

struct CommodityIdData : IReturnData {
    JSON_RECORD(CommodityIdData);

    std::string commodityId;
    std::vector<KedrinDevice> deviceList;

    void describe(Fields& field) override
    {
        field("commodityId", commodityId);
        field("deviceList", deviceList);
    }
};

/// The address of a licence file, picked out of an app's distribution information. It is only ever read.
struct LicenseInfoData : IReturnData {
    JSON_RECORD(LicenseInfoData);

    std::string licenseInfo;

    void fromJSON(const cJSON* json) override;
    [[nodiscard]] cJSON* toJSON() const override { return nullptr; }

private:
    void describe(Fields&) override {}
};

} // namespace protocol
