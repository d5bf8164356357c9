/*
 * Covers the live picture with a pane of dewarped fisheye views and lets the PTZ panel steer those
 * views. onShowFisheye checks that expansion is possible, then builds the pane and the frame in
 * which mount and layout are chosen; onCloseFisheye saves the frame's state and takes both down in
 * a set order. The panel's signals reach the pane through slots that first ask steers(). m_iPort
 * holds the play port on which dewarping was enabled, since it has to be disabled on that one. The
 * mount type is the one setting written to the device, and that happens on a worker.
 */
#include "FisheyeExpansion.h"

#include <AvBridge/PlayOther.h>
#include <Bedrock/Logger.h>
#include <Bedrock/StringUtil.h>
#include <DewarpPane/DewarpPane.h>
#include <DewarpPane/FishEyeModeFrame.h>
#include <LiveCore/PreviewICamera.h>
#include <OvixGUIToolkit/dialogs/WarningDlg.h>
#include <QuarnNetSDK/QuarnNetSDK.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/PermissionManager.h>
#include <ScreenModelKit/SystemStatusMonitor.h>
#include <UtilityKit/Handover.h>
#include <UtilityKit/UserDataPath.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/logical/LocalFiles/WrittenFiles.h>
#include <playwindow/ui/LiveView/LiveViewEventTip.h>
#include <playwindow/ui/LiveView/LiveViewWndTitle.h>
#include <playwindow/ui/LiveView/StreamKeyConfigWindow.h>
#include <playwindow/ui/LiveView/StreamPlayStateBar.h>
#include <playwindow/ui/PTZ/PTZControlWnd.h>
#include <playwindow/ui/PTZ/PtzPanelBinding.h>
#include <playwindow/ui/PTZ/PtzPatrols.h>
#include <playwindow/ui/PTZ/PtzPresets.h>
#include <playwindow/ui/Playback/StreamPlayStateBarSupportTimeSlider.h>
#include <playwindow/ui/Toolbar/PlayWindowToolBarDock.h>
#include <playwindow/ui/WindowParts/PlayWindowSurface.h>
#include <utility_kit/SDKError.h>

#include <QTimer>
#include <QWidget>

#include <cmath>

namespace {

using namespace ScreenModelKit;
using dewarppane::MountType;

constexpr int kModeFrameHeight = 404;
// Presets and patrol points keep the zoom in whole thousandths, the pane as a fraction: 2.5 is
// stored as 2500, and 2500 is handed back as 2.5.
constexpr float kZoomScale = 1000;
// The bottom bar's kinds of picture.
constexpr int kLivePlayType = 0;
constexpr int kFisheyePlayType = 2;
constexpr char kLayoutFile[] = "WidgetLayout/WidgetLayout.xml";
// What the hint names where the expansion cannot work: the video engine's filter that dewarps.
constexpr char kDewarpFilterLink[] =
    "<a href=\"https://ffmpeg.org/ffmpeg-filters.html#v360\" style=\"color:#0000ff\">v360</a>";

// The device keeps 0 for a ceiling, 2 for a wall and 1 for a desk.
uint8_t deviceMountOf(MountType::Type type)
{
    switch (type) {
    case MountType::Ceiling:
        return 0;
    case MountType::Wall:
        return 2;
    default:
        return 1;
    }
}

// On a worker: the device may be slow, or gone.
void writeMountType(int login, int channel, uint8_t mount)
{
    // The whole configuration is read first and only mountType is changed, so the other settings
    // go back as they came. If the read fails nothing is written, as the zeroed structure would
    // otherwise replace them.
    QDEV_FISHEYE_CFG config{};
    int module = 0;
    int code = 0;
    if (!QDEV_GetDVRConfig(login, QDEV_GET_FISHEYE_CFG, channel, &config, sizeof config)) {
        // Fetched straight after the failed call and on the same thread, before another call to
        // the SDK is made here.
        utility_kit::getLastSDKError(module, code, false);
        LOG_ERROR("QDEV_GetDVRConfig failed, [%d]-[%d].", module, code);
        return;
    }
    config.mountType = mount;
    if (!QDEV_SetDVRConfig(login, QDEV_SET_FISHEYE_CFG, channel, &config, sizeof config)) {
        utility_kit::getLastSDKError(module, code, false);
        LOG_ERROR("QDEV_SetDVRConfig failed, [%d]-[%d].", module, code);
    }
}

} // namespace

