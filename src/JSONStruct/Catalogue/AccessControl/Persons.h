// Persons with their validity and door rights.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

/// The plan template that governs one door for a person.
struct Right : IInboundData {
    JSON_MESSAGE(Right, "Right");

    int32_t doorNo = 0;
    std::string planTemplateNo;

    void describe(Fields& field) override
    {
        field("doorNo", doorNo);
        field("planTemplateNo", planTemplateNo);
    }
};

struct ValidRange : IInboundData {
    JSON_MESSAGE(ValidRange, "Valid");

    bool enable = false;
    std::string beginTime;
    std::string endTime;
    std::string timeType;

    void describe(Fields& field) override
    {
        field("enable", enable);
        field("beginTime", beginTime);
        field("endTime", endTime);
        field("timeType", timeType);
    }
};

/// A person. The floor numbers are written only together with call numbers.
struct UserInfoCfg : IInboundData {
    JSON_MESSAGE(UserInfoCfg, "UserInfoCfg");

    std::string employeeNo;
    std::string strName;
    std::string userType;
    bool closeDelayEnabled = false;
    ValidRange Valid;
    std::string belongGroup;
    std::string password;
    std::string doorRight;
    std::vector<Right> RightPlan;
    int32_t maxOpenDoorTime = 0;
    int32_t openDoorTime = 0;
    int32_t roomNumber = 0;
    int32_t floorNumber = 0;
    bool doubleLockRight = false;
    bool localUIRight = false;
    std::string userVerifyMode;
    bool checkUser = false;
    std::vector<int32_t> floorNumbers;
    std::vector<std::string> callNumbers;
    std::string gender;

    void describe(Fields& field) override
    {
        field("employeeNo", employeeNo);
        field("name", strName);
        field("userType", userType);
        field("closeDelayEnabled", closeDelayEnabled);
        field("Valid", Valid);
        field("belongGroup", belongGroup);
        field("password", password);
        field("doorRight", doorRight);
        field("RightPlan", RightPlan);
        field("maxOpenDoorTime", maxOpenDoorTime);
        field("openDoorTime", openDoorTime);
        field("roomNumber", roomNumber);
        field("floorNumber", floorNumber);
        field("doubleLockRight", doubleLockRight);
        field("localUIRight", localUIRight);
        field("userVerifyMode", userVerifyMode);
        field("checkUser", checkUser);
        field("floorNumbers", floorNumbers).writtenIf(!floorNumbers.empty() && !callNumbers.empty());
        field("callNumbers", callNumbers).writtenIf(!callNumbers.empty());
        field("gender", gender);
    }
};

struct UserInfoSearch : IInboundData {
    JSON_MESSAGE(UserInfoSearch, "UserInfoSearch");

    std::string searchID;
    std::string responseStatusStrg;
    int32_t numOfMatches = 0;
    int32_t totalMatches = 0;
    std::vector<UserInfoCfg> UserInfo;

    void describe(Fields& field) override
    {
        field("searchID", searchID);
        field("responseStatusStrg", responseStatusStrg);
        field("numOfMatches", numOfMatches);
        field("totalMatches", totalMatches);
        field("UserInfo", UserInfo);
    }
};

} // namespace protocol
