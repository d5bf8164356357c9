// Turns the commands of an external PTZ keyboard or joystick, which the host forwards, into signals.
#pragma once

#include <LiveCore/KB3DPTZControl.h>
#include <OvixGUIToolkit/core/UiSingleton.h>

#include <QObject>

#include <string>

/// The keyboard's command codes. It reports others too, so the signals carry plain integers.
enum class OuterDeviceControlType : qint32 {
    Snapshot = 1,
    SpeedUp = 2,
    SpeedDown = 3,
    ToggleRecording = 24,
    SelectAbove = 701,
    SelectRight = 702,
    SelectBelow = 703,
    SelectLeft = 704,
    SelectPrevious = 705,
    SelectNext = 706,
    SelectWindow = 707,
};

class CJoysticKeyboardCtrlMgr : public QObject, public OvixGUIToolkit::CUiSingleton<CJoysticKeyboardCtrlMgr> {
    Q_OBJECT

public:
    CJoysticKeyboardCtrlMgr();

    void CtrlJoysticKeyboard(int windowType, int windowIndex, int controlType, bool stop, int index, int speed,
                             bool judge3DPtzAbility);
    /// Keeps the low byte of each direction and speed, and as much of the text as the record holds.
    void CtrlJoysticKeyboard3DPtzCtrl(int windowType, int windowIndex, int panDirection, int panSpeed,
                                      int tiltDirection, int tiltSpeed, int zoomDirection, int zoomSpeed,
                                      const std::string& text, bool stop);

signals:
    void signalCtrlJoysticKeyboard(int iOuterDeviceControlWndType, int iWindowIndex, int iOuterDeviceControlType,
                                   bool bStop, int iIndex, int iSpeed, bool bNeedJudge3DPTZAbility);
    /// The record lives only while the signal is emitted: never queue it.
    void signalctrlJoysticKeyboard3DPtzCtrl(int enumCtrlWndType, int iWindowIndex, PKB3DPTZCONTROL p3DPtzControl,
                                            bool bStop);
};
