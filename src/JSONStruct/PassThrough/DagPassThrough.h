// A numbered Dag command passed through with its buffers, and its answer.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct DagPassThroughReq : IInboundData {
    JSON_MESSAGE(DagPassThroughReq, "dagPassThroughReq");

    int32_t command = 0;
    std::string condBuffer;
    std::string inBuffer;

    void describe(Fields& field) override
    {
        field("command", command);
        field("condBuffer", condBuffer);
        field("inBuffer", inBuffer);
    }
};

struct DagPassThroughRsp : IReturnData {
    JSON_RECORD(DagPassThroughRsp);

    std::string outBuffer;
    std::string statusBuffer;

    void describe(Fields& field) override
    {
        field("outBuffer", outBuffer);
        field("statusBuffer", statusBuffer);
    }
};

struct DagPassThroughRspData : IReturnData {
    JSON_RECORD(DagPassThroughRspData);

    DagPassThroughRsp dagPassThroughRsp;

    void describe(Fields& field) override { field("dagPassThroughRsp", dagPassThroughRsp); }
};

} // namespace protocol
