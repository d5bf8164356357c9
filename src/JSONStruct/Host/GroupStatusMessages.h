// The status of access groups and consumption groups.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct AccessGroupStatusDownloadRequestData : ILPCData {
    JSON_MESSAGE(AccessGroupStatusDownloadRequestData, "accessGroupStatusDownload");

    std::vector<std::string> accessGroupGuidList;
    bool download = false;

    void describe(Fields& field) override
    {
        field("accessGroupGuidList", accessGroupGuidList);
        field("download", download);
    }
};

/// The consumption groups travel under the key of the access groups.
struct ConsumpGroupStatusDownloadRequestData : ILPCData {
    JSON_MESSAGE(ConsumpGroupStatusDownloadRequestData, "consumpGroupStatusDownload");

    std::vector<std::string> accessGroupGuidList;
    bool download = false;

    void describe(Fields& field) override
    {
        field("accessGroupGuidList", accessGroupGuidList);
        field("download", download);
    }
};

struct AccessGroupStatusChangedRequestData : ILPCData {
    JSON_MESSAGE(AccessGroupStatusChangedRequestData, "accessGroupStatusChanged");

    std::vector<std::string> groupGuidList;
    int32_t operationType = 0;
    bool show = false;

    void describe(Fields& field) override
    {
        field("groupGuidList", groupGuidList);
        field("operationType", operationType);
        field("show", show);
    }
};

} // namespace protocol
