#include "PlayWindowsPtzMgr.h"

#include "OnScreenPtzController.h"
#include "PTZControlWnd.h"

#include <LiveCore/PreviewObserver.h>
#include <ScreenModelKit/PermissionManager.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/controller/LiveView/LiveViewEvent.h>
#include <playwindow/ui/Task/StreamPlayWindowWithTask.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>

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

template <class Window> void CPlayWindowsPtzMgr::disconnectWindow(Window* window)
{
    disconnect(window, &Window::SignalPlayWindowSelected, this, &CPlayWindowsPtzMgr::OnUpdateActiveState);
    disconnect(window, &Window::SignalUpdateLiveViewState, this, &CPlayWindowsPtzMgr::OnUpdateLiveViewState);
    disconnect(window, &QObject::destroyed, this, nullptr);
    window->SetPtzControlWnd(nullptr);
}

template <class Window>
void CPlayWindowsPtzMgr::setWindows(QVector<Window*>& list, Window*& current, const QVector<Window*>& windows)
{
    for (Window* window : qAsConst(list))
        disconnectWindow(window);
    list.clear();
    bool emptyEntry = false;
    for (Window* window : windows) {
        if (!window) {
            emptyEntry = true;
            continue;
        }
        list.push_back(window);
        connect(window, &Window::SignalPlayWindowSelected, this, &CPlayWindowsPtzMgr::OnUpdateActiveState);
        connect(window, &Window::SignalUpdateLiveViewState, this, &CPlayWindowsPtzMgr::OnUpdateLiveViewState);
        window->SetPtzControlWnd(m_pPTZControlWnd);
        // A selected window that goes takes its camera with it, and whatever it was told to do is stopped.
        connect(window, &QObject::destroyed, this, [this, &list, &current, window] { forget(list, current, window); });
    }
    if (current && !list.contains(current))
        current = nullptr;
    if (emptyEntry)
        refresh(list, static_cast<Window*>(nullptr));
}

void CPlayWindowsPtzMgr::SetPlayWindows(const QVector<CStreamPlayWindow*>& windows)
{
    setWindows(m_vecPlayWindows, m_pCurPlayWindow, windows);
}

void CPlayWindowsPtzMgr::SetTaskPlayWindows(const QVector<CStreamPlayWindowWithTask*>& windows)
{
    setWindows(m_vecTaskPlayWindows, m_pCurTaskPlayWindow, windows);
}

template <class Window> void CPlayWindowsPtzMgr::forget(QVector<Window*>& list, Window*& current, Window* window)
{
    list.removeAll(window);
    if (window != current)
        return;
    current = nullptr;
    refresh(list, static_cast<Window*>(nullptr));
}

template <class Window> void CPlayWindowsPtzMgr::clearWindows(QVector<Window*>& list, Window*& current)
{
    for (Window* window : qAsConst(list))
        disconnectWindow(window);
    list.clear();
    current = nullptr;
}

void CPlayWindowsPtzMgr::ClearPlayWindows()
{
    clearWindows(m_vecPlayWindows, m_pCurPlayWindow);
    clearWindows(m_vecTaskPlayWindows, m_pCurTaskPlayWindow);
    refresh(m_vecPlayWindows, static_cast<CStreamPlayWindow*>(nullptr));
}

bool CPlayWindowsPtzMgr::IsPlayWindowPreviewing(const CStreamPlayWindowWithTask* window)
{
    return window && window->IsLiveViewing();
}

template <class Window> void CPlayWindowsPtzMgr::select(const QVector<Window*>& list, Window*& current, Window* window)
{
    if (!window || !list.contains(window))
        return;
    refresh(list, window);
    current = window;
}

void CPlayWindowsPtzMgr::SelectPlayWindow(CStreamPlayWindow* window)
{
    select(m_vecPlayWindows, m_pCurPlayWindow, window);
}

void CPlayWindowsPtzMgr::OnUpdateActiveState()
{
    if (auto* window = qobject_cast<CStreamPlayWindow*>(sender()))
        select(m_vecPlayWindows, m_pCurPlayWindow, window);
    else
        select(m_vecTaskPlayWindows, m_pCurTaskPlayWindow, qobject_cast<CStreamPlayWindowWithTask*>(sender()));
}

void CPlayWindowsPtzMgr::OnUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& eventLiveView)
{
    if (!changesBinding(eventLiveView.GetState()))
        return;
    if (auto* window = qobject_cast<CStreamPlayWindow*>(sender())) {
        if (window == m_pCurPlayWindow)
            refresh(m_vecPlayWindows, window);
    } else if (auto* task = qobject_cast<CStreamPlayWindowWithTask*>(sender())) {
        if (task == m_pCurTaskPlayWindow)
            refresh(m_vecTaskPlayWindows, task);
    }
}

template <class Window> void CPlayWindowsPtzMgr::refresh(const QVector<Window*>& list, Window* window)
{
    CPTZControlWnd* panel = m_pPTZControlWnd;
    if (!panel)
        return;
    if (window && !list.contains(window))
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
