// A notice about a broadcast, and its result.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct BroadCastNotify : IInboundData {
    JSON_MESSAGE(BroadCastNotify, "BroadCastNotify");

    std::string method;
    std::string guid;

    void describe(Fields& field) override
    {
        field("method", method);
        field("guid", guid);
    }
};

struct BroadCastResult : IReturnData {
    JSON_RECORD(BroadCastResult);

    bool broadCastState = false;
    int32_t firstErrcode = 0;
    int32_t secondErrcode = 0;
    bool operateResult = false;

    void describe(Fields& field) override
    {
        field("broadCastState", broadCastState);
        field("firstErrcode", firstErrcode);
        field("secondErrcode", secondErrcode);
        field("operateResult", operateResult);
    }
};

struct BroadCastResultData : IReturnData {
    JSON_RECORD(BroadCastResultData);

    BroadCastResult broadCastResult;

    void describe(Fields& field) override { field("broadCastResult", broadCastResult); }
};

} // namespace protocol
