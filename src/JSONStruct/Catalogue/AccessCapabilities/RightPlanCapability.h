// What an access controller accepts for right plans and validity periods.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>

namespace protocol {

CAPABILITY_LEAF(DoorNoCap, Range, "doorNo");
CAPABILITY_LEAF(PlanTemplateNo, AtRange, "planTemplateNo");
CAPABILITY_LEAF(BeginTime, AtRange, "beginTime");
CAPABILITY_LEAF(EndTime, AtRange, "endTime");
CAPABILITY_LEAF(TimeType, AtOptions, "timeType");

/// Differs from RightPlanCapPer only in that its door range has no "@".
struct RightPlan : IInboundData {
    JSON_MESSAGE(RightPlan, "RightPlan");

    int32_t maxSize = 0;
    DoorNoCap doorNo;
    int32_t maxPlanTemplate = 0;
    PlanTemplateNo planTemplateNo;

    void describe(Fields& field) override
    {
        field("maxSize", maxSize);
        field("doorNo", doorNo);
        field("maxPlanTemplate", maxPlanTemplate);
        field("planTemplateNo", planTemplateNo);
    }
};

struct Valid : IInboundData {
    JSON_MESSAGE(Valid, "Valid");

    std::string enable;
    BeginTime beginTime;
    EndTime endTime;
    std::string timeRangeBegin;
    std::string timeRangeEnd;
    TimeType timeType;

    void describe(Fields& field) override
    {
        field("enable", enable);
        field("beginTime", beginTime);
        field("endTime", endTime);
        field("timeRangeBegin", timeRangeBegin);
        field("timeRangeEnd", timeRangeEnd);
        field("timeType", timeType);
    }
};

struct TimeSegmentCap : IInboundData {
    JSON_MESSAGE(TimeSegmentCap, "TimeSegment");

    std::string beginTime;
    std::string endTime;
    std::string validUnit;

    void describe(Fields& field) override
    {
        field("beginTime", beginTime);
        field("endTime", endTime);
        field("validUnit", validUnit);
    }
};

/// Devices send the flag as the text "true"; it is written as a JSON boolean.
struct UserRightWeekPlanAbility : IInboundData {
    JSON_MESSAGE(UserRightWeekPlanAbility, "UserRightWeekPlanCfg");

    bool authenticationTimesEnabled = false;
    TimeSegmentCap TimeSegment;

    void describe(Fields& field) override
    {
        field("authenticationTimesEnabled", authenticationTimesEnabled, kFlagFromText).unrecorded();
        field("TimeSegment", TimeSegment);
    }
};

} // namespace protocol
