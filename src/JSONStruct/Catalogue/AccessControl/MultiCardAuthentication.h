// Opening a door with several cards in turn.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct GroupCombination : IInboundData {
    JSON_MESSAGE(GroupCombination, "GroupCombination");

    bool enable = false;
    int32_t memberNum = 0;
    int32_t sequenceNo = 0;
    int32_t groupNo = 0;

    void describe(Fields& field) override
    {
        field("enable", enable);
        field("memberNum", memberNum);
        field("sequenceNo", sequenceNo);
        field("groupNo", groupNo);
    }
};

/// One way to open the door: a series of groups. A template number of 0 is left out.
struct AuthGroupCfg : IInboundData {
    JSON_MESSAGE(AuthGroupCfg, "GroupCfg");

    int32_t id = 0;
    bool enable = false;
    bool enableOfflineVerifyMode = false;
    int32_t templateNo = 0;
    std::vector<GroupCombination> GroupCombinationList;

    void describe(Fields& field) override
    {
        field("id", id);
        field("enable", enable);
        field("enableOfflineVerifyMode", enableOfflineVerifyMode);
        field("templateNo", templateNo).writtenIf(templateNo != 0);
        field("GroupCombinationList", GroupCombinationList);
    }
};

struct MultiCardCfg : IInboundData {
    JSON_MESSAGE(MultiCardCfg, "MultiCardCfg");

    bool enable = false;
    int32_t swipeIntervalTimeout = 0;
    std::vector<AuthGroupCfg> GroupCfgList;

    void describe(Fields& field) override
    {
        field("enable", enable);
        field("swipeIntervalTimeout", swipeIntervalTimeout);
        field("GroupCfgList", GroupCfgList);
    }
};

struct ValidPeriodCfg : IInboundData {
    JSON_MESSAGE(ValidPeriodCfg, "ValidPeriodCfg");

    bool enable = false;
    std::string beginTime;
    std::string endTime;

    void describe(Fields& field) override
    {
        field("enable", enable);
        field("beginTime", beginTime);
        field("endTime", endTime);
    }
};

/// One group of persons. It shares only its document name with AuthGroupCfg.
struct MultiAuthGroupCfg : IInboundData {
    JSON_MESSAGE(MultiAuthGroupCfg, "GroupCfg");

    bool enable = false;
    protocol::ValidPeriodCfg ValidPeriodCfg;
    std::string groupName;

    void describe(Fields& field) override
    {
        field("enable", enable);
        field("ValidPeriodCfg", ValidPeriodCfg);
        field("groupName", groupName);
    }
};

} // namespace protocol
