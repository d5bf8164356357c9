#include "JoysticKeyboardCtrlMgr.h"

CJoysticKeyboardCtrlMgr::CJoysticKeyboardCtrlMgr()
{
    qRegisterMetaType<OuterDeviceControlType>("OuterDeviceControlType");
    qRegisterMetaType<PKB3DPTZCONTROL>("PKB3DPTZCONTROL");
}

void CJoysticKeyboardCtrlMgr::CtrlJoysticKeyboard(int windowType, int windowIndex, int controlType, bool stop,
                                                  int index, int speed, bool judge3DPtzAbility)
{
    emit signalCtrlJoysticKeyboard(windowType, windowIndex, controlType, stop, index, speed, judge3DPtzAbility);
}

void CJoysticKeyboardCtrlMgr::CtrlJoysticKeyboard3DPtzCtrl(int windowType, int windowIndex, int panDirection,
                                                           int panSpeed, int tiltDirection, int tiltSpeed,
                                                           int zoomDirection, int zoomSpeed, const std::string& text,
                                                           bool stop)
{
    tagKB3DPTZCONTROL control{};
    control.cPDirect = static_cast<std::uint8_t>(panDirection);
    control.cPSpeed = static_cast<std::uint8_t>(panSpeed);
    control.cTDirect = static_cast<std::uint8_t>(tiltDirection);
    control.cTSpeed = static_cast<std::uint8_t>(tiltSpeed);
    control.cZDirect = static_cast<std::uint8_t>(zoomDirection);
    control.cZSpeed = static_cast<std::uint8_t>(zoomSpeed);
    text.copy(control.cRes, sizeof control.cRes - 1);
    emit signalctrlJoysticKeyboard3DPtzCtrl(windowType, windowIndex, &control, stop);
}
