/*
 * Builds the main view, takes it down and passes requests on to the screens. InitUi creates the
 * parts, namely the group model, the screens and the three routers, and the other methods work
 * through them. Host settings arrive by signals from the system-config manager, while user-switch
 * notices come in through Update on another thread and are turned into signals for this one. Such
 * signals can arrive when the parts are gone, so their handlers test m_pParts first; the direct
 * calls mostly rely on InitUi having run.
 */
#include "MainViewContainer.h"

#include "Events/ElementStateRouter.h"
#include "Events/JoystickRouter.h"
#include "Events/ShortageGuard.h"
#include "Screens/ScreenSet.h"
#include "WorkState/WorkStateRestorer.h"
#include "WorkState/WorkStateSaver.h"

#include <Bedrock/Logger.h>
#include <OvixGUIToolkit/dialogs/WarningDlg.h>
#include <RelayTelemetry/RelayTelemetryInfoManager.h>
#include <WatchDeckPlugin/controller/Playback/IntancePlaybackMgr.h>
#include <WatchDeckPlugin/logical/Host/MainViewSystemConfigManager.h>
#include <WatchDeckPlugin/logical/WorkState/MainViewConfigMgr.h>
#include <WatchDeckPlugin/ui/MainViewMulit.h>
#include <WatchDeckPlugin/ui/Page/SplitBtnContainerModel.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>
#include <viewmodels/MainViewGroupModel.h>
#include <viewmodels/MainViewModel.h>

using namespace WatchDeckPlugin;

namespace {

// With four screens this is 3, the number that the operator is told when no auxiliary screen is
// free.
constexpr int kAuxiliaryScreenCount = kScreenCount - 1;

// Searches upwards from the screen after the primary one, so the lowest free number wins.
std::optional<int> firstFreeAuxiliaryScreen(const CScreenSet& screens)
{
    for (int screen = kPrimaryScreen + 1; screen < kScreenCount; ++screen) {
        if (!screens.openPage(screen))
            return screen;
    }
    return std::nullopt;
}

} // namespace

// The routers come last, so that they are gone when the pages and windows die.
struct CMainViewContainer::Parts {
    Parts(std::shared_ptr<ovixzentor::IGroupManager> groupManager, ovixzentor::IViewManager* viewManager)
        : groupModel(std::move(groupManager), nullptr, /*showElements*/ true, /*withAudioInputsAndTasks*/ true),
          screens(groupModel, viewManager)
    {
    }

    // The order of these members matters: the screens are built on the model and the routers on
    // the screens, and destruction runs the other way round.
    CMainViewGroupModel groupModel;
    CScreenSet screens;
    CElementStateRouter elementStates{screens};
    CJoystickRouter joystick{screens};
    CShortageGuard shortages{screens};
};

CMainViewContainer::CMainViewContainer(QObject* parent) : QObject(parent)
{
    // Update emits these two signals on the notify loop's thread. The automatic connection queues
    // them, so that the slots run on the thread of this object, where widgets may be touched.
    connect(this, &CMainViewContainer::signalUpdateFramePermession, this, &CMainViewContainer::onUpdateFramePermession);
    connect(this, &CMainViewContainer::signalStopWorking, this, &CMainViewContainer::onStopWorking);
    // A plain function without an object, which is why ReportPreviewCounts has to look the
    // container up itself.
    relaytelemetry::CRelayTelemetryInfoManager::Instance()->setCallBack(&ReportPreviewCounts);
    // Registered last, when the signals that Update emits are already connected.
    CSwitchUserUpdateMgr::Instance()->AddObserver(this);
}

CMainViewContainer::~CMainViewContainer()
{
    // Leaves the observers before anything is torn down, so that no new notice is sent to a
    // half-destroyed object.
    CSwitchUserUpdateMgr::Instance()->RemoveObserver(this);
    UninitUi();
}

