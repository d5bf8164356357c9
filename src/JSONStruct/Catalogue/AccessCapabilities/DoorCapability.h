// The settings of a door and their limits.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>

namespace protocol {

CAPABILITY_LEAF(DoorName, Range, "doorName");
CAPABILITY_LEAF(MagneticMode, Options, "magneticMode");
CAPABILITY_LEAF(OpenButtonMode, Options, "openButtonMode");
CAPABILITY_LEAF(OpenDuration, Range, "openDuration");
CAPABILITY_LEAF(DisabledOpenDuration, Range, "disabledOpenDuration");
CAPABILITY_LEAF(MagneticAlarmTimeout, Range, "magneticAlarmTimeout");
CAPABILITY_LEAF(LeaderCardOpenDuration, Range, "leaderCardOpenDuration");
CAPABILITY_LEAF(StressPassword, Range, "stressPassword");
CAPABILITY_LEAF(SuperPassword, Range, "superPassword");
CAPABILITY_LEAF(UnlockPassword, Range, "unlockPassword");
CAPABILITY_LEAF(LadderControlDelayTime, Range, "ladderControlDelayTime");
CAPABILITY_LEAF(LeaderCardMode, Options, "leaderCardMode");
CAPABILITY_LEAF(LockInputType, Options, "lockInputType");
CAPABILITY_LEAF(DoorTerminalMode, Options, "doorTerminalMode");
CAPABILITY_LEAF(PreCloseDoorTime, Range, "preCloseDoorTime");
CAPABILITY_LEAF(ContinuousVerificationTimes, Range, "continuousVerificationTimes");
CAPABILITY_LEAF(ContinuousVerificationDuration, Range, "continuousVerificationDuration");
CAPABILITY_LEAF(EffectiveTimeEnabled, Options, "effectiveTimeEnabled");

struct LeaderCap : IInboundData {
    JSON_MESSAGE(LeaderCap, "leaderCap");

    ContinuousVerificationTimes continuousVerificationTimes;
    ContinuousVerificationDuration continuousVerificationDuration;
    EffectiveTimeEnabled effectiveTimeEnabled;

    void describe(Fields& field) override
    {
        field("continuousVerificationTimes", continuousVerificationTimes);
        field("continuousVerificationDuration", continuousVerificationDuration);
        field("effectiveTimeEnabled", effectiveTimeEnabled);
    }
};

struct DoorCap : IInboundData {
    JSON_MESSAGE(DoorCap, "Door");

    DoorName doorName;
    MagneticMode magneticMode;
    OpenButtonMode openButtonMode;
    OpenDuration openDuration;
    DisabledOpenDuration disabledOpenDuration;
    MagneticAlarmTimeout magneticAlarmTimeout;
    std::string doorLock;
    std::string leaderCard;
    LeaderCardOpenDuration leaderCardOpenDuration;
    StressPassword stressPassword;
    SuperPassword superPassword;
    UnlockPassword unlockPassword;
    LadderControlDelayTime ladderControlDelayTime;
    LeaderCardMode leaderCardMode;
    std::string lockInputCheck;
    LockInputType lockInputType;
    DoorTerminalMode doorTerminalMode;
    std::string openButton;
    LeaderCap leaderCap;
    std::string preCloseDoorEnabled;
    PreCloseDoorTime preCloseDoorTime;
    std::string passingDetectEnabled;

    void describe(Fields& field) override
    {
        field("doorName", doorName);
        field("magneticMode", magneticMode);
        field("openButtonMode", openButtonMode);
        field("openDuration", openDuration);
        field("disabledOpenDuration", disabledOpenDuration);
        field("magneticAlarmTimeout", magneticAlarmTimeout);
        field("doorLock", doorLock);
        field("leaderCard", leaderCard);
        field("leaderCardMode", leaderCardMode).writtenBefore("lockInputCheck");
        field("leaderCardOpenDuration", leaderCardOpenDuration);
        field("stressPassword", stressPassword);
        field("superPassword", superPassword);
        field("unlockPassword", unlockPassword);
        field("ladderControlDelayTime", ladderControlDelayTime);
        field("lockInputCheck", lockInputCheck);
        field("lockInputType", lockInputType);
        field("doorTerminalMode", doorTerminalMode);
        field("openButton", openButton);
        field("leaderCap", leaderCap);
        field("preCloseDoorEnabled", preCloseDoorEnabled);
        field("preCloseDoorTime", preCloseDoorTime);
        field("passingDetectEnabled", passingDetectEnabled);
    }
};

} // namespace protocol
