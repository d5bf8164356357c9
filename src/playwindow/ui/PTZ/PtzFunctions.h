// The function buttons of the PTZ panel that run a device function as a task: one-key focus, lens initialisation,
// the camera's menu, one-touch patrol and park, automatic cruise and manual laser ranging, and the results of those
// tasks.
#pragma once

#include <playwindow/ui/PTZ/PTZPanelPart.h>

class QPushButton;
class QTimer;

namespace OvixPlayWindow {
enum AsyncResult : int;
struct PTZTaskOrigin;
} // namespace OvixPlayWindow

/// Only the panel that posted a task acts on its result, and only while it still shows that camera.
class CPtzFunctions : public CPTZPanelPart {
    Q_OBJECT

public:
    CPtzFunctions(CPTZControlWnd& panel, QPushButton& automaticCruise);

    bool Claims(PTZFunction function) const override;
    void OnFunction(PTZFunction function) override;
    void OnUpdateButtons() override;

    bool IsOneTouchCruiseOn() const { return m_bOneTouchCruise; }
    QTimer& AutomaticCruiseTimer() const { return *m_pTimerAutomaticCruise; }

public slots:
    void ClickBtnOneKeyFocus();
    void ClickBtnResetPosition();
    void OnClickBtnMenu();
    void OnClickBtnCurise();
    void OnClickBtnLightHouse();
    void OnClickBtnAutomaticCruise();
    void OnClickBtnManualRanging();
    void OnUpdateAutomaticCruise();

    void onAsyncSetFinished(OvixPlayWindow::AsyncResult enumType, bool bRet, OvixPlayWindow::PTZTaskOrigin origin);
    void onSetAutomaticCruiseFinished(bool bRet, uint uErrorCode, int iLockTime, OvixPlayWindow::PTZTaskOrigin origin);
    void onGetAutomiticCruiseStateFinished(int iState, OvixPlayWindow::PTZTaskOrigin origin);

private:
    OvixPlayWindow::PTZTaskOrigin origin() const;
    bool mine(const OvixPlayWindow::PTZTaskOrigin& origin) const;
    /// The function needs a camera, or the panel's fisheye mode.
    bool usable() const;
    void showCruiseSelected(bool selected);

    QPushButton& m_automaticCruise;
    QTimer* m_pTimerAutomaticCruise;
    bool m_bOneTouchCruise = false;
};
