/*
 * Turns a view, a view object or a group into a list of what the windows are to play, has the live
 * view controller filter it by the operator's rights, and starts it once the area has laid out a
 * fitting division. Each opening begins with `Reset`, which gives up cycles, windows and the open
 * view, so that nothing of the former show mixes with the new one. The open view is held as a GUID
 * and looked up in the views model on demand. In the other direction, the cameras are read back
 * from the windows, compared with a view, or stored in the model as one GUID per window. Signals
 * from the group model take removed elements out of the windows or out of the running view cycle.
 */
#include "MainViewController.h"

#include "MWController.h"

#include <WatchDeckPlugin/controller/Cycle/MainViewViewCyclePlugin.h>
#include <playwindow/controller/Cycle/ViewCycleWrapper.h>

#include <ScreenModelKit/InformationMgr.h>
#include <WatchDeckPlugin/logical/PluginContext.h>
#include <ovixzentor/IGroup.h>
#include <ovixzentor/IViewManager.h>
#include <playwindow/controller/Window/PlayWindow.h>
#include <viewmodels/MainViewGroupModel.h>
#include <viewmodels/MainViewModel.h>

#include <QCoreApplication>

namespace WatchDeckPlugin {

using OvixGUIToolkit::IsCustomSplitType;
using OvixPlayWindow::IPlayWindow;
using ovixzentor::CustomSplitStruct;
using ovixzentor::ICamera;
using ScreenModelKit::nodeTypeOf;
using Gaps = CMWLiveViewController::Gaps;
namespace NodeType = ScreenModelKit::NodeType;

namespace {

bool isView(const QModelIndex& index)
{
    return nodeTypeOf(index) == NodeType::DefaultViewNode || nodeTypeOf(index) == NodeType::CustomViewNode;
}

CustomSplitStruct customSplitOf(const QModelIndex& view)
{
    CustomSplitStruct split;
    CMainViewModel::GetViewCustomSplit(view, split);
    return split;
}

// The result has exactly one entry per window: the list is padded with empty GUIDs or cut. Three
// cameras for four windows give a fourth, empty entry; six cameras lose their last two. The count
// must not be negative, since `resize` would take it as a huge size.
std::vector<std::string> guidsByWindow(const CameraList& cameras, int windowCount)
{
    std::vector<std::string> guids;
    for (const ICamera* camera : cameras)
        guids.push_back(camera ? camera->getGUID() : std::string());
    guids.resize(windowCount);
    return guids;
}

} // namespace

// `m_pLiveView` is built from the parameter `area`, not from `m_pArea`, which is declared later in
// the class and so is not yet set at that point. As a child of the page, this object is deleted
// with it at the latest.
CMainViewController::CMainViewController(CMWController* area, QWidget* page)
    : QObject(page), m_pPage(page), m_pViewCycle(std::make_unique<OvixPlayWindow::CViewCycleWrapper>()),
      m_pLiveView(std::make_unique<CMWLiveViewController>(area, page)), m_pArea(area)
{
    // The flag has to be set at the start of each cycle, so that its first built-in division is
    // laid out even if the same one is already on show.
    connect(m_pViewCycle.get(), &OvixPlayWindow::CViewCycleWrapper::SignalStartCycle, this,
            [this] { m_bFirstSwitch = true; });
    connect(m_pViewCycle.get(), &OvixPlayWindow::CViewCycleWrapper::SignalCycleChanged, this,
            &CMainViewController::OnViewCycleSwitch);
    connect(m_pLiveView.get(), &CMWLiveViewController::SignalUpdateCycleState, this,
            &CMainViewController::SignalUpdateCycleState);
    connect(area, &CMWController::SignalUpdateCycleState, this, &CMainViewController::SignalUpdateCycleState);
}

// The cycle must stop before its views are given back. Left to the members' own destruction,
// `m_cycleViews` would go first, being declared after `m_pViewCycle`, and a running cycle would be
// left with views it no longer has.
CMainViewController::~CMainViewController()
{
    if (m_pViewCycle->IsCycle()) {
        m_pViewCycle->StopCycle();
        m_pViewCycle->Clear();
    }
    m_cycleViews.clear();
}

void CMainViewController::SetModels(CMainViewGroupModel* groupModel, CMainViewModel* viewModel)
{
    if (groupModel != m_pGroupModel) {
        // A model that is replaced may live on, so its signals are cut here; otherwise its rows
        // would still act on the windows of this page.
        if (m_pGroupModel)
            m_pGroupModel->disconnect(this);
        m_pGroupModel = groupModel;
        if (groupModel) {
            connect(groupModel, &CMainViewGroupModel::SignalCameraRemoved, this,
                    &CMainViewController::OnGroupRowsAboutToBeRemoved);
            connect(groupModel, &CMainViewGroupModel::SignalCameraAdd, this, &CMainViewController::OnGroupRowsAdd);
        }
    }
    if (viewModel != m_pViewModel) {
        if (m_pViewModel)
            m_pViewModel->disconnect(this);
        m_pViewModel = viewModel;
        if (viewModel) {
            connect(viewModel, &CMainViewModel::SignalCustomViewRemoved, this,
                    &CMainViewController::OnCustomViewAboutToBeRemoved);
            connect(viewModel, &QAbstractItemModel::rowsInserted, this, &CMainViewController::OnViewAdded);
        }
        // This runs after the swap, so the old index sent with the signal is looked up in the new
        // model and never points into the one that was left.
        SetCurrentView({});
    }
    if (!m_pViewCyclePlugin && (groupModel || viewModel))
        m_pViewCyclePlugin = std::make_unique<CMainViewViewCyclePlugin>(m_pArea->GetLayoutMgr(), groupModel, viewModel);
}

// The row must still be in place, because the element is found through its index. Anything without
// a GUID is ignored, as windows and cycles could not be matched to it.
void CMainViewController::OnGroupRowsAboutToBeRemoved(const QModelIndex& miCamera)
{
    if (!m_pGroupModel || nodeTypeOf(miCamera) != NodeType::ElementNode)
        return;
    ovixzentor::IElement* element = m_pGroupModel->FindElementByElementIndex(miCamera);
    if (!element || element->getGUID().empty())
        return;
    switch (element->getElementType()) {
    case ovixzentor::IElement::AudioInput:
        m_pLiveView->RemoveAudioInput(element->getGUID());
        return;
    case ovixzentor::IElement::Camera: {
        auto* camera = static_cast<ICamera*>(element);
        // The cycled views lose the camera; the windows follow with the next view.
        if (IsViewCycling())
            m_pViewCycle->RemoveCamera(camera);
        else
            m_pLiveView->RemoveCamera(camera);
        return;
    }
    default:
        return;
    }
}

// The GUID can stay set after its view has been deleted; the lookup then yields an invalid index.
// Test the index, not the GUID, to learn whether a view is open.
QModelIndex CMainViewController::GetCurrentViewIndex() const
{
    if (!m_pViewModel || m_currentViewGuid.empty())
        return {};
    return m_pViewModel->FindIndexByGUID(m_currentViewGuid);
}

void CMainViewController::SetCurrentView(const QModelIndex& view)
{
    if (view.isValid() && !isView(view))
        return;
    // The old index has to be fetched before the GUID is overwritten, as it is derived from it.
    // The signal is sent even when the same view is set again.
    const QModelIndex oldView = GetCurrentViewIndex();
    m_currentViewGuid = CMainViewModel::GetViewGUID(view);
    emit SignalUpdateCurrentView(oldView, view);
}

bool CMainViewController::IsCurrentViewDefault() const
{
    return nodeTypeOf(GetCurrentViewIndex()) == NodeType::DefaultViewNode;
}

bool CMainViewController::IsCurrentViewCustom() const
{
    return nodeTypeOf(GetCurrentViewIndex()) == NodeType::CustomViewNode;
}

bool CMainViewController::IsWorking() const
{
    // The views of a custom window cycle are not in the model, and their windows may all be empty.
    return IsViewCycling() || isView(GetCurrentViewIndex()) || m_pLiveView->IsWorking();
}

bool CMainViewController::IsLiveViewWithoutCustomView() const
{
    return m_pLiveView->IsWorking() && !m_pLiveView->IsSingleWndCycling() && !IsCurrentViewCustom();
}

// A view with too many windows is refused before `Reset`, so what is on show stays. The later
// failures come after it and leave the page stopped, with no view open.
bool CMainViewController::OpenView(const QModelIndex& view)
{
    if (!isView(view) || !CheckWindowCount(view))
        return false;

    // The GUID is taken while the index is still good; it is the only way back to the view after
    // the events below.
    const std::string guid = CMainViewModel::GetViewGUID(view);
    Reset();
    // The camera list must match the division exactly: a list of three for a view of four windows
    // is refused. The cameras are only counted here and not kept.
    if (!showDivision(CMainViewModel::GetViewType(view), customSplitOf(view))
        || int(GetViewCameras(view).size()) != windowCount(view))
        return false;

    // What the stopped windows still have to report must not count as a change of the new view. Meanwhile the
    // view, its cameras and the page itself may go.
    const QPointer<CMainViewController> alive(this);
    // User input is held back, so the operator cannot open something else halfway through this
    // method.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // `alive` is tested first, since reading `m_pViewModel` would already touch a deleted object.
    const QModelIndex opened = alive && m_pViewModel ? m_pViewModel->FindIndexByGUID(guid) : QModelIndex();
    if (!opened.isValid())
        return false;

    // The cameras are fetched anew, because pointers from before the events could belong to
    // cameras that have since been removed.
    const CameraList cameras = GetViewCameras(opened);
    SetCurrentView(opened);
    return startPermitted(cameras);
}

// Opens a view that need not be in the model, so no current view is set. The view is read only
// after `Reset`; the caller must pass one that `Reset` does not free.
bool CMainViewController::OpenViewObject(const ovixzentor::IView* view)
{
    if (!view)
        return false;

    Reset();
    const SplitType type = ViewLayoutToSplitType(int(view->GetLayout()));
    const CustomSplitStruct split = view->GetCustomSplit();
    std::vector<std::string> guids;
    view->GetCameraGUIDList(guids);
    const CameraList cameras = findCameras(guids);
    return showDivision(type, split) && int(cameras.size()) == windowCount(type, split) && startPermitted(cameras);
}

bool CMainViewController::OpenGroup(const ovixzentor::IGroup* group, unsigned cycleTime)
{
    if (!group || group->getGUID().empty() || !m_pGroupModel)
        return false;

    Reset();
    const ElementList members = m_pGroupModel->GetGroupCameras(group);
    if (members.empty())
        return false;
    // Refused members leave no empty windows: of five members with two refused, three follow one
    // another and the division is chosen for three. If none is left, the group still counts as
    // opened, with nothing on show, whereas a group without members is a failure.
    const ElementList permitted = m_pLiveView->FilterPermittedElements(members, Gaps::Close).elements;
    if (permitted.empty())
        return true;

    const int count = int(permitted.size());
    m_pArea->SetSplitType(m_pArea->GetSuitableSplitType(count));
    // The division is read back from the area, as it may not be the one asked for. With 16
    // windows, 16 elements start directly, while 17 have to page.
    if (count <= m_pArea->GetWndCountByType(m_pArea->GetSplitType()))
        return m_pLiveView->StartElementsLiveView(permitted);
    return startGroupPages(*group, permitted, cycleTime);
}

// The cycles end before the windows are stopped; otherwise a step of theirs could fill a window
// again. `wasReset` comes last, so its listeners find neither a cycle nor an open view.
void CMainViewController::Reset()
{
    StopCurrent();
    StopGroupCycle();
    StopSingleWndCycles();
    m_customCycleGuid.clear();
    m_pLiveView->StopAll();
    if (isView(GetCurrentViewIndex()))
        SetCurrentView({});
    emit wasReset();
}

bool CMainViewController::showDivision(SplitType type, const CustomSplitStruct& split)
{
    return IsCustomSplitType(type) ? m_pArea->SetCustomSplit(split) : m_pArea->SetSplitType(type);
}

// Gaps are kept because entry i belongs to window i. If the second of three cameras is refused,
// the second window stays empty and the third camera keeps its place.
bool CMainViewController::startPermitted(const CameraList& cameras)
{
    return m_pLiveView->StartCamerasLiveView(m_pLiveView->FilterPermittedCameras(cameras, Gaps::Keep).elements);
}

bool CMainViewController::StartCameraLiveView(ICamera* camera, IPlayWindow* window, bool recover)
{
    return m_pLiveView->StartCameraLiveView(camera, window, recover);
}

bool CMainViewController::StartAudioPreview(ovixzentor::IAudioInput* audioInput, IPlayWindow* window)
{
    return m_pLiveView->StartAudioInputLiveView(audioInput, window);
}

bool CMainViewController::ExchangePlayWindow(int firstWindowIndex, int secondWindowIndex)
{
    return m_pLiveView->ExchangePlayWindow(m_pArea->GetPlayWindowByIndex(firstWindowIndex),
                                           m_pArea->GetPlayWindowByIndex(secondWindowIndex));
}

void CMainViewController::StopPlayWindow(IPlayWindow* window)
{
    m_pLiveView->StopPlayWindow(window);
}

void CMainViewController::FixTimeSliders()
{
    m_pLiveView->FixTimeSliders();
}

void CMainViewController::SwitchStreamType(IPlayWindow* window, bool hidden)
{
    m_pLiveView->UpdateStreamType(window, hidden);
}

bool CMainViewController::StartTemperatureData(ICamera* camera)
{
    return m_pLiveView->StartTemperatureData(camera);
}

void CMainViewController::StopTemperatureData()
{
    m_pLiveView->StopTemperatureData();
}

CameraList CMainViewController::GetViewCameras(const QModelIndex& view) const
{
    if (!m_pGroupModel || !isView(view))
        return {};

    // A default view stores no cameras of its own; it takes the first ones of the group model.
    // `resize` cuts the rest or adds null entries: 100 cameras for 16 windows give the first 16,
    // three for four give one empty window.
    if (nodeTypeOf(view) == NodeType::DefaultViewNode) {
        CameraList cameras = m_pGroupModel->GetAllCameras();
        cameras.resize(windowCount(view));
        return cameras;
    }
    std::vector<std::string> guids;
    CMainViewModel::GetViewCameraList(view, guids);
    return findCameras(guids);
}

// A GUID that finds nothing leaves a null entry and so keeps its window, but an element that is
// not a camera is skipped and the rest move up. Camera, unknown, audio input, camera becomes
// camera, null, camera. Such a shorter list then fails the count check in `OpenView`.
CameraList CMainViewController::findCameras(const std::vector<std::string>& cameraGuids) const
{
    CameraList cameras;
    for (const std::string& guid : cameraGuids) {
        ovixzentor::IElement* element = m_pGroupModel ? m_pGroupModel->FindElementByElementID(guid) : nullptr;
        if (!element || element->getElementType() == ovixzentor::IElement::Camera)
            cameras.push_back(dynamic_cast<ICamera*>(element));
    }
    return cameras;
}

CameraList CMainViewController::GetShownCameras(const QModelIndex& view) const
{
    if (isView(view) && CMainViewModel::GetViewGUID(view) != m_currentViewGuid) {
        const std::size_t count = windowCount(view);
        CameraList cameras = GetViewCameras(view);
        // Opening a view with too short a list is refused, so such a view counts as showing
        // nothing: every window gets a null entry.
        if (cameras.size() < count)
            cameras.clear();
        cameras.resize(count);
        return cameras;
    }

    CameraList cameras;
    const int count = m_pArea->GetPlayWindowsForSplit(m_pArea->GetSplitType()).size();
    for (int position = 0; position < count; ++position)
        cameras.push_back(GetWindowCamera(position));
    return cameras;
}

ICamera* CMainViewController::GetWindowCamera(int position) const
{
    const CMWController::PlayWindows windows = m_pArea->GetPlayWindows();
    if (position < 0 || position >= windows.size())
        return nullptr;
    // A window of the division that only waits behind a maximised one still holds its camera.
    ICamera* camera = windows[position]->GetPreviewCamera();
    // The hidden camera is asked for only when the window itself has none, and never for a window
    // beyond the division, which shows nothing even without a maximised one.
    const bool inDivision = position < m_pArea->GetWndCountByType(m_pArea->GetSplitType());
    return camera || !inDivision || !m_hiddenCameraOf ? camera : m_hiddenCameraOf(position);
}

bool CMainViewController::IsViewModified(const QModelIndex& view) const
{
    if (!isView(view))
        return false;

    const SplitType shownType = m_pArea->GetSplitType();
    const SplitType viewType = CMainViewModel::GetViewType(view);
    // The types settle it only when both are built in. Custom divisions share one type number, so
    // equal types prove nothing there, and the splits are compared below. Cameras are compared by
    // position, so two that changed places make the view modified.
    if (!IsCustomSplitType(shownType) && !IsCustomSplitType(viewType) && shownType != viewType)
        return true;
    return GetViewCameras(view) != GetShownCameras(view)
           || !IsSameCustomSplit(m_pArea->GetCustomSplit(shownType), customSplitOf(view));
}

bool CMainViewController::ModifyView(const QModelIndex& view, const CameraList& cameras, SplitType type,
                                     const CustomSplitStruct& split)
{
    // The steps run in this order and the first failure ends them, with the earlier ones already
    // done. The GUID list is sized by the new division, not by the one the view had before.
    return m_pViewModel && nodeTypeOf(view) == NodeType::CustomViewNode && m_pViewModel->ModifyViewLayout(view, type)
           && m_pViewModel->ModifyViewCustomSplit(view, split)
           && m_pViewModel->ModifyViewCameras(view, guidsByWindow(cameras, windowCount(type, split)));
}

bool CMainViewController::AddView(SplitType type, const QString& name, const CameraList& cameras,
                                  const CustomSplitStruct& split)
{
    const ovixzentor::IViewManager* manager = CPluginContext::Instance()->GetViewManager();
    // With 15 views one more is accepted; with 16 the signal goes out and nothing is added.
    // Without a view manager the limit is not checked.
    if (manager && manager->GetViewCount() >= kMaxViewCount) {
        emit signalViewNumReachMax();
        return false;
    }
    if (!m_pViewModel || !m_pViewModel->GetCustomViewRootIndex().isValid())
        return false;

    const std::vector<std::string> guids = guidsByWindow(cameras, windowCount(type, split));
    return IsCustomSplitType(type) ? m_pViewModel->AddCustomView(type, split, name, guids, m_pPage)
                                   : m_pViewModel->AddView(type, name, guids, m_pPage);
}

bool CMainViewController::CheckWindowCount(const QModelIndex& view) const
{
    // All windows of the page count here, not just those of the division on show, since opening
    // the view changes the division.
    if (windowCount(view) <= m_pArea->GetPlayWindows().size())
        return true;
    ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
        tr("PlayWindowCountIsNotEnoughForView"), m_pPage);
    return false;
}