CFisheyeExpansion::CFisheyeExpansion(QWidget& window, CPlayWindowSurface& surface, CLiveViewMenuMgr& /*menu*/,
                                     CLiveViewController& controller, CPlayWindowToolBarDock& toolBarDock)
    : m_window(window), m_surface(surface), m_controller(controller), m_toolBarDock(toolBarDock)
{
}

CFisheyeExpansion::~CFisheyeExpansion()
{
    // The frame goes first, because it was built with pointers to the pane and to the pane's
    // views.
    delete m_pModeFrame;
    delete m_pDewarpPane;
}

void CFisheyeExpansion::SetPtzControlWnd(CPTZControlWnd* panel)
{
    // Connections are made only when RebindPtzPanel reports a change and the new panel is not
    // null. Their handles are kept because the next call passes them in again together with the
    // old panel.
    if (!RebindPtzPanel(m_pPanel, m_panelConnections, panel) || !panel)
        return;
    using Panel = CPTZControlWnd;
    m_panelConnections = {
        connect(panel, &Panel::SignalPTZControlStart, this, &CFisheyeExpansion::onFishEyePtzControl),
        connect(panel, &Panel::SignalPTZControlStop, this, &CFisheyeExpansion::onFishEyePtzStop),
        connect(panel, &Panel::SignalPTZAutoScanClicked, this, &CFisheyeExpansion::onFishEyePtzAutoScan),
        connect(panel, &Panel::SignalCallPreset, this, &CFisheyeExpansion::onFishEyeCallPreset),
        connect(panel, &Panel::SignalSetPreset, this, &CFisheyeExpansion::onFishEyeSetPreset),
        connect(panel, &Panel::SignalRunPratrol, this, &CFisheyeExpansion::onFishEyeRunPratrol),
        connect(panel, &Panel::SinalStopPratrol, this, &CFisheyeExpansion::onFishEyeStopPratrol),
    };
}

// The two names are joined first and cleaned afterwards, so a separator in either is caught:
// "Gate" and "A/1" make "Gate_A/1", whose slash is then replaced.
QString CFisheyeExpansion::CapturePrefix(const std::string& localName, const std::string& name)
{
    // A name may hold a path separator, which would lead the file out of the snapshot folder, or a character that
    // no file name may hold.
    return QString::fromStdString(Bedrock::StringUtil::StringReplaceInvalidChar(localName + "_" + name));
}

// Lists ten modes, four of them from the loop, with 1, 3, 6 and 8 views beside the 360 panorama.
// This is only text; dewarppane::isCruiseMode decides whether a mode can cruise, so a change there
// has to be repeated here.
QString CFisheyeExpansion::CruiseModesText()
{
    QStringList modes{"2PTZ", tr("4PTZ"), tr("Fisheye+3PTZ"), tr("Fisheye+8PTZ")};
    for (const int views : {1, 3, 6, 8})
        modes.append(tr("360Panorama+%1PTZ").arg(views));
    modes.append(tr("1Panorama+3PTZ"));
    modes.append(tr("Panorama+8PTZ"));
    return tr("PleaseUseTheCruiseFunctionInTheFollowingMode") + modes.join(",");
}

// The tests run from the general to the particular: video engine, running preview with a camera,
// then stream cycling. Only the first failure is explained to the operator; the others refuse
// silently. onShowFisheye relies on the camera test when it dereferences the preview camera.
bool CFisheyeExpansion::mayExpand()
{
    bool supported = false;
    AvBridge::PlayOther::isSupportFisheye(supported, false);
    if (!supported) {
        OvixGUIToolkit::CWarningDlg::SkipWebMessageInfo(
            QString(), tr("IfFisheyeExpansionFailsGoTo%1ToDownloadTheConfigurationDirectX").arg(kDewarpFilterLink),
            &m_window);
        return false;
    }
    if (!m_controller.IsPreviewing() || !m_controller.GetPreviewCamera())
        return false;
    bool cycling = m_controller.IsStreamCycling();
    // The receiver answers by writing through a pointer to a local variable, so it has to be
    // connected directly; a queued call would come after the variable is gone. If nobody listens,
    // `cycling` stays false and expansion is allowed.
    if (!cycling)
        emit signalIsCycle(&cycling);
    return !cycling;
}

