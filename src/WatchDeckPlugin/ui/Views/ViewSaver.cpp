/*
 * Takes a snapshot of the page's division and cameras and hands it to the page's controller,
 * either as a new view or over an existing one. The public save calls collect the snapshot first,
 * so an audio window ends them before anything is stored. Questions to the operator and the adding
 * of a view can outlast the page or the view, which is why guarded pointers and a persistent index
 * are used around them. Views are changed through modifyView() and added through addView(), whose
 * callers differ in who reports a failure.
 */
#include "ViewSaver.h"

#include "TreeRenamer.h"
#include "ViewModifiedMark.h"
#include "ViewNameEdit.h"
#include "ViewRows.h"

#include <OvixGUIToolkit/dialogs/WarningDlg.h>
#include <ScreenModelKit/ModalDialogRAII.h>
#include <WatchDeckPlugin/controller/LiveView/MWController.h>
#include <WatchDeckPlugin/controller/LiveView/MainViewController.h>
#include <WatchDeckPlugin/logical/PluginContext.h>
#include <WatchDeckPlugin/ui/Tree/MVResourceView.h>
#include <ovixzentor/IViewManager.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>
#include <viewmodels/MainViewModel.h>

#include <algorithm>

using namespace ScreenModelKit;
using OvixGUIToolkit::SplitTypeData;

