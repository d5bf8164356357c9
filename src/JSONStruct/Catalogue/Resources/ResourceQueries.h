// Requests for the resources of one kind, for channel parameters and for a download.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct ChannelParamReq : IInboundData {
    JSON_MESSAGE(ChannelParamReq, "channelParamReq");

    bool needZeroChennel = false;
    std::vector<int32_t> channelIdxList;

    void describe(Fields& field) override
    {
        field("needZeroChennel", needZeroChennel);
        field("channelIdxList", channelIdxList);
    }
};

struct TaskQueryReq : IInboundData {
    JSON_MESSAGE(TaskQueryReq, "taskQueryReq");

    bool needDeviceResponse = false;

    void describe(Fields& field) override { field("needDeviceResponse", needDeviceResponse); }
};

struct AnalyzeChannelQueryReq : IInboundData {
    JSON_MESSAGE(AnalyzeChannelQueryReq, "analyzeChannelQueryReq");

    std::string subObjectID;

    void describe(Fields& field) override { field("subObjectID", subObjectID); }
};

struct ChannelQueryReq : IInboundData {
    JSON_MESSAGE(ChannelQueryReq, "channelQueryReq");

    bool needDeviceResponse = false;

    void describe(Fields& field) override { field("needDeviceResponse", needDeviceResponse); }
};

struct AlarmInputQueryReq : IInboundData {
    JSON_MESSAGE(AlarmInputQueryReq, "alarmInputQueryReq");

    bool needDeviceResponse = false;
    int32_t type = 0;

    void describe(Fields& field) override
    {
        field("needDeviceResponse", needDeviceResponse);
        field("type", type);
    }
};

struct ZoneQueryReq : IInboundData {
    JSON_MESSAGE(ZoneQueryReq, "zoneQueryReq");

    bool needDeviceResponse = false;

    void describe(Fields& field) override { field("needDeviceResponse", needDeviceResponse); }
};

struct DownloadReq : IInboundData {
    JSON_MESSAGE(DownloadReq, "downloadReq");

    std::string url;

    void describe(Fields& field) override { field("url", url); }
};

struct DoorQueryReq : IInboundData {
    JSON_MESSAGE(DoorQueryReq, "doorQueryReq");

    bool needDeviceResponse = false;

    void describe(Fields& field) override { field("needDeviceResponse", needDeviceResponse); }
};

struct CardReaderQueryReq : IInboundData {
    JSON_MESSAGE(CardReaderQueryReq, "cardReaderQueryReq");

    bool needDeviceResponse = false;

    void describe(Fields& field) override { field("needDeviceResponse", needDeviceResponse); }
};

} // namespace protocol
