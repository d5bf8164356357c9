// The capabilities, extra settings and wiper of a channel.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct ChannelCapInfo : IReturnData {
    JSON_RECORD(ChannelCapInfo);

    bool supportTextSearch = false;

    void describe(Fields& field) override { field("supportTextSearch", supportTextSearch); }
};

struct ChannelCapData : IReturnData {
    JSON_RECORD(ChannelCapData);

    ChannelCapInfo channelCapInfo;

    void describe(Fields& field) override { field("channelCapInfo", channelCapInfo); }
};

/// Links a point of a panoramic picture to its PTZ camera.
struct CondoraInfo : IInboundData {
    JSON_MESSAGE(CondoraInfo, "condoraInfo");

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

    bool validate(std::string& error) const override;
};

struct ChannelExtra : IInboundData {
    JSON_MESSAGE(ChannelExtra, "channelExtra");

    std::string relatedServer;
    int32_t fishEyeType = 0;
    CondoraInfo condoraInfo;
    bool enablePicture = false;
    bool enableAddInfo = false;
    std::string relatedDoorGUID;
    std::string relatedDoorGroupGUID;

    void describe(Fields& field) override
    {
        field("relatedServer", relatedServer);
        field("fishEyeType", fishEyeType);
        field("condoraInfo", condoraInfo);
        field("enablePicture", enablePicture);
        field("enableAddInfo", enableAddInfo);
        field("relatedDoorGUID", relatedDoorGUID);
        field("relatedDoorGroupGUID", relatedDoorGroupGUID);
    }

    bool validate(std::string& error) const override;
};

/// Names one channel. Peers know it under this spelling.
struct ChannlGuid : IInboundData {
    JSON_MESSAGE(ChannlGuid, "channlGuid");

    std::string guid;
    std::string deviceGuid;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("deviceGuid", deviceGuid);
    }
};

struct WiperReq : IInboundData {
    JSON_MESSAGE(WiperReq, "wiperReq");

    std::vector<ChannlGuid> channlGuidList;
    bool enable = false;

    void describe(Fields& field) override
    {
        field("channlGuidList", channlGuidList);
        field("enable", enable);
    }
};

struct WiperControlResult : IReturnData {
    JSON_RECORD(WiperControlResult);

    std::string guid;
    std::string deviceGuid;
    std::string code;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("deviceGuid", deviceGuid);
        field("code", code);
    }
};

struct WiperControlResultListData : IReturnData {
    JSON_RECORD(WiperControlResultListData);

    std::vector<WiperControlResult> wiperControlResultList;

    void describe(Fields& field) override { field("wiperControlResultList", wiperControlResultList); }
};

} // namespace protocol
