// Answers about one audio input, broadcast resource or radar.
#pragma once

#include <JSONStruct/Devices/DeviceResources.h>
#include <JSONStruct/Devices/DeviceResponse.h>

namespace protocol {

struct RadarAttr : IReturnData {
    JSON_RECORD(RadarAttr);

    std::string name;
    int32_t no = 0;
    bool online = false;

    void describe(Fields& field) override
    {
        field("name", name);
        field("no", no);
        field("online", online);
    }
};

struct RadarAttrData : IReturnData {
    JSON_RECORD(RadarAttrData);

    RadarAttr radarAttr;

    void describe(Fields& field) override { field("radarAttr", radarAttr); }
};

struct AudioInAndDeviceInfoRsp : IReturnData {
    JSON_RECORD(AudioInAndDeviceInfoRsp);

    AudioInput audioIn;
    DeviceResponse deviceResponse;

    void describe(Fields& field) override
    {
        field("audioIn", audioIn);
        field("deviceResponse", deviceResponse);
    }
};

struct AudioInAndDeviceInfoRspData : IReturnData {
    JSON_RECORD(AudioInAndDeviceInfoRspData);

    AudioInAndDeviceInfoRsp audioInAndDeviceInfoRsp;

    void describe(Fields& field) override { field("audioInAndDeviceInfoRsp", audioInAndDeviceInfoRsp); }
};

struct AudioInputData : IReturnData {
    JSON_RECORD(AudioInputData);

    AudioInput audioInputInfo;

    void describe(Fields& field) override { field("audioInputInfo", audioInputInfo); }
};

struct BroadcastData : IReturnData {
    JSON_RECORD(BroadcastData);

    Broadcast BroadcastInfo;

    void describe(Fields& field) override { field("BroadcastInfo", BroadcastInfo); }
};

struct BroadcastAndDeviceInfoRsp : IReturnData {
    JSON_RECORD(BroadcastAndDeviceInfoRsp);

    protocol::Broadcast Broadcast;
    DeviceResponse deviceResponse;

    void describe(Fields& field) override
    {
        field("Broadcast", Broadcast);
        field("deviceResponse", deviceResponse);
    }
};

struct BroadcastAndDeviceInfoRspData : IReturnData {
    JSON_RECORD(BroadcastAndDeviceInfoRspData);

    protocol::BroadcastAndDeviceInfoRsp BroadcastAndDeviceInfoRsp;

    void describe(Fields& field) override { field("BroadcastAndDeviceInfoRsp", BroadcastAndDeviceInfoRsp); }
};

} // namespace protocol