void CFisheyeExpansion::onShowFisheye()
{
    if (!mayExpand())
        return;
    // Set even when the pane already exists, so showing again brings a newly bound panel into
    // fisheye mode without building a second pane.
    if (m_pPanel)
        m_pPanel->SetFishEyeMode(true);
    if (m_pDewarpPane)
        return;
    ovixzentor::ICamera& camera = *m_controller.GetPreviewCamera();
    create(m_controller.GetPreview().GetPlayPort(), camera);
    // Has to follow create(), since the frame is built from m_pDewarpPane.
    if (!m_pModeFrame)
        createModeFrame();
    // While the views are up, the window gives no context menu of its own and the pane sees the
    // window's events first. onCloseFisheye undoes both.
    m_window.setContextMenuPolicy(Qt::NoContextMenu);
    m_window.installEventFilter(m_pDewarpPane);
}

void CFisheyeExpansion::create(int port, ovixzentor::ICamera& camera)
{
    // Remembered for onCloseFisheye, which must not ask the preview then, as its port may have
    // changed or gone.
    m_iPort = port;
    auto* pane = new dewarppane::DewarpPane(port, &m_window);
    m_pDewarpPane = pane;
    dewarppane::DewarpPane::enableFishEye(port);
    pane->setGeometry(m_window.rect());

    connect(pane, &dewarppane::DewarpPane::signalFullScreen, this, &CFisheyeExpansion::onFisheyeFullScreen);
    connect(pane, &dewarppane::DewarpPane::signalSnapshot, this, &CFisheyeExpansion::onFisheyeSnapshot);
    connect(pane, &dewarppane::DewarpPane::signalCloseFisheye, this, &CFisheyeExpansion::onCloseFisheye);
    connect(pane, &dewarppane::DewarpPane::signalGetMaximized, this, &CFisheyeExpansion::signalGetMaximized);
    // A press on the pane selects this window first and only then brings the panel in line with
    // it, as the panel is left alone unless this window steers.
    connect(pane, &dewarppane::DewarpPane::signalMousePress, this, [this] {
        emit SignalSelected();
        onFishRestorePTZ();
    });
    connect(pane, &dewarppane::DewarpPane::signalSelWndChange, this, &CFisheyeExpansion::onFishRestorePTZ);

    // The folder and the local name are converted to UTF-8 because QString::fromStdString reads
    // UTF-8; the camera's name is passed on as it is.
    const std::string folder = Bedrock::LocalToUTF8(utilkitlib::CUserDataPath::Instance()->snapshotPath());
    pane->setCapturePath(QString::fromStdString(folder),
                         CapturePrefix(Bedrock::LocalToUTF8(camera.getLocalName()), camera.getName()));
    restack(true);
    pane->show();
    setBarPlayType(kFisheyePlayType);
    // The handle is kept so that closing can cut this connection. The bar outlives the pane, and
    // without the cut a second expansion would make one click call the slot twice.
    if (auto* bar = m_toolBarDock.Bar())
        m_modeButton = connect(bar, &OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider::signalFisheyeModeBtnClicked,
                               this, &CFisheyeExpansion::onFisheyeModeBtnClicked);
}

void CFisheyeExpansion::createModeFrame()
{
    dewarppane::DewarpPane* pane = m_pDewarpPane;
    auto* frame = new dewarppane::FishEyeModeFrame(kLayoutFile, pane, pane->getAllWnd(), &m_window);
    m_pModeFrame = frame;
    frame->hide();
    connect(pane, &dewarppane::DewarpPane::signalNormal, frame, &dewarppane::FishEyeModeFrame::onNormal);
    connect(pane, &dewarppane::DewarpPane::signalMaximized, frame, &dewarppane::FishEyeModeFrame::onMaximized);
    // A change of mount goes two ways: to the pane, which alters the views, and to this class,
    // which writes it to the device.
    connect(frame, &dewarppane::FishEyeModeFrame::signalMountChanged, pane,
            &dewarppane::DewarpPane::onMountTypeChanged);
    connect(frame, &dewarppane::FishEyeModeFrame::signalMountChanged, this,
            &CFisheyeExpansion::onDeviceMountTypeChanged);
    // Choosing a layout first hides the frame and then refreshes the panel; Qt calls the slots in
    // the order in which they were connected.
    connect(frame, &dewarppane::FishEyeModeFrame::signalExpandModeTriggered, this,
            &CFisheyeExpansion::onHideFisheyeMode);
    connect(frame, &dewarppane::FishEyeModeFrame::signalExpandModeTriggered, this,
            &CFisheyeExpansion::onFishRestorePTZ);

    // The receiver of signalGetFisheyeInfo fills this local structure by reference, so it has to
    // be connected directly. Without a running preview the structure keeps its defaults, and the
    // frame starts from those.
    dewarppane::FisheyeStateInfo state;
    RequestFisheyeInfo(state);
    frame->setFisheyeState(state);
}

