// Doors, card readers and lane controllers: one door of a device as an answer, door status, the records of card
// readers and lane controllers, their modification and manual capture.
#pragma once

#include <JSONStruct/Devices/DeviceResources.h>

namespace protocol {

struct DoorInfoData : IReturnData {
    JSON_RECORD(DoorInfoData);

    Door doorInfo;

    void describe(Fields& field) override { field("doorInfo", doorInfo); }
};

struct AcsManualCaptureParam : IInboundData {
    JSON_MESSAGE(AcsManualCaptureParam, "acsManualCaptureParam");

    int32_t pictureSize = 0;
    int32_t pictureQuality = 0;

    void describe(Fields& field) override
    {
        field("pictureSize", pictureSize);
        field("pictureQuality", pictureQuality);
    }
};

struct DoorStatusReq : IInboundData {
    JSON_MESSAGE(DoorStatusReq, "doorStatusReq");

    std::vector<std::string> guidList;

    void describe(Fields& field) override { field("guidList", guidList); }

    bool validate(std::string& error) const override;
};

struct DoorStatus : IReturnData {
    JSON_RECORD(DoorStatus);

    std::string guid;
    std::string status;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("status", status);
    }
};

struct DoorStatusRsp : IReturnData {
    JSON_RECORD(DoorStatusRsp);

    std::vector<DoorStatus> doorStatusList;

    void describe(Fields& field) override { field("doorStatusList", doorStatusList); }
};

struct DoorStatusRspData : IReturnData {
    JSON_RECORD(DoorStatusRspData);

    DoorStatusRsp doorStatusRsp;

    void describe(Fields& field) override { field("doorStatusRsp", doorStatusRsp); }
};

struct CardReaderInfo : IReturnData {
    JSON_RECORD(CardReaderInfo);

    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;
    int32_t doorNo = 0;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
        field("no", no);
        field("online", online);
        field("doorNo", doorNo);
    }
};

struct CardReaderInfoData : IReturnData {
    JSON_RECORD(CardReaderInfoData);

    CardReaderInfo cardReaderInfo;

    void describe(Fields& field) override { field("cardReaderInfo", cardReaderInfo); }
};

struct LaneControllerInfo : IReturnData {
    JSON_RECORD(LaneControllerInfo);

    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
        field("no", no);
        field("online", online);
    }
};

struct LaneControllerInfoData : IReturnData {
    JSON_RECORD(LaneControllerInfoData);

    LaneControllerInfo laneControllerInfo;

    void describe(Fields& field) override { field("laneControllerInfo", laneControllerInfo); }
};

struct DoorModification : IInboundData {
    JSON_MESSAGE(DoorModification, "doorModification");

    std::string strName;
    std::string location;

    void describe(Fields& field) override
    {
        field("name", strName);
        field("location", location);
    }

    bool validate(std::string& error) const override;
};

struct CardReaderModification : IInboundData {
    JSON_MESSAGE(CardReaderModification, "cardReaderModification");

    std::string strName;

    void describe(Fields& field) override { field("name", strName); }

    bool validate(std::string& error) const override;
};

} // namespace protocol
