/*
 * Assembles the live-view page from its parts and passes calls on to them, so most methods here
 * are a single forward. Two controllers share one play area: one works for the resource tab, the
 * other for the cycle tab, and GetCurrentController picks the one in charge. The parts do not know
 * the page's wiring; connectParts joins their signals, and requests that concern all pages leave
 * as signals of this class. Play windows come in through SetPlayWindows, and what attach connects
 * detach must undo. ClearCurrentView is the common way to bring both controllers to rest.
 */
#include "MainViewMulit.h"

#include "Cycle/CustomCycleTimeWnd.h"
#include "Cycle/CycleConfigWidget.h"
#include "Cycle/CycleTab.h"
#include "CycleEditor/CycleEditorPage.h"
#include "Device/CameraStateActions.h"
#include "Device/DeviceActions.h"
#include "Device/SoundButtons.h"
#include "LiveView/LiveViewRequests.h"
#include "Page/CycleControls.h"
#include "Page/DivisionActions.h"
#include "Page/HiddenWindows.h"
#include "Page/LeftPanel.h"
#include "Page/NarrowToolbar.h"
#include "Page/PTZArea.h"
#include "Page/PageFisheyeStates.h"
#include "Page/PageOverlay.h"
#include "Page/PlayAreaScreen.h"
#include "Page/PreviewStatistics.h"
#include "Page/SpeakerPanels.h"
#include "Tree/TreeSelection.h"
#include "Views/ForceDeleteCustomViewDlg.h"
#include "Views/ViewActions.h"
#include "Views/ViewModifiedMark.h"
#include "ui_MainViewMulit.h"

#include <OvixGUIToolkit/layout/SelectCutNum.h>
#include <OvixGUIToolkit/model/SecondarySortFilterModel.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/ModalDialogRAII.h>
#include <WatchDeckPlugin/Screens.h>
#include <WatchDeckPlugin/controller/LiveView/MWController.h>
#include <WatchDeckPlugin/controller/LiveView/MainViewController.h>
#include <WatchDeckPlugin/logical/Host/MainViewSystemConfigManager.h>
#include <WatchDeckPlugin/logical/PluginContext.h>
#include <ovixzentor/IGroup.h>
#include <ovixzentor/IVideoSystemConfig.h>
#include <ovixzentor/IViewManager.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>
#include <viewmodels/MVResourceModel.h>
#include <viewmodels/MainViewGroupModel.h>
#include <viewmodels/MainViewModel.h>

#include <QLoggingCategory>
#include <QMoveEvent>
#include <QTimer>

namespace WatchDeckPlugin {

using namespace OvixGUIToolkit;

namespace {

// Lets the page finish appearing before the dialog, which runs its own event loop, is opened from
// showEvent.
constexpr std::chrono::milliseconds kForceDeleteDelay{300};
// Four rows of the tree and its search box.
constexpr int kLeastTreeHeight = 160;

// Silent unless QT_LOGGING_RULES asks for it, as are the play area's events.
Q_LOGGING_CATEGORY(pageEvents, "watchdeck.page.events", QtInfoMsg)

struct HostLayoutMessage {
    // The host passes this struct as a bare void pointer, so the order and the 32-bit width of the
    // fields are the whole contract between the two sides.
    int32_t change;
    int32_t splitType;
};

// Both ends are excluded: the primary screen is not auxiliary, and an index of kScreenCount or
// more is no screen at all.
bool isAuxiliary(int screen)
{
    return screen > kPrimaryScreen && screen < kScreenCount;
}

// The expression lists the kind numbers as alternatives, and a row is matched by the text of its
// ResourceKindRole. The parent owns the filter.
QAbstractProxyModel* makeGroupFilter(QObject* parent)
{
    using namespace ScreenModelKit::ResourceKind;
    auto* filter = new CSecondarySortFilterModel(parent);
    filter->setFilterRole(ScreenModelKit::ItemRole::ResourceKindRole);
    filter->setFilterRegExp(QString("%1|%2|%3|%4").arg(Group).arg(Camera).arg(AnalysisTask).arg(AudioInput));
    return filter;
}

// The first camera that the tree lists directly under one of its top rows.
ovixzentor::ICamera* firstListedCamera(const QAbstractItemModel& tree, const CMainViewGroupModel& groups)
{
    // Looks exactly two levels deep. Rows without a camera element ID, such as nested groups, are
    // passed over, and so are elements of another type; null means that no top row has a camera
    // directly below it.
    for (int top = 0; top < tree.rowCount(); ++top) {
        const QModelIndex branch = tree.index(top, 0);
        for (int row = 0; row < tree.rowCount(branch); ++row) {
            const QVariant id = tree.index(row, 0, branch).data(ScreenModelKit::ItemRole::CameraElementIDRole);
            ovixzentor::IElement* element =
                id.isValid() ? groups.FindElementByElementID(id.toString().toStdString()) : nullptr;
            if (element && element->getElementType() == ovixzentor::IElement::Camera)
                if (auto* camera = dynamic_cast<ovixzentor::ICamera*>(element))
                    return camera;
        }
    }
    return nullptr;
}

// Null for the one client type that reports no usage, so whoever uses the result must allow for
// null.
std::unique_ptr<CPreviewStatistics> makePreviewStatistics(const CMWController& area)
{
    if (CPluginContext::Instance()->GetClientType() == CPluginContext::kClientWithoutUsageEvents)
        return nullptr;
    return std::make_unique<CPreviewStatistics>(area);
}

} // namespace

// In the order of construction: a part may use those above it until its own end.
struct CMainViewMulit::Parts {
    explicit Parts(CMainViewMulit& owner) : page(owner) {}

