// The function buttons of the PTZ panel that switch a mode of the live video on and off: 3D positioning, manual
// tracking, manual person tracking, regional exposure and focus, and manual face capture, which takes 3D positioning
// with it.
#pragma once

#include <playwindow/ui/PTZ/PTZPanelPart.h>

class QPushButton;

namespace OvixPlayWindow {
struct PTZTaskOrigin;
} // namespace OvixPlayWindow

/// The panel keeps the flag of each mode and marks its button; this part decides when a click may switch one, and
/// tells the on-screen controller through the panel's signals.
class CPtzModeButtons : public CPTZPanelPart {
    Q_OBJECT

public:
    CPtzModeButtons(CPTZControlWnd& panel, QPushButton& faceSnap, QPushButton& personTrack);

    bool Claims(PTZFunction function) const override;
    void OnFunction(PTZFunction function) override;
    void OnAbilitiesChanged() override;

    bool IsManualFaceSnapOn() const { return m_bManualFaceSnap; }

public slots:
    void OnClickBtn3D();
    void OnClickManualTrack();
    void OnClickBtnManualPersonTrack();
    void OnClickBtnRegionalExposure();
    void OnClickBtnRegionalFocus();
    void OnClickBtnManualFaceSnap();
    void onSetManualPersonTrackFinished(bool bRet, QString strInfo, OvixPlayWindow::PTZTaskOrigin origin);
    void onSetRegionalExposureFinished(bool bRet, OvixPlayWindow::PTZTaskOrigin origin);
    void onSetRegionalFocusFinished(bool bRet, OvixPlayWindow::PTZTaskOrigin origin);
    void onSetManualFaceSnapFinished(bool bRet, OvixPlayWindow::PTZTaskOrigin origin);
    void onGetManualFaceSnapStatusFinished(bool bSuccess, OvixPlayWindow::PTZTaskOrigin origin);

private:
    OvixPlayWindow::PTZTaskOrigin origin() const;
    bool mine(const OvixPlayWindow::PTZTaskOrigin& origin) const;
    /// Whether the device's answer to a region mode lets it start: true only for this panel's camera and a device
    /// that supports it; a refusal is told.
    bool regionSupported(bool supported, const OvixPlayWindow::PTZTaskOrigin& origin);
    bool noCameraOutsideFishEye() const;
    /// True, after the refusal notice, when the camera is bound and the rule refuses it.
    bool refused(bool byCloud);
    /// A mode that the video takes over the mouse for: switched off without a camera, otherwise turned over, and
    /// the window told.
    void toggleVideoMode(bool (CPTZControlWnd::*isOn)() const, void (CPTZControlWnd::*mark)(bool),
                         void (CPTZControlWnd::*announce)(bool));
    void showFaceSnap();

    QPushButton& m_faceSnap;
    QPushButton& m_personTrack;
    bool m_bManualFaceSnap = false;
};