void CFisheyeExpansion::RequestFisheyeInfo(dewarppane::FisheyeStateInfo& state)
{
    const ovixzentor::ICamera* camera = m_controller.IsPreviewing() ? m_controller.GetPreviewCamera() : nullptr;
    if (!camera)
        return;
    state.windowNo = m_windowNumber;
    state.cameraGuid = camera->getGUID();
    emit signalGetFisheyeInfo(state);
}

// The state is filed under window number and camera GUID, the same pair with which
// RequestFisheyeInfo asks for it. If the camera has already left the window, there is no key and
// nothing is saved.
void CFisheyeExpansion::SaveFisheyeInfo()
{
    const ovixzentor::ICamera* camera = m_controller.GetPreviewCamera();
    if (!m_pModeFrame || !camera)
        return;
    dewarppane::FisheyeStateInfo state = m_pModeFrame->getFisheyeState();
    state.windowNo = m_windowNumber;
    state.cameraGuid = camera->getGUID();
    emit signalSetFisheyeInfo(state);
}

void CFisheyeExpansion::onCloseFisheye()
{
    if (!isFisheyeShow())
        return;
    // The state is read from the mode frame, so it has to be saved before the frame is deleted
    // below.
    SaveFisheyeInfo();
    m_pDewarpPane->stopAllLiveview();
    // Called while the pane still exists, since the panel's scan and patrol buttons are set from
    // what the pane reports.
    onFishRestorePTZ();

    m_window.setContextMenuPolicy(Qt::CustomContextMenu);
    m_window.removeEventFilter(m_pDewarpPane);
    disconnect(m_modeButton);
    m_pDewarpPane->hide();
    // The call may come from the pane's own signalCloseFisheye, so the pane must not be deleted
    // before that signal has returned. The pointer is cleared at once, which lets onShowFisheye
    // build a new pane even before the old one is gone.
    m_pDewarpPane->deleteLater();
    m_pDewarpPane = nullptr;
    delete m_pModeFrame;
    m_pModeFrame = nullptr;
    dewarppane::DewarpPane::disableFishEye(m_iPort);
    if (m_pPanel)
        m_pPanel->SetFishEyeMode(false);
    // A turn still under way would otherwise leave the timer ticking with no pane to turn.
    if (m_pFishEyePtzTimer)
        m_pFishEyePtzTimer->stop();
    setBarPlayType(kLivePlayType);
    restack(false);
}

// A restarted stream may play on another port. m_iPort follows it, so that closing later disables
// dewarping on the port now in use.
void CFisheyeExpansion::onRefreshFisheye()
{
    if (!m_pDewarpPane)
        return;
    m_iPort = m_controller.GetPreview().GetPlayPort();
    m_pDewarpPane->refreshLiveview(m_iPort, -1);
    setBarPlayType(kFisheyePlayType);
    if (m_pPanel)
        m_pPanel->SetFishEyeMode(true);
}

// raise() puts a widget above its siblings, so the last one raised ends on top. Expanded, the
// order from below is video, pane, bar, title; otherwise it is video, state bar, stream key
// prompt, toolbar bar, title. Parts that do not exist are skipped.
void CFisheyeExpansion::restack(bool expanded)
{
    QWidget* video = m_surface.VideoWidget();
    if (expanded) {
        video->stackUnder(m_pDewarpPane);
        m_pDewarpPane->raise();
        if (auto* bar = m_toolBarDock.Bar())
            bar->raise();
        if (QWidget* title = m_surface.Title())
            title->raise();
        return;
    }
    video->raise();
    for (QWidget* above : std::initializer_list<QWidget*>{m_surface.StateBar(), m_surface.StreamKeyPrompt(),
                                                          m_toolBarDock.Bar(), m_surface.Title()}) {
        if (above)
            above->raise();
    }
    video->show();
    m_surface.Arrange();
}

void CFisheyeExpansion::setBarPlayType(int type)
{
    if (auto* bar = m_toolBarDock.Bar())
        bar->SetPlayType(type, false, false);
}

