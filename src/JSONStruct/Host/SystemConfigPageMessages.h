// Changing and saving a page of the host's system configuration. Two keys really end in a blank.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct SystemConfigPageChangedRequestData : ILPCData {
    JSON_MESSAGE(SystemConfigPageChangedRequestData, "systemConfigPageChanged");

    std::string id;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("id ", id);
    }
};

struct SystemConfigPageChangedResponseData : ILPCData {
    JSON_MESSAGE(SystemConfigPageChangedResponseData, "systemConfigPageChanged");

    bool result = false;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("result", result);
    }
};

struct SystemConfigPageSaveRequestData : ILPCData {
    JSON_MESSAGE(SystemConfigPageSaveRequestData, "systemConfigPageSave");

    std::string id;
    bool save = false;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("id", id);
        field("save", save);
    }
};

struct SystemConfigPageSaveResponseData : ILPCData {
    JSON_MESSAGE(SystemConfigPageSaveResponseData, "systemConfigPageSave");

    bool result = false;
    bool needReboot = false;
    bool needGetStream = false;
    bool needSearchRecord = false;
    bool needSearchEvent = false;
    bool needSearchVca = false;
    bool playPerformanceChanged = false;

    void describe(Fields& field) override
    {
        field("result", result);
        field("needReboot", needReboot);
        field("needGetStream ", needGetStream);
        field("needSearchRecord", needSearchRecord);
        field("needSearchEvent", needSearchEvent);
        field("needSearchVca", needSearchVca);
        field("playPerformanceChanged", playPerformanceChanged);
    }
};

} // namespace protocol
