/*
 * Turns panel commands, an automatic scan, drags, wheel turns and pinches into small steps of pan,
 * tilt and zoom, and sends them to the player port of the running preview. Nothing moves unless
 * m_bCondoraView is set, which setView does from the player's answer. A held command and the scan
 * each have a timer that their slot starts again after every step, until the state says stop.
 * Their steps go through move, which reports a refusal, while gestures go through moveQuietly,
 * which does not; both end in rotate.
 */
#include "PanoramicView.h"

#include "LiveViewMenuMgr.h"

#include <LiveCore/PreviewICamera.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/ui/WindowParts/WheelTurn.h>

#include <QLineF>
#include <QTouchEvent>
#include <QWheelEvent>

#include <cstdlib>

namespace {

using ScreenModelKit::CErrorInfoMgr;
using ScreenModelKit::CInformationMgr;

constexpr int kFastestSpeed = 7;
constexpr float kViewStepPerSpeed = 0.001F;
constexpr float kViewStepBase = 0.004F;
constexpr float kZoomStepPerSpeed = 0.005F;
constexpr float kZoomStepBase = 0.0025F;
constexpr float kTurnStepPerSpeed = 0.00065F;
constexpr double kWheelZoomPerNotch = 0.3;
constexpr double kWheelNotch = 120.0;
constexpr double kPinchZoomPerPixel = 1 / 1200.0;

enum SpeedMode : int { ViewSpeed = 0, ZoomSpeed = 1, TurnSpeed = 2 };

enum Code : int {
    ZoomIn = 11,
    ZoomOut = 12,
    Up = 21,
    Down = 22,
    Left = 23,
    Right = 24,
    UpLeft = 25,
    UpRight = 26,
    DownLeft = 27,
    DownRight = 28,
};

// By code: the signs of the pan, the tilt and the zoom.
struct Direction {
    int code;
    int x;
    int y;
    int zoom;
};
// Up is -1 because y grows downwards. A diagonal takes the full step on both axes, so it covers
// more ground than a straight move at the same speed.
constexpr Direction kDirections[] = {
    {ZoomIn, 0, 0, 1}, {ZoomOut, 0, 0, -1}, {Up, 0, -1, 0},      {Down, 0, 1, 0},      {Left, -1, 0, 0},
    {Right, 1, 0, 0},  {UpLeft, -1, -1, 0}, {UpRight, 1, -1, 0}, {DownLeft, -1, 1, 0}, {DownRight, 1, 1, 0},
};

bool moves(int speed)
{
    return speed >= 1 && speed <= kFastestSpeed;
}

} // namespace

CPanoramicView::CPanoramicView(QWidget& window, CLiveViewMenuMgr& menu, CLiveViewController& controller,
                               CPointerTool& drag)
    : QObject(&window), m_window(window), m_menu(menu), m_controller(controller), m_drag(drag)
{
    // Single-shot, so a slot that returns early ends its own repetition; to go on, it has to start
    // the timer again.
    for (QTimer* timer : {&m_autoScanTimer, &m_ptzTimer}) {
        timer->setSingleShot(true);
        timer->setInterval(kStepInterval);
    }
    connect(&m_ptzTimer, &QTimer::timeout, this, &CPanoramicView::OnTimerPTZControl);
    connect(&m_autoScanTimer, &QTimer::timeout, this, &CPanoramicView::OnTimerAutoScan);
}

// The range is tested first because two of the modes have a base that would otherwise move the
// view even at speed 0. Speed 4 gives 0.001 * 4 + 0.004 = 0.008 for the view, 0.005 * 4 + 0.0025 =
// 0.0225 for the zoom and 0.00065 * 4 = 0.0026 for a turn.
float CPanoramicView::ScaleSpeed(int mode, int speed)
{
    if (!moves(speed))
        return 0;
    const auto level = static_cast<float>(speed);
    switch (mode) {
    case ViewSpeed:
        return kViewStepPerSpeed * level + kViewStepBase;
    case ZoomSpeed:
        return kZoomStepPerSpeed * level + kZoomStepBase;
    case TurnSpeed:
        return kTurnStepPerSpeed * level;
    default:
        return 0;
    }
}

// The direction comes from the code alone, so the sign of the speed is dropped: DownLeft at 4 or
// -4 gives fX -0.0026 and fY 0.0026. A code that is not in kDirections leaves the step as
// constructed.
AvBridge::CondoraMove CPanoramicView::StepOf(int code, int speed)
{
    speed = std::abs(speed);
    const float turn = ScaleSpeed(TurnSpeed, speed);
    const float zoom = ScaleSpeed(ZoomSpeed, speed);
    AvBridge::CondoraMove step;
    for (const Direction& direction : kDirections) {
        if (direction.code != code)
            continue;
        step.fX = turn * static_cast<float>(direction.x);
        step.fY = turn * static_cast<float>(direction.y);
        step.fValue = zoom * static_cast<float>(direction.zoom);
    }
    return step;
}