// All views share one number for their own divisions, so the layout manager knows only the count of the last.
int CMainViewController::windowCount(SplitType type, const CustomSplitStruct& split) const
{
    // A negative grid count becomes 0, because callers pass the result to `resize`.
    return IsCustomSplitType(type) ? std::max(split.gridCount, 0) : m_pArea->GetWndCountByType(type);
}

int CMainViewController::windowCount(const QModelIndex& view) const
{
    return windowCount(CMainViewModel::GetViewType(view), customSplitOf(view));
}

// `permitted` receives the remaining cameras even when the result is false. It is cleared only
// after filtering, so the same list may serve as input and output. The cast holds because only
// cameras went into the filter.
bool CMainViewController::GetPermittedCameras(const CameraList& cameras, CameraList& permitted) const
{
    const auto filtered = m_pLiveView->FilterPermittedElements({cameras.begin(), cameras.end()}, Gaps::Close);
    permitted.clear();
    for (ovixzentor::IElement* element : filtered.elements)
        permitted.push_back(static_cast<ICamera*>(element));
    return !filtered.anyDenied;
}

bool CMainViewController::NoteSingleCameraGroup(const ovixzentor::IGroup* group, bool note)
{
    if (!group || !m_pGroupModel)
        return false;

    CameraList permitted;
    // The result is ignored on purpose: refused cameras do not matter, so a group of five with
    // four refused still counts as a single-camera group.
    GetPermittedCameras(m_pGroupModel->GetGroupElements(group), permitted);
    if (permitted.size() != 1)
        return false;
    if (note)
        m_singleCameraGroupCameras.insert(permitted.front()->getGUID());
    return true;
}

bool CMainViewController::IsSingleCameraGroupCamera(const std::string& cameraGuid) const
{
    return m_singleCameraGroupCameras.count(cameraGuid) > 0;
}

void CMainViewController::RemoveSingleCameraGroupCamera(const std::string& cameraGuid)
{
    m_singleCameraGroupCameras.erase(cameraGuid);
}

} // namespace WatchDeckPlugin
