/*
 * Carries the operator's commands on views from the buttons and tree menus to the controllers, the
 * views model and the saver. Opening a view, whether by click, for playback or after a save, goes
 * through OpenViewItem, which settles unsaved changes before anything else is shown. When a
 * controller reports a new current view, the tree marks, the buttons and the modified mark are
 * brought in line with it. Questions and waits run event loops in which the model may change or
 * the page may be deleted, hence the persistent indexes and guarded pointers.
 */
#include "ViewActions.h"

#include "ViewModifiedMark.h"
#include "ViewRows.h"

#include <OvixGUIToolkit/dialogs/WarningDlg.h>
#include <WatchDeckPlugin/controller/LiveView/MWController.h>
#include <WatchDeckPlugin/controller/LiveView/MainViewController.h>
#include <WatchDeckPlugin/controller/Playback/IntancePlaybackMgr.h>
#include <WatchDeckPlugin/ui/Tree/MVResourceView.h>
#include <WatchDeckPlugin/ui/Views/ViewEditBaseFrame.h>
#include <viewmodels/MVResourceModel.h>
#include <viewmodels/MainViewModel.h>

#include <QPointer>
#include <QToolButton>

using namespace ScreenModelKit;
using OvixGUIToolkit::CWarningDlg;

namespace WatchDeckPlugin {
namespace {

// Names no page as the exception, so that a deleted view is closed on every page that shows it,
// this one included.
constexpr int kNoPage = -1;

CViewEditBaseFrame::Selection selectionOf(const QModelIndex& item)
{
    using Selection = CViewEditBaseFrame::Selection;
    switch (nodeTypeOf(item)) {
    case NodeType::CustomViewNode:
        return Selection::CustomView;
    case NodeType::DefaultViewNode:
        return Selection::DefaultView;
    case NodeType::DefaultViewGroupNode:
    case NodeType::CustomViewGroupNode:
        return Selection::ViewGroup;
    // Groups, cameras and the node for a new view all count as nothing selected, which leaves the
    // division and save-as buttons usable.
    default:
        return Selection::None;
    }
}

} // namespace

// m_saver takes a reference to m_renamer, so m_renamer must stay declared ahead of it in the
// class: members are built in the order of declaration, not in the order of this list.
CViewActions::CViewActions(const PageContext& context, const Widgets& widgets, CViewModifiedMark& modifiedMark)
    : m_context(context), m_ui(widgets), m_modifiedMark(modifiedMark), m_renamer(context, {widgets.m_pResource}),
      m_saver(context, {widgets.m_pResource}, modifiedMark, m_renamer)
{
    const Widgets& ui = widgets;
    connect(ui.m_pBtnViewSave, &QToolButton::clicked, this, &CViewActions::OnSaveViewBtnClicked);
    connect(ui.m_pBtnViewSaveAs, &QToolButton::clicked, &m_saver, &CViewSaver::OnSaveViewAsBtnClicked);
    connect(ui.m_pResource, &CMVResourceView::SignalMenuNewView, this, &CViewActions::OnViewMenuAddView);
    connect(ui.m_pResource, &CMVResourceView::SignalMenuEditViewName, this, &CViewActions::OnViewMenuEditViewName);
    connect(ui.m_pResource, &CMVResourceView::SignalMenuDeleteView, this, &CViewActions::OnViewMenuDeleteView);
    connect(ui.m_pResource, &CMVResourceView::SignalStartInstantPlayBack, this, &CViewActions::OnStartInstantPlayback);
    connect(&m_saver, &CViewSaver::viewCyclingOfAllPagesAsked, this, &CViewActions::viewCyclingOfAllPagesAsked);
    connect(&m_saver, &CViewSaver::viewCyclesOfAllPagesToStop, this, &CViewActions::viewCyclesOfAllPagesToStop);
    // This page's own screen is the exception: it keeps showing the view that it is about to
    // overwrite, while the others close it.
    connect(&m_saver, &CViewSaver::SignalAboutToOverwrite, this,
            [this](const std::string& viewGuid) { emit SignalResetViewInOtherMainViews(viewGuid, m_context.screen); });
    connect(&context.resourceController, &CMainViewController::SignalUpdateCurrentView, this,
            &CViewActions::OnUpdateCurrentView);
    // The cycle tab marks its own tree.
    connect(&context.cycleController, &CMainViewController::SignalUpdateCurrentView, this,
            [this](const QModelIndex&, const QModelIndex& current) { UpdateViewEditState(current); });
    for (const CMainViewController* controller : {&context.resourceController, &context.cycleController})
        connect(controller, &CMainViewController::signalViewNumReachMax, this, &CViewActions::onSignalViewNumReachMax);

    // The buttons have to be handed over before the first update, because the frame ignores
    // updates until it has all three.
    ui.m_pViewEditFullLabel->SetEditButtons(ui.m_pBtnCutMore, ui.m_pBtnViewSave, ui.m_pBtnViewSaveAs);
    UpdateViewEditState({});
}

bool CViewActions::OpenViewItem(const QModelIndex& row, bool dropChanges)
{
    if (!m_context.viewsModel() || !row.isValid() || selectionOf(row) == CViewEditBaseFrame::Selection::ViewGroup)
        return false;

    const QPersistentModelIndex wanted = row; // the tree may change behind a question
    // A false result here means that the operator wanted the changes saved and the save failed.
    // The current view then stays open with its changes.
    if (!settleChanges(dropChanges))
        return false;

    // OnViewMenuAddView opens the view it has made through OnViewClicked, which calls this method
    // again. That inner call gets a custom view's row and so takes the path below, not this one.
    if (nodeTypeOf(wanted) == NodeType::NewViewNode) {
        OnViewMenuAddView();
        m_ui.m_pResource->setCurrentIndex(RowOfView(m_context, m_context.viewsModel()->FindChildOfType105()));
        return true;
    }
    const QModelIndex view = ViewOfRow(m_context, wanted);
    return view.isValid() && m_context.currentController().OpenView(view);
}

void CViewActions::OnViewClicked(const QModelIndex& row)
{
    // Passing false keeps the question about unsaved changes, so a click never drops them
    // silently.
    if (nodeTypeOf(row) == NodeType::CustomViewNode)
        OpenViewItem(row, false);
}

void CViewActions::OnStartInstantPlayback(const std::string& idView, int iRelayTime)
{
    const CMainViewModel* views = m_context.viewsModel();
    if (!views)
        return;
    // Opening the view lets events run, in which the model may change.
    const QPersistentModelIndex view = views->FindIndexByGUID(idView);
    QModelIndex row;
    if (!view.isValid() || !m_context.resources.MapFromSourceIndex(row, view, CMVResourceModel::ViewsSource))
        return;
    // Opening the view may delete this object. The guard is a local, so it can be tested before
    // any member is touched again.
    const QPointer<CViewActions> alive(this);
    OnViewClicked(row);
    if (!alive || !view.isValid())
        return;

    const CMWController::PlayWindows windows = m_context.area.GetPlayWindowsForSplit(CMainViewModel::GetViewType(view));
    const CameraList cameras = m_context.currentController().GetViewCameras(view);
    // Windows and cameras are matched by position, which makes sense only when their numbers
    // agree. With 4 windows and 3 cameras nothing is played.
    if (windows.size() != int(cameras.size()))
        return;
    QVector<CIntancePlaybackMgr::WindowCamera> pairs;
    for (int i = 0; i < windows.size(); ++i)
        pairs.append({windows[i], cameras[size_t(i)]});
    if (const CIntancePlaybackMgr* starter = CIntancePlaybackMgr::Instance())
        starter->StartInstantPlayback(pairs, iRelayTime);
}

void CViewActions::PlaceViewSaveDialog()
{
    if (!m_pViewSaveDlg)
        return;
    const QWidget* button = m_ui.m_pBtnViewSave;
    // The offset is relative to the button's top left corner. With a button 40 wide and a balloon
    // 200 wide and 120 high it is (-80, -120): centred on the button, with the balloon's lower
    // edge at the button's top.
    const QPoint offset(button->width() / 2 - m_pViewSaveDlg->width() / 2, -m_pViewSaveDlg->height());
    m_pViewSaveDlg->move(button->mapToGlobal(offset));
}

void CViewActions::OnSaveViewBtnClicked()
{
    // The balloon is made once and connected once; making the connection on each click would save
    // several times for one confirmation.
    if (!m_pViewSaveDlg) {
        m_pViewSaveDlg = new CViewSaveDlg(&m_context.page);
        connect(m_pViewSaveDlg, &CViewSaveDlg::signalSaveView, this, &CViewActions::onSaveViewBtnClicked);
    }

    const QModelIndex view = m_context.currentController().GetCurrentViewIndex();
    if (nodeTypeOf(view) == NodeType::CustomViewNode)
        m_pViewSaveDlg->SetSaveMode(CViewSaveDlg::CurrentView, CMainViewModel::GetViewName(view));
    else
        m_pViewSaveDlg->SetSaveMode(CViewSaveDlg::NewView);
    // This follows the choice of mode, so that a name left from a refused save is set after the
    // name of the current view.
    if (!m_unsavedViewName.isEmpty())
        m_pViewSaveDlg->SetTypedName(m_unsavedViewName);

    PlaceViewSaveDialog();
    m_modifiedMark.HideSaveTip();
    m_pViewSaveDlg->show();
    m_pViewSaveDlg->activateWindow();
}

// A save that was refused has told why; the name waits in the balloon for the operator to try again once the cause
// is gone, a window of an audio input closed or another name chosen.
void CViewActions::onSaveViewBtnClicked(CViewSaveDlg::ViewSaveMode mode, const QString& name)
{
    const QPointer<CViewActions> alive(this); // the page may go while a new view is awaited, or opened
    if (mode == CViewSaveDlg::CurrentView) {
        const bool saved = m_saver.SaveCurrentView(name);
        m_unsavedViewName = saved ? QString() : name;
        return;
    }
    const QModelIndex row = m_saver.SaveAsNewView(name);
    // Must come before m_unsavedViewName is touched, since that member is gone if the page was
    // deleted during the wait.
    if (!alive)
        return;
    m_unsavedViewName = row.isValid() ? QString() : name;
    // Changes are dropped without a question, because they have just been saved in the new view.
    if (row.isValid())
        OpenViewItem(row, true);
}

void CViewActions::OnViewMenuAddView()
{
    if (!m_context.viewsModel())
        return;
    if (!m_context.viewsModel()->GetCustomViewRootIndex().isValid()) {
        m_context.notify(QObject::tr("PleaseSelectACustomViewGroup"));
        return;
    }

    // The row goes with the page, which events may delete during either of the first two steps.
    const QPersistentModelIndex row = m_saver.AddNewCustomView();
    // The validity of the row also stands for the life of this object, so it is tested again
    // before each step that uses a member.
    if (row.isValid())
        OnViewClicked(row);
    // The editor comes last: a question about unsaved changes would take its focus and so close it.
    if (row.isValid())
        m_renamer.StartEditing(row);
}

void CViewActions::OnViewMenuEditViewName(const std::string& viewGuid)
{
    // If no custom view has this guid, requireCustomView has already told the operator why, and
    // StartEditing ignores an invalid row.
    m_renamer.StartEditing(RowOfView(m_context, requireCustomView(viewGuid)));
}

void CViewActions::OnViewMenuDeleteView(const std::string& viewGuid)
{
    // Checked first, so that no cycle is stopped for a guid that can't be deleted anyway.
    if (!requireCustomView(viewGuid).isValid())
        return;
    // Letting the cycles stop is consent enough.
    switch (m_saver.StopViewCyclesFirst()) {
    case CViewSaver::CycleAnswer::Refused:
        return;
    case CViewSaver::CycleAnswer::NoneRunning:
        if (!confirm(tr("AreYouSureToDeleteTheSelectedCustomView")))
            return;
        break;
    case CViewSaver::CycleAnswer::Stopped:
        break;
    }
    // The pages close the view before its record is deleted, so that none is left showing a view
    // that no longer exists.
    emit SignalResetViewInOtherMainViews(viewGuid, kNoPage);
    // The model is fetched anew, as events may have run during the questions above.
    if (CMainViewModel* views = m_context.viewsModel(); views && !views->DeleteView(viewGuid))
        m_context.notify(tr("DeletingViewFailed"));
}

void CViewActions::OnUpdateCurrentView(const QModelIndex& previous, const QModelIndex& current)
{
    // A view reported as following itself keeps its mark of use; only a real change takes the mark
    // off the one before.
    if (previous.isValid() && previous != current) {
        m_ui.m_pResource->SetItemUsing(previous, false);
        m_context.viewsModel()->SetEditing(previous, false);
    }
    if (nodeTypeOf(current) == NodeType::DefaultViewNode || nodeTypeOf(current) == NodeType::CustomViewNode)
        m_ui.m_pResource->SetItemUsing(current, true);
    UpdateViewEditState(current);
}

void CViewActions::onSignalViewNumReachMax()
{
    CWarningDlg::ShowMessageInfo(tr("Hint"), tr("FailedToAddTheNumberCBDsbCBH"), &m_context.page);
}

void CViewActions::UpdateViewEditState(const QModelIndex& current)
{
    const CViewEditBaseFrame::Selection selection = selectionOf(current);
    m_ui.m_pViewEditFullLabel->UpdateButtonState(selection, cyclingFor(selection));
    // Also when no view is current any more: changes that the windows no longer show are nothing to save.
    m_modifiedMark.Clear();
}

// The cycle of the current controller that goes with what is current.
CViewEditBaseFrame::Cycling CViewActions::cyclingFor(CViewEditBaseFrame::Selection selection) const
{
    using Selection = CViewEditBaseFrame::Selection;
    using Cycling = CViewEditBaseFrame::Cycling;
    const CMainViewController& controller = m_context.currentController();
    switch (selection) {
    case Selection::CustomView:
        return controller.IsViewCycling() ? Cycling::Views : Cycling::None;
    case Selection::DefaultView:
        return controller.IsDefaultViewCycling() ? Cycling::DefaultView : Cycling::None;
    case Selection::None:
        // With no view current, a group cycle is reported ahead of the selected window's own
        // cycle, so Group wins if both are running. The difference matters: only the group cycle
        // takes the division button away.
        if (controller.IsGroupCycling())
            return Cycling::Group;
        return controller.IsWindowOwnCycling(m_context.area.GetSelectedPlayWindow()) ? Cycling::Window : Cycling::None;
    case Selection::ViewGroup:
        break;
    }
    return Cycling::None;
}

// False when the operator wants the changes saved and they could not be.
bool CViewActions::settleChanges(bool drop)
{
    if (!m_modifiedMark.IsModified())
        return true;
    const QPersistentModelIndex view = m_context.currentController().GetCurrentViewIndex(); // invalid once deleted
    // Three cases skip the save and just clear the mark: the caller drops the changes, the view
    // has been deleted, or the operator declines. Because drop is tested first, no question
    // appears when it is set.
    if (!drop && view.isValid() && confirm(tr("TheViewHasBeenChangedSaveItOrNot")))
        return m_saver.SaveCurrentView(CMainViewModel::GetViewName(view));
    m_modifiedMark.Clear();
    return true;
}

bool CViewActions::confirm(const QString& question) const
{
    // Whatever the box returns other than a confirmation counts as a no.
    return CWarningDlg::CheckMessageInfo(tr("Information"), question, &m_context.page) == CWarningDlg::kConfirmed;
}

QModelIndex CViewActions::requireCustomView(const std::string& viewGuid) const
{
    if (!m_context.viewsModel())
        return {};
    const QModelIndex view = m_context.viewsModel()->FindIndexByGUID(viewGuid);
    // The guid of a default view is refused like an unknown one, which keeps such views from being
    // renamed or deleted through the menu.
    if (nodeTypeOf(view) == NodeType::CustomViewNode)
        return view;
    m_context.notify(QObject::tr("PleaseSelectACustomView"));
    return {};
}

} // namespace WatchDeckPlugin
