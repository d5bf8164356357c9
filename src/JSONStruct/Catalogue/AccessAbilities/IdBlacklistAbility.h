// The limits of the blacklist of ID numbers.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>
#include <JSONStruct/Catalogue/AccessCapabilities/PlanCapability.h>

namespace protocol {

CAPABILITY_LEAF(IDNum, Range, "IDNum");
CAPABILITY_LEAF(BlackListNum, Range, "blackListNum");
CAPABILITY_LEAF(BlackListValid, Options, "blackListValid");

struct IDBlackListStatus : IInboundData {
    JSON_MESSAGE(IDBlackListStatus, "IDBlackListStatus");

    protocol::IDNum IDNum;
    Status status;

    void describe(Fields& field) override
    {
        field("IDNum", IDNum);
        field("status", status);
    }
};

struct IDBlackListCond : IInboundData {
    JSON_MESSAGE(IDBlackListCond, "IDBlackListCond");

    BlackListNum blackListNum;

    void describe(Fields& field) override { field("blackListNum", blackListNum); }
};

struct IDBlackListParam : IInboundData {
    JSON_MESSAGE(IDBlackListParam, "IDBlackListParam");

    protocol::IDBlackListCond IDBlackListCond;
    BlackListValid blackListValid;
    protocol::IDBlackListStatus IDBlackListStatus;

    void describe(Fields& field) override
    {
        field("IDBlackListCond", IDBlackListCond);
        field("blackListValid", blackListValid);
        field("IDBlackListStatus", IDBlackListStatus);
    }
};

} // namespace protocol
