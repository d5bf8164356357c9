// A request of the devices' access protocol passed through, and its answer.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct VetrixPassThroughReq : IInboundData {
    JSON_MESSAGE(VetrixPassThroughReq, "vetrixPassThroughReq");

    std::string requestUrl;
    std::string inBuffer;
    int32_t recvTimeOut = 5000;
    std::string operType;
    std::string childID = "global";
    std::string localIndex = "0";
    std::string resType = "global";
    std::string domain;
    std::string identifier;

    // Outside the JSON, for the peer that carries the request.
    std::string transport = "dcmPassThrough";
    std::string transportArgument;

    void describe(Fields& field) override
    {
        field("requestUrl", requestUrl);
        field("inBuffer", inBuffer);
        field("recvTimeOut", recvTimeOut);
        field("operType", operType);
        field("childID", childID);
        field("localIndex", localIndex);
        field("resType", resType);
        field("domain", domain);
        field("identifier", identifier);
    }
};

struct VetrixPassThroughRsp : IReturnData {
    JSON_RECORD(VetrixPassThroughRsp);

    std::string outBuffer;

    void describe(Fields& field) override { field("outBuffer", outBuffer); }
};

struct VetrixPassThroughRspData : IReturnData {
    JSON_RECORD(VetrixPassThroughRspData);

    VetrixPassThroughRsp vetrixPassThroughRsp;

    void describe(Fields& field) override { field("vetrixPassThroughRsp", vetrixPassThroughRsp); }
};

} // namespace protocol
