#include "WindowPtz.h"

#include "PtzPanelBinding.h"

#include <Bedrock/Logger.h>
#include <Bedrock/Task.h>
#include <Bedrock/ThreadPoolDevCfg.h>
#include <FeatureMatrix/JsonConfigApp.h>
#include <LiveCore/KB3DPTZControl.h>
#include <LiveCore/PTZCtrlStream.h>
#include <LiveCore/PreviewICamera.h>
#include <ScreenModelKit/PermissionManager.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/IPTZInfo.h>
#include <ovixzentor/IVideoSystemConfig.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/logical/PlayWindowContext.h>
#include <playwindow/ui/LiveView/LiveViewActionStates.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <playwindow/ui/LiveView/PanoramicView.h>
#include <playwindow/ui/WindowParts/WheelTurn.h>

#include <QChildEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <utility>

namespace {

using Mode = COnScreenPtzController::Mode;
using Type = CPTZControlWnd::PtzControlType;
using ScreenModelKit::CPermissionManager;

constexpr int kStopPatternRecording = 35;
// What the window does to the camera's PTZ when its live view ends: a pattern being recorded is ended.
constexpr int kEndPatternRecording = 1;

// A refused press of these is told when it is released, so that a held button gives one notice.
bool isContinuous(Type type)
{
    return (type >= Type::FocusNear && type <= Type::IrisClose) || (type >= Type::Up && type <= Type::UpLeft);
}

bool drawsOnPress(int mode)
{
    return mode == Mode::DigitalZoom || mode == Mode::Position3D || mode == Mode::RegionalExposure
           || mode == Mode::RegionalFocus || mode == Mode::ManualPersonTrack;
}

bool drawsOnMove(int mode)
{
    return mode == Mode::ManualTrack || mode == Mode::BallLinkage || mode == Mode::ManualThermometry;
}

} // namespace

CWindowPtz::CWindowPtz(QWidget& window, QWidget& videoWidget, CLiveViewMenuMgr& menu, CLiveViewController& controller,
                       CPointerRouter& pointer, CPanoramicView& panoramic)
    : QObject(&window), m_window(window), m_videoWidget(videoWidget), m_menu(menu), m_controller(controller),
      m_pointer(pointer), m_panoramic(panoramic), m_onScreen(&window, &menu)
{
    m_onScreen.SetMode(Mode::NoMode, true, false);
    connectOnScreen();
    // Overlays made later are watched once they are polished, before they first show.
    m_window.installEventFilter(this);
    for (QObject* child : m_window.children())
        watchOverlay(child);
    connect(&menu, &CLiveViewMenuMgr::SignalLiveViewActionTriggered, this,
            [this](LiveViewActionTypes::LiveViewActionType action) { onMenuAction(action); });
    connect(&menu, &CLiveViewMenuMgr::SignalBallLinkActionTriggered, this,
            [this](LiveViewActionTypes::BallLinkActionType which) { onBallLinkActionTriggered(which); });
}

// The picture's layer calls the controller, which goes with this.
CWindowPtz::~CWindowPtz()
{
    m_controller.RegisterDrawFun(VideoLayer::OnScreenPtz, nullptr);
    m_pointer.SetToolOn(*this, false);
}

void CWindowPtz::watchOverlay(QObject* child)
{
    if (child->isWidgetType() && child != &m_videoWidget)
        child->installEventFilter(this);
}

bool CWindowPtz::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window) {
        if (event->type() == QEvent::ChildPolished)
            watchOverlay(static_cast<QChildEvent*>(event)->child());
        return false;
    }
    if (event->type() == QEvent::Enter)
        m_onScreen.SetPointerOverOverlay(true);
    else if (event->type() == QEvent::Leave)
        m_onScreen.SetPointerOverOverlay(false);
    return false;
}