    // The members below read the widgets through page.ui while they are initialised, so setupUi
    // has to run before Parts is created.
    CMainViewMulit& page;
    CMVResourceModel resources;
    CWidgetLayoutMgr layoutMgr;
    // Both controllers work on this one play area, so windows, selection and division are shared
    // between the tabs.
    CMWController area{&page, page.ui->m_pWidgetPlayArea, &layoutMgr, CSelectCutNum::GetSupportSplitType()};
    CMainViewController cycleController{&area, &page};
    CMainViewController resourceController{&area, &page};
    const Ui_CMainViewMulitClass& ui = *page.ui;
    // The parts keep a reference to this context and not a copy, so it must stay above them:
    // members are destroyed in reverse order, and it then outlives every part that uses it.
    const PageContext context{page, page.m_nMainViewIndex, *ui.m_widgetTop, *ui.m_pBtnResource, resources,
                              area, resourceController,    cycleController};

    CPTZArea ptz{context,
                 {ui.m_pFramePTZTab, ui.m_pFramePTZ, ui.m_pBtnUp, ui.m_pBtnDown, ui.m_pLabelPTZ, ui.m_pLabelControl,
                  ui.m_pFrameLabelPTZ, ui.m_pFrameLabelCotrol, ui.m_widgetTop, ui.m_pTabBarFrame}};
    CLeftPanel leftPanel{context,
                         {ui.m_pTabBarFrame, ui.m_widgetTop, ui.m_pSearchEdit, ui.m_pResource, ui.widgetGap,
                          ui.m_pFramePTZTab, ui.m_pFramePTZ},
                         ptz};
    CPlayAreaScreen playArea{context, {ui.m_pWidgetPlayArea, ui.m_pBtnFullScreen}};
    CPageOverlay overlay{context, {ui.m_pBtnConfig}};
    CDivisionActions divisions{context, {ui.m_pSplitBtnContainer, ui.m_pBtnCutMore}, overlay};
    CLiveViewRequests requests{context, {ui.m_pResource}};
    CHiddenWindows hiddenWindows{context};
    CTreeSelection selection{context, {ui.m_pResource}};
    CViewModifiedMark modifiedMark{context, {ui.m_pViewEditFullLabel, ui.m_pBtnViewSave, ui.m_pLabelViewSaveTip}};
    CViewActions views{
        context,
        {ui.m_pResource, ui.m_pViewEditFullLabel, ui.m_pBtnViewSave, ui.m_pBtnViewSaveAs, ui.m_pBtnCutMore},
        modifiedMark};
    CDeviceActions devices{context, {ui.m_pResource}};
    CCameraStateActions cameraState{context, {ui.m_pResource}};
    CSoundButtons sound{context, {ui.m_pVolumeBtn, ui.m_pVolumnOutBtn, ui.m_pVolumnInBtn}};
    CCycleControls cycles{context,
                          {ui.m_pBtnCycle, ui.m_pBtnCycleStop, ui.m_pBtnCyclePre, ui.m_pBtnCycleNext,
                           ui.m_pBtnCyclePreviewCtrl, ui.m_pBtnTimePre, ui.m_pBtnTimeNext, ui.m_pBtnCutMore,
                           ui.m_pLabelName, ui.m_pGroupFrame, ui.m_pFrameBottom, ui.m_pToolbarLeftFrame, ui.viewEditGap,
                           ui.toolbarLeftGap, ui.toolbarRightGap, ui.m_pLabelViewSaveTip, ui.m_pBtnViewSave,
                           ui.m_pBtnViewSaveAs}};
    CSpeakerPanels speakers{context, {ui.m_pBtnIPSpeaker}};
    CCycleTab cycleTab{context,
                       {ui.m_widgetTop, ui.m_pBtnCycle_2, ui.m_pStackedWidget, ui.m_pToolStackedWidget, ui.m_pLabelName,
                        ui.m_pFramePTZTab, ui.m_pFramePTZ, ui.m_pBtnDown}};
    CCycleEditorPage cycleEditor{page, *ui.m_pStackedWidget};
    CPageFisheyeStates fisheyeStates{context};
    // Stays null for a client without usage events.
    const std::unique_ptr<CPreviewStatistics> previewStatistics = makePreviewStatistics(area);
};

CMainViewMulit::CMainViewMulit(int nMainViewIndex, QWidget* parent)
    : QFrame(parent, Qt::FramelessWindowHint), m_nMainViewIndex(nMainViewIndex),
      ui(std::make_unique<Ui_CMainViewMulitClass>())
{
    // Creates the widgets that the rest of the constructor and all of the parts refer to, so it
    // comes first.
    ui->setupUi(this);
    LetToolbarNarrow(*ui->gridLayout_8, {ui->m_pToolbarLeftFrame, ui->m_pToolbarMidFrame}, *ui->m_pToolStackedWidget);
    // The tree scrolls; on a low screen it makes room for the PTZ panel below it rather than push the page off it.
    LetTreeMakeRoom(*this, *ui->m_widgetTop, *ui->m_pFramePTZ, kLeastTreeHeight);
    // m_parts is still null while Parts is being built, so no part may call, from its own
    // constructor, a method of the page that goes through m_parts.
    m_parts = std::make_unique<Parts>(*this);
    ScreenModelKit::CInformationMgr::Instance()->KeepNoticesClearOf(ui->m_pToolStackedWidget);

    // Screen indices count from 0 and titles from 1: if index 1 is an auxiliary screen, its title
    // ends in "(2)". The primary screen gets no number.
    const QString number = isAuxiliary(nMainViewIndex) ? QString("(%1)").arg(nMainViewIndex + 1) : QString();
    m_parts->area.SetName(GetMainViewName());
    m_parts->area.SetTitle(tr("MainView") + number);
    connectParts();
    ConnectToHost();
}

CMainViewMulit::~CMainViewMulit()
{
    // The windows' bars keep what they show while the windows stop and go.
    m_parts->resourceController.FixTimeSliders();
    m_parts->cycleController.FixTimeSliders();
    // Stopping makes every part react, so it comes before any of them goes.
    ClearCurrentView();
    // The list is copied out before the area is emptied, as GetPlayWindows has nothing to give
    // afterwards. The area lets go of the windows before they are deleted, so it holds no pointer
    // to a deleted one.
    QList<CStreamPlayWindow*> windows;
    for (OvixPlayWindow::IPlayWindow* window : m_parts->area.GetPlayWindows())
        windows.append(StreamPlayWindowOf(window));
    m_parts->area.SetPlayWindowList({});
    qDeleteAll(windows);
}

// Runs once, after all parts exist. A connection made here either joins two parts or lifts a
// part's signal to a signal of the page, so that parts need not know each other. Lambdas may hold
// `parts` by reference because their context object is the page or one of the parts, and the
// connection ends with it.
void CMainViewMulit::connectParts()
{
    Parts& parts = *m_parts;
    connect(ui->m_pBtnStopPreview, &QToolButton::clicked, this, &CMainViewMulit::OnStopPreviewBtnClicked);
    connect(&parts.area, &CMWController::SignalUpdateLiveViewState, this, &CMainViewMulit::OnUpdateLiveViewState);
    // The part that is called is the context, as it goes before the sender.
    connect(&parts.requests, &CLiveViewRequests::viewRequested, &parts.views,
            [&parts](const QModelIndex& view) { parts.views.OpenViewItem(view, false); });
    // The tree and the drops leave the toolbar as it is, unlike the page's own OpenGroup.
    connect(&parts.requests, &CLiveViewRequests::groupRequested, this, [this](ovixzentor::IGroup* group) {
        // GetCycleTime reports through this reference whether the time is a preset; the value is
        // not needed here, but the call requires a variable.
        bool preset = true;
        GetCurrentController()->OpenGroup(group, unsigned(GetCycleTime(preset)));
    });
    connect(&parts.views, &CViewActions::SignalResetViewInOtherMainViews, this,
            &CMainViewMulit::SignalResetViewInOtherMainViews);
    connect(&parts.views, &CViewActions::viewCyclingOfAllPagesAsked, this,
            &CMainViewMulit::SignalIsViewCyclingInAnyPage);
    connect(&parts.views, &CViewActions::viewCyclesOfAllPagesToStop, this,
            &CMainViewMulit::SignalStopViewCyclesOfAllPages);
    // Folding the panel moves the play area without resizing the page, so the floating widgets
    // would otherwise stay at their old places.
    connect(&parts.leftPanel, &CLeftPanel::folded, this, &CMainViewMulit::placeFloatingWidgets);
    connect(&parts.selection, &CTreeSelection::SignalSynCameraTreeSelection, this,
            &CMainViewMulit::SignalSynCameraTreeSelection);
    connect(&parts.playArea, &CPlayAreaScreen::signalMainViewPCEvent, this, &CMainViewMulit::signalMainViewPCEvent);
    connect(&parts.playArea, &CPlayAreaScreen::playAreaHidden, &parts.divisions, &CDivisionActions::HidePicker);
    connect(&parts.playArea, &CPlayAreaScreen::playAreaHidden, &parts.cycles,
            [&parts] { parts.cycles.picker().hide(); });
    // The play windows are told in both directions, when something starts to cover them and when
    // it stops.
    connect(&parts.overlay, &CPageOverlay::coveringChanged, this, &CMainViewMulit::SetPlayWindowsMainViewHidden);
    connect(&parts.overlay, &CPageOverlay::coveringChanged, this, [&parts] { parts.modifiedMark.HideSaveTip(); });
    connect(&parts.divisions, &CDivisionActions::customLayoutEdited, this,
            &CMainViewMulit::OnCustomLayoutConfigChanged);
    connect(&parts.cycles, &CCycleControls::stopRequested, this, &CMainViewMulit::ClearCurrentView);
    // The controls depend on the selected window, since a cycle may run in a single window as well
    // as over the page.
    connect(&parts.area, &CMWController::signalSelectedWindowChanged, &parts.cycles,
            [&parts] { parts.cycles.UpdateCycleControls(); });
    // What a cycle of the cycle tab shows is no change to the open view.
    connect(&parts.divisions, &CDivisionActions::divisionChosen, this, [this, &parts] {
        if (!IsCycleRunning())
            parts.modifiedMark.UpdateViewModifiedState();
    });
    connect(&parts.cycleTab, &CCycleTab::pageClearWanted, this, &CMainViewMulit::ClearCurrentView);
    // Every opening of the resource tab begins with a reset of its controller.
    connect(&parts.resourceController, &CMainViewController::wasReset, &parts.cycleTab,
            &CCycleTab::LeaveCyclesForResourceTab);
    // And every cycle that the cycle tab starts for the whole page begins with a reset of the cycle tab's controller.
    connect(&parts.cycleController, &CMainViewController::wasReset, &parts.cycleTab,
            &CCycleTab::LeaveResourceRoundForCycleTab);
    connect(&parts.cycleTab, &CCycleTab::editorRequested, &parts.cycleEditor, &CCycleEditorPage::Open);
    connect(&parts.cycleTab, &CCycleTab::editedCycleRenamed, &parts.cycleEditor, &CCycleEditorPage::Rename);
    connect(&parts.cycleTab, &CCycleTab::viewCyclesOfAllPagesToStop, this,
            &CMainViewMulit::SignalStopViewCyclesOfAllPages);
    connect(&parts.cycleTab, &CCycleTab::cameraLeaving, this, &CMainViewMulit::OnGroupRowsAboutToBeRemoved);
    connect(&parts.fisheyeStates, &CPageFisheyeStates::viewCyclingOfAllPagesAsked, this,
            &CMainViewMulit::SignalIsViewCyclingInAnyPage);
    CustomCycleTimeWnd* cycleBar = parts.cycleTab.GetCycleTimeConfigWidget();
    connect(cycleBar, &CustomCycleTimeWnd::signalFullScreenBtnClicked, this,
            [this] { SetFullScreen(!IsFullScreen()); });
    connect(cycleBar, &CustomCycleTimeWnd::signalChangeCycleTime, &parts.cycles,
            &CCycleControls::onSignalChangeCustomCycleTime);
    // A function and not a number, so the cycle tab gets the time that is set when it asks, not
    // the one from the page's construction.
    parts.cycleTab.SetDwellSource([&parts] {
        bool preset = true;
        return static_cast<unsigned>(parts.cycles.GetCycleTime(preset));
    });
    // Unlike cycleToolbarWanted below, this request leaves a toolbar that is already shown
    // untouched.
    connect(&parts.cycleTab, &CCycleTab::cycleNameLabelWanted, &parts.cycles, [&parts] {
        if (!parts.cycles.IsCycleToolbarShown())
            parts.cycles.ShowCycleNameLabel();
    });
    connect(&parts.cycleTab, &CCycleTab::cycleToolbarWanted, &parts.cycles, &CCycleControls::ShowCycleNameLabel);
    connect(&parts.cycleTab, &CCycleTab::windowDwellTimesToForget, &parts.cycles,
            [&parts] { parts.cycles.picker().ResetSavedCycleTime(); });
    connect(&parts.cycles, &CCycleControls::cycleStateShown, cycleBar, &CustomCycleTimeWnd::SetCycleState);
    connect(&parts.cycleTab, &CCycleTab::viewSaveButtonWanted, &parts.cycles, &CCycleControls::ShowViewSaveButton);
    connect(&parts.cycleTab, &CCycleTab::cycleButtonPressed, &parts.cycles, &CCycleControls::OnCycleBtnClicked);
}

// Links the page with the host in both directions: clicks and events go out, while selections, the
// shade and layout changes come in. Without a host the page works on its own.
void CMainViewMulit::ConnectToHost()
{
    using Host = CMainViewSystemConfigManager;
    const Host* host = Host::Instance();
    if (!host)
        return;

    // Keeps a repeated call from doubling a connection. Qt can check this for pointers to member
    // functions but not for lambdas, so slots here have to be members.
    constexpr auto once = Qt::UniqueConnection;
    connect(this, &CMainViewMulit::SignalSynCameraTreeSelection, host, &Host::signalPreviewTreeClickMsg, once);
    connect(this, &CMainViewMulit::signalMainViewPCEvent, host, &Host::signalMainViewPCEvent, once);
    connect(host, &Host::signalPlayTreeClickMsg, &m_parts->selection, &CTreeSelection::OnSynchronousSelectStatus, once);
    connect(host, &Host::signalHideShadeWindow, &m_parts->overlay, &CPageOverlay::onHideShadeWindow, once);
    connect(host, &Host::signalCustomLayoutChanged, this, &CMainViewMulit::onHostLayoutChanged, once);
}

// An index outside the known screens gives an empty name instead of reading past the end of
// kPageNames.
std::string CMainViewMulit::GetMainViewName() const
{
    const bool known = m_nMainViewIndex == kPrimaryScreen || isAuxiliary(m_nMainViewIndex);
    return known ? std::string(kPageNames[m_nMainViewIndex]) : std::string();
}

void CMainViewMulit::CloseWnd()
{
    emit SignalCloseRequested();
}

// Can be called again with new models. The controllers and the cycle tab get theirs first, then
// the resource tree is switched over, and the selection and the first device login follow, as both
// need the filled tree. If either model is null, everything stays as it was.
void CMainViewMulit::SetModel(CMainViewGroupModel* groupModel, CMainViewModel* viewModel)
{
    if (!groupModel || !viewModel)
        return;

    CMVResourceModel& resources = m_parts->resources;
    m_parts->resourceController.SetModels(groupModel, viewModel);
    // The cycle tab's controller cycles what the cycle tree shows, so that the tree's rows are its own.
    m_parts->cycleTab.InitModels();
    // Otherwise a removed camera would still be reported by the old model, or twice if the same
    // model is set again.
    if (const CMainViewGroupModel* previous = resources.GetGroupModel())
        previous->disconnect(this);
    connect(groupModel, &CMainViewGroupModel::SignalCameraRemoved, this,
            [this, groupModel](const QModelIndex& row) { OnGroupRowsAboutToBeRemoved(*groupModel, row); });

    // An existing filter is kept and gets a new source; one is created only the first time.
    QAbstractProxyModel* filter = resources.GetGroupFilterModel();
    if (!filter)
        filter = makeGroupFilter(&resources);
    filter->setSourceModel(groupModel);
    resources.SetModels(viewModel, filter);
    ui->m_pResource->setModel(&resources);
    // The selection is set up after setModel, because a Qt item view gets a new selection model
    // with each model and what was tied to the old one no longer applies.
    m_parts->selection.SelectFirstRow();
    m_parts->selection.Watch();

    if (const ovixzentor::ICamera* camera = firstListedCamera(resources, *groupModel))
        m_parts->devices.LoginDevice(*camera);
}

// Replaces the page's windows. With A and B present and B and C given, A and B are detached, then
// B and C attached, so B is connected once and not twice. The area has the new list before the PTZ
// area and the divisions hear of it. A window that drops out is not deleted here; the destructor
// deletes those still in the list.
void CMainViewMulit::SetPlayWindows(const QList<CStreamPlayWindow*>& windows)
{
    QList<CStreamPlayWindow*> present = windows;
    // Null entries go first, so that the count passed to the divisions is that of real windows.
    present.removeAll(nullptr);
    for (OvixPlayWindow::IPlayWindow* window : m_parts->area.GetPlayWindows())
        detach(*StreamPlayWindowOf(window));
    CMWController::PlayWindows faces;
    for (CStreamPlayWindow* window : qAsConst(present)) {
        attach(*window);
        faces.append(window);
    }
    m_parts->area.SetPlayWindowList(faces);
    m_parts->ptz.SetPlayWindows(present);
    m_parts->divisions.SetWindowCount(present.size());

    // The emptiness check protects first(), which must not be called on an empty list.
    const ovixzentor::IVideoSystemConfig* config = CPluginContext::Instance()->GetVideoSystemConfig();
    if (config && config->getHideWndWithMapFlag() && !present.isEmpty())
        m_parts->hiddenWindows.OnDealHideWndDataWithMap(present.first()->GetWindowIndex());
}

// Gives a window its place in this page and connects it to the parts that serve it. Each receiver
// used here needs its counterpart in detach, or a window that leaves the page would go on driving
// it.
void CMainViewMulit::attach(CStreamPlayWindow& window)
{
    // Changing the parent hides a widget in Qt, even if the parent stays the same, so a window
    // that is already in place is left alone.
    if (window.parentWidget() != ui->m_pWidgetPlayArea)
        window.setParent(ui->m_pWidgetPlayArea);
    window.installEventFilter(QCoreApplication::instance());
    window.SetDragSourceList({ui->m_pResource});
    window.SetExtraAction(m_parts->playArea.GetAction());
    connect(&window, &CStreamPlayWindow::signalStreamChangedLiveView, &m_parts->requests,
            &CLiveViewRequests::onStreamChangedLiveview);
    m_parts->devices.AttachPlayWindow(window);
    m_parts->cameraState.AttachPlayWindow(window);
    m_parts->fisheyeStates.Attach(window);
    CCycleControls* cycles = &m_parts->cycles;
    connect(&window, &CStreamPlayWindow::signalCycle, cycles, &CCycleControls::OnCycleBtnClicked);
    connect(&window, &CStreamPlayWindow::signalCyclePre, cycles, &CCycleControls::OnCyclePreBtnClicked);
    connect(&window, &CStreamPlayWindow::signalCycleNext, cycles, &CCycleControls::OnCycleNextBtnClicked);
    connect(&window, &CStreamPlayWindow::signalCycleTime, cycles, &CCycleControls::OnCyclePreviewCtrlBtnClicked);
    connect(&window, &CStreamPlayWindow::signalCycleTimePre, cycles, &CCycleControls::onSetPreCycleTime);
    connect(&window, &CStreamPlayWindow::signalCycleTimeNext, cycles, &CCycleControls::onSetNextCycleTime);
}

// Disconnects by receiver, so it covers all connections from the window to a part, those made
// inside that part's AttachPlayWindow included. The parent stays unchanged, so the window remains
// a child of the play area until someone moves it.
void CMainViewMulit::detach(CStreamPlayWindow& window)
{
    window.removeEventFilter(QCoreApplication::instance());
    window.SetDragSourceList({});
    window.SetExtraAction(nullptr);
    window.disconnect(&m_parts->requests);
    window.disconnect(&m_parts->devices);
    window.disconnect(&m_parts->cameraState);
    window.disconnect(&m_parts->cycles);
    m_parts->fisheyeStates.Detach(window);
}

void CMainViewMulit::SaveFisheyeWorkState()
{
    m_parts->area.SaveFisheyeStates();
}

// Applies the change to this page without announcing it. OnCustomLayoutConfigChanged does both, so
// a page that is merely told of another's change can use this one and send no echo.
void CMainViewMulit::CustomLayoutConfigChanged(LayoutChange change, SplitType splitType)
{
    m_parts->area.ApplyCustomLayoutChange(change, splitType, IsScreenOpened());
}

void CMainViewMulit::ShowForceDeleteCustomViewDlg()
{
    // Every page asks as it appears, and a second dialog would still want its share after the first has had it.
    static QPointer<CForceDeleteCustomViewDlg> dialog;
    if (dialog)
        return;

    dialog = new CForceDeleteCustomViewDlg(this);
    // Centres the dialog on the page in global coordinates. A 1000 by 600 page at (100, 50) has
    // its centre at (599, 349); a 400 by 200 dialog has its own at (199, 99), so it goes to (400,
    // 250).
    dialog->move(mapToGlobal(rect().center()) - dialog->rect().center());
    const ScreenModelKit::CModalDialogRAII modal;
    dialog->exec();
    // If the page is destroyed while the dialog runs, the dialog goes with it as its child. The
    // QPointer is then null, and deleting null does nothing.
    delete dialog;
}

CMWController* CMainViewMulit::GetMWController() const
{
    return &m_parts->area;
}

int CMainViewMulit::GetPlayWindowCount() const
{
    return m_parts->area.GetPlayWindows().size();
}

// Gives all of the windows asked for or none: out of 16, start 12 and count 4 give the last four,
// while count 5 gives an empty list.
QList<CStreamPlayWindow*> CMainViewMulit::GetPlayWindowRange(int start, int count) const
{
    // Written as a subtraction because start + count could overflow, whereas the count of windows
    // minus a start of at least 0 cannot.
    if (start < 0 || count < 0 || count > GetPlayWindowCount() - start)
        return {};
    QList<CStreamPlayWindow*> range;
    for (OvixPlayWindow::IPlayWindow* window : m_parts->area.GetPlayWindows().mid(start, count))
        range.append(StreamPlayWindowOf(window));
    return range;
}

CStreamPlayWindow* CMainViewMulit::GetNeighbourPlayWindow(CStreamPlayWindow* window, int direction) const
{
    return StreamPlayWindowOf(
        m_parts->area.GetNeighbourPlayWindow(window, static_cast<CWidgetLayoutMgr::Direction>(direction)));
}

int CMainViewMulit::GetPlayWindowPosition(int windowIndex) const
{
    return m_parts->area.GetPlayWindowPosition(m_parts->area.GetPlayWindowByIndex(windowIndex));
}

void CMainViewMulit::SetSelectedPlayWindow(CStreamPlayWindow* window)
{
    m_parts->area.SelectPlayWindow(window);
}

bool CMainViewMulit::HasPlayWindow(CStreamPlayWindow* window) const
{
    return m_parts->area.IsPlayWindowInList(window);
}

CMainViewMulit::SplitType CMainViewMulit::GetSplitType() const
{
    return m_parts->area.GetSplitType();
}

bool CMainViewMulit::SetSplitType(int splitType)
{
    return m_parts->area.SetSplitType(static_cast<SplitType>(splitType));
}

CFullScreenWidget* CMainViewMulit::GetFullScreenWidget() const
{
    return ui->m_pWidgetPlayArea;
}

bool CMainViewMulit::IsFullScreen() const
{
    return ui->m_pWidgetPlayArea->IsFullScreen();
}

void CMainViewMulit::SetFullScreen(bool on)
{
    m_parts->playArea.SetFullScreen(on);
}

void CMainViewMulit::SetMainViewVisible(bool visible)
{
    for (OvixPlayWindow::IPlayWindow* window : m_parts->area.GetPlayWindows())
        StreamPlayWindowOf(window)->hideCameraStateBar(visible);
}

// Qt sends a child widget no move event when the top-level window moves, since its position within
// the parent is the same. What floats over the page therefore has to be told from here.
void CMainViewMulit::MoveFrameWorkWnd()
{
    m_parts->modifiedMark.PlaceSaveTip();
    for (OvixPlayWindow::IPlayWindow* window : m_parts->area.GetPlayWindows())
        StreamPlayWindowOf(window)->onMainFrameMoved();
}

// Idle windows are told too: one that starts or stops under the overlay would otherwise keep the wrong state.
void CMainViewMulit::SetPlayWindowsMainViewHidden(bool hidden)
{
    for (OvixPlayWindow::IPlayWindow* window : m_parts->area.GetPlayWindows())
        StreamPlayWindowOf(window)->setMainViewHidden(hidden);
}

void CMainViewMulit::SetCycleTime(unsigned seconds, bool preset)
{
    m_parts->cycles.SetCycleTime(seconds, preset);
}

int CMainViewMulit::GetCycleTime(bool& preset) const
{
    return m_parts->cycles.GetCycleTime(preset);
}

void CMainViewMulit::SwitchToCycleTab()
{
    m_parts->leftPanel.SwitchToCycleTab();
}

bool CMainViewMulit::IsViewCycling() const
{
    return GetCurrentController()->IsViewCycling();
}

// Looks at the cycle tab's controller alone; a cycle run by the resource tab's controller does not
// count.
bool CMainViewMulit::IsCycleRunning() const
{
    return m_parts->cycleController.IsCycling();
}

bool CMainViewMulit::StartViewCycle(const QString& viewGroupGuid, unsigned seconds)
{
    // One view cycle runs at a time, over all pages.
    emit SignalStopViewCyclesOfAllPages();
    // The cycle tab's controller has the views model of the cycle tree, in which an empty GUID names all custom views.
    const bool started = m_parts->cycleController.StartViewGroupCycle(viewGroupGuid, seconds);
    // A successful start is not enough: the name label is shown only if a view cycle is running
    // afterwards.
    if (started && m_parts->cycleController.IsViewCycling())
        m_parts->cycles.ShowCycleNameLabel();
    return started;
}

bool CMainViewMulit::StartAllCamerasCycle(unsigned seconds, bool adjustDivision)
{
    const bool started = m_parts->cycleController.StartAllCamerasCycle(seconds, adjustDivision);
    if (started)
        m_parts->cycles.ShowCycleNameLabel();
    return started;
}

// A window that does not belong to this page is refused before the controller sees it.
bool CMainViewMulit::StartGroupCycle(ovixzentor::IGroup* group, CStreamPlayWindow* window, unsigned seconds)
{
    if (!HasPlayWindow(window))
        return false;
    const bool started = m_parts->cycleController.StartGroupCycle(group, window, seconds);
    if (started)
        m_parts->cycles.ShowCycleNameLabel();
    return started;
}

// The index belongs to the model of the tab it was taken from, so it goes to the current
// controller. StartViewCycle takes a GUID and uses the cycle tab's controller in any case.
bool CMainViewMulit::StartViewCycleByIndex(const QModelIndex& viewGroup, unsigned seconds)
{
    emit SignalStopViewCyclesOfAllPages();
    return GetCurrentController()->StartViewCycle(viewGroup, seconds);
}

int CMainViewMulit::GetSelectedWindowCycleTime() const
{
    return GetCurrentController()->GetCycleTime(m_parts->area.GetSelectedPlayWindow());
}

// A cycle over the whole page rules out a new one in a window, and so does one already running in
// the selected window. Single cycles in other windows do not matter, and having no selected window
// counts as idle.
bool CMainViewMulit::IsIdleForWindowCycle() const
{
    const CMainViewController& cycles = m_parts->cycleController;
    const OvixPlayWindow::IPlayWindow* selected = m_parts->area.GetSelectedPlayWindow();
    return !cycles.IsViewCycling() && !cycles.IsDefaultViewCycling() && !cycles.IsGroupCycling()
           && !(selected && selected->IsStreamCycling());
}

// Ends the cycles of the current controller and no more. ClearCurrentView goes further, as it
// covers both controllers and resets them too.
void CMainViewMulit::StopAllCycles()
{
    CMainViewController& controller = *GetCurrentController();
    controller.StopViewCycle();
    controller.StopDefaultViewCycle();
    controller.StopGroupCycle();
    controller.StopSingleWndCycles();
}

// The results are set to -1, kNoCycleGroup and an empty list before anything is checked, so a
// caller gets defined values when no group cycle runs. Otherwise the numbers are those of the
// windows in the current division, not of every window the page has.
void CMainViewMulit::GetGroupCycleInfo(int& dwellTime, std::string& groupGuid, std::vector<int>& windowNumbers) const
{
    dwellTime = -1;
    groupGuid = kNoCycleGroup;
    windowNumbers.clear();
    const CMainViewController& controller = *GetCurrentController();
    if (!controller.IsGroupCycling())
        return;
    if (const ovixzentor::IGroup* group = controller.GetCycleGroup(nullptr))
        groupGuid = group->getGUID();
    dwellTime = controller.GetCycleTime(nullptr);
    const CMWController& area = m_parts->area;
    for (const OvixPlayWindow::IPlayWindow* window : area.GetPlayWindowsForSplit(area.GetSplitType())) {
        if (window)
            windowNumbers.push_back(window->GetWindowIndex());
    }
}

CMainViewController* CMainViewMulit::GetCurrentController() const
{
    return &m_parts->context.currentController();
}

// Compares addresses, which works because the current controller is a reference to one of the two
// that Parts owns.
bool CMainViewMulit::IsResourceTabCurrent() const
{
    return GetCurrentController() == &m_parts->resourceController;
}

QModelIndex CMainViewMulit::GetCurrentViewIndex() const
{
    return GetCurrentController()->GetCurrentViewIndex();
}

bool CMainViewMulit::IsWorking() const
{
    return GetCurrentController()->IsWorking();
}

bool CMainViewMulit::IsCurrentViewCustom() const
{
    return GetCurrentController()->IsCurrentViewCustom();
}

bool CMainViewMulit::IsCurrentViewDefault() const
{
    return GetCurrentController()->IsCurrentViewDefault();
}

// Brings the page to rest in a fixed order: the mark and the tree's selection of a custom view
// first, while the controller still knows that view, then all cycles of both controllers, then the
// resets. Both are handled whichever tab is current, since either may have windows in use.
void CMainViewMulit::ClearCurrentView()
{
    if (m_parts->resourceController.IsCurrentViewCustom()) {
        m_parts->modifiedMark.Clear();
        ui->m_pResource->setCurrentIndex({});
    }
    // Each cycle that stops writes its entry of the operation log first.
    for (CMainViewController* controller : {&m_parts->cycleController, &m_parts->resourceController}) {
        controller->StopViewCycle();
        controller->StopDefaultViewCycle();
        controller->StopGroupCycle();
        controller->StopSingleWndCycles();
    }
    m_parts->cycleController.Reset();
    m_parts->resourceController.Reset();
}

void CMainViewMulit::StopViewCycle()
{
    m_parts->cycleController.StopViewCycle();
}

bool CMainViewMulit::Reset()
{
    ClearCurrentView();
    return true;
}

bool CMainViewMulit::OpenView(const QModelIndex& view)
{
    return GetCurrentController()->OpenView(view);
}

// Used by callers of the page, as opposed to the tree and the drops. The group's name is shown
// only after a successful start and only if the cycle toolbar is not there already.
bool CMainViewMulit::OpenGroup(ovixzentor::IGroup* group, unsigned seconds)
{
    if (!group || group->getGUID().empty())
        return false;
    const bool opened = GetCurrentController()->OpenGroup(group, seconds);
    if (opened && !m_parts->cycles.IsCycleToolbarShown()) {
        ui->m_pLabelName->setText(QString::fromStdString(group->getName()));
        m_parts->cycles.ShowCycleNameLabel();
    }
    return opened;
}

bool CMainViewMulit::StartCameraLiveView(ovixzentor::ICamera* camera, CStreamPlayWindow* window, bool recover)
{
    return GetCurrentController()->StartCameraLiveView(camera, window, recover);
}

std::vector<ovixzentor::ICamera*> CMainViewMulit::CollectDeviceCameras(const std::string& idCamera) const
{
    return m_parts->devices.CollectDeviceCameras(idCamera);
}

void CMainViewMulit::StopDeviceCamerasLiveView(const std::string& idCamera)
{
    m_parts->devices.StopDeviceCamerasLiveView(idCamera);
}

unsigned short CMainViewMulit::GetVolumnIn() const
{
    return m_parts->sound.GetVolumnIn();
}

unsigned short CMainViewMulit::GetVolumnOut() const
{
    return m_parts->sound.GetVolumnOut();
}

void CMainViewMulit::moveEvent(QMoveEvent* event)
{
    if (event->type() == QEvent::Move)
        qCDebug(pageEvents) << "CMainViewMulit::moveEvent================================================QEvent::Move";
    QFrame::moveEvent(event);
    m_parts->modifiedMark.PlaceSaveTip();
}

// The base class handles the event first, then the widgets that no layout manages are put in place
// for the new size.
void CMainViewMulit::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    placeFloatingWidgets();
}

