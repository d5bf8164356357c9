// The request to synchronise the clocks of devices, and the host's answer.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct DeviceResult : IReturnData {
    JSON_RECORD(DeviceResult);

    std::string alias;
    std::string guid;
    int32_t deviceCategory = -1;
    std::string code;

    void describe(Fields& field) override
    {
        field("alias", alias);
        field("guid", guid);
        field("deviceCategory", deviceCategory);
        field("code", code);
    }
};

struct DeviceResultListData : IReturnData {
    JSON_RECORD(DeviceResultListData);

    std::vector<DeviceResult> deviceResultList;

    void describe(Fields& field) override { field("deviceResultList", deviceResultList); }
};

struct DeviceList : IInboundData {
    JSON_MESSAGE(DeviceList, "deviceList");

    std::string password;
    std::vector<std::string> guidList;
    std::string filepath;

    void describe(Fields& field) override
    {
        field("guidList", guidList);
        field("password", password);
        field("filepath", filepath);
    }
};

} // namespace protocol
