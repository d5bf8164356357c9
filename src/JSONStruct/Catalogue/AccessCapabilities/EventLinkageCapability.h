// The actions that access and channel controllers can link to their events.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>

namespace protocol {

CAPABILITY_LEAF(MasterAlarmOutNum, Range, "masterAlarmOutNum");
CAPABILITY_LEAF(SlaveAlarmOutNum, Range, "slaveAlarmOutNum");
CAPABILITY_LEAF(SupportMode, Options, "supportMode");
CAPABILITY_LEAF(IsSupportMainDevBuzzer, Options, "isSupportMainDevBuzzer");
CAPABILITY_LEAF(IsSupportReaderBuzzer, Options, "isSupportReaderBuzzer");
CAPABILITY_LEAF(IsSupportCapture, Options, "isSupportCapture");
CAPABILITY_LEAF(IsSupportAlarmOut, Options, "isSupportAlarmOut");
CAPABILITY_LEAF(IsSupportDoor, Options, "isSupportDoor");
CAPABILITY_LEAF(IsSupportRecordVideo, Options, "isSupportRecordVideo");
CAPABILITY_LEAF(IsSupportAlarmOutClose, Options, "isSupportAlarmOutClose");
CAPABILITY_LEAF(IsSupportAlarmInSetup, Options, "isSupportAlarmInSetup");
CAPABILITY_LEAF(IsSupportAlarmInClose, Options, "isSupportAlarmInClose");
CAPABILITY_LEAF(IsSupportMainDevStopBuzzer, Options, "isSupportMainDevStopBuzzer");
CAPABILITY_LEAF(IsSupportReaderStopBuzzer, Options, "isSupportReaderStopBuzzer");
CAPABILITY_LEAF(AudioDisplayMode, Options, "audioDisplayMode");
CAPABILITY_LEAF(ReaderCapturePic, Options, "readerCapturePicOpt");
CAPABILITY_LEAF(AudioDisplayID, Range, "audioDisplayID");
CAPABILITY_LEAF(ReaderAlarmOutIDCap, Range, "readerAlarmout");
CAPABILITY_LEAF(AlarmOutCapJson, Range, "alarmOut");
CAPABILITY_LEAF(AlarmOutCloseCapJson, Range, "alarmOutClose");

struct ChanCtrlEventLinkAbility : IInboundData {
    JSON_MESSAGE(ChanCtrlEventLinkAbility, "ChanCtrlEventLinkAbility");

    MasterAlarmOutNum masterAlarmOutNum;
    SlaveAlarmOutNum slaveAlarmOutNum;
    std::string eventType;

    void describe(Fields& field) override
    {
        field("masterAlarmOutNum", masterAlarmOutNum);
        field("slaveAlarmOutNum", slaveAlarmOutNum);
        field("eventType", eventType);
    }
};

struct ReaderCapturePicCapJson : IInboundData {
    JSON_MESSAGE(ReaderCapturePicCapJson, "readerCapturePic");

    int32_t size = 0;
    int32_t min = 0;
    int32_t max = 0;

    void describe(Fields& field) override
    {
        field("size", size);
        field("min", min);
        field("max", max);
    }
};

struct ReaderAlarmOutCapJson : IInboundData {
    JSON_MESSAGE(ReaderAlarmOutCapJson, "ReaderAlarmout");

    std::string readerID;
    AlarmOutCapJson alarmOut;
    AlarmOutCloseCapJson alarmOutClose;

    void describe(Fields& field) override
    {
        field("readerID", readerID);
        field("alarmOut", alarmOut);
        field("alarmOutClose", alarmOutClose);
    }
};

/// An event and its sub-events.
struct Event : IInboundData {
    JSON_MESSAGE(Event, "Event");

    std::string Index;
    std::string mainEventName;
    std::vector<std::string> SubEventNameList;

