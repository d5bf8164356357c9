// The ranges of single attributes of a person and of a right plan, and the supported functions.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>

namespace protocol {

CAPABILITY_LEAF(FloorNumberCapPer, AtRange, "floorNumber");
CAPABILITY_LEAF(RoomNumberCapPer, AtRange, "roomNumber");
CAPABILITY_LEAF(MaxOpenDoorTimeCapPer, AtRange, "maxOpenDoorTime");
CAPABILITY_LEAF(DoorRightCapPer, AtRange, "doorRight");
CAPABILITY_LEAF(PasswordCapPer, AtRange, "password");
CAPABILITY_LEAF(DoorNoCapPer, AtRange, "doorNo");
CAPABILITY_LEAF(PlanTemplateNoCapPer, AtRange, "planTemplateNo");
CAPABILITY_LEAF(SupportFunction, AtOptions, "supportFunction");

struct RightPlanCapPer : IInboundData {
    JSON_MESSAGE(RightPlanCapPer, "RightPlan");

    int32_t maxSize = 0;
    DoorNoCapPer doorNo;
    int32_t maxPlanTemplate = 0;
    PlanTemplateNoCapPer planTemplateNo;

    void describe(Fields& field) override
    {
        field("maxSize", maxSize);
        field("doorNo", doorNo);
        field("maxPlanTemplate", maxPlanTemplate);
        field("planTemplateNo", planTemplateNo);
    }
};

} // namespace protocol
