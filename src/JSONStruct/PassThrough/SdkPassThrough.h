// A command of the device SDK or the network SDK passed through with its buffers, which stay encoded.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct SdkPassThrough : IInboundData {
    JSON_MESSAGE(SdkPassThrough, "sdkPassThrough");

    std::string func;
    int32_t commandType = 0;
    int32_t channelNo = 0;
    std::string inBufferBase64;

    void describe(Fields& field) override
    {
        field("func", func);
        field("commandType", commandType);
        field("channelNo", channelNo);
        field("inBufferBase64", inBufferBase64);
    }
};

struct SdkPassThroughResponse : IReturnData {
    JSON_RECORD(SdkPassThroughResponse);

    std::string outBufferBase64;

    void describe(Fields& field) override { field("outBufferBase64", outBufferBase64); }
};

struct SdkPassThroughResponseData : IReturnData {
    JSON_RECORD(SdkPassThroughResponseData);

    SdkPassThroughResponse sdkPassThroughResponse;

    void describe(Fields& field) override { field("sdkPassThroughResponse", sdkPassThroughResponse); }
};

struct NetsdkPassThroughReq : IInboundData {
    JSON_MESSAGE(NetsdkPassThroughReq, "netsdkPassThroughReq");

    std::string func;
    int32_t command = 0;
    int32_t resourceNo = 0;
    int32_t count = 0;
    int32_t outBufferLen = 0;
    std::string condBuffer;
    std::string condBufferEncoding = "raw";
    std::string inBuffer;
    std::string inBufferEncoding = "raw";

    void describe(Fields& field) override
    {
        field("func", func);
        field("command", command);
        field("resourceNo", resourceNo);
        field("count", count);
        field("outBufferLen", outBufferLen);
        field("condBuffer", condBuffer);
        field("condBufferEncoding", condBufferEncoding);
        field("inBuffer", inBuffer);
        field("inBufferEncoding", inBufferEncoding);
    }
};

struct NetsdkPassThroughRsp : IReturnData {
    JSON_RECORD(NetsdkPassThroughRsp);

    std::string outBuffer;
    std::string outBufferEncoding;
    std::string statusBuffer;
    std::string statusBufferEncoding;

    void describe(Fields& field) override
    {
        field("outBuffer", outBuffer);
        field("outBufferEncoding", outBufferEncoding);
        field("statusBuffer", statusBuffer);
        field("statusBufferEncoding", statusBufferEncoding);
    }
};

struct NetsdkPassThroughRspData : IReturnData {
    JSON_RECORD(NetsdkPassThroughRspData);

    NetsdkPassThroughRsp netsdkPassThroughRsp;

    void describe(Fields& field) override { field("netsdkPassThroughRsp", netsdkPassThroughRsp); }
};

} // namespace protocol
