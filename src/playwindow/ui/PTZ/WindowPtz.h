// The PTZ side of a play window: the bound PTZ panel, the gate that checks the operator's PTZ right before any
// command of the window, the joystick and the wheel reaches the panel, and the on-screen controller, whose modes it
// switches from the menu, whose results it carries to the panel and the preview, and which it gives the pointer and
// the picture's draw layer while a mode is on.
#pragma once

#include "OnScreenPtzController.h"

#include <playwindow/ui/WindowParts/PointerTools.h>

#include <QObject>
#include <QPointer>

#include <optional>
#include <vector>

class CLiveViewController;
namespace ovixzentor {
class ICamera;
}
class CLiveViewMenuMgr;
class CPanoramicView;
class QWheelEvent;
struct tagKB3DPTZCONTROL;

class CWindowPtz : public QObject, public CPointerTool, public CPointerHandler {
    Q_OBJECT

public:
    using PtzControlType = CPTZControlWnd::PtzControlType;

    static constexpr int kWheelZoomTime = 500;
    static constexpr int kWheelRestTime = 100;

    /// Positions reach the on-screen controller in the video widget's coordinates.
    CWindowPtz(QWidget& window, QWidget& videoWidget, CLiveViewMenuMgr& menu, CLiveViewController& controller,
               CPointerRouter& pointer, CPanoramicView& panoramic);
    ~CWindowPtz() override;

    COnScreenPtzController& OnScreen() { return m_onScreen; }

    /// Null unbinds. The panel's commands reach the window once, however often it is bound again.
    void SetPtzControlWnd(CPTZControlWnd* panel);
    CPTZControlWnd* PtzControlWnd() const { return m_pPanel; }
    /// The panel's turns of the panoramic view are the selected window's.
    void SetSelected(bool selected) { m_bSelected = selected; }

    /// The one road of the window's PTZ commands to the panel. Only for the live picture of a camera that the panel
    /// shows, and only with the operator's PTZ right for it; a refused continuous movement is told once, when it is
    /// released.
    bool PtzControlByJoystick(PtzControlType enumCommand, bool bStop, int iParam, int iSpeed,
                              bool bNeedJudge3DPTZAbility);
    bool Ptz3DControlByJoystick(tagKB3DPTZCONTROL* command, bool flag);

    // Around the live view.
    void OnLiveViewStarted();
    void OnLiveViewStopping();
    /// Gives the window the cursor of the on-video mode for where the pointer is now, as a move would.
    void UpdateCursor();
    /// Before the window shows new content: leaves whatever mode is on, keeping the linkage.
    void Reset();
    /// After each layout of the video widget. A press counts only within `operable`, the part of the picture that
    /// the window's bar leaves free, in the window's coordinates.
    void Layout(const QRect& operable);
    /// With the wheel given to PTZ in the settings, or a bound panel, the wheel zooms the digital zoom, or else the
    /// lens: always with the setting, with the panel only while PTZ by mouse, 3D positioning or manual tracking is on.
    bool OnWheel(const QWheelEvent& event);
    /// While a turn of the wheel pulses the lens.
    bool IsWheelBusy() const { return m_bWheelBusy; }
    /// How long a turn of the wheel zooms the lens before it stops.
    void SetWheelZoomTime(int milliseconds) { m_wheelZoomTime = milliseconds; }
    /// The position of the release that follows; the pointer's road hands releases on without one.
    void SetReleasePosition(const QPoint& windowPosition) { m_releaseAt = windowPosition; }

    void OnPress(const QMouseEvent& event) override;
    void OnMove(const QMouseEvent& event) override;
    void OnRelease() override;
    /// Every release sets the position of the one that the tool gets next.
    void OnPointerRelease(const QMouseEvent& event, const PointerInput& input) override;
    /// Over the live picture: nothing sees a turn during a lens pulse, and only an upright turn goes to `OnWheel`.
    WheelOutcome OnPointerWheel(const QWheelEvent& event, const PointerInput& input) override;

    // What the on-screen controller finds.
    void OnPtzControl(CPTZControlWnd::PtzControlType enumCommand, bool bStop, bool bNeedJudge3DPTZAbility);
    void OnEZoomControl(float left, float top, float right, float bottom);
    void On3DPositionControl(int xStart, int yStart, int xEnd, int yEnd);
    void OnRegionalExposurePositionControl(int xStart, int yStart, int xEnd, int yEnd);
    void OnRegionalFocusPositionControl(int xStart, int yStart, int xEnd, int yEnd);
    void OnManualTrackControl(float xStart, float yStart, float xEnd, float yEnd);
    void OnBallLinkageControl(float xStart, float yStart, float xEnd, float yEnd, int type);
    /// Has the camera follow the person in the box; the heights are counted from the picture's bottom.
    void onManualPersonTrackControl(float xStart, float yStart, float xEnd, float yEnd);
    void OnRestoreMouseCursor();

    /// With flag bit 0, ends the pattern that the camera is recording, if it records one.
    void processPTZOpt(ovixzentor::ICamera* camera, int flag);

    /// At each menu request: offers the panoramic view for a panoramic camera, and decides on the fisheye expansion and
    /// the ball linkage.
    void UpdateMenu();
    /// While the bound panel's dome is linked to the panoramic picture, the window follows the box drawn on it at once,
    /// and the menu says so.
    void UpdateBallLinkageMenu();

    /// The ball-linkage entries of the menu: 1 off, 2 on by hand, 3 off and on the device.
    void onBallLinkActionTriggered(int which);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The title, the buttons and the bars that lie over the picture tell the on-screen controller when the pointer
    /// is over them, so that it leaves the pointer to them.
    void watchOverlay(QObject* child);
    void onMenuAction(int action);
    void onModeChanged(int mode);
    bool mayControl(bool notify) const;
    /// Whether the bound panel shows the camera of this window.
    bool panelSteersThisCamera() const;
    void drawOverlay(bool on);
    QPoint inVideo(const QPoint& windowPosition) const;
    void applyCursor(const QCursor& cursor);
    void connectOnScreen();
    /// Stops the lens that a turn of the wheel set going, if it still runs.
    void endWheelZoom();

    QWidget& m_window;
    QWidget& m_videoWidget;
    CLiveViewMenuMgr& m_menu;
    CLiveViewController& m_controller;
    CPointerRouter& m_pointer;
    CPanoramicView& m_panoramic;
    COnScreenPtzController m_onScreen;
    QPointer<CPTZControlWnd> m_pPanel;
    std::vector<QMetaObject::Connection> m_panelConnections;
    QPoint m_releaseAt;
    bool m_bDrawing = false;
    bool m_bWheelBusy = false;
    bool m_bSelected = false;
    /// The zoom of a turn of the wheel, from its start to its stop.
    std::optional<PtzControlType> m_wheelZoom;
    int m_wheelZoomTime = kWheelZoomTime;
};