void CMainViewContainer::InitUi(std::shared_ptr<ovixzentor::IGroupManager> groupManager,
                                ovixzentor::IViewManager* viewManager)
{
    LOG_INFO("Begin To Init UI.");
    if (m_pParts)
        return;

    CMainViewConfigMgr::Instance()->Load(CMainViewConfigMgr::PrepareSettingsFile());
    LOG_INFO("Load Config Xml.");

    m_pParts = std::make_unique<Parts>(std::move(groupManager), viewManager);
    LOG_INFO("Create MainView GroupModel.");

    CSplitBtnContainerModel::CreateInstance(this)->Init();
    LOG_INFO("Finish init SplitBtnStatusInToolBar");

    m_pParts->screens.CreatePage(kPrimaryScreen);
    LOG_INFO("Create MainView LiveView Plugin.");
    LOG_INFO("Set Camera StateWnd.");
    CIntancePlaybackMgr::CreateInstance(this);

    LOG_INFO("Begin To Create PlayWindows.");
    m_pParts->screens.CreatePlayWindows(kPrimaryScreen);
    LOG_INFO("Finish Create PlayWindows.");

    // Comes after the page is made, because ConnectToHost also connects the pages that exist.
    ConnectToHost();
}

void CMainViewContainer::UninitUi()
{
    // reset() empties m_pParts before it destroys the parts, so a callback during the teardown
    // already finds it null. The pages and windows go before the two managers below.
    m_pParts.reset();
    CIntancePlaybackMgr::DestroyInstance();
    CSplitBtnContainerModel::DestroyInstance();
}

void CMainViewContainer::ConnectToHost()
{
    // Null before the host has given its configuration and after UninitLogical. Connections to an
    // earlier manager ended with that manager, and the unique ones below make a repeated call
    // harmless to the current one.
    const auto* host = CMainViewSystemConfigManager::Instance();
    if (!host)
        return;
    connect(host, &CSystemConfigObject::SignalDisplayScaleChanged, this, &CMainViewContainer::OnScaleTypeChanged,
            Qt::UniqueConnection);
    connect(host, &CSystemConfigObject::SignalEnableToolBarChanged, this,
            &CMainViewContainer::OnEnablePlayWindowToolBarChanged, Qt::UniqueConnection);
    connect(host, &CSystemConfigObject::SignalClockedToolBarChanged, this,
            &CMainViewContainer::OnClockedPlayWindowToolBarClocked, Qt::UniqueConnection);
    for (Page* page : GetScreens().pages())
        page->ConnectToHost();
}

void CMainViewContainer::OnStartWorkAfterGuide()
{
    // Does nothing unless the primary page is open and has its views model.
    Page* page = m_pParts->screens.openPage(kPrimaryScreen);
    const CMainViewModel* views = m_pParts->screens.viewsModel(kPrimaryScreen);
    if (page && views)
        page->OpenView(views->GetDefaultViewIndexBySplitType(OvixGUIToolkit::SplitTypeData::Split4));
}

const CScreenSet& CMainViewContainer::GetScreens() const
{
    return m_pParts->screens;
}

CMainViewMulit* CMainViewContainer::GetPrimaryMainView()
{
    return m_pParts->screens.Open(kPrimaryScreen);
}

CMainViewMulit* CMainViewContainer::GetMainViewByName(const std::string& name)
{
    return m_pParts->screens.Open(GetScreens().GetMainViewIndexByName(name));
}

CMainViewMulit* CMainViewContainer::GetAuxiliaryMainView(const std::string& name)
{
    // A name asks for one particular page, so it neither searches for a free screen nor shows the
    // message below.
    if (!name.empty())
        return GetMainViewByName(name);
    if (const auto screen = firstFreeAuxiliaryScreen(GetScreens()))
        return m_pParts->screens.Open(*screen);

    OvixGUIToolkit::CWarningDlg::ShowMessageInfo(
        tr("Information"), tr("YouCanOpenUpTo%1AuxiliaryScreensLiveView").arg(kAuxiliaryScreenCount),
        GetScreens().page(kPrimaryScreen));
    return nullptr;
}

int CMainViewContainer::getAuxiliaryScreenID()
{
    const auto screen = firstFreeAuxiliaryScreen(GetScreens());
    if (!screen)
        return kPrimaryScreen;
    // The page must exist in either case, but it is opened here only if the screen already has its
    // play windows.
    m_pParts->screens.CreatePage(*screen);
    if (GetScreens().HasPlayWindows(*screen))
        m_pParts->screens.Open(*screen);
    return *screen;
}