void CMainViewMulit::placeFloatingWidgets()
{
    m_parts->overlay.Place();
    m_parts->views.PlaceViewSaveDialog();
    m_parts->modifiedMark.PlaceSaveTip();
    m_parts->leftPanel.PlaceShrinkButton();
    m_parts->speakers.Place();
}

// The check is repeated each time the page appears, as the number of views may have changed.
// Exactly kMaxViewCount views are still allowed.
void CMainViewMulit::showEvent(QShowEvent* event)
{
    const ovixzentor::IViewManager* views = CPluginContext::Instance()->GetViewManager();
    if (views && views->GetViewCount() > CMainViewController::kMaxViewCount)
        QTimer::singleShot(kForceDeleteDelay, this, &CMainViewMulit::ShowForceDeleteCustomViewDlg);
    QFrame::showEvent(event);
}

// The cycles stop with everything else, so their controls make way for the view's.
void CMainViewMulit::OnStopPreviewBtnClicked()
{
    if (m_parts->cycles.IsCycleToolbarShown())
        m_parts->cycles.ShowViewSaveButton();
    ClearCurrentView();
}

// Spreads one event of a window over the parts that show its state. The conditions are
// independent, so a started preview updates the sound buttons, invites to save and reaches the
// cycle tree all at once.
void CMainViewMulit::OnUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& eventLiveView)
{
    using namespace LiveCore;
    const int state = eventLiveView.GetState();
    // Compares states by their numeric order, here and for RecordStopped below, so a state
    // inserted into or moved within that enumeration changes which parts are told.
    if (state == PreviewStarted || state == PreviewStopped || (state >= SoundOpened && state < ErrorCleared))
        m_parts->sound.UpdateSoundButtons();
    if (state == PreviewStarted)
        m_parts->modifiedMark.InviteToSave();
    // New stream information changes nothing that a view stores.
    if (state != StreamInfoChanged && !IsCycleRunning())
        m_parts->modifiedMark.UpdateViewModifiedState();
    if (state <= RecordStopped || state == StreamConnected)
        m_parts->cycleTab.UpdateCycleTreeCameraState(eventLiveView);
}

