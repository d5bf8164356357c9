// One request of a device's HTTP API, passed through the communication library, and its answer.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct NorvoPassThroughReq : IInboundData {
    JSON_MESSAGE(NorvoPassThroughReq, "norvoPassThroughReq");

    std::string operateType;
    std::string requestUrl; // method, a blank, path and query, CR LF
    std::string inBuffer;
    std::string inBufferEncoding = "raw";
    std::string outBufferEncoding = "raw";
    std::string picBuffer;
    std::string jsonBuffer;
    int32_t recvTimeOut = 15000;
    int32_t numOfMultiPart = 0;
    bool forceEncrypt = false;
    std::string FileName;
    std::string FilePath;
    std::string contentType;

    void describe(Fields& field) override
    {
        field("requestUrl", requestUrl);
        field("FileName", FileName);
        field("FilePath", FilePath);
        field("inBuffer", inBuffer);
        field("inBufferEncoding", inBufferEncoding).writtenBefore("recvTimeOut");
        field("outBufferEncoding", outBufferEncoding).writtenBefore("recvTimeOut");
        field("picBuffer", picBuffer);
        field("jsonBuffer", jsonBuffer);
        field("recvTimeOut", recvTimeOut);
        field("numOfMultiPart", numOfMultiPart);
        field("forceEncrypt", forceEncrypt);
        field("operateType", operateType);
        field("contentType", contentType);
    }
};

struct NorvoPassThroughRsp : IReturnData {
    JSON_RECORD(NorvoPassThroughRsp);

    std::string outBuffer;
    std::string statusBuffer;

    void describe(Fields& field) override
    {
        field("outBuffer", outBuffer);
        field("statusBuffer", statusBuffer);
    }
};

struct NorvoPassThroughRspData : IReturnData {
    JSON_RECORD(NorvoPassThroughRspData);

    NorvoPassThroughRsp norvoPassThroughRsp;

    void describe(Fields& field) override { field("norvoPassThroughRsp", norvoPassThroughRsp); }
};

} // namespace protocol