void CWindowPtz::connectOnScreen()
{
    using C = COnScreenPtzController;
    connect(&m_onScreen, &C::SignalOnScreenPtzCtrl, this, &CWindowPtz::OnPtzControl);
    connect(&m_onScreen, &C::SignalEZoomCtrl, this, &CWindowPtz::OnEZoomControl);
    connect(&m_onScreen, &C::Signal3DPosition, this, &CWindowPtz::On3DPositionControl);
    connect(&m_onScreen, &C::SignalRegionalExposurePosition, this, &CWindowPtz::OnRegionalExposurePositionControl);
    connect(&m_onScreen, &C::SignalRegionalFocusPosition, this, &CWindowPtz::OnRegionalFocusPositionControl);
    connect(&m_onScreen, &C::SignalManualTrack, this, &CWindowPtz::OnManualTrackControl);
    connect(&m_onScreen, &C::SignalBallLinkage, this, &CWindowPtz::OnBallLinkageControl);
    connect(&m_onScreen, &C::signalManualPersonTrack, this, &CWindowPtz::onManualPersonTrackControl);
    connect(&m_onScreen, &C::SignalRestoreMouseCursor, this, &CWindowPtz::OnRestoreMouseCursor);
    connect(&m_onScreen, &C::SignalDrawDigitalZoom, &m_controller, &CLiveViewController::OnDrawDigitalZoom);
    connect(&m_onScreen, &C::SignalModeChanged, this, &CWindowPtz::onModeChanged);
}

void CWindowPtz::SetPtzControlWnd(CPTZControlWnd* panel)
{
    if (!RebindPtzPanel(m_pPanel, m_panelConnections, panel))
        return;
    m_onScreen.SetPTZControlWnd(panel);
    if (!panel)
        return;
    // The panel turns the panoramic view of the selected window alone; its stops reach every window, as one may come
    // once another window is selected.
    CPanoramicView* view = &m_panoramic;
    m_panelConnections = {
        connect(panel, &CPTZControlWnd::SignalCondoraControl, view,
                [this](int code, int speed) {
                    if (m_bSelected)
                        m_panoramic.OnCondoraControl(code, speed);
                }),
        connect(panel, &CPTZControlWnd::SignalCondoraControlStop, view, &CPanoramicView::OnCondoraControlStop),
        connect(panel, &CPTZControlWnd::SignalCondoraAutoScanClicked, view,
                [this](int speed) {
                    if (m_bSelected || speed == 0)
                        m_panoramic.OnCondoraCondoraAutoScan(speed);
                }),
    };
}

bool CWindowPtz::mayControl(bool notify) const
{
    const ovixzentor::ICamera* camera = m_controller.GetPreviewCamera();
    return camera
           && CPermissionManager::Instance()->verityResPermission(
               ScreenModelKit::Right::PtzControl, camera->getGUID(), &m_window,
               notify ? ScreenModelKit::Refusal::Shown : ScreenModelKit::Refusal::Silent);
}

// An instant playback over the live view leaves the stream running unseen: it takes no new command, but the stop of
// a movement started before it covered the picture still goes out, or the head would go on moving.
bool CWindowPtz::PtzControlByJoystick(PtzControlType enumCommand, bool bStop, int iParam, int iSpeed,
                                      bool bNeedJudge3DPTZAbility)
{
    const bool endsMovement = bStop && isContinuous(enumCommand);
    if (!m_controller.IsPreviewing() || (!m_controller.getPreviewFlag() && !endsMovement)
        || !m_controller.GetPreviewCamera())
        return false;
    if (!panelSteersThisCamera() || !mayControl(!isContinuous(enumCommand) || bStop))
        return false;
    return m_pPanel->PtzControl(enumCommand, bStop, iParam, iSpeed, bNeedJudge3DPTZAbility,
                                m_controller.GetLumoSession());
}

// The flag is the joystick's stop.
bool CWindowPtz::Ptz3DControlByJoystick(tagKB3DPTZCONTROL* command, bool flag)
{
    if (!m_controller.IsPreviewing() || (!m_controller.getPreviewFlag() && !flag) || !m_controller.GetPreviewCamera())
        return false;
    return panelSteersThisCamera() && mayControl(true) && m_pPanel->Joystick3DPtzControl(command, flag);
}

// The page's one panel steers the selected window's camera. What another window asks, a turn of the wheel over it or
// the end of a movement that the selection has outlasted, is not for that camera; and the panel stopped whatever it
// had moved on this window's camera when it went on to the next.
bool CWindowPtz::panelSteersThisCamera() const
{
    const ovixzentor::ICamera* camera = m_controller.GetPreviewCamera();
    return m_pPanel && camera && m_pPanel->CameraGuid() == camera->getGUID();
}