namespace WatchDeckPlugin {
namespace {

// Without a view manager the answer is no, so addView() then reports an ordinary failure.
bool isViewLimitReached()
{
    const ovixzentor::IViewManager* manager = CPluginContext::Instance()->GetViewManager();
    return manager && manager->GetViewCount() >= CMainViewController::kMaxViewCount;
}

} // namespace

// Held by value, so that what is stored is what the windows showed when it was collected, even if
// they change while a question is open.
struct CViewSaver::Windows {
    SplitTypeData::SplitType type;
    ovixzentor::CustomSplitStruct customSplit;
    CameraList cameras;
};

CViewSaver::CViewSaver(const PageContext& context, const Widgets& widgets, CViewModifiedMark& modifiedMark,
                       CTreeRenamer& renamer)
    : m_context(context), m_ui(widgets), m_modifiedMark(modifiedMark), m_renamer(renamer)
{
}

bool CViewSaver::SaveCurrentView(const QString& name)
{
    // Persistent, because the model may change while the operator answers; the index then follows
    // its row or turns invalid, which is checked again before writing.
    const QPersistentModelIndex view = m_context.currentController().GetCurrentViewIndex();
    if (nodeTypeOf(view) != NodeType::CustomViewNode || !requireFreeName(name, view))
        return false;

    const std::optional<Windows> windows = collectWindows();
    if (!windows || StopViewCyclesFirst() == CycleAnswer::Refused || !view.isValid())
        return false;
    // Emitted once nothing can refuse any more, and before the first change to the view.
    emit SignalAboutToOverwrite(CMainViewModel::GetViewGUID(view));
    const bool renamed = m_renamer.RenameCustomView(view, name);
    // Runs even when the rename failed. Since one half may succeed alone, the modified mark is
    // compared afresh before the result is judged, and success needs both.
    const bool stored = modifyView(view, *windows);
    m_modifiedMark.UpdateViewModifiedState();
    if (!renamed || !stored) {
        reportFailure();
        return false;
    }

    m_context.notify(QObject::tr("SavingViewSucceeded"));
    m_modifiedMark.Clear();
    return true;
}

QModelIndex CViewSaver::SaveAsNewView(const QString& name)
{
    const std::optional<Windows> windows = collectWindows();
    if (!windows || !m_context.viewsModel() || !requireFreeName(name))
        return {};
    const QModelIndex row = addView(name, *windows);
    // Selects the new row; AddNewCustomView() leaves that to its caller.
    if (row.isValid())
        m_ui.m_pResource->setCurrentIndex(row);
    return row;
}

QModelIndex CViewSaver::AddNewCustomView()
{
    // The model supplies the number: with 3, the name is the translated caption followed by "3".
    // The view starts with the Split4 division and no cameras.
    const QString name = tr("NewView") + QString::number(m_context.viewsModel()->GetNextNewViewNumber());
    return addView(name, {SplitTypeData::Split4, {}, {}});
}

void CViewSaver::OnSaveViewAsBtnClicked()
{
    if (!m_context.viewsModel() || StopViewCyclesFirst() == CycleAnswer::Refused)
        return;

    // The page may go while the dialog is open, and takes it along.
    const QPointer dialog = new CViewNameEdit(m_context.viewsModel(), &m_context.page);
    dialog->SetTitle(tr("SaveAs"));
    dialog->SetConfirmBtnText(tr("Save"));
    const CModalDialogRAII modal;
    // If the page took the dialog along, exec() returns Rejected, so the cleared pointer is not
    // read and no member is touched; deleting a null pointer does nothing.
    if (dialog->exec() == QDialog::Accepted && SaveViewAs(dialog->GetInputName(), dialog->GetCoverGUID()))
        m_context.notify(QObject::tr("SavedAsSucceeded"));
    delete dialog;
}

// The question travels through a pointer to a local variable, so the receiver has to answer during
// the emit, over a direct connection. If no one answers, the variable stays false and the result
// is NoneRunning.
CViewSaver::CycleAnswer CViewSaver::StopViewCyclesFirst()
{
    bool cycling = false;
    emit viewCyclingOfAllPagesAsked(&cycling);
    if (!cycling)
        return CycleAnswer::NoneRunning;
    const int answer = OvixGUIToolkit::CWarningDlg::CheckMessageInfo(
        tr("Information"), tr("ThisOperationWillStopCustomAuto-switchingAreYouSureToContinue"), &m_context.page);
    if (answer != OvixGUIToolkit::CWarningDlg::kConfirmed)
        return CycleAnswer::Refused;
    emit viewCyclesOfAllPagesToStop();
    return CycleAnswer::Stopped;
}

std::optional<CViewSaver::Windows> CViewSaver::collectWindows() const
{
    const CMainViewController& controller = m_context.currentController();
    const SplitTypeData::SplitType type = m_context.area.GetSplitType();
    const CMWController::PlayWindows windows = m_context.area.GetPlayWindowsForSplit(type);
    if (std::any_of(windows.begin(), windows.end(),
                    [](const OvixPlayWindow::IPlayWindow* window) { return window->IsAudioPreview(); })) {
        OvixGUIToolkit::CWarningDlg::ShowMessageInfo(
            tr("Hint"), tr("Ovix-Zentor_Client.076f2ff44dcc4e669a4dea2f6b0af18c.msg"), &m_context.page);
        return std::nullopt;
    }
    return Windows{type, m_context.area.GetCustomSplit(type),
                   controller.GetShownCameras(controller.GetCurrentViewIndex())};
}

// A GUID that finds no view, including one whose view has gone since the dialog asked, leads to a
// new view of that name. A covered view keeps its place and gets new contents only.
bool CViewSaver::SaveViewAs(const QString& name, const std::string& coverGuid)
{
    if (!m_context.viewsModel())
        return false;
    const std::optional<Windows> windows = collectWindows();
    if (!windows)
        return false;
    const QModelIndex covered = m_context.viewsModel()->FindIndexByGUID(coverGuid);
    // addView() reports its own failures, so only the overwriting path below does so here.
    if (!covered.isValid())
        return addView(name, *windows).isValid();

    if (!modifyView(covered, *windows)) {
        reportFailure();
        return false;
    }
    m_ui.m_pResource->expand(RowOfView(m_context, covered).parent());
    // The mark belongs to the open view; overwriting another one leaves the windows as different
    // from the open view as before.
    if (covered == m_context.currentController().GetCurrentViewIndex())
        m_modifiedMark.Clear();
    return true;
}

QModelIndex CViewSaver::addView(const QString& name, const Windows& windows)
{
    const QPointer<CViewSaver> alive(this); // the page may go during the wait
    const bool added = m_context.currentController().AddView(windows.type, name, windows.cameras, windows.customSplit);
    // Once the page has gone, m_context and m_ui must not be used, so this test comes before any
    // other access to members.
    if (!alive)
        return {};
    if (!added) {
        if (!isViewLimitReached()) // the limit has a box of its own
            reportFailure();
        return {};
    }

    const CMainViewModel* views = m_context.viewsModel();
    // AddView() tells only whether it succeeded, so the new item is looked up by its name. That
    // finds the right row only while names are unique.
    const QModelIndex row = views ? RowOfView(m_context, views->FindViewItemByText(name)) : QModelIndex();
    m_ui.m_pResource->expand(row.parent());
    return row;
}

bool CViewSaver::modifyView(const QModelIndex& view, const Windows& windows)
{
    return m_context.currentController().ModifyView(view, windows.cameras, windows.type, windows.customSplit);
}

// With the default `own`, any namesake is a conflict. Passing the view itself lets it be saved
// again under its present name.
bool CViewSaver::requireFreeName(const QString& name, const QModelIndex& own) const
{
    const QModelIndex namesake = m_context.viewsModel()->FindViewIndexByName(name);
    if (!namesake.isValid() || namesake == own)
        return true;
    OvixGUIToolkit::CWarningDlg::ShowMessageInfo(tr("Hint"), tr("TheViewNameAlreadyExists"), &m_context.page);
    return false;
}

void CViewSaver::reportFailure() const
{
    m_context.notify(tr("SavingViewFailed"));
}

} // namespace WatchDeckPlugin
