// Client-wide settings, and the export and import of the configuration files.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct ChangeLanguageTypeRequestData : ILPCData {
    JSON_MESSAGE(ChangeLanguageTypeRequestData, "changeLanguageType");

    int32_t languageType = 0;

    void describe(Fields& field) override { field("languageType", languageType); }
};

struct CheckPasswordRequestData : ILPCData {
    JSON_MESSAGE(CheckPasswordRequestData, "checkPassword");

    std::string password;

    void describe(Fields& field) override { field("password", password); }
};

struct CalendarTypeRequestData : ILPCData {
    JSON_MESSAGE(CalendarTypeRequestData, "calendartype");

    int32_t CalendarType = 0;

    void describe(Fields& field) override { field("CalendarType", CalendarType); }
};

struct PurePwdVerifyAutoGenRequestData : ILPCData {
    JSON_MESSAGE(PurePwdVerifyAutoGenRequestData, "purePwdVerifyAutoGen");

    bool showAutoGen = false;

    void describe(Fields& field) override { field("showAutoGen", showAutoGen); }
};

struct GDPRRequestData : ILPCData {
    JSON_MESSAGE(GDPRRequestData, "enableGdpr");

    bool enableGdpr = false;

    void describe(Fields& field) override { field("enableGdpr", enableGdpr); }
};

struct EnableExportPersonInforRequestData : ILPCData {
    JSON_MESSAGE(EnableExportPersonInforRequestData, "enableExportPersonInfor");

    bool enableExportPersonInfor = false;

    void describe(Fields& field) override { field("enableExportPersonInfor", enableExportPersonInfor); }
};

struct ExportConfigurationFilesRequestData : ILPCData {
    JSON_MESSAGE(ExportConfigurationFilesRequestData, "exportConfigurationFiles");

    std::string path;
    bool exportall = false;

    void describe(Fields& field) override
    {
        field("path", path);
        field("exportall", exportall);
    }
};

struct ImportConfigurationFilesRequestData : ILPCData {
    JSON_MESSAGE(ImportConfigurationFilesRequestData, "importConfigurationFiles");

    std::string path;

    void describe(Fields& field) override { field("path", path); }
};

} // namespace protocol