void CWindowPtz::OnPtzControl(CPTZControlWnd::PtzControlType enumCommand, bool bStop, bool bNeedJudge3DPTZAbility)
{
    if (enumCommand != Type::AutoScan) {
        PtzControlByJoystick(enumCommand, bStop, -1, -1, bNeedJudge3DPTZAbility);
        return;
    }
    // The automatic pan is switched: it stops when it runs.
    ovixzentor::ICamera* camera = m_controller.GetPreviewCamera();
    if (!camera || camera->getGUID().empty())
        return;
    const ovixzentor::IPTZInfo* state = camera->getPTZInfo();
    PtzControlByJoystick(Type::AutoScan, state && state->isAutoScanOn(), -1, -1, bNeedJudge3DPTZAbility);
}

void CWindowPtz::OnEZoomControl(float left, float top, float right, float bottom)
{
    m_controller.SetDisplayRegion(left, top, right, bottom);
}

void CWindowPtz::On3DPositionControl(int xStart, int yStart, int xEnd, int yEnd)
{
    if (m_pPanel)
        m_pPanel->SelZoomIn(xStart, yStart, xEnd, yEnd);
}

void CWindowPtz::OnRegionalExposurePositionControl(int xStart, int yStart, int xEnd, int yEnd)
{
    if (m_pPanel)
        m_pPanel->RegionalExposure(xStart, yStart, xEnd, yEnd);
}

void CWindowPtz::OnRegionalFocusPositionControl(int xStart, int yStart, int xEnd, int yEnd)
{
    if (m_pPanel)
        m_pPanel->RegionalFocus(xStart, yStart, xEnd, yEnd);
}

void CWindowPtz::OnManualTrackControl(float xStart, float yStart, float xEnd, float yEnd)
{
    if (m_pPanel)
        m_pPanel->ManualTrack(xStart, yStart, xEnd, yEnd, 0);
}

// The linkage sends the camera a tracking command, so it needs the PTZ right as every other command does.
void CWindowPtz::OnBallLinkageControl(float xStart, float yStart, float xEnd, float yEnd, int type)
{
    if (m_pPanel && mayControl(true))
        m_pPanel->ManualTrack(xStart, yStart, xEnd, yEnd, type);
}

// The camera turns to follow the person, so the PTZ right is needed here too. The device may take its time to
// answer, so the setting goes out on the device-configuration pool, with the camera's login and channel as values.
void CWindowPtz::onManualPersonTrackControl(float xStart, float yStart, float xEnd, float yEnd)
{
    ovixzentor::ICamera* camera = m_controller.GetPreviewCamera();
    if (!m_pPanel || !camera || !mayControl(true))
        return;
    FeatureMatrix::ManualPersonArmingTrack record;
    record.fStartX = xStart;
    record.fStartY = yStart;
    record.fEndX = xEnd;
    record.fEndY = yEnd;
    const int login = camera->getUserID(0);
    const int channel = camera->getChannelNo();
    Bedrock::CThreadPoolDevCfg::Instance()->PostTask(Bedrock::MakeTask([record, login, channel] {
        int error = 0;
        if (!FeatureMatrix::JsonConfigApp::setManualPersonTrack(record, error, login, channel))
            LOG_ERROR("setManualPersonTrack failed, [%d].", error);
    }));
}

void CWindowPtz::OnRestoreMouseCursor()
{
    m_window.setCursor(Qt::ArrowCursor);
}

void CWindowPtz::onMenuAction(int action)
{
    switch (action) {
    case LiveViewActionTypes::ActionPtzControl:
    case LiveViewActionTypes::ActionDigitalZoom: {
        const int mode = action == LiveViewActionTypes::ActionPtzControl ? Mode::PtzByMouse : Mode::DigitalZoom;
        m_onScreen.SetMode(mode, m_onScreen.GetMode() != mode, false);
        return;
    }
    case LiveViewActionTypes::ActionPanoramicView:
        m_panoramic.Toggle();
        return;
    default:
        return;
    }
}

void CWindowPtz::UpdateMenu()
{
    const ovixzentor::ICamera* camera = m_controller.GetPreviewCamera();
    const bool panoramic = camera && m_controller.GetPreview().IsDeviceCondora();
    m_menu.SetActionVisible(LiveViewActionTypes::ActionPanoramicView, panoramic);
    if (camera && m_controller.IsPreviewing())
        OvixPlayWindow::CLiveViewActionStates::CheckLiveViewCapability(m_menu, camera->getCameraDeviceData());
    UpdateBallLinkageMenu();
}

