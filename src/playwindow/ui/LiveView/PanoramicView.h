// The software pan, tilt and zoom of a panoramic camera in a live window: menu entry 38 switches the view on and
// off, and the PTZ panel's directions, zoom and automatic scan turn it in steps of 30 ms while they are held.
#pragma once

#include "CondoraController.h"

#include <playwindow/ui/WindowParts/PointerTools.h>

#include <QSizeF>
#include <QTimer>

class CLiveViewController;
class CLiveViewMenuMgr;
class QTouchEvent;
class QWidget;

// As a pointer handler it turns the view by a drag and the wheel over the live picture, and by touches.
class CPanoramicView : public QObject, public CPointerHandler {
    Q_OBJECT

public:
    static constexpr int kStepInterval = 30;

    /// A press that turns the view drags no window: it releases `drag`.
    CPanoramicView(QWidget& window, CLiveViewMenuMgr& menu, CLiveViewController& controller, CPointerTool& drag);

    /// Menu entry 38.
    void Toggle();
    /// Switches the view and the menu's entry; the entry keeps its state when the player refuses.
    void SetOn(bool on);
    bool IsOn() const { return m_bCondoraView; }

    /// The step of a panel command at a speed, in fractions of the picture.
    static AvBridge::CondoraMove StepOf(int code, int speed);
    /// How far one step goes at a speed from 1 to 7: of the dewarped views of a fisheye (mode 0), of the zoom
    /// (mode 1) and of a turn (mode 2). Any other speed or mode does not move.
    static float ScaleSpeed(int mode, int speed);

    // From the bound PTZ panel.
    void OnCondoraControl(int code, int speed);
    void OnCondoraControlStop();
    void OnCondoraCondoraAutoScan(int speed);

    // The pointer turns and zooms the view while it is on: a drag with the left button, the wheel, and two fingers
    // that spread or close. Positions are the picture's, and a gesture that the player refuses is not told.
    void StartDrag(const QPoint& at);
    void DragTo(const QPoint& at, const QSize& picture);
    void EndDrag(const QPoint& at);
    bool IsDragging() const { return m_bDragging; }
    void WheelZoom(int delta);
    /// By how many pixels the two fingers are farther apart than when they touched.
    void PinchZoom(qreal spread);
    /// While the view is on it takes every touch, and zooms with two fingers; true when it took the event.
    bool OnTouch(QTouchEvent& event);

    void OnPointerPress(const QMouseEvent& event, const PointerInput& input) override;
    void OnPointerMove(const QMouseEvent& event, const PointerInput& input) override;
    void OnPointerRelease(const QMouseEvent& event, const PointerInput& input) override;
    /// Zooms besides whatever the handlers before it made of the turn; a sideways turn zooms by its sideways part.
    WheelOutcome OnPointerWheel(const QWheelEvent& event, const PointerInput& input) override;
    bool OnPointerTouch(QTouchEvent& event) override;

    /// The step that a drag from one point to the next gives, for a picture of that size that shows that part of the
    /// panorama.
    static AvBridge::CondoraMove DragStepOf(const QPoint& from, const QPoint& to, const QSize& picture,
                                            const QSizeF& shown);

    // A step of each timer; the timers call them, and so may a test.
    void OnTimerPTZControl();
    void OnTimerAutoScan();

    QTimer& PtzTimer() { return m_ptzTimer; }
    QTimer& AutoScanTimer() { return m_autoScanTimer; }

private:
    bool setView(bool on);
    bool rotate(const AvBridge::CondoraMove& step);
    void move(const AvBridge::CondoraMove& step);
    void moveQuietly(const AvBridge::CondoraMove& step);

    QWidget& m_window;
    CLiveViewMenuMgr& m_menu;
    CLiveViewController& m_controller;
    CPointerTool& m_drag;
    OvixPlayWindow::CCondoraController m_condora;
    bool m_bCondoraView = false;
    QTimer m_autoScanTimer;
    QTimer m_ptzTimer;
    int m_iAutoScanSpeed = 0;
    AvBridge::CondoraMove m_step;
    bool m_bMoving = false;
    bool m_bDragging = false;
    QPoint m_dragLast;
};
