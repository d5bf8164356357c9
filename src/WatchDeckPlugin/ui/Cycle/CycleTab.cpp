/*
 * Connects the cycle panel and the custom cycle's control bar with the page's stacks and the
 * controllers that run the cycles. Clicks in the panel arrive as signals; a handler ends a running
 * custom cycle, starts the new one in a controller and then brings the matching pages to the
 * front. The play area stack and the tool stack usually change together, but a running custom
 * cycle combines the play windows with its bar. m_editedCycle remembers the cycle last opened in
 * the editor and counts only while the editor page is in front. Stream events come back through
 * UpdateCycleTreeCameraState and mark the cameras in the tree.
 */
#include "CycleTab.h"

#include "CustomCycleTimeWnd.h"
#include "CycleModels.h"
#include "CycleRscWidget.h"
#include "CycleShadeFrame.h"
#include "MainViewCycleTree.h"

#include <Bedrock/Logger.h>
#include <JSONStruct/Views/ViewGroupMessages.h>
#include <LiveCore/PreviewObserver.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/ItemRoles.h>
#include <ScreenModelKit/LogicModel.h>
#include <UtilityKit/EventUploadMgr.h>
#include <WatchDeckPlugin/controller/LiveView/MWController.h>
#include <WatchDeckPlugin/controller/LiveView/MainViewController.h>
#include <WatchDeckPlugin/logical/PluginContext.h>
#include <WatchDeckPlugin/logical/Views/ViewManager.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/IViewManager.h>
#include <playwindow/controller/LiveView/LiveViewEvent.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>
#include <viewmodels/MainViewGroupModel.h>
#include <viewmodels/MainViewModel.h>

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace WatchDeckPlugin {
namespace {

namespace NodeType = ScreenModelKit::NodeType;

// Index of the editor in the page stack and of the control bar in the tool stack. It must equal
// CCyleRscWidget::kEditorPage, which the panel sends with signalSwitchPage.
constexpr int kEditorPage = 1;
constexpr std::size_t kMinimumCycledViews = 2;

// Counts the views that the manager lists for the cycle. The manager hands out view pointers that
// have to be released again; the count is then taken from the vector without touching them.
// Without a manager the count is 0, which the caller treats as too few to cycle.
std::size_t elementCount(const std::string& cycleGuid)
{
    const ovixzentor::IViewManager* manager = CPluginContext::Instance()->GetViewManager();
    if (!manager)
        return 0;
    std::vector<ovixzentor::IView*> views;
    manager->GetViewsOfGroup(views, cycleGuid);
    for (ovixzentor::IView* view : views)
        manager->ReleaseView(view);
    return views.size();
}

// Cameras are compared by GUID, not by address. A null window, or one that is not previewing,
// shows no camera.
bool previews(const OvixPlayWindow::IPlayWindow* window, const ovixzentor::ICamera& camera)
{
    const ovixzentor::ICamera* shown = window && window->IsPreviewing() ? window->GetPreviewCamera() : nullptr;
    return shown && shown->getGUID() == camera.getGUID();
}

// Does nothing without a model, for a camera that the model does not list, and for an element
// found under that ID that is not a camera.
void showActivity(CMainViewGroupModel* model, const std::string& cameraId, bool playing, bool recording)
{
    if (!model)
        return;
    const QModelIndex item = model->GetElementIndexByElementID(cameraId);
    if (item.isValid() && dynamic_cast<const ovixzentor::ICamera*>(model->FindElementByElementIndex(item)))
        model->UpdateCameraState(item, {playing, recording});
}

} // namespace

// The tab widget must already have a layout, since the panel is added to it without a test. The
// bar is made without a parent and gets one when the tool stack takes it in.
CCycleTab::CCycleTab(const PageContext& context, const Widgets& widgets)
    : m_context(context), m_ui(widgets), m_pCycleWidget(new CCyleRscWidget(widgets.m_pCycleTab)),
      m_pCycleTimeConfigWidget(new CustomCycleTimeWnd)
{
    m_pCycleWidget->setObjectName("m_pCycleWidget");
    m_ui.m_pCycleTab->layout()->addWidget(m_pCycleWidget);
    m_pCycleTimeConfigWidget->setObjectName("m_pCycleTimeConfigWidget");
    // The bar's buttons have the names of the toolbar's, for the skin; a search by name finds the toolbar's first.
    m_ui.m_pToolStackedWidget->addWidget(m_pCycleTimeConfigWidget);

    CCyleRscWidget* panel = m_pCycleWidget;
    connect(panel, &CCyleRscWidget::SignalGroupItemCycleClick, this, &CCycleTab::OnGroupItemCycleClick);
    connect(panel, &CCyleRscWidget::signalViewAllCamerasCycleClick, this, &CCycleTab::onAllCamerasCycleClick);
    connect(panel, &CCyleRscWidget::SignalViewItemCycleClick, this, &CCycleTab::OnViewItemCycleClick);
    connect(panel, &CCyleRscWidget::signalSwitchPage, this, &CCycleTab::onSwitchPage);
    connect(panel, &CCyleRscWidget::signalStartCustomCycle, this, &CCycleTab::onSignalStartCustomCycle);
    connect(panel, &CCyleRscWidget::signalDelateCustomCycle, this, &CCycleTab::onSignalDelateCustomCycle);
    connect(panel, &CCyleRscWidget::signalNameChange, this, &CCycleTab::onSignalNameChange);
    connect(panel, &CCyleRscWidget::signalShowGuide, this, &CCycleTab::onShowCycleElementGuide);

    CustomCycleTimeWnd* bar = m_pCycleTimeConfigWidget;
    connect(bar, &CustomCycleTimeWnd::signalClickedCyclePlanBtn, this, &CCycleTab::onStartCycleGroupPlan);
    connect(bar, &CustomCycleTimeWnd::signalClickedCyclePlanStopBtn, this, &CCycleTab::onStopCycleGroupPlan);
    connect(bar, &CustomCycleTimeWnd::signalClickedNextBtn, this, &CCycleTab::onSignalClickedNextBtn);
    connect(bar, &CustomCycleTimeWnd::signalClickedPreBtn, this, &CCycleTab::onSignalClickedPreBtn);

    // Fires when the current tab changes, so a tab that is already in front at construction
    // triggers neither handler. Every tab other than kResourceTab is treated as the cycle tab.
    connect(m_ui.m_widgetTop, &QTabWidget::currentChanged, this,
            [this](int tab) { tab == kResourceTab ? onShowResource() : onShowCycle(); });
    connect(&m_context.area, &CMWController::SignalUpdateGroupSelectState, this,
            &CCycleTab::OnUpdateGroupTreeSelectedCamera);
    connect(&m_context.cycleController, &CMainViewController::SignalUpdateCurrentView, this,
            &CCycleTab::onUpdateCurrentViewCycle);
}

CCycleTab::~CCycleTab() = default;

// Moves the in-use mark in the tree from the previous view to the current one. When both are the
// same item, the mark is not taken away first.
void CCycleTab::onUpdateCurrentViewCycle(const QModelIndex& previous, const QModelIndex& current)
{
    CMainViewCycleTree* tree = m_pCycleWidget->GetCycleTree();
    if (previous.isValid() && previous != current)
        tree->SetItemUsing(previous, false);
    // Only view nodes are marked; an invalid or other current index, such as at the end of a
    // cycle, just leaves the previous item unmarked.
    const NodeType::Type type = ScreenModelKit::nodeTypeOf(current);
    if (type == NodeType::DefaultViewNode || type == NodeType::CustomViewNode)
        tree->SetItemUsing(current, true);
}

// Called each time the cycle tab is shown. Before start-up the panel builds no model and the call
// ends early, to be repeated at the next showing; after success the first test keeps the
// connections from being made twice.
void CCycleTab::InitModels()
{
    if (m_pCycleWidget->IsModelInited())
        return;
    m_pCycleWidget->InitModel();
    const CCyleModel* cycles = m_pCycleWidget->GetCycleModel();
    if (!cycles)
        return;
    m_context.cycleController.SetModels(cycles->GetSingleWndModel()->GetGroupModel(), GetViewsModel());
    for (const CMainViewGroupModel* groups : {cycles->GetSingleWndModel()->GetGroupModel(),
                                              cycles->GetMultiWndCycleModel()->GetAllAreasModel()->GetGroupModel()})
        connect(groups, &CMainViewGroupModel::SignalCameraRemoved, this,
                [this, groups](const QModelIndex& row) { emit cameraLeaving(*groups, row); });
}

// Null as long as the panel has no model.
CMainViewModel* CCycleTab::GetViewsModel() const
{
    const CCyleModel* cycles = m_pCycleWidget->GetCycleModel();
    return cycles ? cycles->GetMultiWndCycleModel()->GetAllViewsModel()->GetViewModel() : nullptr;
}

// The controller runs view cycles of other kinds too; a GUID that is not empty tells the custom
// one from them.
bool CCycleTab::IsCustomCycleRunning() const
{
    const CMainViewController& cycles = m_context.cycleController;
    return cycles.IsViewCycling() && !cycles.GetCustomCycleGUID().empty();
}

// Brings the playing and recording marks of one camera up to date after a stream event. The first
// case that fits decides: idle controller, single-window cycle, group cycle, single-camera group,
// then everything else.
void CCycleTab::UpdateCycleTreeCameraState(const OvixPlayWindow::CLiveViewEvent& event)
{
    const CCyleModel* cycles = m_pCycleWidget->GetCycleModel();
    if (!cycles)
        return;
    const int state = event.GetState();
    const std::string cameraId = event.GetCameraID();
    CMainViewGroupModel* single = cycles->GetSingleWndModel()->GetGroupModel();
    CMainViewGroupModel* allAreas = cycles->GetMultiWndCycleModel()->GetAllAreasModel()->GetGroupModel();
    const CMainViewController& cycleTab = m_context.cycleController;
    CMainViewController& current = m_context.currentController();

    // While the cycle tab's controller is idle, only a stopped preview matters: the camera leaves
    // the single-camera group and loses its marks in both trees. Other states are ignored.
    if (!cycleTab.IsWorking()) {
        if (state == LiveCore::PreviewStopped) {
            current.RemoveSingleCameraGroupCamera(cameraId);
            showActivity(single, cameraId, false, false);
            showActivity(allAreas, cameraId, false, false);
        }
        return;
    }
    // The lookup may give null; both window queries then answer false, so the marks are cleared.
    const ovixzentor::ICamera* camera = m_context.GetCameraByID(cameraId);
    const bool recording = IsCameraRecordingInWindow(camera);
    // Here a window must itself be cycling for the camera to count as playing, so a camera that
    // merely stands in another window is not marked.
    if (cycleTab.IsSingleWndCycling())
        return showActivity(single, cameraId, IsCameraShownInWindow(camera, true), recording);
    if (cycleTab.IsGroupCycling())
        return showActivity(allAreas, cameraId, IsCameraShownInWindow(camera, false), recording);
    if (current.IsSingleCameraGroupCamera(cameraId)) {
        // Only the end and the start of a stream change the marks of such a camera; states between
        // them leave the tree as it is.
        if (state == LiveCore::PreviewStopped || state == LiveCore::StreamConnected)
            showActivity(single, cameraId, IsCameraShownInWindow(camera, false), recording);
        return;
    }
    // In the remaining cases, such as a custom cycle, no camera is marked as playing, but a
    // recording stays visible: a camera that is shown and recorded gets playing false and
    // recording true.
    showActivity(single, cameraId, false, recording);
    showActivity(allAreas, cameraId, false, recording);
}

// With onlyWhenCycling one and the same window must both preview the camera and be cycling
// streams.
bool CCycleTab::IsCameraShownInWindow(const ovixzentor::ICamera* camera, bool onlyWhenCycling) const
{
    if (!camera)
        return false;
    const CMWController::PlayWindows windows = m_context.area.GetPlayWindows();
    return std::any_of(windows.begin(), windows.end(), [&](const OvixPlayWindow::IPlayWindow* window) {
        return previews(window, *camera) && (!onlyWhenCycling || window->IsStreamCycling());
    });
}

// Asks the first window that previews the camera; a camera in no window counts as not recording.
bool CCycleTab::IsCameraRecordingInWindow(const ovixzentor::ICamera* camera) const
{
    if (!camera)
        return false;
    const CMWController::PlayWindows windows = m_context.area.GetPlayWindows();
    const auto first = std::find_if(windows.begin(), windows.end(), [&](const OvixPlayWindow::IPlayWindow* window) {
        return previews(window, *camera);
    });
    return first != windows.end() && (*first)->IsRecording();
}

void CCycleTab::OnUpdateGroupTreeSelectedCamera(const std::string& cameraId)
{
    const CCyleModel* cycles = m_pCycleWidget->GetCycleModel();
    if (!cycles || m_ui.m_widgetTop->currentIndex() != kCycleTab)
        return;
    // A camera that the cycle tree does not list leaves the present selection alone.
    const QModelIndex found = cycles->FindCameraIndex(cameraId);
    if (found.isValid())
        m_pCycleWidget->GetCycleTree()->setCurrentIndex(found);
}

// Run by the click handlers before they start another kind of cycle, so that the clearing of the
// page meets the old cycle and not the new one. Without a custom cycle it does nothing, and the
// page is not cleared.
void CCycleTab::leaveCustomCycle()
{
    if (!IsCustomCycleRunning())
        return;
    emit pageClearWanted();
    m_pCycleTimeConfigWidget->SetCycleState(CustomCycleTimeWnd::Stopped);
    m_pCycleTimeConfigWidget->SetCycleName({});
    m_ui.m_pToolStackedWidget->setCurrentIndex(kPlayAreaPage);
}

// Acts only when the resource tab is in front. The save button is asked for even if no cycle was
// running.
void CCycleTab::LeaveCyclesForResourceTab()
{
    if (m_ui.m_widgetTop->currentIndex() != kResourceTab)
        return;
    CMainViewController& cycles = m_context.cycleController;
    if (cycles.IsCycling()) {
        // Must be read before the stops, because afterwards no custom cycle is running and the bar
        // would keep its old state and name.
        const bool custom = IsCustomCycleRunning();
        // Each cycle that stops writes its entry of the operation log.
        cycles.StopViewCycle();
        cycles.StopDefaultViewCycle();
        cycles.StopGroupCycle();
        cycles.StopSingleWndCycles();
        cycles.Reset();
        if (custom) {
            m_pCycleTimeConfigWidget->SetCycleState(CustomCycleTimeWnd::Stopped);
            m_pCycleTimeConfigWidget->SetCycleName({});
            m_ui.m_pToolStackedWidget->setCurrentIndex(kPlayAreaPage);
        }
    }
    // The windows' own rounds have stopped with the reset, before this: no cycle is left for the cycle controls.
    emit viewSaveButtonWanted();
}

// The counterpart for the other direction: with any tab but the resource tab in front, a round
// still running in the resource controller is ended.
void CCycleTab::LeaveResourceRoundForCycleTab()
{
    CMainViewController& resource = m_context.resourceController;
    // The reset stops the round with its entry of the operation log.
    if (m_ui.m_widgetTop->currentIndex() != kResourceTab && resource.IsCycling())
        resource.Reset();
}

// Uses one index for both stacks, which works because the play area and its toolbar share an
// index, as do the editor and the control bar.
void CCycleTab::showPages(int page)
{
    m_ui.m_pStackedWidget->setCurrentIndex(page);
    m_ui.m_pToolStackedWidget->setCurrentIndex(page);
}

// The two arguments have opposite senses: the first shows the tab strip, the second hides the
// panel.
void CCycleTab::SetPTZPanelVisible(bool tabStripVisible, bool panelHidden)
{
    m_ui.m_pFramePTZTab->setVisible(tabStripVisible);
    m_ui.m_pFramePTZ->setVisible(!panelHidden);
}

// The resource tab has the play windows, and a custom cycle that goes on keeps its bar.
void CCycleTab::onShowResource()
{
    // Both stacks first go to the play area; a running custom cycle then gets its bar back in the
    // tool stack alone.
    showPages(kPlayAreaPage);
    if (IsCustomCycleRunning())
        m_ui.m_pToolStackedWidget->setCurrentIndex(kEditorPage);
    else if (!m_context.cycleController.IsCycling())
        emit viewSaveButtonWanted();
    // The PTZ panel appears exactly when m_pBtnDown is enabled, so the button's state carries the
    // panel's over a visit to the cycle tab.
    SetPTZPanelVisible(true, !m_ui.m_pBtnDown->isEnabled());
}

void CCycleTab::onShowCycle()
{
    // Must come first, since the tree has no items to show until the model exists.
    InitModels();
    // With no cycle running, the selection left in the tree is cleared; otherwise it stays and the
    // toolbar changes to the cycle controls.
    if (!m_context.cycleController.IsCycling())
        m_pCycleWidget->GetCycleTree()->setCurrentIndex({});
    else
        emit cycleToolbarWanted();
    SetPTZPanelVisible(false, true);

    const auto* uploader = utilkitlib::CEventUploadMgr::Instance();
    if (uploader->isEnablebUpLoad(false))
        uploader->uploadEvent(utilkitlib::EventKey::Preview, {{"preview_turning", "1"}});
    else
        LOG_INFO("[2.0][CMainViewMulit::onShowCycle] libcurlUploadSystemData bUpLoad = false");
}

// Starts a cycle through one area's cameras in the selected window. Areas are found by
// GroupIDRole, not by the GUID role that view groups use, and an item without that ID is ignored.
void CCycleTab::OnGroupItemCycleClick(const QModelIndex& index)
{
    const CCyleModel* cycles = m_pCycleWidget->GetCycleModel();
    const CMainViewGroupModel* groups = m_context.groupModel();
    if (!cycles || !groups)
        return;
    const std::string groupId = index.data(ScreenModelKit::ItemRole::GroupIDRole).toString().toStdString();
    if (groupId.empty())
        return;
    leaveCustomCycle();
    ovixzentor::IGroup* group = groups->FindAreaByAreaID(groupId);
    CMainViewController& controller = m_context.currentController();
    controller.NoteSingleCameraGroup(group, true);
    // The label changes only if the cycle started, but the play area comes to the front in either
    // case.
    if (controller.StartGroupCycle(group, m_context.area.GetSelectedPlayWindow(), dwell())) {
        m_ui.m_pLabelName->setText(index.data().toString());
        emit cycleNameLabelWanted();
    }
    showPages(kPlayAreaPage);
}

void CCycleTab::onAllCamerasCycleClick()
{
    leaveCustomCycle();
    if (m_context.currentController().StartAllCamerasCycle(dwell(), false)) {
        // The text is looked up in the panel's translation context, because tr uses the name of
        // the class it is called on.
        m_ui.m_pLabelName->setText(CCyleRscWidget::tr("CycleAllCameras"));
        emit cycleNameLabelWanted();
    }
    showPages(kPlayAreaPage);
}

// Handles both kinds of view group as well as a single default view; any other node is ignored
// before anything is stopped.
void CCycleTab::OnViewItemCycleClick(const QModelIndex& index)
{
    const NodeType::Type type = ScreenModelKit::nodeTypeOf(index);
    const bool group = type == NodeType::CustomViewGroupNode || type == NodeType::ViewGroupNode;
    if (!group && type != NodeType::DefaultViewNode)
        return;
    if (group)
        m_ui.m_pLabelName->setText(index.data().toString());
    leaveCustomCycle();
    emit windowDwellTimesToForget();
    CMainViewController& controller = m_context.currentController();
    if (group) {
        // Only a group cycle stops the view cycles of all pages; a default view skips this and
        // also gets no name label.
        emit viewCyclesOfAllPagesToStop();
        if (controller.StartViewCycle(index, dwell()))
            emit cycleNameLabelWanted();
    } else {
        controller.StartDefaultViewCycle(index, dwell());
    }
    showPages(kPlayAreaPage);
}

// The GUID alone is not enough: m_editedCycle keeps its value when another page replaces the
// editor, so the page in front is tested too.
bool CCycleTab::isEditing(const std::string& cycleGuid) const
{
    return m_ui.m_pStackedWidget->currentIndex() == kEditorPage && m_editedCycle == cycleGuid;
}

// Ends whatever the page shows and resets the bar before it looks at the target, so this happens
// even if the cycle is already open in the editor. In that case the editor is not requested again.
void CCycleTab::onSwitchPage(int page, const std::string& cycleGuid)
{
    emit cycleButtonPressed();
    emit pageClearWanted();
    m_pCycleTimeConfigWidget->SetCycleState(CustomCycleTimeWnd::Stopped);
    m_pCycleTimeConfigWidget->SetCycleName({});
    if (isEditing(cycleGuid))
        return;
    if (page == kEditorPage) {
        // The editor comes first: the page's second page is made with it.
        m_editedCycle = cycleGuid;
        emit editorRequested(cycleGuid);
    }
    showPages(page);
    // The bar is given the edited cycle so that its start button can play it.
    if (page == kEditorPage)
        m_pCycleTimeConfigWidget->SetCustomCycle(cycleGuid);
}

// Clears the page and resets the bar first, then starts the cycle; the bar is set to running only
// after the controller confirms that the cycle runs.
void CCycleTab::onSignalStartCustomCycle(const std::string& cycleGuid)
{
    emit cycleButtonPressed();
    emit pageClearWanted();
    m_pCycleTimeConfigWidget->SetCycleState(CustomCycleTimeWnd::Stopped);
    m_pCycleTimeConfigWidget->SetCycleName({});
    m_context.cycleController.StartCustomCycle(QString::fromStdString(cycleGuid));

    // Only a cycle that runs gets the bar in its running state: one of a single element merely shows that element,
    // and one that could not start leaves the play area as it is.
    if (elementCount(cycleGuid) < kMinimumCycledViews || !IsCustomCycleRunning()) {
        showPages(kPlayAreaPage);
        return;
    }
    // The two stacks part here on purpose: play windows above, the cycle's bar below, so showPages
    // does not fit.
    m_ui.m_pStackedWidget->setCurrentIndex(kPlayAreaPage);
    m_ui.m_pToolStackedWidget->setCurrentIndex(kEditorPage);
    m_pCycleTimeConfigWidget->SetCycleState(CustomCycleTimeWnd::Running);
    protocol::Viewgroup cycle;
    CViewManager::Instance()->GetViewGroupByGUID(cycle, cycleGuid);
    m_pCycleTimeConfigWidget->SetCycleName(QString::fromStdString(cycle.name));
    m_pCycleTimeConfigWidget->SetCustomCycle(cycleGuid);
}

// One button does three things. With no view cycle it starts the given cycle; with one running it
// pauses it, and with one paused it resumes it. In the last two cases the GUID is not used.
void CCycleTab::onStartCycleGroupPlan(const QString& cycleGuid)
{
    CMainViewController& cycles = m_context.cycleController;
    if (!cycles.IsViewCycling())
        return onSignalStartCustomCycle(cycleGuid.toStdString());
    OvixPlayWindow::IPlayWindow* window = m_context.area.GetSelectedPlayWindow();
    // The new state is the opposite of the window's present one, and the same value sets the bar,
    // so the two stay in step.
    const bool pause = !cycles.IsCyclePaused(window);
    cycles.PauseCycle(window, pause);
    m_pCycleTimeConfigWidget->SetCycleState(pause ? CustomCycleTimeWnd::Paused : CustomCycleTimeWnd::Running);
}

// Clearing the page ends the cycle; then the tool stack returns to the play area's toolbar and the
// save button is asked for. With no view cycle the button has no effect.
void CCycleTab::onStopCycleGroupPlan()
{
    if (!m_context.cycleController.IsViewCycling())
        return;
    emit pageClearWanted();
    m_pCycleTimeConfigWidget->SetCycleState(CustomCycleTimeWnd::Stopped);
    m_pCycleTimeConfigWidget->SetCycleName({});
    m_ui.m_pToolStackedWidget->setCurrentIndex(kPlayAreaPage);
    emit viewSaveButtonWanted();
}

// The custom cycle runs in the cycle tab's controller, and its bar stays when the resource tab comes to the front.
void CCycleTab::onSignalClickedNextBtn()
{
    // The cycle tab's own controller is used rather than currentController(), which may belong to
    // the other tab. No window is named, and the flag selects the direction: true for next, false
    // for previous.
    if (IsCustomCycleRunning())
        m_context.cycleController.SwitchCycle(nullptr, true);
}

void CCycleTab::onSignalClickedPreBtn()
{
    if (IsCustomCycleRunning())
        m_context.cycleController.SwitchCycle(nullptr, false);
}

// Answers the panel's confirmed deletion. A cycle that is running is refused with a message; any
// other goes back to the panel, which sends the request to the store.
void CCycleTab::onSignalDelateCustomCycle(const std::string& cycleGuid)
{
    if (IsCustomCycleRunning() && m_context.cycleController.GetCustomCycleGUID() == cycleGuid) {
        ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            QObject::tr("Ovix-Zentor_Client.aa6f9b4cf8f34f6aa40620b59bc25da4.msg"), &m_context.page);
        return;
    }
    // Noted before the deletion, while the page in front and m_editedCycle still describe the
    // editor as the operator left it.
    const bool edited = isEditing(cycleGuid);
    m_pCycleWidget->deleteCustomCycle(cycleGuid);
    if (edited) {
        m_editedCycle.clear();
        showPages(kPlayAreaPage);
    }
}

void CCycleTab::onSignalNameChange(const std::string& cycleGuid, const QString& name)
{
    // Only the cycle open in the editor needs the news, because the tree already shows the new
    // name.
    if (isEditing(cycleGuid))
        emit editedCycleRenamed(cycleGuid, name);
}

// The panel asks for this before it stores the first custom cycle. The frame is made at the first
// request, belongs to the page and is used again later.
void CCycleTab::onShowCycleElementGuide()
{
    if (!m_pCycleShadeFrame)
        m_pCycleShadeFrame = new CCycleShadeFrame(&m_context.page);
    // Set at every showing, because the page may have changed its size since the last one; raising
    // then puts the shade above the page's other children.
    m_pCycleShadeFrame->setGeometry(m_context.page.rect());
    m_pCycleShadeFrame->move(0, 0);
    m_pCycleShadeFrame->show();
    m_pCycleShadeFrame->raise();
}

} // namespace WatchDeckPlugin
