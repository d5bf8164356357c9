#include "PlayWindowToolBarDock.h"

#include <ovixzentor/ICamera.h>
#include <ovixzentor/IToolbarConfig.h>
#include <ovixzentor/IVideoSystemConfig.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/logical/PlayWindowContext.h>
#include <playwindow/logical/PublicSignalManager.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <playwindow/ui/Playback/BasePlayDisplayWnd.h>
#include <playwindow/ui/Playback/PlaybackMenuManager.h>
#include <playwindow/ui/Playback/StreamPlayStateBarSupportTimeSlider.h>
#include <playwindow/ui/WindowParts/PlayWindowSurface.h>

#include <QWidget>

#include <algorithm>

namespace {

using OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider;
using OvixPlayWindow::PlayToolBarDeviceState;

// The bar leaves this much of the window above it.
constexpr int kRoomAbove = 20;
constexpr int kBorder = 1;
// The cells of a larger division are too small for a toolbar.
constexpr int kMostWindowsWithToolBar = 9;

constexpr int kAccessAndIntercomCategories[] = {14, 15, 16, 19, 102, 109};
constexpr int kIntercomDeviceTypes[] = {603, 605};

// The window's numbering of the flags.
enum WindowFlag : int {
    FisheyeFlag = 1,
    TrackingFlag = 2,
    PanoramicFlag = 3,
    ManualThermometryFlag = 4,
    CancelAlarmFlag = 5,
    ShieldedAreaFlag = 6,
    ExhaustGasFlag = 7,
    FireSourceFlag = 8,
    IntercomFlag = 11,
    AlarmOutputFlag = 20,
    LightOutputFlag = 21,
    AudibleWarningOutputFlag = 22,
};

template <class Values> bool contains(const Values& values, int value)
{
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

} // namespace

CPlayWindowToolBarDock::CPlayWindowToolBarDock(QWidget& window, CPlayWindowSurface& surface, CLiveViewMenuMgr& menu,
                                               CLiveViewController& controller)
    : m_window(window), m_surface(surface), m_menu(menu), m_controller(controller)
{
    connect(&controller, &CLiveViewController::SignalStateHandled, this, &CPlayWindowToolBarDock::OnStateHandled);
    connect(&controller, &CLiveViewController::SignalCustomPlayWindowToolBarChanged, this,
            &CPlayWindowToolBarDock::OnChangedCustomPlayWindowToolBar);
    connect(OvixPlayWindow::CPublicSignalManager::Instance(),
            &OvixPlayWindow::CPublicSignalManager::SignalEnablePlayWindowToolBarChanged, this, [this] {
                if (m_pBar)
                    OnChangedToolBarHeight(m_pBar->GetToolBarHeight());
            });
}

CPlayWindowToolBarDock::~CPlayWindowToolBarDock() = default;

void CPlayWindowToolBarDock::SetPlaybackActions(
    const QList<OvixPlayWindow::PlaybackMenuParam::PlaybackActionType>& actions)
{
    m_listPlaybackActions = actions;
}

void CPlayWindowToolBarDock::SetExtraAction(QAction* action)
{
    m_pExtraAction = action;
    if (m_pPlaybackMenu)
        m_pPlaybackMenu->SetExtraAction(action);
}

void CPlayWindowToolBarDock::SetPlaybackDisplayWndSource(std::function<OvixPlayWindow::CBasePlayDisplayWnd*()> source)
{
    m_displayWndSource = std::move(source);
}

void CPlayWindowToolBarDock::FixTimeSlider()
{
    m_bTimeSliderFixed = true;
    if (m_pBar)
        m_pBar->LockPlayType();
}

PlayToolBarDeviceState CPlayWindowToolBarDock::DeviceStateOf(const ovixzentor::ICamera& camera)
{
    const ovixzentor::CameraDeviceData device = camera.getCameraDeviceData();
    PlayToolBarDeviceState state;
    state.deviceId = camera.getDeviceGUID();
    // A door or intercom device has none of the picture's functions.
    const bool hasPictureFunctions = !contains(kAccessAndIntercomCategories, device.deviceCategory);
    for (const int flag : {FisheyeFlag, ShieldedAreaFlag, ExhaustGasFlag, FireSourceFlag})
        state.set(flag, hasPictureFunctions);
    state.set(PanoramicFlag, device.deviceType == ovixzentor::Device::PanoramicDevice);
    state.set(IntercomFlag, contains(kIntercomDeviceTypes, device.deviceType));
    state.set(AlarmOutputFlag, device.deviceCategory == ovixzentor::Device::EncodingDevice);
    const ovixzentor::CameraAbility ability = camera.getAbility();
    state.set(ManualThermometryFlag, ability.manualThermometry);
    state.set(CancelAlarmFlag, ability.cancelAlarm);
    state.set(LightOutputFlag, ability.lightOutput);
    state.set(AudibleWarningOutputFlag, ability.audibleOutput);
    return state;
}

void CPlayWindowToolBarDock::SetWndNum(int count)
{
    SetToolBarAllowed(count <= kMostWindowsWithToolBar);
}

void CPlayWindowToolBarDock::SetToolBarAllowed(bool allowed)
{
    m_bToolBarAllowed = allowed;
    if (!m_pBar)
        return;
    if (m_bToolBarAllowed && m_bDeviceStatePending)
        UpdateToolBarDeviceState();
    UpdateToolBarLayout();
    if (!m_bToolBarAllowed)
        m_pBar->hide();
    else if (isDocked())
        showIfWanted();
}

void CPlayWindowToolBarDock::UpdateToolBarVisible(bool show)
{
    if (!m_pBar)
        return;
    UpdateToolBarLayout();
    if (show && isPlaying() && m_bToolBarAllowed && mayShow() && m_pBar->GetToolBarHeight() > 0) {
        m_pBar->show();
        m_pBar->raise();
    } else {
        m_pBar->hide();
    }
}

void CPlayWindowToolBarDock::OnPointerEntered()
{
    if (!m_pBar)
        return;
    UpdateToolBarLayout();
    OnChangedToolBarHeight(m_pBar->GetToolBarHeight());
}

void CPlayWindowToolBarDock::OnPointerLeft()
{
    // A menu of the toolbar takes the pointer away from the window while it is open.
    if (!m_pBar || m_pBar->IsMouseEnterExtend() || m_pBar->ToolBar()->IsPopupShown())
        return;
    // A docked toolbar stays under the picture.
    if (isDocked() && isPlaying())
        showIfWanted();
    else
        m_pBar->hide();
}

void CPlayWindowToolBarDock::Arrange()
{
    if (m_pBar)
        OnChangedToolBarHeight(m_pBar->GetToolBarHeight());
}

void CPlayWindowToolBarDock::SetAudioPreview(bool audioPreview)
{
    m_bAudioPreview = audioPreview;
    if (!m_pBar)
        createBar();
    m_pBar->SetPlayType(audioPreview ? CStreamPlayToolBar::AudioPreview : CStreamPlayToolBar::LiveView, false, false);
    if (audioPreview)
        Refresh();
    else
        m_pBar->hide();
}

void CPlayWindowToolBarDock::SetTaskMenuManagers(CTaskMenuMgrBase* liveView, CTaskMenuMgrBase* playback)
{
    m_pTaskLiveViewMenu = liveView;
    m_pTaskPlaybackMenu = playback;
    if (m_pBar)
        m_pBar->SetTaskMenuManagers(liveView, playback);
}

void CPlayWindowToolBarDock::SetTaskPlayType(int playType)
{
    m_iTaskPlayType = playType == CStreamPlayToolBar::LiveView ? 0 : playType;
    if (!m_pBar)
        createBar();
    m_pBar->SetPlayType(ownPlayType(), false, false);
    if (m_iTaskPlayType)
        Refresh();
    else
        m_pBar->hide();
}

int CPlayWindowToolBarDock::ownPlayType() const
{
    if (m_iTaskPlayType)
        return m_iTaskPlayType;
    return m_bAudioPreview ? CStreamPlayToolBar::AudioPreview : CStreamPlayToolBar::LiveView;
}

void CPlayWindowToolBarDock::Refresh()
{
    if (m_pBar && m_surface.IsPointerInside())
        OnChangedToolBarHeight(m_pBar->GetToolBarHeight());
}

OvixPlayWindow::CPlaybackMenuManager* CPlayWindowToolBarDock::PlaybackMenu()
{
    if (!m_pPlaybackMenu) {
        m_pPlaybackMenu = new OvixPlayWindow::CPlaybackMenuManager(&m_window);
        m_pPlaybackMenu->InitMenu(m_listPlaybackActions);
        m_pPlaybackMenu->SetExtraAction(m_pExtraAction);
    }
    return m_pPlaybackMenu;
}

void CPlayWindowToolBarDock::PrepareMenus()
{
    if (!m_pBar)
        createBar();
}

// Made when it is first of use, for most windows of a large division never show a picture.
void CPlayWindowToolBarDock::createBar()
{
    OvixPlayWindow::CPlaybackMenuManager* playbackMenu = PlaybackMenu();
    OvixPlayWindow::CBasePlayDisplayWnd* display = m_displayWndSource ? m_displayWndSource() : nullptr;
    m_pBar = new CStreamPlayStateBarSupportTimeSlider(&m_menu, playbackMenu, display, &m_window);
    m_pBar->setObjectName("m_pToolBar");
    m_pBar->hide();
    connect(m_pBar, &CStreamPlayStateBarSupportTimeSlider::SignalChangedToolBarHeight, this,
            &CPlayWindowToolBarDock::OnChangedToolBarHeight);
    connect(m_pBar, &CStreamPlayStateBarSupportTimeSlider::SignalToolButtonPressed, this,
            &CPlayWindowToolBarDock::SignalToolButtonPressed);
    connect(m_pBar, &CStreamPlayStateBarSupportTimeSlider::SignalHideToolBarAndTopWidget, this,
            &CPlayWindowToolBarDock::onHideTopWidgetAndToolBar);
    connect(m_pBar, &CStreamPlayStateBarSupportTimeSlider::signalOpenAudio, this,
            &CPlayWindowToolBarDock::SignalOpenAudio);
    connect(m_pBar, &CStreamPlayStateBarSupportTimeSlider::signalOpenLight, this,
            &CPlayWindowToolBarDock::SignalOpenLight);
    m_pBar->SetTaskMenuManagers(m_pTaskLiveViewMenu, m_pTaskPlaybackMenu);
    m_pBar->SetFireSourceInfoVisible(m_bFireSourceInfoVisible);
    ApplyCustomToolBar();
    m_pBar->SetPlayType(ownPlayType(), false, false);
    if (m_bTimeSliderFixed)
        m_pBar->LockPlayType();
}

void CPlayWindowToolBarDock::ApplyCustomToolBar()
{
    const ovixzentor::IToolbarConfig* config = CPlayWindowContext::Instance()->GetToolbarConfig();
    if (m_pBar && config)
        m_pBar->SetCustomToolBar(config->getToolbarStruct());
}

void CPlayWindowToolBarDock::OnStateHandled(int state, const ovixzentor::ICamera* /*camera*/)
{
    if (state == LiveCore::PreviewStarted) {
        showThermalItems();
    } else if (state == LiveCore::PlaySucceeded) {
        if (!m_pBar) {
            createBar();
            showThermalItems();
        }
        UpdateToolBarLayout();
        // Laying the bar out for the camera is the costliest part of a start, and a window of a large division,
        // which has no bar on screen, would do it at every step of a cycle.
        if (m_bToolBarAllowed)
            UpdateToolBarDeviceState();
        else
            m_bDeviceStatePending = true;
    } else if (state == LiveCore::PreviewStopped && m_pBar) {
        m_pBar->hide();
        UpdateToolBarLayout();
        // The signs of the audible warning and the light go with the picture, and the panel forgets them.
        emit m_pBar->signalHideAudio();
        emit m_pBar->signalHideLight();
    }
}

// Only a camera that measures temperatures takes manual thermometry, and only one with a detector is silenced.
void CPlayWindowToolBarDock::showThermalItems()
{
    const bool thermometry = m_controller.GetCameraAbilityFlag();
    const bool detector = m_controller.GetCameraAbilityFlag2();
    m_menu.SetActionVisible(CLiveViewMenuMgr::ActionManualThermometry, thermometry);
    m_menu.SetActionVisible(CLiveViewMenuMgr::ActionCancelAlarm, detector);
    if (m_pBar) {
        m_pBar->SetManualThermometryVisible(thermometry);
        m_pBar->SetCancelAlarmVisible(detector);
    }
}

void CPlayWindowToolBarDock::OnChangedCustomPlayWindowToolBar(const ovixzentor::ToolbarStruct& toolbar)
{
    if (!m_pBar)
        return;
    m_pBar->SetCustomToolBar(toolbar);
    m_pBar->SetPlayType(ownPlayType(), false, false);
    UpdateToolBarDeviceState();
}

void CPlayWindowToolBarDock::UpdateToolBarDeviceState()
{
    m_bDeviceStatePending = false;
    const ovixzentor::ICamera* camera = m_controller.GetPreviewCamera();
    if (!m_pBar || !camera || camera->getGUID().empty())
        return;
    PlayToolBarDeviceState state = DeviceStateOf(*camera);
    // Without it the toolbar hides the tracking entry, which is the menu's too, at every layout for the camera.
    state.set(TrackingFlag, m_controller.IsTrackSupported());
    if (camera->getGUID() == m_doorFlagsCamera) {
        for (const int flag : m_doorFlags)
            state.set(flag);
    }
    m_pBar->UpdateToolBarForCamera(state);
    showIfWanted();
}

void CPlayWindowToolBarDock::SetDoorFlags(const std::string& cameraGuid, std::vector<int> flags)
{
    m_doorFlagsCamera = cameraGuid;
    m_doorFlags = std::move(flags);
    UpdateToolBarDeviceState();
}

void CPlayWindowToolBarDock::SetFireSourceInfoVisible(bool visible)
{
    m_bFireSourceInfoVisible = visible;
    if (m_pBar)
        m_pBar->SetFireSourceInfoVisible(visible);
}

void CPlayWindowToolBarDock::OnChangedToolBarHeight(int height)
{
    height = std::min(height, m_window.height() - kRoomAbove);
    UpdateToolBarLayout();
    if (height <= 0) {
        m_pBar->hide();
        return;
    }
    m_pBar->setGeometry(kBorder, m_window.height() - height, m_window.width() - 2 * kBorder, height);
    showIfWanted();
}

void CPlayWindowToolBarDock::onHideTopWidgetAndToolBar()
{
    m_surface.HideTopRow();
    if (isDocked() && isPlaying() && mayShow())
        showIfWanted();
    else
        m_pBar->hide();
}

void CPlayWindowToolBarDock::UpdateToolBarLayout()
{
    const bool docked = isDocked() && m_controller.getPreviewFlag();
    const int height = std::min(m_pBar->GetToolBarHeight(), m_window.height() - kRoomAbove);
    m_surface.SetReservedBottom(docked ? std::max(0, height) : 0);
}

bool CPlayWindowToolBarDock::isDocked() const
{
    const ovixzentor::IVideoSystemConfig* config = CPlayWindowContext::Instance()->GetVideoSystemConfig();
    return m_bToolBarAllowed && config && config->isClockedPlayWindowToolBar();
}

bool CPlayWindowToolBarDock::isPlaying() const
{
    return m_controller.IsPreviewing() || m_bAudioPreview || m_iTaskPlayType != 0;
}

bool CPlayWindowToolBarDock::toolBarEnabled() const
{
    const ovixzentor::IVideoSystemConfig* config = CPlayWindowContext::Instance()->GetVideoSystemConfig();
    return config && config->isEnablePlayWindowToolBar();
}

bool CPlayWindowToolBarDock::mayShow() const
{
    return !m_surface.CoversPicture();
}

void CPlayWindowToolBarDock::showIfWanted()
{
    const bool docked = isDocked();
    if (!isPlaying() || !(docked || m_surface.IsPointerInside()))
        return;
    if (m_bToolBarAllowed && (docked || toolBarEnabled()) && mayShow() && m_pBar->GetToolBarHeight() > 0) {
        m_pBar->show();
        m_pBar->raise();
    } else {
        m_pBar->hide();
    }
}
