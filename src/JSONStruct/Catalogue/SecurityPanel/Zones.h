// The zones of a security panel: their records, commands and status.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct ZoneInfo : IReturnData {
    JSON_RECORD(ZoneInfo);

    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;
    int32_t partitionNo = 0;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
        field("no", no);
        field("online", online);
        field("partitionNo", partitionNo);
    }
};

struct ZoneInfoData : IReturnData {
    JSON_RECORD(ZoneInfoData);

    ZoneInfo zoneInfo;

    void describe(Fields& field) override { field("zoneInfo", zoneInfo); }
};

struct ZoneControl : IInboundData {
    JSON_MESSAGE(ZoneControl, "zoneControl");

    std::string cmd;
    std::vector<std::string> guidList;

    void describe(Fields& field) override
    {
        field("cmd", cmd);
        field("guidList", guidList);
    }
};

struct ZoneControlResult : IReturnData {
    JSON_RECORD(ZoneControlResult);

    std::string guid;
    std::string code;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("code", code);
    }
};

struct ZoneControlRsp : IReturnData {
    JSON_RECORD(ZoneControlRsp);

    std::vector<ZoneControlResult> zoneControlResultList;

    void describe(Fields& field) override { field("zoneControlResultList", zoneControlResultList); }
};

struct ZoneControlRspData : IReturnData {
    JSON_RECORD(ZoneControlRspData);

    ZoneControlRsp zoneControlRsp;

    void describe(Fields& field) override { field("zoneControlRsp", zoneControlRsp); }
};

struct ZoneStatus : IReturnData {
    JSON_RECORD(ZoneStatus);

    std::string status;
    std::string alarm;
    std::string detectorPower;

    void describe(Fields& field) override
    {
        field("status", status);
        field("alarm", alarm);
        field("detectorPower", detectorPower);
    }
};

struct ZoneStatusRsp : IReturnData {
    JSON_RECORD(ZoneStatusRsp);

    std::vector<ZoneStatus> zoneStatusList;

    void describe(Fields& field) override { field("zoneStatusList", zoneStatusList); }
};

struct ZoneStatusRspData : IReturnData {
    JSON_RECORD(ZoneStatusRspData);

    ZoneStatusRsp zoneStatusRsp;

    void describe(Fields& field) override { field("zoneStatusRsp", zoneStatusRsp); }
};

} // namespace protocol