void CWindowPtz::UpdateBallLinkageMenu()
{
    constexpr int kDeviceLinked = 1;
    if (!m_pPanel)
        return;
    const bool linked = m_pPanel->GetLinkageStatus() == kDeviceLinked;
    if (linked)
        m_onScreen.SetMode(Mode::BallLinkage, true, false);
    m_menu.SetBallLinkState(linked ? LiveViewActionTypes::BallLinkManual : LiveViewActionTypes::BallLinkNone);
}

void CWindowPtz::onBallLinkActionTriggered(int which)
{
    switch (which) {
    case LiveViewActionTypes::BallLinkClose:
        m_onScreen.SetModeWithLinkFlag(Mode::BallLinkage, false);
        m_onScreen.SetMode(Mode::BallLinkage, false, false);
        return;
    case LiveViewActionTypes::BallLinkManual:
        m_onScreen.SetModeWithLinkFlag(Mode::NoMode, true);
        m_onScreen.SetMode(Mode::BallLinkage, true, false);
        return;
    case LiveViewActionTypes::BallLinkAuto:
        m_onScreen.SetModeWithLinkFlag(Mode::BallLinkage, true);
        m_onScreen.SetMode(Mode::BallLinkage, false, false);
        return;
    default:
        return;
    }
}

void CWindowPtz::onModeChanged(int mode)
{
    m_pointer.SetToolOn(*this, mode != Mode::NoMode);
    if (mode == Mode::NoMode)
        drawOverlay(false);
    // The rules of manual thermometry show for as long as the mode is on, not only while the mouse moves.
    else if (mode == Mode::ManualThermometry)
        drawOverlay(true);
}

void CWindowPtz::OnLiveViewStarted()
{
    m_onScreen.SetCamera(m_controller.GetPreviewCamera());
    const int saved = m_onScreen.GetSavedMode();
    if (COnScreenPtzController::IsRectangleMode(saved))
        m_onScreen.SetMode(saved, true, false);
    UpdateCursor();
}

void CWindowPtz::UpdateCursor()
{
    QCursor cursor = m_window.cursor();
    m_onScreen.UpdateCursor(m_videoWidget.mapFromGlobal(QCursor::pos()), &cursor);
    applyCursor(cursor);
}

// Before the stream goes, so that a movement that the mouse started is still stopped on the camera, and a pattern
// that was being recorded is kept.
void CWindowPtz::OnLiveViewStopping()
{
    processPTZOpt(m_controller.GetPreviewCamera(), kEndPatternRecording);
    // The lens stops now: once the stream has gone, the stop would no longer reach the camera.
    endWheelZoom();
    const int mode = m_onScreen.GetMode();
    if (mode != Mode::NoMode && mode != Mode::BallLinkage) {
        m_onScreen.SaveMode(mode);
        m_onScreen.SetMode(mode, false, false);
    }
    m_onScreen.SetManualThermometryData({});
    m_onScreen.SetCamera(nullptr);
    drawOverlay(false);
}

void CWindowPtz::processPTZOpt(ovixzentor::ICamera* camera, int flag)
{
    ovixzentor::IPTZInfo* state = camera ? camera->getPTZInfo() : nullptr;
    if (!(flag & kEndPatternRecording) || !state || !state->isPatternRecording() || state->getRecordingPatternNo() == 0)
        return;
    LiveCore::CPTZCtrlStream stream;
    stream.SetStream(camera);
    if (!stream.TrackEx(kStopPatternRecording, state->getRecordingPatternNo())) {
        LOG_ERROR("STO_MEM_CRUISE failed");
        return;
    }
    // The camera's panels show what records and refuse to run a pattern meanwhile.
    state->setPatternRecording(false);
    state->setRecordingPatternNo(0);
}

void CWindowPtz::Reset()
{
    m_onScreen.SetMode(Mode::NoMode, true, true);
}

void CWindowPtz::Layout(const QRect& operable)
{
    m_onScreen.SetVideoSize(m_videoWidget.width(), m_videoWidget.height());
    m_onScreen.SetPictureRect(QRect(QPoint(0, 0), m_videoWidget.size()));
    m_onScreen.SetRenderRect(operable.translated(m_videoWidget.mapFrom(&m_window, QPoint(0, 0))));
}

QPoint CWindowPtz::inVideo(const QPoint& windowPosition) const
{
    return m_videoWidget.mapFrom(&m_window, windowPosition);
}

