// Switching the user, moving the host's main frame and jumping to one of its windows.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct SwitchUserStopWorkingRequestData : ILPCData {
    JSON_MESSAGE(SwitchUserStopWorkingRequestData, "switchUserStopWorking");

    bool stopWorking = false;

    void describe(Fields& field) override { field("stopWorking", stopWorking); }
};

struct FrameworkWindowMoveRequestData : ILPCData {
    JSON_MESSAGE(FrameworkWindowMoveRequestData, "frameworkMove");

    int32_t moveX = -1;
    int32_t moveY = -1;
    std::string appID;

    void describe(Fields& field) override
    {
        field("moveX", moveX);
        field("moveY", moveY);
        field("appID", appID);
    }
};

struct SwitchUserUpdateFrameRequestData : ILPCData {
    JSON_MESSAGE(SwitchUserUpdateFrameRequestData, "switchUserUpdateFrame");

    bool updateFrame = false;

    void describe(Fields& field) override { field("updateFrame", updateFrame); }
};

struct JumpWndRequestData : ILPCData {
    JSON_MESSAGE(JumpWndRequestData, "jumpWnd");

    int32_t wndType = 0;
    std::string primaryWnd;
    std::string secondayWnd;
    std::string tertiaryWnd;

    void describe(Fields& field) override
    {
        field("wndType", wndType);
        field("primaryWnd", primaryWnd);
        field("secondayWnd", secondayWnd);
        field("tertiaryWnd", tertiaryWnd);
    }
};

} // namespace protocol
