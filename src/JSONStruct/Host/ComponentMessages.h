// Loading the host's components, and finding, showing and closing their windows.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct Component : ILPCData {
    JSON_RECORD(Component);

    std::string id;
    std::string arguments;
    std::string filePath;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("id", id);
        field("arguments", arguments);
        field("filePath", filePath);
    }
};

struct LoadComponentsRequestData : ILPCData {
    JSON_MESSAGE(LoadComponentsRequestData, "loadComponents");

    std::vector<Component> componentList;
    int32_t timeOut = 0;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("componentList", componentList);
        field("timeOut", timeOut);
    }
};

struct LoadComponentsResponseData : ILPCData {
    JSON_MESSAGE(LoadComponentsResponseData, "loadComponents");

    bool complete = false;
    std::vector<std::string> componentLoaded;
    std::vector<std::string> componentUnloaded;
    int32_t componentsLoadingPercent = 0;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("complete", complete);
        field("componentLoaded", componentLoaded);
        field("componentUnloaded", componentUnloaded);
        field("componentsLoadingPercent", componentsLoadingPercent);
    }
};

struct GetWndHandleRequestData : ILPCData {
    JSON_MESSAGE(GetWndHandleRequestData, "getWndHandle");

    int32_t type = 0;
    std::string id;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("type", type);
        field("id", id);
    }
};

struct GetWndHandleResponseData : ILPCData {
    JSON_MESSAGE(GetWndHandleResponseData, "getWndHandle");

    int32_t wndId = 0;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("wndId", wndId);
    }
};

struct ShowWndRequestData : ILPCData {
    JSON_MESSAGE(ShowWndRequestData, "showWnd");

    int32_t type = 0;
    std::string id;

    void describe(Fields& field) override
    {
        field("type", type);
        field("id", id);
    }
};

struct ComponentClosedResponseData : ILPCData {
    JSON_MESSAGE(ComponentClosedResponseData, "componentClosed");

    std::string id;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("id", id);
    }
};

} // namespace protocol