void CFisheyeExpansion::onFisheyeModeBtnClicked()
{
    if (!m_pModeFrame)
        return;
    dewarppane::FishEyeModeFrame& frame = *m_pModeFrame;
    // The height is fixed before the corner is worked out from it. With the bar's lower edge at y
    // = 900, the frame's top is at 900 - 404 = 496. With the edge at 300 it would be at -104 and
    // is moved down to the top of the window.
    frame.setFixedHeight(kModeFrameHeight);
    frame.show();
    QWidget* bar = m_toolBarDock.Bar();
    const QPoint anchor =
        bar ? bar->mapToGlobal(QPoint(0, bar->height())) : m_window.mapToGlobal(m_window.rect().bottomLeft());
    // The bottom left corner goes to the bar's, kept inside the top-level window.
    const QRect top = m_window.window()->geometry();
    QPoint corner(anchor.x(), anchor.y() - frame.height());
    // With a top-level window at x = 100, 1280 wide, and a frame 300 wide, the frame's left edge
    // goes no further right than 1080.
    corner.setX(std::min(corner.x(), top.left() + top.width() - frame.width()));
    corner.setY(std::max(corner.y(), top.top()));
    frame.move(corner);
    frame.raise();
}

void CFisheyeExpansion::onHideFisheyeMode()
{
    if (m_pModeFrame)
        m_pModeFrame->hide();
}

void CFisheyeExpansion::onFisheyeFullScreen()
{
    if (isFisheyeShow())
        emit SignalDoubleClick(m_pDewarpPane->x(), m_pDewarpPane->y(), false);
}

// Permission comes first, then disk space, and only then is a picture taken, so a refusal leaves
// no file behind.
void CFisheyeExpansion::onFisheyeSnapshot()
{
    ovixzentor::ICamera* camera = m_controller.GetPreviewCamera();
    if (!m_pDewarpPane || !camera
        || !CPermissionManager::Instance()->verityResPermission(Right::Snapshot, camera->getGUID(), &m_window,
                                                                Refusal::Shown))
        return;
    if (!CSystemStatusMonitor::Instance()->IsSnapshotSpaceEnough()) {
        CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(tr("NoEnoughHDDSpace"), &m_window);
        return;
    }
    const std::vector<std::string> files = m_pDewarpPane->snapshot();
    // No view gave a picture: there is nothing to show, to enter or to log.
    if (files.empty())
        return;
    // Of the files that the pane returns, the last one is registered; the test for an empty list
    // above is what makes back() valid.
    OvixPlayWindow::RegisterSnapshot(OvixPlayWindow::FileOrigin::ofCamera(*camera), files.back(), &m_window);
}

void CFisheyeExpansion::onDeviceMountTypeChanged(MountType::Type mountType)
{
    const ovixzentor::ICamera* camera = m_controller.GetPreviewCamera();
    if (!camera)
        return;
    // The worker takes values only, through the hand-over, whose lock the thread checker sees.
    utilkitlib::StartOnQtPool([login = static_cast<int>(camera->getUserID(0)), channel = camera->getChannelNo(),
                               mount = deviceMountOf(mountType)] { writeMountType(login, channel, mount); });
}

// The first step is taken at once and the timer repeats it every kPtzStepMs until
// onFishEyePtzStop. A new command during a turn replaces the stored command and speed, and start()
// begins the interval afresh. steers() has to imply that the pane exists, as this slot and the
// ones below use it without a further test.
void CFisheyeExpansion::onFishEyePtzControl(int command, int speed)
{
    if (!steers())
        return;
    m_pDewarpPane->PTZControl(command, speed);
    if (!m_pFishEyePtzTimer) {
        m_pFishEyePtzTimer = new QTimer(this);
        connect(m_pFishEyePtzTimer, &QTimer::timeout, this, &CFisheyeExpansion::onFishEyePTZ);
    }
    m_nFishEyePtzCmd = command;
    m_nPtzSpeed = speed;
    m_pFishEyePtzTimer->start(kPtzStepMs);
}

// Only the timer may drive this; a call from elsewhere does nothing. When the window no longer
// steers, the step is skipped but the timer runs on until it is stopped.
void CFisheyeExpansion::onFishEyePTZ()
{
    if (sender() == m_pFishEyePtzTimer && steers())
        m_pDewarpPane->PTZControl(m_nFishEyePtzCmd, m_nPtzSpeed);
}

