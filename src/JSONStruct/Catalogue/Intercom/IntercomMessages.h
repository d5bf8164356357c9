// The status, notices, calls, gateways, clock and abilities of an intercom system.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct IntercomStatusRsp : IReturnData {
    JSON_RECORD(IntercomStatusRsp);

    std::string armStatus;

    void describe(Fields& field) override { field("armStatus", armStatus); }
};

struct IntercomStatusRspData : IReturnData {
    JSON_RECORD(IntercomStatusRspData);

    protocol::IntercomStatusRsp IntercomStatusRsp;

    void describe(Fields& field) override { field("IntercomStatusRsp", IntercomStatusRsp); }
};

struct Pic : IInboundData {
    JSON_MESSAGE(Pic, "pic");

    std::string picData;
    int32_t picDataLen = 0;

    void describe(Fields& field) override
    {
        field("picData", picData);
        field("picDataLen", picDataLen);
    }
};

struct NoticeInfo : IInboundData {
    JSON_MESSAGE(NoticeInfo, "noticeInfo");

    std::string noticeNumber;
    std::string time;
    std::string theme;
    std::string detail;
    int32_t type = 0;
    int32_t picNum = 0;
    std::vector<Pic> picList;

    void describe(Fields& field) override
    {
        field("noticeNumber", noticeNumber);
        field("time", time);
        field("theme", theme);
        field("detail", detail);
        field("type", type);
        field("picNum", picNum);
        field("picList", picList);
    }
};

/// The calling unit.
struct Src : IInboundData {
    JSON_MESSAGE(Src, "src");

    int32_t periodNumber = 0;
    int32_t buildingNumber = 0;
    int32_t unitNumber = 0;
    int32_t floorNumber = 0;
    int32_t roomNumber = 0;
    int32_t devIndex = 0;
    int32_t unitType = 0;

    void describe(Fields& field) override
    {
        field("periodNumber", periodNumber);
        field("buildingNumber", buildingNumber);
        field("unitNumber", unitNumber);
        field("floorNumber", floorNumber);
        field("roomNumber", roomNumber);
        field("devIndex", devIndex);
        field("unitType", unitType);
    }
};

/// The called unit.
struct Target : IInboundData {
    JSON_MESSAGE(Target, "target");

    int32_t periodNumber = 0;
    int32_t buildingNumber = 0;
    int32_t unitNumber = 0;
    int32_t floorNumber = 0;
    int32_t roomNumber = 0;
    int32_t devIndex = 0;
    int32_t unitType = 0;

    void describe(Fields& field) override
    {
        field("periodNumber", periodNumber);
        field("buildingNumber", buildingNumber);
        field("unitNumber", unitNumber);
        field("floorNumber", floorNumber);
        field("roomNumber", roomNumber);
        field("devIndex", devIndex);
        field("unitType", unitType);
    }
};

struct CallSignal : IInboundData {
    JSON_MESSAGE(CallSignal, "CallSignal");

    std::string cmdType;
    Src src;
    Target target;
    int32_t sessionId = 0;
    std::string sessionStringID;

    void describe(Fields& field) override
    {
        field("cmdType", cmdType);
        field("src", src);
        field("target", target);
        field("sessionId", sessionId);
        field("sessionStringID", sessionStringID);
    }
};

struct OutDoorUnitInfo : IInboundData {
    JSON_MESSAGE(OutDoorUnitInfo, "outDoorUnitInfo");

    int32_t period = 0;
    int32_t buildingNumber = 0;
    int32_t unitNumber = 0;

    void describe(Fields& field) override
    {
        field("period", period);
        field("buildingNumber", buildingNumber);
        field("unitNumber", unitNumber);
    }
};

struct IntercomParamConfig : IInboundData {
    JSON_MESSAGE(IntercomParamConfig, "intercomParamConfig");

    int32_t unitType = 0;
    int32_t isAutoReg = 0;

    void describe(Fields& field) override
    {
        field("unitType", unitType);
        field("isAutoReg", isAutoReg);
    }
};

struct RemoteControlGateway : IInboundData {
    JSON_MESSAGE(RemoteControlGateway, "remoteControlGateway");

    int32_t command = 0;
    int32_t lockID = 0;
    int32_t lockType = 0;
    int32_t controlType = 0;
    int32_t gatewayIndex = 0;

    void describe(Fields& field) override
    {
        field("command", command);
        field("lockID", lockID);
        field("lockType", lockType);
        field("controlType", controlType);
        field("gatewayIndex", gatewayIndex);
    }
};

struct DevTime : IInboundData {
    JSON_MESSAGE(DevTime, "DevTime");

    int32_t milliSecond = 0;
    int32_t second = 0;
    int32_t minute = 0;
    int32_t hour = 0;
    int32_t day = 0;
    int32_t month = 0;
    int32_t year = 0;
    int32_t weekDay = 0;
    int32_t dst = 0;
    int32_t gmt = 0;

    void describe(Fields& field) override
    {
        field("milliSecond", milliSecond);
        field("second", second);
        field("minute", minute);
        field("hour", hour);
        field("day", day);
        field("month", month);
        field("year", year);
        field("weekDay", weekDay);
        field("dst", dst);
        field("gmt", gmt);
    }
};

struct SendCardCap : IInboundData {
    JSON_MESSAGE(SendCardCap, "SendCardCap");

    bool enable = false;

    void describe(Fields& field) override { field("enable", enable); }
};

struct CommonIntercomAbility : IInboundData {
    JSON_MESSAGE(CommonIntercomAbility, "CommonIntercomAbility");

    protocol::SendCardCap SendCardCap;

    void describe(Fields& field) override { field("SendCardCap", SendCardCap); }
};

} // namespace protocol
