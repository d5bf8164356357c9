// How a component shows inside the host's frame: its state, shade frames, tabs and tips.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct ComponentStateNotifyRequestData : ILPCData {
    JSON_MESSAGE(ComponentStateNotifyRequestData, "componentStateNotify");

    std::string strappid;
    bool brecover = false;
    bool bsavestate = false;

    void describe(Fields& field) override
    {
        field("strappid", strappid);
        field("brecover", brecover);
        field("bsavestate", bsavestate);
    }
};

struct ShowShadeFrameRequestData : ILPCData {
    JSON_MESSAGE(ShowShadeFrameRequestData, "showShadeFrame");

    std::string title;
    int32_t type = 0;
    std::string id;
    int32_t wndId = 0;

    void describe(Fields& field) override
    {
        field("title", title);
        field("type", type);
        field("id", id);
        field("wndId", wndId);
    }
};

struct HideShadeFrameRequestData : ILPCData {
    JSON_MESSAGE(HideShadeFrameRequestData, "hideShadeFrame");

    int32_t type = 0;
    std::string id;

    void describe(Fields& field) override
    {
        field("type", type);
        field("id", id);
    }
};

struct TabSwitchRequestData : ILPCData {
    JSON_MESSAGE(TabSwitchRequestData, "tabSwitch");

    std::string frameID;
    std::string pluginID;
    bool visible = false;

    void describe(Fields& field) override
    {
        field("frameID", frameID);
        field("pluginID", pluginID);
        field("visible", visible);
    }
};

struct CloseOpenTabData : ILPCData {
    JSON_MESSAGE(CloseOpenTabData, "CloseOpenTab");

    std::string FrameID;
    std::string PluginID;

    void describe(Fields& field) override
    {
        field("FrameID", FrameID);
        field("PluginID", PluginID);
    }
};

struct ShowTIPWndRequestData : ILPCData {
    JSON_MESSAGE(ShowTIPWndRequestData, "ShowTipWidget");

    std::string PluginID;
    std::string FrameID;

    void describe(Fields& field) override
    {
        field("FrameID", FrameID);
        field("PluginID", PluginID);
    }
};

} // namespace protocol
