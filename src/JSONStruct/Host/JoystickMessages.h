// The commands of a joystick keyboard, and the host's time-synchronisation flag.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct SyncTimeRequestData : ILPCData {
    JSON_MESSAGE(SyncTimeRequestData, "SyncTime");

    bool SyncTime = false;

    void describe(Fields& field) override { field("SyncTime", SyncTime); }
};

struct JoystickKeyboardCtrlRequestData : ILPCData {
    JSON_MESSAGE(JoystickKeyboardCtrlRequestData, "JoystickKeyboardCtrl");

    int32_t OuterDeviceControlWndType = 0;
    int32_t iWindowIndex = 0;
    int32_t OuterDeviceControlType = 0;
    bool bStop = false;
    int32_t iIndex = 0;
    int32_t iSpeed = 0;
    bool bNeedJudge3DPTZAbility = false;

    void describe(Fields& field) override
    {
        field("OuterDeviceControlWndType", OuterDeviceControlWndType);
        field("iWindowIndex", iWindowIndex);
        field("OuterDeviceControlType", OuterDeviceControlType);
        field("bStop", bStop);
        field("iIndex", iIndex);
        field("iSpeed", iSpeed);
        field("bNeedJudge3DPTZAbility", bNeedJudge3DPTZAbility);
    }
};

/// A direction and a speed each for pan, tilt and zoom.
struct JoystickKeyboard3DPtzCtrlRequestData : ILPCData {
    JSON_MESSAGE(JoystickKeyboard3DPtzCtrlRequestData, "JoystickKeyboard3DPtzCtrl");

    int32_t OuterDeviceControlWndType = 0;
    int32_t iWindowIndex = 0;
    int32_t cPDirect = 0;
    int32_t cPSpeed = 0;
    int32_t cTDirect = 0;
    int32_t cTSpeed = 0;
    int32_t cZDirect = 0;
    int32_t cZSpeed = 0;
    std::string cRes;
    bool bStop = false;

    void describe(Fields& field) override
    {
        field("OuterDeviceControlWndType", OuterDeviceControlWndType);
        field("iWindowIndex", iWindowIndex);
        field("cPDirect", cPDirect);
        field("cPSpeed", cPSpeed);
        field("cTDirect", cTDirect);
        field("cTSpeed", cTSpeed);
        field("cZDirect", cZDirect);
        field("cZSpeed", cZSpeed);
        field("cRes", cRes);
        field("bStop", bStop);
    }
};

} // namespace protocol
