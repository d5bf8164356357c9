// The timers, counting, verification and work modes of a lane and its gate.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>
#include <JSONStruct/Catalogue/AccessCapabilities/RightPlanCapability.h>

namespace protocol {

CAPABILITY_LEAF(HoldOnALarmTime, Range, "holdOnALarmTime");
CAPABILITY_LEAF(HoldOnGateOpenTime, Range, "holdOnGateOpenTime");
CAPABILITY_LEAF(PostponeIntrusionAlarmTime, Range, "postponeIntrusionAlarmTime");
CAPABILITY_LEAF(NoLaneAccessTimeLimitTime, Range, "noLaneAccessTimeLimitTime");
CAPABILITY_LEAF(SafetyZoneStayTime, Range, "safetyZoneStayTime");
CAPABILITY_LEAF(IRTriggerTimeoutTime, Range, "IRTriggerTimeoutTime");
CAPABILITY_LEAF(EnableStatistics, Options, "enableStatistics");
CAPABILITY_LEAF(EnableOfflineStatistics, Options, "enableOfflineStatistics");
CAPABILITY_LEAF(CountSignalStatisticalStandard, Options, "countSignalStatisticalStandard");
CAPABILITY_LEAF(ResultType, Options, "resultType");
CAPABILITY_LEAF(ScreenDisplay, Range, "screenDisplay");
CAPABILITY_LEAF(OutMode, Options, "outMode");

struct GateTimeCfg : IInboundData {
    JSON_MESSAGE(GateTimeCfg, "GateTimeCfg");

    HoldOnALarmTime holdOnALarmTime;
    HoldOnGateOpenTime holdOnGateOpenTime;
    PostponeIntrusionAlarmTime postponeIntrusionAlarmTime;
    NoLaneAccessTimeLimitTime noLaneAccessTimeLimitTime;
    SafetyZoneStayTime safetyZoneStayTime;
    protocol::IRTriggerTimeoutTime IRTriggerTimeoutTime;

    void describe(Fields& field) override
    {
        field("holdOnALarmTime", holdOnALarmTime);
        field("holdOnGateOpenTime", holdOnGateOpenTime);
        field("postponeIntrusionAlarmTime", postponeIntrusionAlarmTime);
        field("noLaneAccessTimeLimitTime", noLaneAccessTimeLimitTime);
        field("safetyZoneStayTime", safetyZoneStayTime);
        field("IRTriggerTimeoutTime", IRTriggerTimeoutTime);
    }
};

struct PersonStatisticsCfg : IInboundData {
    JSON_MESSAGE(PersonStatisticsCfg, "PersonStatisticsCfg");

    EnableStatistics enableStatistics;
    EnableOfflineStatistics enableOfflineStatistics;
    CountSignalStatisticalStandard countSignalStatisticalStandard;

    void describe(Fields& field) override
    {
        field("enableStatistics", enableStatistics);
        field("enableOfflineStatistics", enableOfflineStatistics);
        field("countSignalStatisticalStandard", countSignalStatisticalStandard);
    }
};

struct PlatformVerifyCfg : IInboundData {
    JSON_MESSAGE(PlatformVerifyCfg, "PlatformVerifyCfg");

    DoorNoCap doorNo;
    ResultType resultType;
    ScreenDisplay screenDisplay;

    void describe(Fields& field) override
    {
        field("doorNo", doorNo);
        field("resultType", resultType);
        field("screenDisplay", screenDisplay);
    }
};

/// An entry mode and the exit modes that go with it.
struct InOunt : IInboundData {
    JSON_MESSAGE(InOunt, "InOunt");

    std::string inMode;
    OutMode outMode;

    void describe(Fields& field) override
    {
        field("inMode", inMode);
        field("outMode", outMode);
    }
};

struct InOuntModeList : IInboundData {
    JSON_MESSAGE(InOuntModeList, "InOuntModeList");

    std::vector<InOunt> InOuntMode;

    void describe(Fields& field) override { field("InOuntMode", InOuntMode); }
};

/// One work mode.
struct Mod : IInboundData {
    JSON_MESSAGE(Mod, "Mod");

    std::string workMode;
    protocol::InOuntModeList InOuntModeList;

    void describe(Fields& field) override
    {
        field("workMode", workMode);
        field("InOuntModeList", InOuntModeList);
    }
};

struct ModeCfgList : IInboundData {
    JSON_MESSAGE(ModeCfgList, "ModeCfgList");

    std::vector<Mod> ModeCfg;

    void describe(Fields& field) override { field("ModeCfg", ModeCfg); }
};

struct PersonnelChannelCfg : IInboundData {
    JSON_MESSAGE(PersonnelChannelCfg, "PersonnelChannelCfg");

    protocol::ModeCfgList ModeCfgList;

    void describe(Fields& field) override { field("ModeCfgList", ModeCfgList); }
};

} // namespace protocol
