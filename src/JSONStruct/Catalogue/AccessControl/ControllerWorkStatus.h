// The work status of an access controller, as it reports it.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct AcsWorkStatus : IInboundData {
    JSON_MESSAGE(AcsWorkStatus, "AcsWorkStatus");

    std::vector<int32_t> doorLockStatus;
    std::vector<int32_t> doorStatus;
    std::vector<int32_t> magneticStatus;
    std::vector<int32_t> caseStatus;
    bool batteryVoltage = false;
    bool batteryLowVoltage = false;
    std::string powerSupplyStatus;
    std::string multiDoorInterlockStatus;
    std::string antiSneakStatus;
    std::string hostAntiDismantleStatus;
    std::string indicatorLightStatus;
    std::vector<int32_t> cardReaderOnlineStatus;
    std::vector<int32_t> cardReaderAntiDismantleStatus;
    std::vector<int32_t> cardReaderVerifyMode;
    std::vector<int32_t> setupAlarmStatus;
    std::vector<int32_t> alarmInStatus;
    std::vector<int32_t> alarmOutStatus;
    int32_t cardNum = 0;
    std::string fireAlarmStatus;
    std::string batteryChargeStatus;
    std::string masterChannelControllerStatus;
    std::string slaveChannelControllerStatus;
    std::string antiSneakServerStatus;

    void describe(Fields& field) override
    {
        field("doorLockStatus", doorLockStatus);
        field("doorStatus", doorStatus);
        field("magneticStatus", magneticStatus);
        field("caseStatus", caseStatus);
        field("batteryVoltage", batteryVoltage);
        field("batteryLowVoltage", batteryLowVoltage);
        field("powerSupplyStatus", powerSupplyStatus);
        field("multiDoorInterlockStatus", multiDoorInterlockStatus);
        field("antiSneakStatus", antiSneakStatus);
        field("hostAntiDismantleStatus", hostAntiDismantleStatus);
        field("indicatorLightStatus", indicatorLightStatus);
        field("cardReaderOnlineStatus", cardReaderOnlineStatus);
        field("cardReaderAntiDismantleStatus", cardReaderAntiDismantleStatus);
        field("cardReaderVerifyMode", cardReaderVerifyMode);
        field("setupAlarmStatus", setupAlarmStatus);
        field("alarmInStatus", alarmInStatus);
        field("alarmOutStatus", alarmOutStatus);
        field("cardNum", cardNum);
        field("fireAlarmStatus", fireAlarmStatus);
        field("batteryChargeStatus", batteryChargeStatus);
        field("masterChannelControllerStatus", masterChannelControllerStatus);
        field("slaveChannelControllerStatus", slaveChannelControllerStatus);
        field("antiSneakServerStatus", antiSneakServerStatus);
    }
};

} // namespace protocol
