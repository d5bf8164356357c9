// Answers that pair a resource with the device it belongs to.
#pragma once

#include <JSONStruct/Devices/DeviceResources.h>
#include <JSONStruct/Devices/DeviceResponse.h>

namespace protocol {

struct ChannelAndDeviceInfoRsp : IReturnData {
    JSON_RECORD(ChannelAndDeviceInfoRsp);

    Channel channel;
    DeviceResponse deviceResponse;

    void describe(Fields& field) override
    {
        field("channel", channel);
        field("deviceResponse", deviceResponse);
    }
};

struct ChannelAndDeviceInfoRspData : IReturnData {
    JSON_RECORD(ChannelAndDeviceInfoRspData);

    ChannelAndDeviceInfoRsp channelAndDeviceInfoRsp;

    void describe(Fields& field) override { field("channelAndDeviceInfoRsp", channelAndDeviceInfoRsp); }
};

struct TaskAndDeviceInfoRsp : IReturnData {
    JSON_RECORD(TaskAndDeviceInfoRsp);

    Task task;
    DeviceResponse deviceResponse;

    void describe(Fields& field) override
    {
        field("task", task);
        field("deviceResponse", deviceResponse);
    }
};

struct TaskAndDeviceInfoRspData : IReturnData {
    JSON_RECORD(TaskAndDeviceInfoRspData);

    TaskAndDeviceInfoRsp taskAndDeviceInfoRsp;

    void describe(Fields& field) override { field("taskAndDeviceInfoRsp", taskAndDeviceInfoRsp); }
};

struct AlarmInputAndDeviceInfoRsp : IReturnData {
    JSON_RECORD(AlarmInputAndDeviceInfoRsp);

    AlarmInput alarmInput;
    DeviceResponse deviceResponse;

    void describe(Fields& field) override
    {
        field("alarmInput", alarmInput);
        field("deviceResponse", deviceResponse);
    }
};

struct AlarmInputAndDeviceInfoRspData : IReturnData {
    JSON_RECORD(AlarmInputAndDeviceInfoRspData);

    AlarmInputAndDeviceInfoRsp alarmInputAndDeviceInfoRsp;

    void describe(Fields& field) override { field("alarmInputAndDeviceInfoRsp", alarmInputAndDeviceInfoRsp); }
};

struct ZoneAndDeviceInfoRsp : IReturnData {
    JSON_RECORD(ZoneAndDeviceInfoRsp);

    Zone zone;
    DeviceResponse deviceResponse;

    void describe(Fields& field) override
    {
        field("zone", zone);
        field("deviceResponse", deviceResponse);
    }
};

struct ZoneAndDeviceInfoRspData : IReturnData {
    JSON_RECORD(ZoneAndDeviceInfoRspData);

    ZoneAndDeviceInfoRsp zoneAndDeviceInfoRsp;

    void describe(Fields& field) override { field("zoneAndDeviceInfoRsp", zoneAndDeviceInfoRsp); }
};

struct DoorAndDeviceInfoRsp : IReturnData {
    JSON_RECORD(DoorAndDeviceInfoRsp);

    Door door;
    DeviceResponse deviceResponse;

    void describe(Fields& field) override
    {
        field("door", door);
        field("deviceResponse", deviceResponse);
    }
};

struct DoorAndDeviceInfoRspData : IReturnData {
    JSON_RECORD(DoorAndDeviceInfoRspData);

    DoorAndDeviceInfoRsp doorAndDeviceInfoRsp;

    void describe(Fields& field) override { field("doorAndDeviceInfoRsp", doorAndDeviceInfoRsp); }
};

struct CardReaderAndDeviceInfoRsp : IReturnData {
    JSON_RECORD(CardReaderAndDeviceInfoRsp);

    CardReader cardReader;
    DeviceResponse deviceResponse;

    void describe(Fields& field) override
    {
        field("cardReader", cardReader);
        field("deviceResponse", deviceResponse);
    }
};

struct CardReaderAndDeviceInfoRspData : IReturnData {
    JSON_RECORD(CardReaderAndDeviceInfoRspData);

    CardReaderAndDeviceInfoRsp cardReaderAndDeviceInfoRsp;

    void describe(Fields& field) override { field("cardReaderAndDeviceInfoRsp", cardReaderAndDeviceInfoRsp); }
};

struct DeviceNameInfo : IReturnData {
    JSON_RECORD(DeviceNameInfo);

    std::string alias;
    int32_t deviceCategory = 0;

    void describe(Fields& field) override
    {
        field("alias", alias);
        field("deviceCategory", deviceCategory);
    }
};

struct ChannelsAndDeviceInfoRsp : IReturnData {
    JSON_RECORD(ChannelsAndDeviceInfoRsp);

    std::vector<Channel> channelList;
    DeviceNameInfo deviceNameInfo;

    void describe(Fields& field) override
    {
        field("channelList", channelList);
        field("deviceNameInfo", deviceNameInfo);
    }
};

struct ChannelsAndDeviceInfoRspData : IReturnData {
    JSON_RECORD(ChannelsAndDeviceInfoRspData);

    ChannelsAndDeviceInfoRsp channelsAndDeviceInfoRsp;

    void describe(Fields& field) override { field("channelsAndDeviceInfoRsp", channelsAndDeviceInfoRsp); }
};

} // namespace protocol
