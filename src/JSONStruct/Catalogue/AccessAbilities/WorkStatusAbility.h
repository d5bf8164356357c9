// What a controller can report in its work status, and what a case sensor can trigger.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>

namespace protocol {

CAPABILITY_LEAF(DoorStatusCap, Options, "doorStatus");
CAPABILITY_LEAF(CardReaderVerifyMode, Options, "cardReaderVerifyMode");
CAPABILITY_LEAF(FireAlarmStatus, Options, "fireAlarmStatus");
CAPABILITY_LEAF(BatteryChargeStatus, Options, "batteryChargeStatus");
CAPABILITY_LEAF(AntiSneakServerStatus, Options, "antiSneakServerStatus");

struct AcsWorkStatusCap : IInboundData {
    JSON_MESSAGE(AcsWorkStatusCap, "AcsWorkStatus");

    std::string doorLogicalStatus;
    DoorStatusCap doorStatus;
    std::string magneticStatus;
    std::string relayStatus;
    std::string caseSensorStatus;
    std::string BatteryVoltage;
    std::string BatteryLowVoltage;
    std::string PowerSupplyStatus;
    std::string multiDoorInterlockStatus;
    std::string antiSneakStatus;
    std::string hostAntiDismantleStatus;
    std::string indicatorLightStatus;
    std::string cardReaderOnlineStatus;
    std::string netReaderOnlineStatus;
    std::string cardReaderAntiDismantleStatus;
    CardReaderVerifyMode cardReaderVerifyMode;
    std::string setupAlarmStatus;
    std::string alarmInStatus;
    std::string alarmOutStatus;
    std::string cardNum;
    FireAlarmStatus fireAlarmStatus;
    BatteryChargeStatus batteryChargeStatus;
    std::string masterChannelControllerStatus;
    std::string slaveChannelControllerStatus;
    AntiSneakServerStatus antiSneakServerStatus;
    std::string whiteFaceNum;
    std::string blackFaceNum;

    void describe(Fields& field) override
    {
        field("doorLogicalStatus", doorLogicalStatus);
        field("doorStatus", doorStatus);
        field("magneticStatus", magneticStatus);
        field("relayStatus", relayStatus);
        field("caseSensorStatus", caseSensorStatus);
        field("BatteryVoltage", BatteryVoltage);
        field("BatteryLowVoltage", BatteryLowVoltage);
        field("PowerSupplyStatus", PowerSupplyStatus);
        field("multiDoorInterlockStatus", multiDoorInterlockStatus);
        field("antiSneakStatus", antiSneakStatus);
        field("hostAntiDismantleStatus", hostAntiDismantleStatus);
        field("indicatorLightStatus", indicatorLightStatus);
        field("cardReaderOnlineStatus", cardReaderOnlineStatus);
        field("netReaderOnlineStatus", netReaderOnlineStatus);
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
        field("whiteFaceNum", whiteFaceNum);
        field("blackFaceNum", blackFaceNum);
    }
};

struct CaseSensor : IInboundData {
    JSON_MESSAGE(CaseSensor, "CaseSensor");

    std::string triggerHostBuzzer;
    std::string triggerCardReaderBuzzer;
    std::string triggerAlarmOut;
    std::string triggerDoorOpen;
    std::string triggerDoorClose;
    std::string triggerAlarmOutClose;
    std::string triggerAlarmInSetup;
    std::string triggerAlarmInClose;

    void describe(Fields& field) override
    {
        field("triggerHostBuzzer", triggerHostBuzzer);
        field("triggerCardReaderBuzzer", triggerCardReaderBuzzer);
        field("triggerAlarmOut", triggerAlarmOut);
        field("triggerDoorOpen", triggerDoorOpen);
        field("triggerDoorClose", triggerDoorClose);
        field("triggerAlarmOutClose", triggerAlarmOutClose);
        field("triggerAlarmInSetup", triggerAlarmInSetup);
        field("triggerAlarmInClose", triggerAlarmInClose);
    }
};

} // namespace protocol
