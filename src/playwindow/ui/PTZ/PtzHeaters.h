// The two heater buttons of the PTZ panel, for the lens window and for the pan-tilt head. A click reads the heater's
// state from the device first; a heater that is on is switched off at once, one that is off only after the operator
// confirmed.
#pragma once

#include <playwindow/ui/PTZ/PTZPanelPart.h>

class QPushButton;
class QTimer;

namespace OvixPlayWindow {
struct PTZTaskOrigin;
} // namespace OvixPlayWindow

/// Only the panel that asked acts on the device's answer, so one click asks one operator once and switches one
/// camera. A change that took effect is shown by every panel of the camera.
class CPtzHeaters : public CPTZPanelPart {
    Q_OBJECT

public:
    /// The device's answers to a switch.
    enum Answer : int { Switched = 0, WrongPowerSupply = 3001, TemperatureCondition = 3003 };

    CPtzHeaters(CPTZControlWnd& panel, QPushButton& lens, QPushButton& panTilt);

    bool Claims(PTZFunction function) const override;
    void OnFunction(PTZFunction function) override;
    void OnUpdateButtons() override;
    void OnPanelStateSync(int kind, int value) override;

    QTimer& LensTimer() const { return *m_pTimerDeicing; }
    QTimer& PanTiltTimer() const { return *m_pTimerPTDeicing; }

public slots:
    void OnClickBtnDeicing();
    void OnClickBtnPTDeicing();
    void onChangeDeicingStateFinished(bool bRet, uint uErrorCode, OvixPlayWindow::PTZTaskOrigin origin);
    void onChangePTDeicingStateFinished(bool bRet, uint uErrorCode, OvixPlayWindow::PTZTaskOrigin origin);
    void onGetDeicingStateFinished(bool bSuccess, OvixPlayWindow::PTZTaskOrigin origin);
    void onGetManualPTDeicingStatusFinished(bool bSuccess, OvixPlayWindow::PTZTaskOrigin origin);
    void OnUpdateDeicingIcon();
    void OnUpdatePTDeicingIcon();
    void UpdateDeicingButton();
    void UpdatePTDeicingButton();

private:
    OvixPlayWindow::PTZTaskOrigin origin() const;
    bool mine(const OvixPlayWindow::PTZTaskOrigin& origin) const;
    /// False, after the notice, for a consumer-cloud camera or without camera outside fisheye mode.
    bool mayAsk();
    bool confirmSwitchOn();
    void showSwitchOnFailure(int answer);
    void showLens(bool on);
    void showPanTilt(bool on);

    QPushButton& m_lens;
    QPushButton& m_panTilt;
    QTimer* m_pTimerDeicing;
    QTimer* m_pTimerPTDeicing;
};
