// A command to an intercom, and the room that it concerns.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct RoomNo : IInboundData {
    JSON_MESSAGE(RoomNo, "roomNo");

    int32_t period = 0;
    int32_t buildingNo = 0;
    int32_t unitNo = 0;
    int32_t floorNo = 0;
    int32_t roomNo = 0;

    void describe(Fields& field) override
    {
        field("period", period);
        field("buildingNo", buildingNo);
        field("unitNo", unitNo);
        field("floorNo", floorNo);
        field("roomNo", roomNo);
    }
};

struct IntercomControl : IInboundData {
    JSON_MESSAGE(IntercomControl, "intercomControl");

    int32_t controlMode = 0;
    int32_t cmdType = 0;
    std::string sessionID;
    RoomNo roomNo;

    void describe(Fields& field) override
    {
        field("controlMode", controlMode);
        field("cmdType", cmdType);
        field("sessionID", sessionID);
        field("roomNo", roomNo);
    }
};

} // namespace protocol
