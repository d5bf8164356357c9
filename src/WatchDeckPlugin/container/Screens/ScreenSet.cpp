/*
 * Builds a page and its 64 play windows for each screen, ties them together by signals, and
 * translates between window indexes, position codes and cameras. CreatePage has to run before
 * Open, which creates the windows if need be and hands them to the page; from then on the page
 * decides their order. Windows report their live view back here, which keeps two maps in step:
 * window to camera, and camera to windows. Pages and windows are held through QPointers, since
 * others may destroy them, so look-ups have to expect null.
 */
#include "ScreenSet.h"

#include <DeskSharedCore/ConfigMgr.h>
#include <OvixGUIToolkit/core/File.h>
#include <OvixGUIToolkit/style/StyleSheet.h>
#include <OvixGUIToolkit/widgets/FullScreenWidget.h>
#include <WatchDeckPlugin/logical/PluginContext.h>
#include <WatchDeckPlugin/ui/MainViewMulit.h>
#include <ovixzentor/IElement.h>
#include <ovixzentor/IVideoSystemConfig.h>
#include <playwindow/controller/LiveView/LiveViewEvent.h>
#include <playwindow/ui/Device/CameraStateWindow.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>
#include <viewmodels/MainViewModel.h>

#include <algorithm>

namespace WatchDeckPlugin {
namespace {

using Action = LiveViewActionTypes;
using ovixzentor::IVideoSystemConfig;

// Has to stay above kWindowsPerScreen, or the last places of one screen would run into the next.
// Saved work is decoded with it as well, so another value would send saved cameras to other
// places.
constexpr int kPositionsPerScreen = 1000;

// The fisheye sheets too, for the dewarped views and their mode popup belong to the page's windows.
constexpr const char* kSkinFiles[] = {
    ":/OvixZentor/Qss/Qss/WatchDeckPlugin/WatchDeckPlugin.qss",
    ":/OvixZentor/Qss/Qss/OvixPlayWindow/OvixPlayWindow.qss",
    ":/OvixZentor/Qss/Qss/DewarpPane/DewarpPane.qss",
    ":/OvixZentor/Qss/Qss/DewarpPane/FisheyeModeFrame.qss",
};

// In the order of a window's menu.
constexpr Action::LiveViewActionType kLiveViewActions[] = {
    Action::ActionElecLock,         Action::ActionAlarmLamp,
    Action::ActionStopLiveView,     Action::ActionCapture,
    Action::ActionCaptureModes,     Action::ActionRecord,
    Action::ActionTemperatureInfo,  Action::ActionPtzControl,
    Action::ActionAutoTracking,     Action::ActionDigitalZoom,
    Action::ActionStreamType,       Action::ActionInstantPlayback,
    Action::ActionTwoWayAudio,      Action::ActionIpTwoWayAudio,
    Action::ActionChannelVoiceTalk, Action::ActionSound,
    Action::ActionCameraStatus,     Action::ActionRemoteConfig,
    Action::ActionSmartRule,        Action::ActionTimeSync,
    Action::ActionFisheyeExpansion, Action::ActionPanoramicView,
    Action::ActionBallLinkage,      Action::ActionFireSource,
    Action::ActionOpenLock,         Action::ActionLockMenu,
    Action::ActionLockOperations,   Action::ActionManualThermometry,
    Action::ActionCancelAlarm,      Action::ActionAccessControlPoint,
    Action::ActionDoorMenu,         Action::ActionShieldedArea,
    Action::ActionExhaustGasInfo,   Action::ActionAlarmOutput,
};

using Playback = OvixPlayWindow::PlaybackMenuParam;
// Kept by each window for its instant playback.
constexpr Playback::PlaybackActionType kPlaybackActions[] = {
    Playback::ActionReversePlay,
    Playback::ActionPlay,
    Playback::ActionPause,
    Playback::ActionStop,
    Playback::ActionFastForward,
    Playback::ActionSlowForward,
    Playback::ActionSingleFrame,
    Playback::ActionSingleFrameReverse,
    Playback::ActionDigitalZoom,
    Playback::ActionAddDefaultTag,
    Playback::ActionAddCustomTag,
    Playback::ActionEditTag,
    Playback::ActionCapture,
    Playback::ActionCaptureModes,
    Playback::ActionCustomCapture,
    Playback::ActionPrintSnapshot,
    Playback::ActionEmailCapture,
    Playback::ActionTemperatureInfo,
    Playback::ActionClip,
    Playback::ActionSound,
    Playback::ActionSwitchToLiveView,
};

constexpr bool isScreen(int screen)
{
    return screen >= 0 && screen < kScreenCount;
}

QString skin()
{
    QString sheet;
    // Joined in the order of the array: in a style sheet the later of two equally specific rules
    // wins, so another order of files can change the look.
    for (const char* file : kSkinFiles)
        sheet += OvixGUIToolkit::CFile::ReadAll(file);
    return OvixGUIToolkit::handleQssByInputParams(sheet, {desksharedcore::CConfigMgr::Instance()->getLanguage()});
}

// The fallback counts only while the host gives no video configuration. The callers differ in it:
// new windows fall back to the original scale, SetAllScaleType to the filling one.
IVideoSystemConfig::ViewScale viewScaleOr(IVideoSystemConfig::ViewScale fallback)
{
    const IVideoSystemConfig* config = CPluginContext::Instance()->GetVideoSystemConfig();
    return config ? config->getViewScale() : fallback;
}

} // namespace

CScreenSet::PlayWindows CScreenSet::Screen::livingWindows() const
{
    PlayWindows living;
    // A QPointer turns null when its window is destroyed, and such entries are dropped. A place in
    // the result is therefore not the i of the window's index: with window 0 gone, window 1 comes
    // first.
    std::remove_copy(windows.begin(), windows.end(), std::back_inserter(living), nullptr);
    return living;
}

CScreenSet::CScreenSet(CMainViewGroupModel& groupModel, ovixzentor::IViewManager* viewManager)
    : m_groupModel(groupModel), m_pViewManager(viewManager), m_liveViewPlugin(&groupModel)
{
}

CScreenSet::~CScreenSet()
{
    for (const Screen& screen : m_screens) {
        // The page goes first and takes its child windows along. livingWindows is asked only
        // afterwards, when their pointers are null, so it gives just the windows that had no page
        // as parent and nothing is deleted twice. The maps and the view models still exist here,
        // for members are destroyed after this body; ForgetShownCamera can thus still answer each
        // window's destroyed signal.
        delete screen.page;
        qDeleteAll(screen.livingWindows());
    }
}

void CScreenSet::CreatePage(int screen)
{
    // A screen outside the range throws std::out_of_range here, while the look-ups below answer it
    // with null.
    Screen& slot = m_screens.at(screen);
    if (slot.page)
        return;
    slot.page = new CMainViewMulit(screen);
    slot.page->setStyleSheet(skin());
    // If an earlier page was destroyed, its old model is still in the slot and is replaced here,
    // after the page that used it has gone.
    slot.viewsModel = std::make_unique<CMainViewModel>(m_pViewManager);
    slot.page->SetModel(&m_groupModel, slot.viewsModel.get());
    if (!m_pCameraStateWindow)
        m_pCameraStateWindow = new OvixPlayWindow::CCameraStateWindow(slot.page);
    slot.page->SetCameraStateWindow(m_pCameraStateWindow,
                                    [this](const QWidget& page) { return GetCameraStateWndPos(&page); });

    connect(slot.page, &CMainViewMulit::SignalResetViewInOtherMainViews, this, &CScreenSet::ResetViewInOtherMainViews);
    connect(slot.page, &CMainViewMulit::SignalMainViewCustomLayoutConfigChanged, this,
            &CScreenSet::OnMainViewCustomLayoutConfigChanged);
    connect(slot.page, &CMainViewMulit::SignalCloseRequested, this, [this, screen] { Close(screen); });
    connect(slot.page, &CMainViewMulit::SignalStopViewCyclesOfAllPages, this, [this] {
        for (CMainViewMulit* each : pages())
            each->StopViewCycle();
    });
    // The answer comes back through the pointer, so the slot has to run before the emit returns; a
    // queued connection would write too late. The value is only ever raised to true, which keeps a
    // yes that is already there.
    connect(slot.page, &CMainViewMulit::SignalIsViewCyclingInAnyPage, this, [this](bool* cycling) {
        const QList<CMainViewMulit*> all = pages();
        *cycling = *cycling || std::any_of(all.begin(), all.end(), [](const CMainViewMulit* each) {
            return each->IsViewCycling();
        });
    });
}

void CScreenSet::CreatePlayWindows(int screen)
{
    if (HasPlayWindows(screen))
        return;

    Screen& slot = m_screens.at(screen);
    // Getting here means that the first window is missing, so what the list may still hold are the
    // null pointers of windows that died with an earlier page. Without the clear, new windows
    // would be appended behind them and window() would find the wrong entries.
    slot.windows.clear();
    QList<Action::LiveViewActionType> actions(std::begin(kLiveViewActions), std::end(kLiveViewActions));
    QList<Playback::PlaybackActionType> playbackActions(std::begin(kPlaybackActions), std::end(kPlaybackActions));
    const auto clientType = static_cast<int>(CPluginContext::Instance()->GetClientType());
    // Without a page the windows get no parent, and then the destructor has to delete them itself.
    QWidget* parent = slot.page ? slot.page->GetFullScreenWidget() : nullptr;
    for (int i = 0; i < kWindowsPerScreen; ++i) {
        auto* window =
            new CStreamPlayWindow(actions, playbackActions, &m_liveViewPlugin, nullptr, parent, true, clientType);
        // Window 5 of screen 2 gets 2 * 64 + 5 = 133. window() undoes this by division and
        // remainder, so the list has to be filled in the order of i.
        window->SetWndIndex(screen * kWindowsPerScreen + i);
        window->SetScaleType(viewScaleOr(IVideoSystemConfig::OriginalScale));
        // Connected ahead of the forwarding below: Qt calls slots in the order of their
        // connection, so whoever receives this object's signal finds the index of shown cameras
        // already up to date.
        connect(
            window, &CStreamPlayWindow::SignalUpdateLiveViewState, this,
            [this, window](const OvixPlayWindow::CLiveViewEvent& event) { OnPlayWindowLiveViewState(window, event); });
        connect(window, &QObject::destroyed, this, &CScreenSet::ForgetShownCamera);
        connect(window, &CStreamPlayWindow::SignalUpdateLiveViewState, this, &CScreenSet::SignalUpdateLiveViewState);
        slot.windows.append(window);
    }
}

bool CScreenSet::HasPlayWindows(int screen) const
{
    // The first window stands for all 64, as they are created together. A screen outside the range
    // gives false.
    return window(screen * kWindowsPerScreen) != nullptr;
}

// Gives null when CreatePage has not made the page. A page that is already open is returned as it
// is, so its windows keep the order they have been exchanged into.
CMainViewMulit* CScreenSet::Open(int screen)
{
    CMainViewMulit* opening = page(screen);
    if (opening && !opening->IsScreenOpened()) {
        CreatePlayWindows(screen);
        opening->SetPlayWindows(m_screens.at(screen).livingWindows());
        opening->SetScreenOpened();
    }
    return opening;
}

void CScreenSet::Close(int screen)
{
    CMainViewMulit* closing = openPage(screen);
    if (!closing)
        return;
    // In full screen the play area is a window of its own, which would stay behind and cover the monitor.
    closing->SetFullScreen(false);
    closing->ClearCurrentView();
    // The page gets back the very windows it holds. The list is read after the view is cleared, so
    // it has the layout order of that moment.
    closing->SetPlayWindows(GetPlayWindows(screen));
    closing->ResetWindowSelection();
}

CMainViewModel* CScreenSet::viewsModel(int screen) const
{
    return isScreen(screen) ? m_screens[screen].viewsModel.get() : nullptr;
}

CMainViewMulit* CScreenSet::page(int screen) const
{
    return isScreen(screen) ? m_screens[screen].page.data() : nullptr;
}

// For work that makes sense only on a screen in use; page() also gives one that exists but is not
// open.
CMainViewMulit* CScreenSet::openPage(int screen) const
{
    CMainViewMulit* found = page(screen);
    return found && found->IsScreenOpened() ? found : nullptr;
}

QList<CMainViewMulit*> CScreenSet::pages() const
{
    QList<CMainViewMulit*> existing;
    for (const Screen& screen : m_screens) {
        if (screen.page)
            existing.append(screen.page);
    }
    return existing;
}

int CScreenSet::GetMainViewIndexByName(std::string_view name) const
{
    for (const CMainViewMulit* each : pages()) {
        if (each->GetMainViewName() == name)
            return each->GetMainViewIndex();
    }
    return -1;
}

int CScreenSet::IndexOfMainView(const QWidget* widget) const
{
    for (const CMainViewMulit* each : pages()) {
        if (each == widget)
            return each->GetMainViewIndex();
    }
    return -1;
}

CStreamPlayWindow* CScreenSet::window(int windowIndex) const
{
    const int screen = windowIndex / kWindowsPerScreen;
    // Index 133 gives screen 2 and entry 5. A negative index is caught in two ways: -64 gives
    // screen -1, while -1 gives screen 0 but remainder -1, for which QList::value returns null.
    return isScreen(screen) ? m_screens[screen].windows.value(windowIndex % kWindowsPerScreen).data() : nullptr;
}

CScreenSet::PlayWindows CScreenSet::GetAllPlayWindows() const
{
    PlayWindows all;
    for (const Screen& screen : m_screens)
        all += screen.livingWindows();
    return all;
}

CScreenSet::PlayWindows CScreenSet::GetPlayWindows(int screen) const
{
    // Asks the page and not the slot's own list, which stays in index order when windows are
    // exchanged. Without a page the result is empty, even if windows have been created.
    const CMainViewMulit* holder = page(screen);
    return holder ? holder->GetPlayWindowRange(0, holder->GetPlayWindowCount()) : PlayWindows();
}

int CScreenSet::GetScreenOfPlayWindow(int windowIndex) const
{
    return GetScreenOfPosition(GetWindowPosition(windowIndex));
}

CScreenSet::PlayWindows CScreenSet::GetPlayWindowsShowing(const std::string& cameraElementGuid) const
{
    const auto showing = m_windowsShowing.find(cameraElementGuid);
    return showing == m_windowsShowing.end() ? PlayWindows() : showing->second;
}

void CScreenSet::OnPlayWindowLiveViewState(CStreamPlayWindow* window,
                                           const OvixPlayWindow::CLiveViewEvent& eventLiveView)
{
    // A window watches for alarms from its start until its stop, of whichever camera that stop comes from.
    switch (eventLiveView.GetState()) {
    case LiveCore::PreviewStarted:
        // Forgetting comes first, so that a window which starts again without a stop moves to its
        // new camera and is not listed twice. If the camera's ID is not found, the window stays
        // out of both maps.
        ForgetShownCamera(window);
        if (const ovixzentor::IElement* camera = m_liveViewPlugin.GetCameraByID(eventLiveView.GetCameraID())) {
            m_shownCameras[window] = {camera->getElementGUID(), window};
            m_windowsShowing[camera->getElementGUID()].append(window);
        }
        break;
    case LiveCore::PreviewStopped:
        ForgetShownCamera(window);
        break;
    default:
        break;
    }
}

// Also runs from a window's destroyed signal, so the pointer may serve only as a key and must not
// be used to reach the window. A window that shows nothing is ignored, which makes a repeated stop
// harmless.
void CScreenSet::ForgetShownCamera(const QObject* window)
{
    const auto shown = m_shownCameras.find(window);
    if (shown == m_shownCameras.end())
        return;
    // Needs no check for end: both maps gain and lose their entries together, so a camera named in
    // one has a list in the other.
    const auto showing = m_windowsShowing.find(shown->second.elementGuid);
    showing->second.removeOne(shown->second.window);
    if (showing->second.isEmpty())
        m_windowsShowing.erase(showing);
    // Erased last, for the lines above still read the GUID and the window through this iterator.
    m_shownCameras.erase(shown);
}

int CScreenSet::GetWindowPosition(int windowIndex) const
{
    const int screen = windowIndex / kWindowsPerScreen;
    const int place = GetPlayWindows(screen).indexOf(window(windowIndex));
    // Window 133, exchanged into the first place of screen 2, has code 2000; in its original place
    // it has 2005. A window that the page does not hold gives -1.
    return place < 0 ? -1 : screen * kPositionsPerScreen + place;
}

CStreamPlayWindow* CScreenSet::GetWindowAtPosition(int positionCode) const
{
    // A code of no screen leads to an empty list and a place beyond the page's windows to no
    // entry; value() answers both with null.
    return GetPlayWindows(GetScreenOfPosition(positionCode)).value(positionCode % kPositionsPerScreen);
}

int CScreenSet::GetScreenOfPosition(int positionCode)
{
    const int screen = positionCode / kPositionsPerScreen;
    // The sign is tested on the code itself, because division rounds towards zero: -5 / 1000 is 0
    // and would pass for screen 0.
    return positionCode >= 0 && isScreen(screen) ? screen : -1;
}

// The dialog is a window of its own, so it is placed on the screen, not in the page's parent.
QPoint CScreenSet::GetCameraStateWndPos(const QWidget* widget)
{
    const QWidget* window = m_pCameraStateWindow;
    if (!widget || !window)
        return {};
    // While the dialog is open over the same widget its present position is returned, so asking
    // again does not pull it back to the centre. Another widget, or a hidden dialog, leads to a
    // fresh centring.
    if (widget == m_pCameraStateAnchor && window->isVisible())
        return window->pos();
    m_pCameraStateAnchor = widget;
    const QPoint corner = widget->mapToGlobal(QPoint());
    // For a page 1920 wide and a dialog 400 wide the shift is 760. A dialog larger than the widget
    // gets a negative shift and sticks out evenly on both sides.
    return {corner.x() + (widget->width() - window->width()) / 2,
            corner.y() + (widget->height() - window->height()) / 2};
}

void CScreenSet::ResetViewInOtherMainViews(const std::string& viewGuid, int screen) const
{
    for (CMainViewMulit* page : pages()) {
        const QModelIndex view = page->GetCurrentViewIndex();
        // The index is tested before its GUID is read, as a page may have no current view. A
        // screen number that no page has spares none of them.
        if (page->GetMainViewIndex() != screen && view.isValid() && CMainViewModel::GetViewGUID(view) == viewGuid)
            page->ClearCurrentView();
    }
}

void CScreenSet::SetAllScaleType() const
{
    const int scale = viewScaleOr(IVideoSystemConfig::FillScale);
    for (CStreamPlayWindow* each : GetAllPlayWindows())
        each->SetScaleType(scale);
}

void CScreenSet::UpdateAllToolBarsVisible(bool show) const
{
    for (CStreamPlayWindow* each : GetAllPlayWindows())
        each->UpdateToolBarVisible(show);
}

void CScreenSet::UpdateAllOnScreenPtzRects() const
{
    for (CStreamPlayWindow* each : GetAllPlayWindows())
        each->UpdateOnScreenPtzRect();
}

void CScreenSet::OnMainViewCustomLayoutConfigChanged(
    int iMainViewIndex, OvixGUIToolkit::CAddCustomLayoutWidget::ConfigChangedType enumChangedType,
    OvixGUIToolkit::SplitTypeData::SplitType enumSplitType)
{
    // Takes in closed pages too, so that they know the changed custom layouts when they are
    // opened.
    for (CMainViewMulit* other : pages()) {
        if (other->GetMainViewIndex() != iMainViewIndex)
            other->CustomLayoutConfigChanged(enumChangedType, enumSplitType);
    }
}

} // namespace WatchDeckPlugin
