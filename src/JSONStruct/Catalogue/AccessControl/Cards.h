// Cards, and the search for them.
#pragma once

#include <JSONStruct/Catalogue/AccessCapabilities/CredentialRanges.h>
#include <JSONStruct/Catalogue/AccessControl/Persons.h>
#include <JSONStruct/Catalogue/AccessControl/SearchConditions.h>

namespace protocol {

/// A card together with its holder.
struct AcsCardCfg : IInboundData {
    JSON_MESSAGE(AcsCardCfg, "AcsCardCfg");

    std::string cardNo;
    bool cardValid = false;
    int32_t cardType = 0;
    bool leaderCard = false;
    int32_t userType = 0;
    ValidRange Valid;
    std::string belongGroup;
    std::string password;
    std::string doorRight;
    std::vector<Right> RightPlan;
    int32_t maxOpenDoorTime = 0;
    int32_t openDoorTime = 0;
    int32_t roomNumber = 0;
    int32_t floorNumber = 0;
    std::string strName;
    int32_t employeeNo = 0;
    int32_t departmentNo = 0;
    int32_t schedulePlanNo = 0;
    int32_t schedulePlanType = 0;
    bool checkUser = false;
    std::string simNum;

    void describe(Fields& field) override
    {
        field("cardNo", cardNo);
        field("cardValid", cardValid);
        field("cardType", cardType);
        field("leaderCard", leaderCard);
        field("userType", userType);
        field("Valid", Valid);
        field("belongGroup", belongGroup);
        field("password", password);
        field("doorRight", doorRight);
        field("RightPlan", RightPlan);
        field("maxOpenDoorTime", maxOpenDoorTime);
        field("openDoorTime", openDoorTime);
        field("roomNumber", roomNumber);
        field("floorNumber", floorNumber);
        field("name", strName);
        field("employeeNo", employeeNo);
        field("departmentNo", departmentNo);
        field("schedulePlanNo", schedulePlanNo);
        field("schedulePlanType", schedulePlanType);
        field("checkUser", checkUser);
        field("simNum", simNum);
    }
};

/// A card, tied to a person by number.
struct CardInfoCfg : IInboundData {
    JSON_MESSAGE(CardInfoCfg, "Card");

    std::string employeeNo;
    std::string cardNo;
    std::string cardType;
    std::string leaderCard;

    void describe(Fields& field) override
    {
        field("employeeNo", employeeNo);
        field("cardNo", cardNo);
        field("cardType", cardType);
        field("leaderCard", leaderCard);
    }
};

struct CardInfoSearch : IInboundData {
    JSON_MESSAGE(CardInfoSearch, "CardInfoSearch");

    std::string searchID;
    std::string responseStatusStrg;
    int32_t numOfMatches = 0;
    int32_t totalMatches = 0;
    std::vector<CardInfoCfg> CardInfo;

    void describe(Fields& field) override
    {
        field("searchID", searchID);
        field("responseStatusStrg", responseStatusStrg);
        field("numOfMatches", numOfMatches);
        field("totalMatches", totalMatches);
        field("CardInfo", CardInfo);
    }
};

struct CommonCardInfoSearchCond : IInboundData {
    JSON_MESSAGE(CommonCardInfoSearchCond, "CommonCardInfoSearchCond");

    std::vector<EmployeeNo> EmployeeNoList;
    std::vector<CardNo> CardNoList;

    void describe(Fields& field) override
    {
        field("EmployeeNoList", EmployeeNoList);
        field("CardNoList", CardNoList);
    }
};

} // namespace protocol