void CWindowPtz::applyCursor(const QCursor& cursor)
{
    m_window.setCursor(cursor);
}

void CWindowPtz::drawOverlay(bool on)
{
    if (on == m_bDrawing)
        return;
    COnScreenPtzController* onScreen = &m_onScreen;
    LiveCore::DrawFun paint;
    if (on)
        paint = [onScreen](LiveCore::CDrawContext& context) { onScreen->DrawOverlay(context.painter()); };
    m_bDrawing = m_controller.RegisterDrawFun(VideoLayer::OnScreenPtz, std::move(paint));
    if (!on)
        m_bDrawing = false;
}

void CWindowPtz::OnPress(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton || !m_controller.IsPreviewing())
        return;
    QCursor cursor = m_window.cursor();
    m_releaseAt = event.pos();
    if (m_onScreen.OnMousePress(inVideo(event.pos()), &cursor))
        applyCursor(cursor);
    if (drawsOnPress(m_onScreen.GetMode()))
        drawOverlay(true);
}

void CWindowPtz::OnMove(const QMouseEvent& event)
{
    if (!m_controller.IsPreviewing())
        return;
    QCursor cursor = m_window.cursor();
    m_releaseAt = event.pos();
    if (m_onScreen.OnMouseMove(inVideo(event.pos()), &cursor, event.buttons().testFlag(Qt::LeftButton)))
        applyCursor(cursor);
    if (drawsOnMove(m_onScreen.GetMode()))
        drawOverlay(true);
}

void CWindowPtz::OnRelease()
{
    const int mode = m_onScreen.GetMode();
    if (mode == Mode::NoMode)
        return;
    m_onScreen.OnMouseRelease(inVideo(m_releaseAt));
    if (drawsOnPress(mode))
        drawOverlay(false);
}

void CWindowPtz::OnPointerRelease(const QMouseEvent& event, const PointerInput& /*input*/)
{
    SetReleasePosition(event.pos());
}

WheelOutcome CWindowPtz::OnPointerWheel(const QWheelEvent& event, const PointerInput& input)
{
    if (input.mode != PictureMode::LiveView)
        return WheelOutcome::Passed;
    if (IsWheelBusy())
        return WheelOutcome::Swallowed;
    return !IsSidewaysTurn(event) && OnWheel(event) ? WheelOutcome::Taken : WheelOutcome::Passed;
}

bool CWindowPtz::OnWheel(const QWheelEvent& event)
{
    const int delta = event.angleDelta().y();
    if (delta == 0)
        return false;
    // The wheel is the operator's to give to PTZ in the settings; otherwise it serves only a bound panel.
    const ovixzentor::IVideoSystemConfig* config = CPlayWindowContext::Instance()->GetVideoSystemConfig();
    const bool wheelPtz = config && config->isWheelPtzEnabled();
    if (!wheelPtz && !m_pPanel)
        return false;
    if (m_menu.IsCheckActionChecked(LiveViewActionTypes::ActionDigitalZoom)) {
        const QPoint at = inVideo(event.position().toPoint());
        if (delta < 1)
            m_onScreen.ZoomOutAtPoint(at);
        else
            m_onScreen.ZoomInAtPoint(at);
        m_onScreen.UpdateDigitalZoom();
        return true;
    }
    const int mode = m_onScreen.GetMode();
    const bool steersLens =
        wheelPtz || mode == Mode::PtzByMouse || mode == Mode::Position3D || mode == Mode::ManualTrack;
    if (!steersLens || m_bWheelBusy)
        return steersLens;
    // A turn of the wheel zooms for a moment; the next turn is taken after a short rest.
    const Type zoom = delta < 1 ? Type::ZoomOut : Type::ZoomIn;
    m_bWheelBusy = true;
    m_wheelZoom = zoom;
    PtzControlByJoystick(zoom, false, -1, -1, false);
    QTimer::singleShot(m_wheelZoomTime, this, [this] {
        endWheelZoom();
        QTimer::singleShot(kWheelRestTime, this, [this] { m_bWheelBusy = false; });
    });
    return true;
}

void CWindowPtz::endWheelZoom()
{
    if (const std::optional<PtzControlType> zoom = std::exchange(m_wheelZoom, std::nullopt))
        PtzControlByJoystick(*zoom, true, -1, -1, false);
}
