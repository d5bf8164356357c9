// Carries out the commands of an external keyboard or joystick on the window that they address.
#pragma once

#include <QObject>

namespace WatchDeckPlugin {

class CScreenSet;

class CJoystickRouter : public QObject {
public:
    explicit CJoystickRouter(const CScreenSet& screens);

private:
    void OnJoystickKeyboardCtrl(int enumCtrlWndType, int iWindowIndex, int enumCtrlType, bool bStop, int iIndex);

    const CScreenSet& m_screens;
};

} // namespace WatchDeckPlugin
