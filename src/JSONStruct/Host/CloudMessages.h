// The web page of the cloud service, and initialising its SDK with an app key.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct OpenTarnConnectWebData : ILPCData {
    JSON_MESSAGE(OpenTarnConnectWebData, "openTarnConnectWeb");

    bool bOpenTarnConnectWeb = false;

    void describe(Fields& field) override { field("bOpenTarnConnectWeb", bOpenTarnConnectWeb); }
};

struct InitSDKByZentorData : ILPCData {
    JSON_MESSAGE(InitSDKByZentorData, "initByOvixAppKey");

    std::string AppKey;

    void describe(Fields& field) override { field("AppKey", AppKey); }
};

struct InitSDKByTarnLinkData : ILPCData {
    JSON_MESSAGE(InitSDKByTarnLinkData, "initByTarnLinkAppKey");

    std::string AppKey;

    void describe(Fields& field) override { field("AppKey", AppKey); }
};

struct GetTarnConnectWebRequestState : ILPCData {
    JSON_MESSAGE(GetTarnConnectWebRequestState, "getTarnConnectWebState");

    void describe(Fields&) override {}
};

struct GetTarnConnectWebResponseState : ILPCData {
    JSON_MESSAGE(GetTarnConnectWebResponseState, "getTarnConnectWebState");

    bool isOpened = false;

    void describe(Fields& field) override { field("isOpened", isOpened); }
};

} // namespace protocol