bool CMainViewContainer::CreateAuxiliaryMainView(int screen)
{
    // With four screens, 1 to 3 pass; 0 is the primary screen, which InitUi creates.
    if (screen <= kPrimaryScreen || screen >= kScreenCount)
        return false;
    m_pParts->screens.CreatePage(screen);
    return true;
}

bool CMainViewContainer::CloseMainView(const QWidget* page)
{
    // A negative number means that the widget is no page. It still goes to Close, which therefore
    // has to accept it.
    const int screen = GetScreens().IndexOfMainView(page);
    m_pParts->screens.Close(screen);
    return screen >= 0;
}

QPoint CMainViewContainer::GetCameraStateWndPos(const QWidget* page)
{
    return m_pParts ? m_pParts->screens.GetCameraStateWndPos(page) : QPoint();
}

void CMainViewContainer::SaveWorkState()
{
    CWorkStateSaver(GetScreens()).SaveWorkState();
}

void CMainViewContainer::SaveFisheyeWorkState()
{
    for (Page* page : GetScreens().pages())
        page->SaveFisheyeWorkState();
}

void CMainViewContainer::StopVoiceTalk()
{
    for (CStreamPlayWindow* window : GetScreens().GetAllPlayWindows()) {
        if (window->StopChannelVoiceTalk())
            return;
    }
}

void CMainViewContainer::RestoreState(int screen)
{
    CWorkStateRestorer(GetScreens(), screen).RestoreState();
}

void CMainViewContainer::Update(const Param& param)
{
    // Runs on the caller's thread, so it only emits; other kinds of update are ignored.
    if (param.enumUpdateType == StopWorking)
        emit signalStopWorking();
    else if (param.enumUpdateType == UpdateFramePermission)
        emit signalUpdateFramePermession();
}

void CMainViewContainer::ReportPreviewCounts(int& previewing, int& counted, int& cycling)
{
    // Cleared first, so that the caller gets zeros even when there is no user interface.
    previewing = counted = cycling = 0;
    const CMainViewContainer* container = Instance();
    if (!container || !container->m_pParts)
        return;
    for (const CStreamPlayWindow* window : container->GetScreens().GetAllPlayWindows()) {
        if (window->IsStreamCycling())
            ++cycling;
        // Counts windows, not cameras: one camera in two windows adds two. Cycling is counted
        // apart from this, so a cycling window showing a cloud-linked camera raises all three
        // numbers, and counted never exceeds previewing.
        if (const ovixzentor::ICamera* camera = window->GetPreviewCamera()) {
            ++previewing;
            if (camera->getCameraDeviceData().linkKind == ovixzentor::Device::CloudLink)
                ++counted;
        }
    }
}

void CMainViewContainer::onStopWorking()
{
    // The signal is queued, so UninitUi may have run since it was emitted.
    if (!m_pParts)
        return;
    for (Page* page : GetScreens().pages()) {
        if (page->IsWorking())
            page->ClearCurrentView();
    }
}

// The pages show nothing that depends on the permissions of the host's frame.
void CMainViewContainer::onUpdateFramePermession() {}

void CMainViewContainer::OnScaleTypeChanged()
{
    // UninitUi does not cut the connection to the host, so a change can still arrive with no
    // screens left.
    if (m_pParts)
        GetScreens().SetAllScaleType();
}

// Each window reads the setting itself when it lays out the part of its picture that its bar leaves free.
void CMainViewContainer::OnEnablePlayWindowToolBarChanged()
{
    if (m_pParts)
        GetScreens().UpdateAllOnScreenPtzRects();
}

// The new value comes with the signal and is handed on to the windows, unlike the tool-bar setting
// above, which they read themselves.
void CMainViewContainer::OnClockedPlayWindowToolBarClocked(bool bEnable)
{
    if (m_pParts)
        GetScreens().UpdateAllToolBarsVisible(bEnable);
}
