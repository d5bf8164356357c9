#include "PlayWindowsPtzMgr.h"

#include "OnScreenPtzController.h"
#include "PTZControlWnd.h"

#include <LiveCore/PreviewObserver.h>
#include <ScreenModelKit/PermissionManager.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/controller/LiveView/LiveViewEvent.h>
#include <playwindow/ui/StreamPlayWindow.h>

#include <algorithm>

namespace {

// The states of the selected window after which its camera and its right are looked at again: started, stopped,
// lost, connecting, connected again and playing.
bool changesBinding(int state)
{
    using namespace LiveCore;
    return state == PreviewStarted || state == PreviewStopped || state == StreamException || state == Connecting
           || state == StreamConnected || state == PlaySucceeded;
}

// A camera of this kind has no patrols of its own.
constexpr int kKindWithoutPatrols = 4;

} // namespace

CPlayWindowsPtzMgr::CPlayWindowsPtzMgr(QWidget* parent) : QObject(parent), m_pParentWidget(parent) {}

void CPlayWindowsPtzMgr::SetPTZControlWnd(CPTZControlWnd* panel)
{
    m_pPTZControlWnd = panel;
    for (CStreamPlayWindow* window : qAsConst(m_vecPlayWindows))
        window->SetPtzControlWnd(panel);
}

void CPlayWindowsPtzMgr::disconnectWindow(CStreamPlayWindow* window)
{
    disconnect(window, &CStreamPlayWindow::SignalPlayWindowSelected, this, &CPlayWindowsPtzMgr::OnUpdateActiveState);
    disconnect(window, &CStreamPlayWindow::SignalUpdateLiveViewState, this, &CPlayWindowsPtzMgr::OnUpdateLiveViewState);
    disconnect(window, &QObject::destroyed, this, nullptr);
    window->SetPtzControlWnd(nullptr);
}

void CPlayWindowsPtzMgr::SetPlayWindows(const QVector<CStreamPlayWindow*>& windows)
{
    for (CStreamPlayWindow* window : qAsConst(m_vecPlayWindows))
        disconnectWindow(window);
    m_vecPlayWindows.clear();
    bool emptyEntry = false;
    for (CStreamPlayWindow* window : windows) {
        if (!window) {
            emptyEntry = true;
            continue;
        }
        m_vecPlayWindows.push_back(window);
        connect(window, &CStreamPlayWindow::SignalPlayWindowSelected, this, &CPlayWindowsPtzMgr::OnUpdateActiveState);
        connect(window, &CStreamPlayWindow::SignalUpdateLiveViewState, this,
                &CPlayWindowsPtzMgr::OnUpdateLiveViewState);
        window->SetPtzControlWnd(m_pPTZControlWnd);
        // A selected window that goes takes its camera with it, and whatever it was told to do is stopped.
        connect(window, &QObject::destroyed, this, [this, window] { forget(window); });
    }
    if (m_pCurPlayWindow && !m_vecPlayWindows.contains(m_pCurPlayWindow))
        m_pCurPlayWindow = nullptr;
    if (emptyEntry)
        refresh(nullptr);
}

void CPlayWindowsPtzMgr::forget(CStreamPlayWindow* window)
{
    m_vecPlayWindows.removeAll(window);
    if (window != m_pCurPlayWindow)
        return;
    m_pCurPlayWindow = nullptr;
    refresh(nullptr);
}

void CPlayWindowsPtzMgr::ClearPlayWindows()
{
    for (CStreamPlayWindow* window : qAsConst(m_vecPlayWindows))
        disconnectWindow(window);
    m_vecPlayWindows.clear();
    m_pCurPlayWindow = nullptr;
    refresh(nullptr);
}

void CPlayWindowsPtzMgr::SelectPlayWindow(CStreamPlayWindow* window)
{
    if (!window || !m_vecPlayWindows.contains(window))
        return;
    refresh(window);
    m_pCurPlayWindow = window;
}

void CPlayWindowsPtzMgr::OnUpdateActiveState()
{
    SelectPlayWindow(qobject_cast<CStreamPlayWindow*>(sender()));
}

void CPlayWindowsPtzMgr::OnUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& eventLiveView)
{
    auto* window = qobject_cast<CStreamPlayWindow*>(sender());
    if (window && window == m_pCurPlayWindow && changesBinding(eventLiveView.GetState()))
        refresh(window);
}

void CPlayWindowsPtzMgr::refresh(CStreamPlayWindow* window)
{
    CPTZControlWnd* panel = m_pPTZControlWnd;
    if (!panel)
        return;
    if (window && !m_vecPlayWindows.contains(window))
        return;

    CLiveViewController* live = window ? window->GetLiveViewController() : nullptr;
    ovixzentor::ICamera* camera = window ? window->GetPreviewCamera() : nullptr;
    if (!window || !live || !live->IsPreviewing() || !camera) {
        panel->SetCamera(nullptr, std::string());
        panel->SetBtn3DSelected(false);
        if (window)
            panel->SetBtnManualTrackSelected(false);
        panel->SetFishEyeMode(false);
        return;
    }

    // A window that shows its fisheye expansion is steered in its dewarped views.
    panel->SetFishEyeMode(window->isFisheyeShow());
    panel->SetPatrolFrameVisible(true, camera->getResourceRecord().iKind != kKindWithoutPatrols);
    panel->SetCamera(camera, live->GetLumoSession());
    const bool allowed =
        window->IsLiveViewing()
        && ScreenModelKit::CPermissionManager::Instance()->verityResPermission(
            ScreenModelKit::Right::PtzControl, camera->getGUID(), m_pParentWidget, ScreenModelKit::Refusal::Silent);
    panel->SetPTZEnable(allowed);
    if (!allowed) {
        panel->SetBtn3DSelected(false);
        panel->SetBtnManualTrackSelected(false);
        return;
    }
    // The buttons show the mode that the window keeps for its video.
    const COnScreenPtzController* onScreen = window->GetOnScreenPtzController();
    const int saved = onScreen ? onScreen->GetSavedMode() : COnScreenPtzController::NoMode;
    panel->SetBtn3DSelected(saved == COnScreenPtzController::Position3D);
    panel->SetBtnManualTrackSelected(saved == COnScreenPtzController::ManualTrack);
    panel->SetBtnRegionalExposureSelected(saved == COnScreenPtzController::RegionalExposure);
    panel->SetBtnRegionalFocusSelected(saved == COnScreenPtzController::RegionalFocus);
}
