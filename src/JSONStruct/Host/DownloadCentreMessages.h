// Progress reports to the host's download centre, and the commands that come back from it.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

/// A snapshot of one download task.
struct ProgressD : ILPCData {
    JSON_RECORD(ProgressD);

    int32_t notifyIndex = 0;
    std::string guid;
    std::string strName;
    std::string taskType;
    std::string updateType;
    int32_t progress = 0; // percent
    std::string filePath;
    int64_t fileSize = 0;
    int32_t firstErrorCode = 0;
    int32_t secondErrorCode = 0;
    std::string component;

    void describe(Fields& field) override
    {
        field("notifyIndex", notifyIndex);
        field("guid", guid);
        field("name", strName);
        field("taskType", taskType);
        field("updateType", updateType);
        field("progress", progress);
        field("fileSize", fileSize);
        field("filePath", filePath);
        field("firstErrorCode", firstErrorCode);
        field("secondErrorCode", secondErrorCode);
        field("component", component);
    }
};

struct ShowDownloadProgressRequestData : ILPCData {
    JSON_MESSAGE(ShowDownloadProgressRequestData, "showDownloadProgress");

    std::vector<ProgressD> progressDList;
    int32_t WaitDownloadNum = -1; // -1 when the queue length is not reported

    void describe(Fields& field) override
    {
        field("progressDList", progressDList);
        field("WaitDownloadNum", WaitDownloadNum);
    }
};

struct Operation : ILPCData {
    JSON_RECORD(Operation);

    std::string strGuid;
    std::string strOperationType; // "pause", "continue" or "delete"

    void describe(Fields& field) override
    {
        field("guid", strGuid);
        field("operationType", strOperationType);
    }
};

struct OperateDownloadRequestData : ILPCData {
    JSON_MESSAGE(OperateDownloadRequestData, "operateDownload");

    std::string component;
    std::vector<Operation> operationList;

    void describe(Fields& field) override
    {
        field("component", component);
        field("operationList", operationList);
    }
};

} // namespace protocol
