// Carries out the commands of an external keyboard or joystick on the window that they address.
#pragma once

#include <LiveCore/KB3DPTZControl.h>

#include <QObject>

namespace WatchDeckPlugin {

class CScreenSet;

class CJoystickRouter : public QObject {
public:
    explicit CJoystickRouter(const CScreenSet& screens);

private:
    void OnJoystickKeyboardCtrl(int enumCtrlWndType, int iWindowIndex, int enumCtrlType, bool bStop, int iIndex,
                                int iSpeed, bool bNeedJudge3DPTZAbility);
    void OnJoystickKeyboard3DPtzCtrl(int enumCtrlWndType, int iWindowIndex, PKB3DPTZCONTROL p3DPtzControl, bool bStop);

    const CScreenSet& m_screens;
};

} // namespace WatchDeckPlugin
