// Anti-passback and door interlock, and clearing and upgrading a controller.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>

namespace protocol {

CAPABILITY_LEAF(StartAntiSnealHost, Options, "startAntiSnealHost");
CAPABILITY_LEAF(ClearAcsParam, Options, "clearAcsParam");
CAPABILITY_LEAF(AntiSnealHostNum, Range, "antiSnealHostNum");
CAPABILITY_LEAF(OneRouteReadersNum, Range, "oneRouteReadersNum");

struct ReadersCfg : IInboundData {
    JSON_MESSAGE(ReadersCfg, "ReadersCfg");

    OneRouteReadersNum oneRouteReadersNum;

    void describe(Fields& field) override { field("oneRouteReadersNum", oneRouteReadersNum); }
};

struct MultiHostAntiSneak : IInboundData {
    JSON_MESSAGE(MultiHostAntiSneak, "MultiHostAntiSneak");

    StartAntiSnealHost startAntiSnealHost;
    AntiSnealHostNum antiSnealHostNum;
    protocol::ReadersCfg ReadersCfg;

    void describe(Fields& field) override
    {
        field("startAntiSnealHost", startAntiSnealHost);
        field("antiSnealHostNum", antiSnealHostNum);
        field("ReadersCfg", ReadersCfg);
    }
};

struct AcsUpgrade : IInboundData {
    JSON_MESSAGE(AcsUpgrade, "AcsUpgrade");

    std::string hostUpgrade;
    std::string cardReaderUpgrade;
    std::string localControllerUpgrade;
    std::string channelControllerUpgrade;
    std::string extensionModuleUpgrade;
    std::string smartLockUpgrade;
    std::string cardReaderFPAlgorithmUpgrade;

    void describe(Fields& field) override
    {
        field("hostUpgrade", hostUpgrade);
        field("cardReaderUpgrade", cardReaderUpgrade);
        field("localControllerUpgrade", localControllerUpgrade);
        field("channelControllerUpgrade", channelControllerUpgrade);
        field("extensionModuleUpgrade", extensionModuleUpgrade);
        field("smartLockUpgrade", smartLockUpgrade);
        field("cardReaderFPAlgorithmUpgrade", cardReaderFPAlgorithmUpgrade);
    }
};

/// Devices send these limits as texts or as numbers.
struct MultiDoorInterlock : IInboundData {
    JSON_MESSAGE(MultiDoorInterlock, "MultiDoorInterlock");

    int32_t maxMultiDoorInterlockGroup = 0;
    int32_t maxInterlockDoorNum = 0;
    int32_t minDelayTime = 0;
    int32_t maxDelayTime = 0;

    void describe(Fields& field) override
    {
        field("maxMultiDoorInterlockGroup", maxMultiDoorInterlockGroup, kIntFromText);
        field("maxInterlockDoorNum", maxInterlockDoorNum, kIntFromText);
        field("minDelayTime", minDelayTime, kIntFromText);
        field("maxDelayTime", maxDelayTime, kIntFromText);
    }
};

struct AntiSneak : IInboundData {
    JSON_MESSAGE(AntiSneak, "AntiSneak");

    std::string startCardReaderNo;

    void describe(Fields& field) override { field("startCardReaderNo", startCardReaderNo); }
};

} // namespace protocol
