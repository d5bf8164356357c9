// Asking the host for the current names of resources.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct RefreshResourceGuid : ILPCData {
    JSON_RECORD(RefreshResourceGuid);

    int32_t type = 0;
    std::string guid;
    std::string deviceGuid;

    void describe(Fields& field) override
    {
        field("type", type);
        field("guid", guid);
        field("deviceGuid", deviceGuid);
    }
};

struct RefreshResourceNameRequestData : ILPCData {
    JSON_MESSAGE(RefreshResourceNameRequestData, "refreshResourceName");

    std::vector<RefreshResourceGuid> refreshResourceGuidList;

    void describe(Fields& field) override { field("refreshResourceGuidList", refreshResourceGuidList); }
};

struct RefreshResourceResult : ILPCData {
    JSON_RECORD(RefreshResourceResult);

    std::string guid;
    std::string strName;
    std::string code;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", strName);
        field("code", code);
    }
};

struct RefreshResourceNameResponseData : ILPCData {
    JSON_MESSAGE(RefreshResourceNameResponseData, "refreshResourceName");

    std::vector<RefreshResourceResult> refreshResourceResultList;

    void describe(Fields& field) override { field("refreshResourceResultList", refreshResourceResultList); }
};

} // namespace protocol
