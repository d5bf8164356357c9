// The relays of a security panel, which are addressed by number.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct RelayInfo : IReturnData {
    JSON_RECORD(RelayInfo);

    std::string guid;
    std::string name;
    int32_t no = 0;
    int32_t type = 0;
    bool online = false;
    int32_t distractNo = 0;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
        field("no", no);
        field("type", type);
        field("online", online);
        field("distractNo", distractNo);
    }
};

struct RelayInfoData : IReturnData {
    JSON_RECORD(RelayInfoData);

    RelayInfo relayInfo;

    void describe(Fields& field) override { field("relayInfo", relayInfo); }
};

struct RelayControl : IInboundData {
    JSON_MESSAGE(RelayControl, "relayControl");

    std::string cmd;
    std::vector<int32_t> noList;

    void describe(Fields& field) override
    {
        field("cmd", cmd);
        field("noList", noList);
    }

    bool validate(std::string& error) const override;
};

struct RelayControlResult : IReturnData {
    JSON_RECORD(RelayControlResult);

    int32_t no = 0;
    std::string code;

    void describe(Fields& field) override
    {
        field("no", no);
        field("code", code);
    }
};

struct RelayControlRsp : IReturnData {
    JSON_RECORD(RelayControlRsp);

    std::vector<RelayControlResult> relayControlResultList;

    void describe(Fields& field) override { field("relayControlResultList", relayControlResultList); }
};

struct RelayControlRspData : IReturnData {
    JSON_RECORD(RelayControlRspData);

    RelayControlRsp relayControlRsp;

    void describe(Fields& field) override { field("relayControlRsp", relayControlRsp); }
};

struct RelayStatusReq : IInboundData {
    JSON_MESSAGE(RelayStatusReq, "relayStatusReq");

    std::vector<int32_t> noList;

    void describe(Fields& field) override { field("noList", noList); }
};

struct RelayStatus : IReturnData {
    JSON_RECORD(RelayStatus);

    int32_t no = 0;
    std::string name;
    std::string status;
    std::string linkageStatus;

    void describe(Fields& field) override
    {
        field("no", no);
        field("name", name);
        field("status", status);
        field("linkageStatus", linkageStatus);
    }
};

struct RelayStatusRsp : IReturnData {
    JSON_RECORD(RelayStatusRsp);

    std::vector<RelayStatus> relayStatusList;

    void describe(Fields& field) override { field("relayStatusList", relayStatusList); }
};

struct RelayStatusRspData : IReturnData {
    JSON_RECORD(RelayStatusRspData);

    RelayStatusRsp relayStatusRsp;

    void describe(Fields& field) override { field("relayStatusRsp", relayStatusRsp); }
};

} // namespace protocol
