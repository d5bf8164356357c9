// The app that a component shows on an auxiliary screen, its removal, and unloading all components.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct GetAuxiliaryScreenAppRequestData : ILPCData {
    JSON_MESSAGE(GetAuxiliaryScreenAppRequestData, "getAuxiliaryScreenApp");

    std::string id;

    void describe(Fields& field) override { field("id", id); }
};

struct GetAuxiliaryScreenAppResponseData : ILPCData {
    JSON_MESSAGE(GetAuxiliaryScreenAppResponseData, "getAuxiliaryScreenApp");

    std::string id;
    std::string strName;
    std::string tabIconPath;
    std::string tabSelIconPath;

    void describe(Fields& field) override
    {
        field("id", id);
        field("name", strName);
        field("tabIconPath", tabIconPath);
        field("tabSelIconPath", tabSelIconPath);
    }
};

struct AppTabRemovedRequestData : ILPCData {
    JSON_MESSAGE(AppTabRemovedRequestData, "appTabRemoved");

    std::string id;

    void describe(Fields& field) override { field("id", id); }
};

struct UnloadAllComponentsRequestData : ILPCData {
    JSON_MESSAGE(UnloadAllComponentsRequestData, "unloadAllComponents");

    int32_t timeOut = 0;

    void describe(Fields& field) override { field("timeOut", timeOut); }
};

struct UnloadComponentsResponseData : ILPCData {
    JSON_MESSAGE(UnloadComponentsResponseData, "unloadComponents");

    bool complete = false;
    std::vector<std::string> componentUnloaded;
    int32_t componentUnloadingPercent = 0;

    void describe(Fields& field) override
    {
        field("complete", complete);
        field("componentUnloaded", componentUnloaded);
        field("componentUnloadingPercent", componentUnloadingPercent);
    }
};

} // namespace protocol