// A turn runs only as the selected window's, but its stop may come once another window is selected, as the panel
// leaves the camera: it ends the turn all the same, or the turn would go on when the window is selected again.
void CFisheyeExpansion::onFishEyePtzStop()
{
    if (m_pFishEyePtzTimer)
        m_pFishEyePtzTimer->stop();
}

void CFisheyeExpansion::onFishEyePtzAutoScan(int speed)
{
    if (!steers())
        return;
    // The panel is refreshed afterwards, so its button shows whether the pane is really scanning
    // and not merely that it was clicked.
    m_pDewarpPane->PTZAutoScan(speed);
    onFishRestorePTZ();
}

// The index is a position in the panel's list, counted from 0; one outside the list is ignored.
// The test for negative values has to stay, since the index is then cast to size_t.
void CFisheyeExpansion::onFishEyeCallPreset(int index)
{
    if (!steers() || !m_pPanel)
        return;
    const auto* presets = m_pPanel->FindPart<CPtzPresets>();
    if (!presets || index < 0 || index >= static_cast<int>(presets->FishEyePresets().size()))
        return;
    const LiveCore::FishEyePresetInfo& preset = presets->FishEyePresets()[static_cast<size_t>(index)];
    m_pDewarpPane->setPTZ({preset.fPan, preset.fTilt, static_cast<float>(preset.wZoom) / kZoomScale});
}

void CFisheyeExpansion::onFishEyeSetPreset(int index)
{
    if (!steers() || !m_pPanel)
        return;
    auto* presets = m_pPanel->FindPart<CPtzPresets>();
    if (!presets)
        return;
    const dewarppane::WndCtrlParam position = m_pDewarpPane->getPTZ();
    LiveCore::FishEyePresetInfo preset;
    preset.iPresetIndex = index;
    preset.fPan = position.x;
    preset.fTilt = position.y;
    const float zoom = position.z * kZoomScale;
    // The two ways differ when the product is not whole: a zoom of 1.9996 gives about 1999.6,
    // which is stored as 1999 when truncated and as 2000 when rounded. The result is cast to
    // uint16_t, so zooms up to 65.535 can be kept.
    preset.wZoom = static_cast<uint16_t>(m_bPresetZoomTruncated ? zoom : std::lround(zoom));
    presets->SetFishEyePreset(preset);
}

void CFisheyeExpansion::onFishEyeRunPratrol()
{
    if (!steers() || !m_pPanel)
        return;
    // The hint does not end the call; the pane has the last word through startCurise.
    if (m_pModeFrame && !dewarppane::isCruiseMode(m_pModeFrame->getFisheyeState().expandType))
        CInformationMgr::Instance()->ShowMessageInfo(tr("Information"), CruiseModesText(), &m_window);

    auto* patrols = m_pPanel->FindPart<CPtzPatrols>();
    if (!patrols)
        return;
    std::vector<LiveCore::FishEyeCruisePointInfo> points;
    patrols->GetCurrentFishEyePatrol(points);
    std::vector<dewarppane::FisheyeCruiseInfo> cruise;
    for (const LiveCore::FishEyeCruisePointInfo& point : points)
        cruise.push_back(
            {point.fPan, point.fTilt, static_cast<float>(point.wZoom) / kZoomScale, point.bySpeed, point.byDwell});
    // The patrol is marked as running only if the pane accepted the points, so a refused start
    // leaves the panel's button as it was.
    if (m_pDewarpPane->startCurise(cruise))
        patrols->SetCurrentPatrolRunning(true);
}

void CFisheyeExpansion::onFishEyeStopPratrol()
{
    if (!steers() || !m_pPanel)
        return;
    if (auto* patrols = m_pPanel->FindPart<CPtzPatrols>())
        patrols->SetCurrentPatrolRunning(false);
    m_pDewarpPane->stopCurise();
}

// Sets the panel from the pane's own state, so it can be called after any event that may have
// ended a scan or a cruise, such as another view being selected, a new layout or the closing of
// the views.
void CFisheyeExpansion::onFishRestorePTZ()
{
    if (!steers() || !m_pPanel)
        return;
    m_pPanel->RestoreFishEyePTZ(m_pDewarpPane->isAutoScan());
    if (auto* patrols = m_pPanel->FindPart<CPtzPatrols>())
        patrols->SetCurrentPatrolRunning(m_pDewarpPane->isCurise());
}
