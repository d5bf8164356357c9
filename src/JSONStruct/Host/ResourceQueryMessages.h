// Asking the host for its devices and for an overview of its resources.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

/// The misspelt keys are the host's.
struct QueryDeviceInfoCondition : ILPCData {
    JSON_RECORD(QueryDeviceInfoCondition);

    std::vector<int32_t> deivceCategoryList;
    std::vector<std::string> guidList;
    int32_t resourceType = 0;
    std::vector<std::string> devAddtionalFieldList;
    std::vector<std::string> resAddtionalFieldList;

    void describe(Fields& field) override
    {
        field("deivceCategoryList", deivceCategoryList);
        field("guidList", guidList);
        field("resourceType", resourceType);
        field("devAddtionalFieldList", devAddtionalFieldList);
        field("resAddtionalFieldList", resAddtionalFieldList);
    }
};

struct GetDeviceInfoRequestData : ILPCData {
    JSON_MESSAGE(GetDeviceInfoRequestData, "getDeviceInfo");

    QueryDeviceInfoCondition queryDeviceInfoCondition;

    void describe(Fields& field) override { field("queryDeviceInfoCondition", queryDeviceInfoCondition); }
};

struct DevResource : ILPCData {
    JSON_RECORD(DevResource);

    std::string guid;
    int32_t type = 0;
    int32_t subtype = 0;
    int32_t no = 0;
    std::string id;
    bool enable = false;
    bool online = false;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("type", type);
        field("subtype", subtype);
        field("no", no);
        field("id", id);
        field("enable", enable);
        field("online", online);
    }
};

struct DeviceInfo : ILPCData {
    JSON_RECORD(DeviceInfo);

    std::string guid;
    std::string strName;
    std::string ip;
    std::string serialNo;
    std::vector<DevResource> devResourceList;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", strName);
        field("ip", ip);
        field("serialNo", serialNo);
        field("devResourceList", devResourceList);
    }
};

struct GetDeviceInfoResponseData : ILPCData {
    JSON_MESSAGE(GetDeviceInfoResponseData, "getDeviceInfo");

    std::vector<DeviceInfo> deviceInfoList;

    void describe(Fields& field) override { field("deviceInfoList", deviceInfoList); }
};

struct ResourceOverview : ILPCData {
    JSON_RECORD(ResourceOverview);

    std::string resourceName;
    std::string resourceType;
    int32_t used = 0;
    int32_t total = 0;

    void describe(Fields& field) override
    {
        field("resourceName", resourceName);
        field("resourceType", resourceType);
        field("used", used);
        field("total", total);
    }
};

struct GetResourceOverviewResponseData : ILPCData {
    JSON_MESSAGE(GetResourceOverviewResponseData, "getResourceOverview");

    std::vector<ResourceOverview> resourceOverviewList;

    void describe(Fields& field) override { field("resourceOverviewList", resourceOverviewList); }
};

} // namespace protocol
