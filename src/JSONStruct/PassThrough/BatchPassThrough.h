// One pass-through command applied to a list of items, with a result for each.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct BatchSendData : IInboundData {
    JSON_MESSAGE(BatchSendData, "batchSendData");

    std::string id;
    std::string inBuffer;
    std::string inBufferEncoding = "raw";

    void describe(Fields& field) override
    {
        field("id", id);
        field("inBuffer", inBuffer);
        field("inBufferEncoding", inBufferEncoding);
    }
};

struct BatchPassThroughReq : IInboundData {
    JSON_MESSAGE(BatchPassThroughReq, "batchPassThroughReq");

    std::string guid;
    std::string flagGuid;
    bool cancel = false;
    bool getPreviousData = false;
    int32_t command = 0;
    bool hasNext = false;
    std::string condBuffer;
    std::string condBufferEncoding = "raw";
    int32_t maxResultNum = 0;
    std::vector<BatchSendData> batchSendDataList;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("flagGuid", flagGuid);
        field("cancel", cancel);
        field("getPreviousData", getPreviousData);
        field("command", command);
        field("hasNext", hasNext);
        field("condBuffer", condBuffer);
        field("condBufferEncoding", condBufferEncoding);
        field("maxResultNum", maxResultNum);
        field("batchSendDataList", batchSendDataList);
    }
};

struct BatchReturnData : IReturnData {
    JSON_RECORD(BatchReturnData);

    std::string id;
    std::string code = "0-0";
    std::string outBuffer;
    std::string outBufferEncoding;
    std::string statusBuffer;
    std::string statusBufferEncoding;

    void describe(Fields& field) override
    {
        field("id", id);
        field("code", code);
        field("outBuffer", outBuffer);
        field("outBufferEncoding", outBufferEncoding);
        field("statusBuffer", statusBuffer);
        field("statusBufferEncoding", statusBufferEncoding);
    }
};

struct BatchPassThroughRsp : IReturnData {
    JSON_RECORD(BatchPassThroughRsp);

    std::string guid;
    bool isFinish = false;
    std::vector<BatchReturnData> batchReturnDataList;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("isFinish", isFinish);
        field("batchReturnDataList", batchReturnDataList);
    }
};

struct BatchPassThroughRspData : IReturnData {
    JSON_RECORD(BatchPassThroughRspData);

    BatchPassThroughRsp batchPassThroughRsp;

    void describe(Fields& field) override { field("batchPassThroughRsp", batchPassThroughRsp); }
};

struct CredCfgCond : IInboundData {
    JSON_MESSAGE(CredCfgCond, "CredCfgCond");

    int32_t totalNum = 0;
    std::string enableCardReader;

    void describe(Fields& field) override
    {
        field("totalNum", totalNum);
        field("enableCardReader", enableCardReader);
    }
};

} // namespace protocol
