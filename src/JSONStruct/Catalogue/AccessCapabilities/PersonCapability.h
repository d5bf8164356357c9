// What an access controller accepts for persons.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>
#include <JSONStruct/Catalogue/AccessCapabilities/RightPlanCapability.h>

namespace protocol {

CAPABILITY_LEAF(EmployeeNoCapPer, AtRange, "employeeNo");
CAPABILITY_LEAF(NameCapPer, AtRange, "name");
CAPABILITY_LEAF(BeginTimeCapPer, AtRange, "beginTime");
CAPABILITY_LEAF(EndTimeCapPer, AtRange, "endTime");
CAPABILITY_LEAF(BelongGroupCapPer, AtRange, "belongGroup");
CAPABILITY_LEAF(MaxResultsCapPer, AtRange, "maxResults");
CAPABILITY_LEAF(SupportFunctionCapPer, AtOptions, "supportFunction");
CAPABILITY_LEAF(UserTypeCapPer, AtOptions, "userType");
CAPABILITY_LEAF(TimeTypeCapPer, AtOptions, "timeType");
CAPABILITY_LEAF(UserVerifyModeCapPer, AtOptions, "userVerifyMode");

/// Unlike the option lists, this "@opt" is an array of flags.
struct OnlyVerify : IInboundData {
    JSON_MESSAGE(OnlyVerify, "onlyVerify");

    std::vector<bool> opt;

    void describe(Fields& field) override { field("@opt", opt).unrecorded(); }
};

struct EmployeeNoListCapPer : IInboundData {
    JSON_MESSAGE(EmployeeNoListCapPer, "EmployeeNoList");

    int32_t maxSize = 0;
    EmployeeNoCapPer employeeNo;

    void describe(Fields& field) override
    {
        field("maxSize", maxSize);
        field("employeeNo", employeeNo);
    }
};

struct UserInfoSearchCondCapPer : IInboundData {
    JSON_MESSAGE(UserInfoSearchCondCapPer, "UserInfoSearchCond");

    MaxResultsCapPer maxResults;
    EmployeeNoListCapPer EmployeeNoList;

    void describe(Fields& field) override
    {
        field("maxResults", maxResults);
        field("EmployeeNoList", EmployeeNoList);
    }
};

struct UserInfoDelCondCapPer : IInboundData {
    JSON_MESSAGE(UserInfoDelCondCapPer, "UserInfoDelCond");

    EmployeeNoListCapPer EmployeeNoList;

    void describe(Fields& field) override { field("EmployeeNoList", EmployeeNoList); }
};

/// A device announces call numbers by the mere key, whatever it holds; only JSON false denies them.
struct UserInfoCapPer : IInboundData {
    JSON_MESSAGE(UserInfoCapPer, "UserInfo");

    SupportFunctionCapPer supportFunction;
    UserInfoSearchCondCapPer UserInfoSearchCond;
    UserInfoDelCondCapPer UserInfoDelCond;
    EmployeeNoCapPer employeeNo;
    NameCapPer strName;
    UserTypeCapPer userType;
    std::string closeDelayEnabled;
    protocol::Valid Valid;
    std::string enable;
    BeginTimeCapPer beginTime;
    EndTimeCapPer endTime;
    std::string timeRangeBegin;
    std::string timeRangeEnd;
    TimeTypeCapPer timeType;
    UserVerifyModeCapPer userVerifyMode;
    int32_t maxBelongGroup = 0;
    BelongGroupCapPer belongGroup;
    OnlyVerify onlyVerify;
    bool callNumbers = false;

    void describe(Fields& field) override
    {
        field("supportFunction", supportFunction);
        field("UserInfoSearchCond", UserInfoSearchCond);
        field("UserInfoDelCond", UserInfoDelCond);
        field("employeeNo", employeeNo);
        field("name", strName);
        field("userType", userType);
        field("closeDelayEnabled", closeDelayEnabled);
        field("maxBelongGroup", maxBelongGroup).writtenBefore("onlyVerify");
        field("belongGroup", belongGroup).writtenBefore("onlyVerify");
        field("Valid", Valid);
        field("enable", enable);
        field("beginTime", beginTime);
        field("endTime", endTime);
        field("timeRangeBegin", timeRangeBegin);
        field("timeRangeEnd", timeRangeEnd);
        field("timeType", timeType);
        field("userVerifyMode", userVerifyMode);
        field("onlyVerify", onlyVerify);
        field("callNumbers", callNumbers, kFlagFromPresence);
    }
};

} // namespace protocol
