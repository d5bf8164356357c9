// The form of employee numbers, and the support for local controllers.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>

namespace protocol {

CAPABILITY_LEAF(EmployeeNoCap, Range, "employeeNo");
CAPABILITY_LEAF(CharacterType, Options, "characterType");

struct EmployeeNoInfoCap : IInboundData {
    JSON_MESSAGE(EmployeeNoInfoCap, "EmployeeNoInfo");

    EmployeeNoCap employeeNo;
    CharacterType characterType;
    std::string isSupportCompress;

    void describe(Fields& field) override
    {
        field("employeeNo", employeeNo);
        field("characterType", characterType);
        field("isSupportCompress", isSupportCompress);
    }
};

struct LocalController : IInboundData {
    JSON_MESSAGE(LocalController, "LocalController");

    std::string isSupportLocalControllerManage;
    std::string isSupportLocalControllerControl;

    void describe(Fields& field) override
    {
        field("isSupportLocalControllerManage", isSupportLocalControllerManage);
        field("isSupportLocalControllerControl", isSupportLocalControllerControl);
    }
};

} // namespace protocol
