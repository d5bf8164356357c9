// The status report of an access-control device: doors, readers, inputs, outputs and gates.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct DoorS : IInboundData {
    JSON_MESSAGE(DoorS, "doorS");

    int32_t index = 0;
    int32_t doorStatus = 0;
    int32_t lockStauts = 0;
    int32_t magnetic = 0;

    void describe(Fields& field) override
    {
        field("index", index);
        field("doorStatus", doorStatus);
        field("lockStauts", lockStauts);
        field("magnetic", magnetic);
    }
};

struct HostS : IInboundData {
    JSON_MESSAGE(HostS, "hostS");

    std::string strName;
    int32_t value = 0;

    void describe(Fields& field) override
    {
        field("name", strName);
        field("value", value);
    }
};

struct CardReaderS : IInboundData {
    JSON_MESSAGE(CardReaderS, "cardReaderS");

    int32_t index = 0;
    int32_t cardNum = 0;
    int32_t onlineStatus = 0;
    int32_t antiDismantleStatus = 0;
    int32_t verifyMode = 0;
    int32_t netReaderOnlineStatus = 0;

    void describe(Fields& field) override
    {
        field("index", index);
        field("cardNum", cardNum);
        field("onlineStatus", onlineStatus);
        field("antiDismantleStatus", antiDismantleStatus);
        field("verifyMode", verifyMode);
        field("netReaderOnlineStatus", netReaderOnlineStatus);
    }
};

struct AlarmOutputS : IInboundData {
    JSON_MESSAGE(AlarmOutputS, "alarmOutputS");

    int32_t index = 0;
    int32_t AlarmOutStatus = 0;

    void describe(Fields& field) override
    {
        field("index", index);
        field("AlarmOutStatus", AlarmOutStatus);
    }
};

struct AlarmInputS : IInboundData {
    JSON_MESSAGE(AlarmInputS, "alarmInputS");

    int32_t index = 0;
    int32_t setUpStatus = 0;
    int32_t alarmIn = 0;

    void describe(Fields& field) override
    {
        field("index", index);
        field("setUpStatus", setUpStatus);
        field("alarmIn", alarmIn);
    }
};

struct EventS : IInboundData {
    JSON_MESSAGE(EventS, "eventS");

    int32_t index = 0;
    int32_t caseIn = 0;

    void describe(Fields& field) override
    {
        field("index", index);
        field("caseIn", caseIn);
    }
};

struct DoorSafeS : IInboundData {
    JSON_MESSAGE(DoorSafeS, "doorSafeS");

    int32_t index = 0;
    int32_t online = 0;
    int32_t desmantel = 0;

    void describe(Fields& field) override
    {
        field("index", index);
        field("online", online);
        field("desmantel", desmantel);
    }
};

struct DefenceS : IInboundData {
    JSON_MESSAGE(DefenceS, "defenceS");

    int32_t index = 0;
    std::string ip;
    int32_t type = 0;

    void describe(Fields& field) override
    {
        field("index", index);
        field("ip", ip);
        field("type", type);
    }
};

struct GateHostNumberS : IInboundData {
    JSON_MESSAGE(GateHostNumberS, "gateHostNumberS");

    std::string strName;
    std::string value;

    void describe(Fields& field) override
    {
        field("name", strName);
        field("value", value);
    }
};

struct GateAllS : IInboundData {
    JSON_MESSAGE(GateAllS, "gateAllS");

    std::string strName;
    std::string value;

    void describe(Fields& field) override
    {
        field("name", strName);
        field("value", value);
    }
};

struct GateRayS : IInboundData {
    JSON_MESSAGE(GateRayS, "gateRayS");

    std::string strName;
    std::string value;

    void describe(Fields& field) override
    {
        field("name", strName);
        field("value", value);
    }
};

struct GateDeviceS : IInboundData {
    JSON_MESSAGE(GateDeviceS, "gateDeviceS");

    std::string strName;
    std::string value;

    void describe(Fields& field) override
    {
        field("name", strName);
        field("value", value);
    }
};

/// A request by its base, whatever its name says. Only "supportStatus" counts as a present key.
struct DeviceStatusResponse : IInboundData {
    JSON_MESSAGE(DeviceStatusResponse, "deviceStatusResponse");

    std::vector<DoorS> doorState;
    std::vector<HostS> hostState;
    std::vector<CardReaderS> cardReaderState;
    std::vector<AlarmOutputS> alarmOutputState;
    std::vector<AlarmInputS> alarmInputState;
    std::vector<EventS> eventState;
    std::vector<DoorSafeS> doorSafeState;
    std::vector<DefenceS> defenceState;
    std::vector<GateHostNumberS> gateHostNumberState;
    std::vector<GateAllS> gateAllState;
    std::vector<GateRayS> gateRayState;
    std::vector<GateDeviceS> gateDeviceState;
    std::vector<std::string> supportStatus;

    void describe(Fields& field) override
    {
        field("doorState", doorState).unrecorded();
        field("hostState", hostState).unrecorded();
        field("cardReaderState", cardReaderState).unrecorded();
        field("alarmOutputState", alarmOutputState).unrecorded();
        field("alarmInputState", alarmInputState).unrecorded();
        field("eventState", eventState).unrecorded();
        field("doorSafeState", doorSafeState).unrecorded();
        field("defenceState", defenceState).unrecorded();
        field("gateHostNumberState", gateHostNumberState).unrecorded();
        field("gateAllState", gateAllState).unrecorded();
        field("gateRayState", gateRayState).unrecorded();
        field("gateDeviceState", gateDeviceState).unrecorded();
        field("supportStatus", supportStatus);
    }
};

} // namespace protocol
