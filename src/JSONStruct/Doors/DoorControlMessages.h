// A command for some doors, and its outcome for each.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct DoorControl : IInboundData {
    JSON_MESSAGE(DoorControl, "doorControl");

    std::string cmd;
    std::vector<std::string> guidList;

    void describe(Fields& field) override
    {
        field("cmd", cmd);
        field("guidList", guidList);
    }

    bool validate(std::string& error) const override;
};

struct DoorControlResult : IReturnData {
    JSON_RECORD(DoorControlResult);

    std::string guid;
    std::string code; // "17-0" is success

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("code", code);
    }
};

struct DoorControlRsp : IReturnData {
    JSON_RECORD(DoorControlRsp);

    std::vector<DoorControlResult> doorControlResultList;

    void describe(Fields& field) override { field("doorControlResultList", doorControlResultList); }
};

struct DoorControlRspData : IReturnData {
    JSON_RECORD(DoorControlRspData);

    DoorControlRsp doorControlRsp;

    void describe(Fields& field) override { field("doorControlRsp", doorControlRsp); }
};

} // namespace protocol
