// The limits of week plans, holiday plans and their templates.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>

namespace protocol {

CAPABILITY_LEAF(WeekPlanNo, Range, "weekPlanNo");
CAPABILITY_LEAF(HolidayPlanNo, Range, "holidayPlanNo");
CAPABILITY_LEAF(HolidayGroupNo, Range, "holidayGroupNo");
CAPABILITY_LEAF(HolidayGroupName, Range, "holidayGroupName");
CAPABILITY_LEAF(TemplateNo, Range, "templateNo");
CAPABILITY_LEAF(TemplateName, Range, "templateName");
CAPABILITY_LEAF(Status, Options, "status"); // Xlib has a macro of this name: never include both
CAPABILITY_LEAF(VerifyType, Options, "verifyType");

struct TimeAccuracy : IInboundData {
    JSON_MESSAGE(TimeAccuracy, "TimeAccuracy");

    std::string hour;
    std::string minute;
    std::string second;

    void describe(Fields& field) override
    {
        field("hour", hour);
        field("minute", minute);
        field("second", second);
    }
};

struct WeekPlan : IInboundData {
    JSON_MESSAGE(WeekPlan, "WeekPlan");

    WeekPlanNo weekPlanNo;
    std::string maxDaySegment;
    Status status;
    VerifyType verifyType;
    std::string purePwdVerifyEnable;
    protocol::TimeAccuracy TimeAccuracy;

    void describe(Fields& field) override
    {
        field("weekPlanNo", weekPlanNo);
        field("maxDaySegment", maxDaySegment);
        field("status", status);
        field("verifyType", verifyType);
        field("TimeAccuracy", TimeAccuracy);
        field("purePwdVerifyEnable", purePwdVerifyEnable).writtenBefore("TimeAccuracy");
    }
};

struct HolidayPlan : IInboundData {
    JSON_MESSAGE(HolidayPlan, "HolidayPlan");

    HolidayPlanNo holidayPlanNo;
    std::string maxDaySegment;
    Status status;
    protocol::TimeAccuracy TimeAccuracy;

    void describe(Fields& field) override
    {
        field("holidayPlanNo", holidayPlanNo);
        field("maxDaySegment", maxDaySegment);
        field("status", status);
        field("TimeAccuracy", TimeAccuracy);
    }
};

struct HolidayGroup : IInboundData {
    JSON_MESSAGE(HolidayGroup, "HolidayGroup");

    HolidayGroupNo holidayGroupNo;
    HolidayGroupName holidayGroupName;

    void describe(Fields& field) override
    {
        field("holidayGroupNo", holidayGroupNo);
        field("holidayGroupName", holidayGroupName);
    }
};

struct PlanTemplate : IInboundData {
    JSON_MESSAGE(PlanTemplate, "PlanTemplate");

    TemplateNo templateNo;
    TemplateName templateName;

    void describe(Fields& field) override
    {
        field("templateNo", templateNo);
        field("templateName", templateName);
    }
};

struct CardRightPlan : IInboundData {
    JSON_MESSAGE(CardRightPlan, "CardRightPlan");

    protocol::WeekPlan WeekPlan;
    protocol::HolidayPlan HolidayPlan;
    protocol::HolidayGroup HolidayGroup;
    protocol::PlanTemplate PlanTemplate;

    void describe(Fields& field) override
    {
        field("WeekPlan", WeekPlan);
        field("HolidayPlan", HolidayPlan);
        field("HolidayGroup", HolidayGroup);
        field("PlanTemplate", PlanTemplate);
    }
};

struct CardReaderVerifyTypePlan : IInboundData {
    JSON_MESSAGE(CardReaderVerifyTypePlan, "CardReaderVerifyTypePlan");

    protocol::WeekPlan WeekPlan;
    protocol::HolidayPlan HolidayPlan;
    protocol::HolidayGroup HolidayGroup;
    protocol::PlanTemplate PlanTemplate;

    void describe(Fields& field) override
    {
        field("WeekPlan", WeekPlan);
        field("HolidayPlan", HolidayPlan);
        field("HolidayGroup", HolidayGroup);
        field("PlanTemplate", PlanTemplate);
    }
};

struct DoorStatusPlan : IInboundData {
    JSON_MESSAGE(DoorStatusPlan, "DoorStatusPlan");

    protocol::WeekPlan WeekPlan;
    protocol::HolidayPlan HolidayPlan;
    protocol::HolidayGroup HolidayGroup;
    protocol::PlanTemplate PlanTemplate;

    void describe(Fields& field) override
    {
        field("WeekPlan", WeekPlan);
        field("HolidayPlan", HolidayPlan);
        field("HolidayGroup", HolidayGroup);
        field("PlanTemplate", PlanTemplate);
    }
};

} // namespace protocol