void CPanoramicView::Toggle()
{
    SetOn(!m_bCondoraView);
}

// The menu tells the state that was reached: a switch that fails leaves the view, and the entry's text, as they were.
void CPanoramicView::SetOn(bool on)
{
    setView(on);
    m_menu.SetCondoraViewState(m_bCondoraView);
}

bool CPanoramicView::setView(bool on)
{
    AvBridge::CondoraViewParam param;
    param.byEnable = on ? 1 : 0;
    const bool set =
        m_condora.CondoraSetParam(m_controller.GetPreview().GetPlayPort(), AvBridge::kCondoraViewCommand, &param);
    if (!set) {
        const ovixzentor::ICamera* camera = m_controller.GetPreviewCamera();
        CInformationMgr::Instance()->ShowLastErrorInfo(CErrorInfoMgr::Instance()->GetErrorInfo(),
                                                       camera ? ScreenModelKit::NoticeSubject::ofCamera(*camera)
                                                              : ScreenModelKit::NoticeSubject(),
                                                       tr("FailedToSetParameters"), &m_window);
    }
    // After a refusal the state is the opposite of what was asked: a failed switch off leaves
    // true, a failed switch on false.
    m_bCondoraView = on ? set : !set;
    return set;
}

bool CPanoramicView::rotate(const AvBridge::CondoraMove& step)
{
    AvBridge::CondoraTransform transform;
    // Only the address is handed over, so the step has to outlive the call.
    transform.pMove = &step;
    return m_condora.CondoraRotate(m_controller.GetPreview().GetPlayPort(), transform);
}

// Without a preview the step is dropped silently; a refusal by the player is told only while there
// is a camera to name.
void CPanoramicView::move(const AvBridge::CondoraMove& step)
{
    if (!m_controller.IsPreviewing() || rotate(step))
        return;
    if (const ovixzentor::ICamera* camera = m_controller.GetPreviewCamera())
        CInformationMgr::Instance()->ShowLastErrorInfo(CErrorInfoMgr::Instance()->GetErrorInfo(),
                                                       ScreenModelKit::NoticeSubject::ofCamera(*camera),
                                                       tr("MovingTheViewFailed"), &m_window);
}

// The first step goes out at once and the timer repeats it. A new command needs no stop before it:
// it replaces m_step and restarts the interval.
void CPanoramicView::OnCondoraControl(int code, int speed)
{
    if (!m_bCondoraView)
        return;
    m_step = StepOf(code, speed);
    m_bMoving = true;
    m_ptzTimer.start();
    move(m_step);
}

void CPanoramicView::OnTimerPTZControl()
{
    if (!m_bCondoraView || !m_bMoving)
        return;
    move(m_step);
    // Started only after the move, so a slow step delays the next one instead of letting steps
    // pile up.
    m_ptzTimer.start();
}

// Ends the scan along with the held command, since both timers are stopped here.
void CPanoramicView::OnCondoraControlStop()
{
    if (!m_bCondoraView)
        return;
    m_iAutoScanSpeed = 0;
    m_bMoving = false;
    m_step = {};
    m_ptzTimer.stop();
    m_autoScanTimer.stop();
}

// Unlike a held command, the scan takes its first step only after one interval. It runs on its own
// timer, so a panel command can move the view meanwhile.
void CPanoramicView::OnCondoraCondoraAutoScan(int speed)
{
    if (!m_bCondoraView)
        return;
    m_iAutoScanSpeed = speed;
    if (speed != 0)
        m_autoScanTimer.start();
    else
        m_autoScanTimer.stop();
}

void CPanoramicView::OnTimerAutoScan()
{
    if (!m_bCondoraView || m_iAutoScanSpeed == 0)
        return;
    AvBridge::CondoraMove step;
    step.fX = ScaleSpeed(TurnSpeed, m_iAutoScanSpeed);
    move(step);
    m_autoScanTimer.start();
}

