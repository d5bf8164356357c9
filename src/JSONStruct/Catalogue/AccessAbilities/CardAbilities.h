// The limits of cards, multi-card authentication and person groups.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>
#include <JSONStruct/Catalogue/AccessCapabilities/CredentialRanges.h>
#include <JSONStruct/Catalogue/AccessCapabilities/EmployeeNumberCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/RightPlanCapability.h>

namespace protocol {

CAPABILITY_LEAF(ModifyParamType, Options, "modifyParamType");
CAPABILITY_LEAF(CardValidUnit, Options, "cardValidUnit");
CAPABILITY_LEAF(OnlyPasswdOpen, Options, "onlyPasswdOpen");
CAPABILITY_LEAF(SchedulePlanType, Options, "schedulePlanType");
CAPABILITY_LEAF(SwipeNum, Range, "swipeNum");
CAPABILITY_LEAF(CardPassword, Range, "cardPassword");
CAPABILITY_LEAF(DepartmentNo, Range, "departmentNo");
CAPABILITY_LEAF(SchedulePlanNo, Range, "schedulePlanNo");
CAPABILITY_LEAF(SwipeIntervalTimeout, Range, "swipeIntervalTimeout");
CAPABILITY_LEAF(GroupName, Range, "groupName");

/// The limits of a card, not a card. Its one flag travels as the text "true" when it is set.
struct Card : IInboundData {
    JSON_MESSAGE(Card, "Card");

    CardNo cardNo;
    ModifyParamType modifyParamType;
    std::string cardValid;
    std::string timeRangeBegin;
    std::string timeRangeEnd;
    CardValidUnit cardValidUnit;
    CardType cardType;
    std::string doorRight;
    std::string leaderCard;
    SwipeNum swipeNum;
    std::string maxBelongGroup;
    CardPassword cardPassword;
    std::string swipeTime;
    OnlyPasswdOpen onlyPasswdOpen;
    EmployeeNoCap employeeNo;
    NameRange strName;
    DepartmentNo departmentNo;
    SchedulePlanNo schedulePlanNo;
    SchedulePlanType schedulePlanType;
    bool isSupportCardModify = false;

    void describe(Fields& field) override
    {
        field("cardNo", cardNo);
        field("modifyParamType", modifyParamType);
        field("cardValid", cardValid);
        field("timeRangeBegin", timeRangeBegin);
        field("timeRangeEnd", timeRangeEnd);
        field("cardValidUnit", cardValidUnit);
        field("cardType", cardType);
        field("doorRight", doorRight);
        field("leaderCard", leaderCard);
        field("swipeNum", swipeNum);
        field("maxBelongGroup", maxBelongGroup);
        field("cardPassword", cardPassword);
        field("swipeTime", swipeTime);
        field("onlyPasswdOpen", onlyPasswdOpen);
        field("employeeNo", employeeNo);
        field("name", strName);
        field("departmentNo", departmentNo);
        field("schedulePlanNo", schedulePlanNo);
        field("schedulePlanType", schedulePlanType);
        field("isSupportCardModify", isSupportCardModify, kFlagAsText);
    }
};

struct MultiCard : IInboundData {
    JSON_MESSAGE(MultiCard, "MultiCard");

    SwipeIntervalTimeout swipeIntervalTimeout;
    std::string maxMultiCardGroupNum;
    std::string maxGroupCombinationNum;
    std::string remoteOpenDoor;
    std::string offlineVerifyMode;
    std::string maxGroupMember;

    void describe(Fields& field) override
    {
        field("swipeIntervalTimeout", swipeIntervalTimeout);
        field("remoteOpenDoor", remoteOpenDoor);
        field("maxMultiCardGroupNum", maxMultiCardGroupNum);
        field("maxGroupCombinationNum", maxGroupCombinationNum);
        field("offlineVerifyMode", offlineVerifyMode);
        field("maxGroupMember", maxGroupMember);
    }
};

struct DateTimeAccuracy : IInboundData {
    JSON_MESSAGE(DateTimeAccuracy, "TimeAccuracy");

    std::string year;
    std::string month;
    std::string day;
    std::string hour;
    std::string minute;
    std::string second;

    void describe(Fields& field) override
    {
        field("year", year);
        field("month", month);
        field("day", day);
        field("hour", hour);
        field("minute", minute);
        field("second", second);
    }
};

struct ValidCfg : IInboundData {
    JSON_MESSAGE(ValidCfg, "ValidCfg");

    DateTimeAccuracy TimeAccuracy;
    TimeType timeType;

    void describe(Fields& field) override
    {
        field("TimeAccuracy", TimeAccuracy);
        field("timeType", timeType);
    }
};

struct PersonGroup : IInboundData {
    JSON_MESSAGE(PersonGroup, "Group");

    protocol::ValidCfg ValidCfg;
    GroupName groupName;

    void describe(Fields& field) override
    {
        field("ValidCfg", ValidCfg);
        field("groupName", groupName);
    }
};

} // namespace protocol
