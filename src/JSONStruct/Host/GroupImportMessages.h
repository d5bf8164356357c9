// Importing devices and their resources into a group, with a result for each.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct ResourceImport : ILPCData {
    JSON_RECORD(ResourceImport);

    int32_t type = 0;
    std::vector<std::string> guidList;

    void describe(Fields& field) override
    {
        field("type", type);
        field("guidList", guidList);
    }
};

struct DeviceImport : ILPCData {
    JSON_RECORD(DeviceImport);

    std::string guid;
    std::vector<ResourceImport> resourceImportList;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("resourceImportList", resourceImportList);
    }
};

struct ImportGroupRequestData : ILPCData {
    JSON_MESSAGE(ImportGroupRequestData, "importGroup");

    std::string groupGuid;
    std::vector<DeviceImport> deviceImportList;

    void describe(Fields& field) override
    {
        field("groupGuid", groupGuid);
        field("deviceImportList", deviceImportList);
    }
};

struct ResourceImportResult : ILPCData {
    JSON_RECORD(ResourceImportResult);

    std::string guid;
    std::string elementGuid;
    std::string code;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("elementGuid", elementGuid);
        field("code", code);
    }
};

struct DeviceImportResult : ILPCData {
    JSON_RECORD(DeviceImportResult);

    std::string guid;
    std::string code;
    std::vector<ResourceImportResult> resourceImportResultList;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("code", code);
        field("resourceImportResultList", resourceImportResultList);
    }
};

struct ImportGroupResponseData : ILPCData {
    JSON_MESSAGE(ImportGroupResponseData, "importGroup");

    std::vector<DeviceImportResult> deviceImportResultList;

    void describe(Fields& field) override { field("deviceImportResultList", deviceImportResultList); }
};

} // namespace protocol
