// What the platform knows about one camera channel.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

/// The setting that links a panoramic channel to a PTZ one.
struct Condora : IReturnData {
    JSON_RECORD(Condora);

    int32_t type = 0;
    std::string axisX;
    std::string axisY;
    std::string value;

    void describe(Fields& field) override
    {
        field("type", type);
        field("axisX", axisX);
        field("axisY", axisY);
        field("value", value);
    }
};

struct ChannelInfo : IReturnData {
    JSON_RECORD(ChannelInfo);

    std::string name;
    int32_t type = 0;
    int32_t no = 0;
    bool enable = false;
    bool online = false;
    std::string relatedServer;
    int32_t fishEyeType = 0;
    Condora condora;
    int32_t support = 0;
    int32_t support1 = 0;
    int32_t support2 = 0;
    int32_t support4 = 0;
    int32_t multiStreamProto = 0;
    bool enablePicture = false;
    bool enableAddInfo = false;
    std::string relatedDoorGUID;
    std::string relatedDoorGroupGUID;
    std::string streamKey;
    int32_t batteryPercentage = 101; // beyond any real level, until one is reported

    void describe(Fields& field) override
    {
        field("name", name);
        field("type", type);
        field("no", no);
        field("enable", enable);
        field("online", online);
        field("relatedServer", relatedServer);
        field("fishEyeType", fishEyeType);
        field("condora", condora);
        field("support", support);
        field("support1", support1);
        field("support2", support2);
        field("support4", support4);
        field("multiStreamProto", multiStreamProto);
        field("enablePicture", enablePicture);
        field("enableAddInfo", enableAddInfo);
        field("relatedDoorGUID", relatedDoorGUID);
        field("relatedDoorGroupGUID", relatedDoorGroupGUID);
        field("streamKey", streamKey);
        field("batteryPercentage", batteryPercentage);
    }
};

struct ChannelInfoData : IReturnData {
    JSON_RECORD(ChannelInfoData);

    ChannelInfo channelInfo;

    void describe(Fields& field) override { field("channelInfo", channelInfo); }
};

} // namespace protocol
