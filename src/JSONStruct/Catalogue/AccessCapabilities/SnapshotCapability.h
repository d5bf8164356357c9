// The pictures that an access controller can take, singly and in series.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>

namespace protocol {

CAPABILITY_LEAF(PicQuality, Options, "picQuality");
CAPABILITY_LEAF(PicSize, Options, "picSize");
CAPABILITY_LEAF(Enabled, Options, "enabled");
CAPABILITY_LEAF(RelatedDriveWay, Range, "relatedDriveWay");
CAPABILITY_LEAF(SnapTimes, Range, "snapTimes");
CAPABILITY_LEAF(SnapWaitTime, Range, "snapWaitTime");
CAPABILITY_LEAF(IntervalTime, Range, "intervalTime");

struct ResolutionE : IInboundData {
    JSON_MESSAGE(ResolutionE, "ResolutionE");

    std::string resolutionName;
    int32_t index = 0;

    void describe(Fields& field) override
    {
        field("resolutionName", resolutionName);
        field("index", index);
    }
};

struct ManualCapture : IInboundData {
    JSON_MESSAGE(ManualCapture, "ManualCapture");

    std::vector<ResolutionE> ResolutionEntry;
    PicQuality picQuality;

    void describe(Fields& field) override
    {
        field("ResolutionEntry", ResolutionEntry);
        field("picQuality", picQuality);
    }
};

struct JpegCaptureAbility : IInboundData {
    JSON_MESSAGE(JpegCaptureAbility, "JpegCaptureAbility");

    bool isSupportSnapshot = false;
    std::string channelNO;
    protocol::ManualCapture ManualCapture;

    void describe(Fields& field) override
    {
        field("isSupportSnapshot", isSupportSnapshot);
        field("channelNO", channelNO);
        field("ManualCapture", ManualCapture);
    }
};

struct JpegParam : IInboundData {
    JSON_MESSAGE(JpegParam, "JpegParam");

    PicSize picSize;
    PicQuality picQuality;

    void describe(Fields& field) override
    {
        field("picSize", picSize);
        field("picQuality", picQuality);
    }
};

/// One range, despite the name.
struct IntervalTimeList : IInboundData {
    JSON_MESSAGE(IntervalTimeList, "IntervalTimeList");

    int32_t size = 0;
    IntervalTime intervalTime;

    void describe(Fields& field) override
    {
        field("size", size);
        field("intervalTime", intervalTime);
    }
};

struct ContinuousShootCfg : IInboundData {
    JSON_MESSAGE(ContinuousShootCfg, "ContinuousShootCfg");

    Enabled enabled;
    RelatedDriveWay relatedDriveWay;
    SnapTimes snapTimes;
    SnapWaitTime snapWaitTime;
    protocol::IntervalTimeList IntervalTimeList;
    protocol::JpegParam JpegParam;

    void describe(Fields& field) override
    {
        field("enabled", enabled);
        field("relatedDriveWay", relatedDriveWay);
        field("snapTimes", snapTimes);
        field("snapWaitTime", snapWaitTime);
        field("IntervalTimeList", IntervalTimeList);
        field("JpegParam", JpegParam);
    }
};

} // namespace protocol
