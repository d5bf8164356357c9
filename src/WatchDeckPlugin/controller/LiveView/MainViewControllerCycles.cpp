// The cycles of a page: views, custom window cycles, default views, all cameras, groups, and single windows.
#include "MainViewController.h"

#include "MWController.h"

#include <JSONStruct/Views/ViewGroupMessages.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/LocalLogManager.h>
#include <WatchDeckPlugin/controller/Cycle/MainViewViewCyclePlugin.h>
#include <WatchDeckPlugin/controller/Cycle/PageCameraCycle.h>
#include <WatchDeckPlugin/logical/PluginContext.h>
#include <WatchDeckPlugin/logical/Views/ViewManager.h>
#include <ovixzentor/IGroup.h>
#include <playwindow/controller/Cycle/ViewCycleWrapper.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/controller/Window/PlayWindow.h>
#include <viewmodels/MainViewGroupModel.h>
#include <viewmodels/MainViewModel.h>

namespace WatchDeckPlugin {

using OvixGUIToolkit::IsCustomSplitType;
using OvixPlayWindow::IPlayWindow;
using ovixzentor::ICamera;
using ovixzentor::OwnedView;
using ScreenModelKit::nodeTypeOf;
using ScreenModelKit::OperationLog;
using Gaps = CMWLiveViewController::Gaps;
namespace NodeType = ScreenModelKit::NodeType;

namespace {

// Callers test the result for null before they use it, as a page can ask for views when no manager
// is at hand.
const ovixzentor::IViewManager* viewManager()
{
    return CPluginContext::Instance()->GetViewManager();
}

bool isView(const QModelIndex& index)
{
    return nodeTypeOf(index) == NodeType::DefaultViewNode || nodeTypeOf(index) == NodeType::CustomViewNode;
}

void writeLog(OperationLog code)
{
    ScreenModelKit::CLocalLogManager::Instance()->writeOperationLog(code);
}

} // namespace

// Custom window cycles run through m_pViewCycle as well, so this is true for them and not just for
// cycles over a view group.
bool CMainViewController::IsViewCycling() const
{
    return m_pViewCycle->IsCycle();
}

bool CMainViewController::IsDefaultViewCycling() const
{
    // The default view's cycle and the cycle over cameras share the page cycle of m_pLiveView.
    // Only the current view tells them apart, so SetCurrentView has to run before listeners are
    // told of a new cycle.
    return IsCurrentViewDefault() && m_pLiveView->IsCycling();
}

bool CMainViewController::IsGroupCycling() const
{
    // Found by exclusion: something cycles in the live view, and it is neither a default view nor
    // single windows. A cycle over all cameras counts as a group cycle here too; its
    // m_pageCycleGroupGuid is empty.
    return !IsViewCycling() && !IsDefaultViewCycling() && m_pLiveView->IsCycling()
           && !m_pLiveView->IsSingleWndCycling();
}

bool CMainViewController::IsSingleWndCycling() const
{
    return m_pLiveView->IsSingleWndCycling();
}

bool CMainViewController::IsWindowOwnCycling(const IPlayWindow* window) const
{
    // A null window gives false, so callers may pass one without a test of their own.
    return !IsViewCycling() && !IsDefaultViewCycling() && window && window->IsStreamCycling();
}

bool CMainViewController::IsCycling() const
{
    return IsViewCycling() || m_pLiveView->IsCycling();
}

// A cycle that fills the page can be controlled from any window of the present split, while a
// window's own cycle answers only to that window.
bool CMainViewController::CanControlCycle(const IPlayWindow* window) const
{
    if (!IsCycling())
        return false;
    if (IsViewCycling() || IsDefaultViewCycling() || IsGroupCycling())
        return window && m_pArea->IsPlayWindowInSplit(const_cast<IPlayWindow*>(window), m_pArea->GetSplitType());
    return IsWindowOwnCycling(window);
}

bool CMainViewController::IsCyclePaused(const IPlayWindow* window) const
{
    // A window that cannot control the cycle reports "not paused", even while the page's cycle
    // stands paused.
    if (!CanControlCycle(window))
        return false;
    if (IsViewCycling())
        return m_pViewCycle->IsPause();
    if (IsDefaultViewCycling() || IsGroupCycling())
        return m_pLiveView->GetPageCycle().IsPaused();
    return IsWindowOwnCycling(window) && window->IsCyclePaused();
}

int CMainViewController::GetCycleTime(const IPlayWindow* window) const
{
    // Unlike IsCyclePaused, this does not ask whether the window lies in the split. While a
    // page-wide cycle runs, its time is returned even for a null window.
    if (IsViewCycling())
        return int(m_pViewCycle->GetCycleTime());
    if (IsDefaultViewCycling() || IsGroupCycling())
        return m_pLiveView->GetPageCycle().GetCycleTime();
    if (IsWindowOwnCycling(window))
        return int(window->GetCycleTime());
    // -1 means that no cycle applies to this window; a caller must not cast it to unsigned
    // unchecked.
    return -1;
}

// The first camera that has a group GUID stands for the whole cycle. View and default view cycles
// leave the queue empty and give null.
ICamera* CMainViewController::GetCycleCamera(const IPlayWindow* window) const
{
    std::vector<ICamera*> queue;
    if (IsWindowOwnCycling(window))
        queue = window->GetCycleCameraQueue();
    else if (IsGroupCycling())
        queue = m_pLiveView->GetPageCycle().GetCameras();
    // Entries of cameras that could not be found are null, and keep their places.
    for (ICamera* camera : queue) {
        if (camera && !camera->getGroupGUID().empty())
            return camera;
    }
    return nullptr;
}

ovixzentor::IGroup* CMainViewController::GetCycleGroup(const IPlayWindow* window) const
{
    if (!m_pGroupModel || (!IsGroupCycling() && !IsWindowOwnCycling(window)))
        return nullptr;
    // In a cycle over all cameras this yields the group of the first camera that has one. With
    // cameras from groups A and B in that order, the answer is A.
    const ICamera* camera = GetCycleCamera(window);
    return camera ? m_pGroupModel->FindAreaByAreaID(camera->getGroupGUID()) : nullptr;
}

// Plays the custom views of a group in turn. The page is reset before the views are gathered, so a
// later failure leaves it reset and not as it was.
bool CMainViewController::StartViewCycle(const QModelIndex& viewGroup, unsigned cycleTime)
{
    if (!viewGroup.isValid() || !m_pViewModel)
        return false;
    Reset();
    const QPersistentModelIndex group(viewGroup);
    const QModelIndexList items = m_pViewModel->GetViewListIndex(group);
    // An empty group counts as success although no cycle runs, so true does not prove that
    // IsViewCycling() holds.
    if (items.isEmpty())
        return true;
    if (items.size() == 1)
        return OpenView(items.front());

    const ovixzentor::IViewManager* manager = viewManager();
    if (!manager)
        return false;
    std::vector<OwnedView> views;
    for (const QModelIndex& item : items) {
        if (nodeTypeOf(item) != NodeType::CustomViewNode)
            continue;
        // One view that fails the window count check gives up the whole start; the cycle is not
        // run with the remaining views.
        if (!CheckWindowCount(item))
            return false;
        // The model's own view objects belong to its items; the cycle takes objects of its own.
        OwnedView view = ovixzentor::ownView(manager->GetViewByGUID(CMainViewModel::GetViewGUID(item)), *manager);
        if (view && !view->GetGUID().empty())
            views.push_back(std::move(view));
    }
    return startViewCycle(std::move(views), cycleTime, group);
}

bool CMainViewController::StartViewGroupCycle(const QString& groupId, unsigned cycleTime)
{
    // If the lookup gives no valid index, StartViewCycle refuses before it resets the page.
    return m_pViewModel && StartViewCycle(m_pViewModel->FindItemOfType107(groupId), cycleTime);
}

void CMainViewController::StartCustomCycle(const QString& cycleGuid)
{
    if (cycleGuid.isEmpty())
        return;
    Reset();
    // Set after Reset, for the new cycle. While this GUID is not empty, SetCycleTime leaves the
    // page cycle's time alone.
    m_customCycleGuid = cycleGuid.toStdString();
    const ovixzentor::IViewManager* manager = viewManager();
    if (!manager)
        return;
    releaseCycleViews();

    std::vector<ovixzentor::IView*> objects;
    manager->GetViewsOfGroup(objects, m_customCycleGuid);
    std::vector<OwnedView> views;
    for (ovixzentor::IView* object : objects)
        views.push_back(ovixzentor::ownView(object, *manager));
    if (views.size() == 1) {
        // The view belongs to the local vector, so the pointer is lent to OpenViewObject for this
        // call.
        OpenViewObject(views.front().get());
        return;
    }

    protocol::Viewgroup record;
    CViewManager::Instance()->GetViewGroupByGUID(record, m_customCycleGuid);
    // The lower bound of 1 also protects the cast: a stored time of 0 or -5 becomes 1, where a
    // bare cast would turn -5 into a huge unsigned number. The empty index marks a custom window
    // cycle for OnViewCycleSwitch.
    startViewCycle(std::move(views), unsigned(std::max(record.cycleTime, 1)), {});
}

// Takes ownership of the views and starts m_pViewCycle on them. A valid index names the view group
// being cycled; an empty one means a custom window cycle, which has no item in the view tree.
bool CMainViewController::startViewCycle(std::vector<OwnedView> views, unsigned cycleTime, const QModelIndex& index)
{
    // Both lists are filled in the same pass, so the entry at one position in each belongs to the
    // same window.
    std::vector<WId> windows;
    std::vector<LiveCore::CPreviewICamera*> previews;
    for (IPlayWindow* window : m_pArea->GetPlayWindows()) {
        windows.push_back(window->GetVideoWinId());
        previews.push_back(&window->GetLiveViewController()->GetPreview());
    }
    std::vector<ovixzentor::IView*> objects;
    for (const OwnedView& view : views)
        objects.push_back(view.get());
    // The cycle gets bare pointers, so m_cycleViews must own the views for as long as it runs.
    // Moving the vector does not move the view objects, and the pointers gathered above stay
    // valid.
    m_cycleViews = std::move(views);

    if (!m_pViewCycle->SetParams(windows, previews, objects, true, cycleTime, m_pViewCyclePlugin.get(), index)) {
        releaseCycleViews();
        return false;
    }
    const bool started = m_pViewCycle->StartCycle();
    if (started) {
        writeLog(OperationLog::StartViewCycle);
    } else {
        // Clear comes before the release, so that the cycle lets go of its pointers before the
        // views behind them are destroyed.
        m_pViewCycle->Clear();
        releaseCycleViews();
    }
    // Told after the start, so that whoever asks then sees the cycle run. A custom window cycle is shown by the
    // cycle panel's own bar, which follows its start by itself.
    if (index.isValid())
        emit SignalUpdateCycleState();
    return started;
}

void CMainViewController::OnViewCycleSwitch(const std::string& viewGuid, const QModelIndex& miGroup)
{
    if (viewGuid.empty())
        return;
    // No valid group index means a custom window cycle: its view is shown, but no current view is
    // set and no signal is sent.
    if (!miGroup.isValid()) {
        ViewCycleSwitch(viewGuid);
        return;
    }
    const ovixzentor::IView* cycled = cycledView(viewGuid);
    // A view deleted while the cycle ran changes nothing; the cycle goes on.
    if (!cycled)
        return;
    const QModelIndex item = m_pViewModel ? m_pViewModel->FindIndexByGUID(viewGuid, miGroup) : QModelIndex();
    if (nodeTypeOf(item) != NodeType::CustomViewNode)
        return;
    if (showCycledView(*cycled)) {
        // The old index is read before m_currentViewGuid changes, so the signal can name both the
        // view that was left and the one now shown. Neither happens if the layout was refused.
        const QModelIndex oldView = GetCurrentViewIndex();
        m_currentViewGuid = viewGuid;
        emit SignalUpdateCurrentView(oldView, item);
    }
}

void CMainViewController::ViewCycleSwitch(const std::string& viewGuid)
{
    if (viewGuid.empty())
        return;
    const ovixzentor::IView* cycled = cycledView(viewGuid);
    // The cycle holds its element views for as long as it runs; one that the store has dropped since is passed over.
    if (cycled && CViewManager::Instance()->GetViewByGUID(viewGuid))
        showCycledView(*cycled);
}

// The result is borrowed from m_cycleViews and is good only until that view is removed or the
// cycle's views are released. An unknown GUID gives null.
const ovixzentor::IView* CMainViewController::cycledView(const std::string& viewGuid) const
{
    const auto cycled = std::find_if(m_cycleViews.begin(), m_cycleViews.end(),
                                     [&](const OwnedView& view) { return view->GetGUID() == viewGuid; });
    return cycled == m_cycleViews.end() ? nullptr : cycled->get();
}

// Sets the split first, then swaps the cameras. If the split is refused, it returns before any
// window is stopped, so the last view goes on playing.
bool CMainViewController::showCycledView(const ovixzentor::IView& view)
{
    const SplitType type = ViewLayoutToSplitType(int(view.GetLayout()));
    bool shown = false;
    if (IsCustomSplitType(type)) {
        shown = m_pArea->SetCustomSplit(view.GetCustomSplit());
    } else {
        shown = m_pArea->SetSplitType(type, m_bFirstSwitch);
        // Cleared after a standard split only; a custom split leaves the flag for the next
        // standard one.
        m_bFirstSwitch = false;
    }
    if (!shown)
        return false;

    // The plugin finds the cameras by the view's GUID. Without a plugin the list stays empty, and
    // the windows are stopped with nothing to follow.
    std::vector<ICamera*> cameras;
    if (m_pViewCyclePlugin)
        m_pViewCyclePlugin->GetCameras(cameras, view.GetGUID());
    // The windows of the last view make way for those of this one.
    for (IPlayWindow* window : m_pArea->GetPlayWindows())
        m_pLiveView->StopPlayWindow(window);
    m_pLiveView->StartCamerasLiveView(cameras);
    return true;
}

// Destroys the views whose pointers were given to m_pViewCycle, so the cycle must have stopped
// using them by then.
void CMainViewController::releaseCycleViews()
{
    m_cycleViews.clear();
}

bool CMainViewController::StartDefaultViewCycle(const QModelIndex& defaultView, unsigned cycleTime)
{
    if (!m_pGroupModel || !m_pViewModel || nodeTypeOf(defaultView) != NodeType::DefaultViewNode)
        return false;
    // Taken before Reset as a persistent index, which keeps pointing at the same item if rows move
    // in the model meanwhile.
    const QPersistentModelIndex view(defaultView);
    Reset();
    m_pArea->SetSplitType(CMainViewModel::GetViewType(view));
    const CameraList cameras =
        m_pLiveView->FilterPermittedCameras(m_pGroupModel->GetAllCameras(), Gaps::Close).elements;
    const bool started = m_pLiveView->StartCamerasCycle(cameras, cycleTime);
    m_pageCycleGroupGuid.clear();
    // The view becomes current even if the cycle did not start. It is set before the signal,
    // because IsDefaultViewCycling depends on it.
    SetCurrentView(view);
    if (started) {
        writeLog(OperationLog::StartDefaultViewCycle);
        emit SignalUpdateCycleState();
    }
    return started;
}

// True means that a cycle really began. False is also the answer when all cameras fit and simply
// play live.
bool CMainViewController::StartAllCamerasCycle(unsigned cycleTime, bool adjustDivision)
{
    Reset();
    if (!m_pGroupModel)
        return false;
    const auto filtered = m_pLiveView->FilterPermittedCameras(m_pGroupModel->GetAllCameras(), Gaps::Close);
    const int count = int(filtered.elements.size());
    // Nothing was started in either case, so the page must not show cycle controls for it.
    if (count == 0) {
        ScreenModelKit::CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(tr("NoPermissionToLiveView"),
                                                                                      m_pPage);
        return false;
    }
    // A single denied camera stops the start here, whereas StartGroupCycle shows the message and
    // goes on with the permitted ones.
    if (filtered.anyDenied) {
        ScreenModelKit::CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(
            tr("TheUserHasNoPermissionToViewSomeOfTheCameras"), m_pPage);
        return false;
    }
    if (adjustDivision)
        m_pArea->SetSplitType(m_pArea->GetSuitableSplitType(count));
    // Counted after the split may have changed. With 16 windows, 16 cameras play at once without a
    // cycle, and 17 start one.
    const int windows = m_pArea->GetWndCountByType(m_pArea->GetSplitType());
    if (count <= windows) {
        m_pLiveView->StartCamerasLiveView(filtered.elements);
        return false;
    }
    if (!m_pLiveView->StartCamerasCycle(filtered.elements, cycleTime))
        return false;
    // The empty GUID marks a cycle over all cameras; OnGroupRowsAdd reads it when a camera joins.
    m_pageCycleGroupGuid.clear();
    writeLog(OperationLog::StartCycle);
    emit SignalUpdateCycleState();
    return true;
}

// More cameras than windows: they page through the windows. Audio inputs take no part in a cycle.
bool CMainViewController::startGroupPages(const ovixzentor::IGroup& group, const ElementList& elements,
                                          unsigned cycleTime)
{
    CameraList cameras;
    for (ovixzentor::IElement* element : elements) {
        if (element->getElementType() == ovixzentor::IElement::Camera)
            cameras.push_back(static_cast<ICamera*>(element));
    }
    if (!m_pLiveView->StartCamerasCycle(cameras, cycleTime))
        return false;
    // Recorded only once the cycle runs, and before the signal, so a listener finds the group
    // already in place.
    m_pageCycleGroupGuid = group.getGUID();
    writeLog(OperationLog::StartCycle);
    emit SignalUpdateCycleState();
    return true;
}

// Cycles the group's cameras inside one window, where startGroupPages spreads them over the page's
// windows.
bool CMainViewController::StartGroupCycle(ovixzentor::IGroup* group, IPlayWindow* window, unsigned cycleTime)
{
    if (!group || group->getGUID().empty() || !window || !m_pGroupModel)
        return false;
    CameraList permitted;
    const bool allPermitted = GetPermittedCameras(m_pGroupModel->GetGroupElements(group), permitted);
    if (!allPermitted) {
        ScreenModelKit::CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(
            permitted.empty() ? tr("NoPermissionToLiveView") : tr("TheUserHasNoPermissionToViewSomeOfTheCameras"),
            m_pPage);
    }
    if (permitted.empty())
        return false;
    // A page-wide cycle or an open view uses the windows together and must end first. If there is
    // neither, other windows keep their own cycles.
    if (IsViewCycling() || IsDefaultViewCycling() || IsGroupCycling() || isView(GetCurrentViewIndex()))
        Reset();
    window->StopLiveView();

    // The two lists run in step: a camera without a GUID is left out of both, so each stream type
    // stays beside its camera.
    QStringList guids;
    std::vector<int> streamTypes;
    for (const ICamera* camera : permitted) {
        if (camera->getGUID().empty())
            continue;
        guids << QString::fromStdString(camera->getGUID());
        streamTypes.push_back(m_pArea->GetStreamType(window, camera));
    }
    return window->StartCycle(guids, streamTypes, cycleTime);
}

// The kinds are tried from page-wide to single window, and just the first that matches is handled.
// For page-wide cycles, the log and the signal follow only if the cycle accepted the change.
void CMainViewController::PauseCycle(IPlayWindow* window, bool pause)
{
    if (IsViewCycling()) {
        if (m_pViewCycle->Pause(pause)) {
            writeLog(pause ? OperationLog::PauseViewCycle : OperationLog::ResumeViewCycle);
            emit SignalUpdateCycleState();
        }
        return;
    }
    if (IsDefaultViewCycling() || IsGroupCycling()) {
        const bool group = !IsDefaultViewCycling();
        const ICamera* camera = group ? GetCycleCamera(window) : nullptr;
        if (!m_pLiveView->GetPageCycle().Pause(pause))
            return;
        emit SignalUpdateCycleState();
        // In a group cycle the entry is written only if some camera in it has a group; the signal
        // goes out either way.
        if (!group)
            writeLog(pause ? OperationLog::PauseDefaultViewCycle : OperationLog::ResumeDefaultViewCycle);
        else if (camera)
            writeLog(pause ? OperationLog::PauseCycle : OperationLog::ResumeCycle);
        return;
    }
    if (IsWindowOwnCycling(window))
        window->PauseCycle();
}

// Page-wide cycles step as a whole whichever window is given. False also means that nothing was
// cycling for this window.
bool CMainViewController::SwitchCycle(IPlayWindow* window, bool next)
{
    if (IsViewCycling())
        return next ? m_pViewCycle->NextCycle() : m_pViewCycle->PrevCycle();
    if (IsDefaultViewCycling() || IsGroupCycling())
        return m_pLiveView->GetPageCycle().Step(next);
    if (IsWindowOwnCycling(window))
        return window->StepCycle(next);
    return false;
}

void CMainViewController::SetCycleTime(unsigned cycleTime)
{
    m_pViewCycle->SetCycleTime(cycleTime);
    // The timer is begun again so that the new time takes effect in a running cycle. A paused one
    // is left out, as a started timer would set it moving.
    if (IsViewCycling() && !m_pViewCycle->IsPause())
        m_pViewCycle->BeginTimer();
    // A custom window cycle has a time of its own, which must not carry over to the page cycle.
    if (m_customCycleGuid.empty())
        m_pLiveView->GetPageCycle().SetCycleTime(cycleTime);
}

void CMainViewController::StopViewCycle()
{
    if (!IsViewCycling())
        return;
    m_pViewCycle->StopCycle();
    m_pViewCycle->Clear();
    writeLog(OperationLog::StopViewCycle);
    SetCurrentView({});
    m_pArea->SetPlayWindowsUpdatesEnabled(true);
    emit SignalUpdateCycleState();
    // Released last, after the cycle was cleared and the listeners were told, so nothing above
    // works with destroyed views.
    releaseCycleViews();
}

void CMainViewController::StopDefaultViewCycle()
{
    // The default view must still be current at this point, because clearing it first would make
    // IsDefaultViewCycling false and leave the cycle running.
    if (!m_pViewModel || !IsDefaultViewCycling())
        return;
    m_pLiveView->GetPageCycle().Stop();
    writeLog(OperationLog::StopDefaultViewCycle);
    SetCurrentView({});
    m_pArea->SetPlayWindowsUpdatesEnabled(true);
    emit SignalUpdateCycleState();
}

// Ends a cycle over all cameras too. m_pageCycleGroupGuid may stay behind, since each start of a
// page cycle sets or clears it.
void CMainViewController::StopGroupCycle()
{
    if (!IsGroupCycling())
        return;
    m_pLiveView->GetPageCycle().Stop();
    writeLog(OperationLog::StopCycle);
}

void CMainViewController::StopSingleWndCycles()
{
    m_pLiveView->StopSingleWndCycles();
}

// Cycles are tested before the plain view, because a cycling default view is also a current view
// and would otherwise match the last branch. Group and single window cycles go on if no view is
// open.
void CMainViewController::StopCurrent()
{
    if (IsViewCycling()) {
        StopViewCycle();
    } else if (IsDefaultViewCycling()) {
        StopDefaultViewCycle();
    } else if (isView(GetCurrentViewIndex())) {
        m_pLiveView->StopAll();
        SetCurrentView({});
    }
}

void CMainViewController::OnCustomViewAboutToBeRemoved(const QModelIndex& miView)
{
    if (!m_pViewModel || nodeTypeOf(miView) != NodeType::CustomViewNode || !IsViewCycling())
        return;
    // The item's own object is only borrowed: the manager no longer has the view.
    const ovixzentor::IView* view = m_pViewModel->GetView(miView);
    if (!view || view->GetGUID().empty())
        return;
    // The GUID is copied first, since the later steps need it and the object is only lent.
    const std::string guid = view->GetGUID();
    // The cycle drops the view before m_cycleViews destroys its own object for it; the other order
    // would leave the cycle with a dangling pointer.
    m_pViewCycle->RemoveView(view);
    m_cycleViews.erase(std::remove_if(m_cycleViews.begin(), m_cycleViews.end(),
                                      [&](const OwnedView& cycled) { return cycled->GetGUID() == guid; }),
                       m_cycleViews.end());
    if (guid == m_currentViewGuid)
        SetCurrentView({});
}

void CMainViewController::OnViewAdded(const QModelIndex& miParent, int iStart, int /*iEnd*/)
{
    // Only the cycle over all custom views takes a new one; a view group or a custom window cycle has its own.
    if (!IsViewCycling() || !m_pViewModel || nodeTypeOf(miParent) != NodeType::CustomViewGroupNode
        || QModelIndex(m_pViewCycle->GetIndex()) != miParent)
        return;
    const QModelIndex item = m_pViewModel->index(iStart, 0, miParent);
    const ovixzentor::IViewManager* manager = viewManager();
    if (nodeTypeOf(item) != NodeType::CustomViewNode || !manager)
        return;
    OwnedView view = ovixzentor::ownView(manager->GetViewByGUID(CMainViewModel::GetViewGUID(item)), *manager);
    if (!view || view->GetGUID().empty())
        return;
    // A position of -1 becomes 0 instead of wrapping to a huge unsigned value. The view moves into
    // m_cycleViews only if the cycle took it; otherwise it is released on return.
    if (m_pViewCycle->AddView(view.get(), uint64_t(std::max(m_pViewModel->GetCustomViewPosition(item), 0))))
        m_cycleViews.push_back(std::move(view));
}

// Passes a newly added camera to the cycle it belongs in. View cycles take none, since their
// cameras come from the views.
void CMainViewController::OnGroupRowsAdd(const QModelIndex& miCamera, int iStart)
{
    if (!m_pGroupModel || nodeTypeOf(miCamera) != NodeType::ElementNode)
        return;
    auto* camera = dynamic_cast<ICamera*>(m_pGroupModel->FindElementByElementIndex(miCamera));
    if (!camera || camera->getElementType() != ovixzentor::IElement::Camera || camera->getGUID().empty()
        || IsViewCycling())
        return;
    // Every cycle start checks the operator's right, so a camera that joins later is checked too, silently.
    if (m_pLiveView->FilterPermittedCameras({camera}, Gaps::Close).elements.empty())
        return;
    if (IsDefaultViewCycling()) {
        // The default view cycles the cameras of all groups, so the place comes from
        // GetCameraOrdinal and not from the row iStart within one group.
        m_pLiveView->GetPageCycle().InsertCamera(camera,
                                                 unsigned(std::max(m_pGroupModel->GetCameraOrdinal(miCamera), 0)));
        return;
    }
    if (IsGroupCycling()) {
        // A cycle over one group takes only that group's cameras; that of all cameras takes any.
        if (m_pageCycleGroupGuid.empty() || m_pageCycleGroupGuid == camera->getGroupGUID())
            m_pLiveView->GetPageCycle().InsertCamera(camera, unsigned(std::max(iStart, 0)));
        return;
    }
    // Several windows may cycle the same group, so each is checked and each match gets the camera.
    // A window's group is judged by the first camera in its queue that has one.
    for (IPlayWindow* window : m_pArea->GetPlayWindows()) {
        const ICamera* member = IsWindowOwnCycling(window) ? GetCycleCamera(window) : nullptr;
        if (member && member->getGroupGUID() == camera->getGroupGUID())
            window->InsertCycleCamera(camera->getGUID(), unsigned(std::max(iStart, 0)));
    }
}

} // namespace WatchDeckPlugin
