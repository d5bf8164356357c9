// The ranges and number lists that several capability documents share, and the detail of a person.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>
#include <JSONStruct/Catalogue/AccessCapabilities/EmployeeNumberCapability.h>

namespace protocol {

CAPABILITY_LEAF(NameRange, Range, "name");
CAPABILITY_LEAF(CardNo, Range, "cardNo");
CAPABILITY_LEAF(MaxResults, AtRange, "maxResults");
CAPABILITY_LEAF(CardType, Options, "cardType");
CAPABILITY_LEAF(Mode, AtOptions, "mode");

struct EmployeeNoList : IInboundData {
    JSON_MESSAGE(EmployeeNoList, "EmployeeNoList");

    int32_t maxSize = 0;
    EmployeeNoCap employeeNo;

    void describe(Fields& field) override
    {
        field("maxSize", maxSize);
        field("employeeNo", employeeNo);
    }
};

struct CardNoList : IInboundData {
    JSON_MESSAGE(CardNoList, "CardNoList");

    int32_t maxSize = 0;
    CardNo cardNo;

    void describe(Fields& field) override
    {
        field("maxSize", maxSize);
        field("cardNo", cardNo);
    }
};

struct UserInfoDetail : IInboundData {
    JSON_MESSAGE(UserInfoDetail, "UserInfoDetail");

    Mode mode;
    protocol::EmployeeNoList EmployeeNoList;

    void describe(Fields& field) override
    {
        field("mode", mode);
        field("EmployeeNoList", EmployeeNoList);
    }
};

} // namespace protocol