    void describe(Fields& field) override
    {
        field("Index", Index);
        field("mainEventName", mainEventName);
        field("SubEventNameList", SubEventNameList);
    }
};

struct EventLinkage : IInboundData {
    JSON_MESSAGE(EventLinkage, "EventLinkage");

    std::string maxEventNum;
    SupportMode supportMode;
    IsSupportMainDevBuzzer isSupportMainDevBuzzer;
    IsSupportReaderBuzzer isSupportReaderBuzzer;
    IsSupportCapture isSupportCapture;
    IsSupportAlarmOut isSupportAlarmOut;
    IsSupportDoor isSupportDoor;
    IsSupportRecordVideo isSupportRecordVideo;
    IsSupportAlarmOutClose isSupportAlarmOutClose;
    IsSupportAlarmInSetup isSupportAlarmInSetup;
    IsSupportAlarmInClose isSupportAlarmInClose;
    IsSupportMainDevStopBuzzer isSupportMainDevStopBuzzer;
    IsSupportReaderStopBuzzer isSupportReaderStopBuzzer;
    AudioDisplayMode audioDisplayMode;
    AudioDisplayID audioDisplayID;
    std::string isNotSupportOpenDoor;
    std::string isNotSupportCloseDoor;
    std::string isNotSupportNormalOpen;
    std::string isNotSupportNormalClose;
    std::string isNotSupportAlarmout;
    std::string isNotSupportCapturePic;
    std::string isNotSupportMainDevBuzzer;
    std::string isNotSupportReaderBuzzer;
    std::string purePwdVerifyEnable;
    std::vector<Event> EventList;
    ReaderCapturePicCapJson readerCapturePic;
    ReaderCapturePic readerCapturePicOpt;
    ReaderAlarmOutIDCap readerAlarmout;
    std::vector<ReaderAlarmOutCapJson> ReaderAlarmoutList;

    void describe(Fields& field) override
    {
        field("maxEventNum", maxEventNum);
        field("supportMode", supportMode);
        field("isSupportRecordVideo", isSupportRecordVideo).writtenBefore("isSupportAlarmOutClose");
        field("isSupportMainDevBuzzer", isSupportMainDevBuzzer);
        field("isSupportReaderBuzzer", isSupportReaderBuzzer);
        field("isSupportCapture", isSupportCapture);
        field("isSupportAlarmOut", isSupportAlarmOut);
        field("isSupportDoor", isSupportDoor);
        field("isSupportAlarmOutClose", isSupportAlarmOutClose);
        field("isSupportAlarmInSetup", isSupportAlarmInSetup);
        field("isSupportAlarmInClose", isSupportAlarmInClose);
        field("isSupportMainDevStopBuzzer", isSupportMainDevStopBuzzer);
        field("isSupportReaderStopBuzzer", isSupportReaderStopBuzzer);
        field("audioDisplayMode", audioDisplayMode);
        field("audioDisplayID", audioDisplayID);
        field("isNotSupportOpenDoor", isNotSupportOpenDoor);
        field("isNotSupportCloseDoor", isNotSupportCloseDoor);
        field("isNotSupportNormalOpen", isNotSupportNormalOpen);
        field("isNotSupportNormalClose", isNotSupportNormalClose);
        field("isNotSupportAlarmout", isNotSupportAlarmout);
        field("isNotSupportCapturePic", isNotSupportCapturePic);
        field("isNotSupportMainDevBuzzer", isNotSupportMainDevBuzzer);
        field("isNotSupportReaderBuzzer", isNotSupportReaderBuzzer);
        field("purePwdVerifyEnable", purePwdVerifyEnable);
        field("readerCapturePic", readerCapturePic);
        field("readerCapturePicOpt", readerCapturePicOpt);
        field("readerAlarmout", readerAlarmout);
        field("ReaderAlarmoutList", ReaderAlarmoutList);
        field("EventList", EventList);
    }
};

} // namespace protocol