// The view moves in fractions of the panorama, so a drag across the whole picture moves it by as much as it shows.
AvBridge::CondoraMove CPanoramicView::DragStepOf(const QPoint& from, const QPoint& to, const QSize& picture,
                                                 const QSizeF& shown)
{
    AvBridge::CondoraMove step;
    if (picture.isEmpty())
        return step;
    // The cast to double keeps the quotient from being cut to 0. A drag of 200 pixels over a
    // picture 800 wide that shows 0.25 of the panorama gives 200 / 800 * 0.25 = 0.0625.
    step.fX = static_cast<float>((to.x() - from.x()) / static_cast<double>(picture.width()) * shown.width());
    step.fY = static_cast<float>((to.y() - from.y()) / static_cast<double>(picture.height()) * shown.height());
    return step;
}

void CPanoramicView::StartDrag(const QPoint& at)
{
    if (!m_bCondoraView || !m_controller.IsPreviewing())
        return;
    m_dragLast = at;
    m_bDragging = true;
}

void CPanoramicView::DragTo(const QPoint& at, const QSize& picture)
{
    if (!m_bDragging || !m_bCondoraView)
        return;
    // Read anew for every move, as a zoom during the drag changes how much of the panorama is
    // shown.
    const QSizeF shown = AvBridge::CCondoraCtrl::ViewOf(m_controller.GetPreview().GetPlayPort()).size();
    moveQuietly(DragStepOf(m_dragLast, at, picture, shown));
    // Each step covers only the way since the last move; with the starting point kept, earlier
    // distance would count again.
    m_dragLast = at;
}

void CPanoramicView::EndDrag(const QPoint& at)
{
    // Not tied to the view being on, so a drag still ends if the view was switched off in the
    // middle of it.
    m_bDragging = false;
    m_dragLast = at;
}

void CPanoramicView::WheelZoom(int delta)
{
    if (!m_bCondoraView)
        return;
    AvBridge::CondoraMove step;
    // In proportion to the turn: a notch of 120 gives 0.3, half a notch backwards gives -0.15.
    step.fValue = static_cast<float>(delta / kWheelNotch * kWheelZoomPerNotch);
    moveQuietly(step);
}

void CPanoramicView::PinchZoom(qreal spread)
{
    if (!m_bCondoraView)
        return;
    AvBridge::CondoraMove step;
    // Cut to whole pixels first: fingers 120.7 pixels farther apart give 120 / 1200 = 0.1, and
    // less than one pixel gives no zoom.
    step.fValue = static_cast<float>(static_cast<int>(spread) * kPinchZoomPerPixel);
    moveQuietly(step);
}

bool CPanoramicView::OnTouch(QTouchEvent& event)
{
    if (!m_bCondoraView || !m_controller.IsPreviewing())
        return false;
    const QList<QTouchEvent::TouchPoint>& points = event.touchPoints();
    if (event.type() == QEvent::TouchUpdate && points.size() == 2) {
        const qreal now = QLineF(points[0].pos(), points[1].pos()).length();
        const qreal atStart = QLineF(points[0].startPos(), points[1].startPos()).length();
        PinchZoom(now - atStart);
    }
    // Touches that do not zoom are accepted too: Qt sends the updates of a touch only to a widget
    // that accepted its beginning.
    event.accept();
    return true;
}

void CPanoramicView::moveQuietly(const AvBridge::CondoraMove& step)
{
    if (m_controller.IsPreviewing())
        rotate(step);
}

void CPanoramicView::OnPointerPress(const QMouseEvent& /*event*/, const PointerInput& input)
{
    if (input.mode == PictureMode::LiveView && IsOn()) {
        // Let go before the view's own drag begins, or the same press would move both. This
        // happens even if StartDrag then declines for want of a preview.
        m_drag.OnRelease();
        StartDrag(input.inPicture);
    }
}

void CPanoramicView::OnPointerMove(const QMouseEvent& /*event*/, const PointerInput& input)
{
    // No test of the mode is needed here, because the press made it before the drag began.
    if (IsDragging())
        DragTo(input.inPicture, input.picture);
}

void CPanoramicView::OnPointerRelease(const QMouseEvent& /*event*/, const PointerInput& input)
{
    EndDrag(input.inPicture);
}

WheelOutcome CPanoramicView::OnPointerWheel(const QWheelEvent& event, const PointerInput& input)
{
    if (input.mode != PictureMode::LiveView)
        return WheelOutcome::Passed;
    const QPoint angle = event.angleDelta();
    // An event without a turn on the chosen axis sends no step. Whether the view is on is left to
    // WheelZoom.
    if (const int delta = IsSidewaysTurn(event) ? angle.x() : angle.y(); delta != 0)
        WheelZoom(delta);
    return WheelOutcome::Passed;
}

bool CPanoramicView::OnPointerTouch(QTouchEvent& event)
{
    return OnTouch(event);
}