// The change is applied to this page first and then announced with the page's own index, so that
// receivers can tell where it came from.
void CMainViewMulit::OnCustomLayoutConfigChanged(LayoutChange enumChangedType, SplitType enumSplitType)
{
    CustomLayoutConfigChanged(enumChangedType, enumSplitType);
    emit SignalMainViewCustomLayoutConfigChanged(m_nMainViewIndex, enumChangedType, enumSplitType);
    ui->m_pSplitBtnContainer->onDeleteCustomLayout();
}

// A change from the host takes the same path as one made on this page, announcement included. A
// null message is ignored.
void CMainViewMulit::onHostLayoutChanged(void* msg)
{
    if (const auto* message = static_cast<const HostLayoutMessage*>(msg))
        OnCustomLayoutConfigChanged(LayoutChange(message->change), SplitType(message->splitType));
}

void CMainViewMulit::SetCameraStateWindow(OvixPlayWindow::CCameraStateWindow* window,
                                          std::function<QPoint(const QWidget& page)> placement)
{
    m_parts->cameraState.SetCameraStateWnd(window, std::move(placement));
}

CPTZControlWnd* CMainViewMulit::GetPTZControlWnd() const
{
    return m_parts->ptz.Panel();
}

// What the windows show of the camera, and the cycles that go through it, are the controllers' to mend.
void CMainViewMulit::OnGroupRowsAboutToBeRemoved(const CMainViewGroupModel& model, const QModelIndex& miGroupIndex)
{
    if (ScreenModelKit::nodeTypeOf(miGroupIndex) != ScreenModelKit::NodeType::ElementNode)
        return;
    // Null for an element that is not a camera, such as an audio input, and then nothing has to be
    // forgotten.
    const auto* camera = dynamic_cast<const ovixzentor::ICamera*>(model.FindElementByElementIndex(miGroupIndex));
    if (!camera || camera->getGUID().empty())
        return;
    // These parts may hold the camera's pointer, which is about to become invalid, so each must
    // drop it now. The tree's selection then returns to the first row.
    m_parts->cameraState.ForgetCamera(camera);
    m_parts->ptz.ForgetCamera(camera);
    m_parts->hiddenWindows.ForgetHiddenWindowCamera(camera);
    m_parts->selection.SelectFirstRow();
}

} // namespace WatchDeckPlugin
