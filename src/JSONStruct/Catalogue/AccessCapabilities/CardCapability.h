// What an access controller accepts for cards.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>
#include <JSONStruct/Catalogue/AccessCapabilities/PersonCapability.h>

namespace protocol {

CAPABILITY_LEAF(CardNoCapPer, AtRange, "cardNo");
CAPABILITY_LEAF(LeaderCardCapPer, AtRange, "leaderCard");
CAPABILITY_LEAF(CardTypeCapPer, AtOptions, "cardType");

struct CardNoListCapPer : IInboundData {
    JSON_MESSAGE(CardNoListCapPer, "CardNoList");

    int32_t maxSize = 0;
    CardNoCapPer cardNo;

    void describe(Fields& field) override
    {
        field("maxSize", maxSize);
        field("cardNo", cardNo);
    }
};

struct CardInfoSearchCondCapPer : IInboundData {
    JSON_MESSAGE(CardInfoSearchCondCapPer, "CardInfoSearchCond");

    MaxResultsCapPer maxResults;
    EmployeeNoListCapPer EmployeeNoList;
    CardNoListCapPer CardNoList;

    void describe(Fields& field) override
    {
        field("maxResults", maxResults);
        field("EmployeeNoList", EmployeeNoList);
        field("CardNoList", CardNoList);
    }
};

struct CardInfoDelCondCapPer : IInboundData {
    JSON_MESSAGE(CardInfoDelCondCapPer, "CardInfoDelCond");

    EmployeeNoListCapPer EmployeeNoList;
    CardNoListCapPer CardNoList;

    void describe(Fields& field) override
    {
        field("EmployeeNoList", EmployeeNoList);
        field("CardNoList", CardNoList);
    }
};

struct CardInfoCapPer : IInboundData {
    JSON_MESSAGE(CardInfoCapPer, "CardInfo");

    SupportFunctionCapPer supportFunction;
    CardInfoSearchCondCapPer CardInfoSearchCond;
    CardInfoDelCondCapPer CardInfoDelCond;
    CardNoCapPer cardNo;
    EmployeeNoCapPer employeeNo;
    CardTypeCapPer cardType;
    LeaderCardCapPer leaderCard;
    std::string checkCardNo;
    std::string checkEmployeeNo;
    std::string addCard;

    void describe(Fields& field) override
    {
        field("supportFunction", supportFunction);
        field("CardInfoSearchCond", CardInfoSearchCond);
        field("CardInfoDelCond", CardInfoDelCond);
        field("cardNo", cardNo);
        field("employeeNo", employeeNo);
        field("cardType", cardType);
        field("leaderCard", leaderCard);
        field("checkCardNo", checkCardNo);
        field("checkEmployeeNo", checkEmployeeNo);
        field("addCard", addCard);
    }
};

} // namespace protocol
