// The partitions of a security panel: their records, commands and status.
#pragma once

#include <JSONStruct/Devices/DeviceResources.h>

namespace protocol {

struct PartitionInfo : IReturnData {
    JSON_RECORD(PartitionInfo);

    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
        field("no", no);
        field("online", online);
    }
};

struct PartitionInfoData : IReturnData {
    JSON_RECORD(PartitionInfoData);

    PartitionInfo partitionInfo;

    void describe(Fields& field) override { field("partitionInfo", partitionInfo); }
};

struct PartitionZoneInfo : IReturnData {
    JSON_RECORD(PartitionZoneInfo);

    std::vector<Zone> zoneList;

    void describe(Fields& field) override { field("zoneList", zoneList); }
};

struct PartitionZoneInfoData : IReturnData {
    JSON_RECORD(PartitionZoneInfoData);

    PartitionZoneInfo partitionZoneInfo;

    void describe(Fields& field) override { field("partitionZoneInfo", partitionZoneInfo); }
};

struct PartitionControl : IInboundData {
    JSON_MESSAGE(PartitionControl, "partitionControl");

    std::string cmd;
    std::vector<std::string> guidList;

    void describe(Fields& field) override
    {
        field("cmd", cmd);
        field("guidList", guidList);
    }

    bool validate(std::string& error) const override;
};

struct PartitionControlResult : IReturnData {
    JSON_RECORD(PartitionControlResult);

    std::string guid;
    std::string code;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("code", code);
    }
};

struct PartitionControlRsp : IReturnData {
    JSON_RECORD(PartitionControlRsp);

    std::vector<PartitionControlResult> partitionControlResultList;

    void describe(Fields& field) override { field("partitionControlResultList", partitionControlResultList); }
};

struct PartitionControlRspData : IReturnData {
    JSON_RECORD(PartitionControlRspData);

    PartitionControlRsp partitionControlRsp;

    void describe(Fields& field) override { field("partitionControlRsp", partitionControlRsp); }
};

struct PartitionStatus : IReturnData {
    JSON_RECORD(PartitionStatus);

    std::string arming;
    std::string alarm;
    std::string partitionsGuardStatus;
    std::string partitionsEnableStatus;

    void describe(Fields& field) override
    {
        field("arming", arming);
        field("alarm", alarm);
        field("partitionsGuardStatus", partitionsGuardStatus);
        field("partitionsEnableStatus", partitionsEnableStatus);
    }
};

struct PartitionStatusRsp : IReturnData {
    JSON_RECORD(PartitionStatusRsp);

    std::vector<PartitionStatus> partitionStatusList;

    void describe(Fields& field) override { field("partitionStatusList", partitionStatusList); }
};

struct PartitionStatusRspData : IReturnData {
    JSON_RECORD(PartitionStatusRspData);

    PartitionStatusRsp partitionStatusRsp;

    void describe(Fields& field) override { field("partitionStatusRsp", partitionStatusRsp); }
};

} // namespace protocol
