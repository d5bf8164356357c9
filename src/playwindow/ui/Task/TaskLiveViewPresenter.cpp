/*
 * Runs the live view of an analysis task on a play window's surface. A start hands the controller
 * the video widget's native window to draw in, and what then happens to the preview comes back as
 * reports through OnUpdateTaskPreview, which turns them into tips, state bar marks, menu states
 * and repaint settings. The flag m_bTaskLiveViewing follows the start and stop calls made here,
 * not the reports; it gates the menu and the record state. Whether a preview runs at this moment
 * is asked of the controller's preview instead.
 */
#include "TaskLiveViewPresenter.h"

#include <LiveCore/PreviewITask.h>
#include <OvixGUIToolkit/core/Windows.h>
#include <ovixzentor/ITask.h>
#include <playwindow/controller/LiveView/LiveViewControllerPlugin.h>
#include <playwindow/controller/LiveView/TaskLiveViewController.h>
#include <playwindow/ui/LiveView/StreamPlayStateBar.h>
#include <playwindow/ui/LiveView/TaskMenuMgr.h>
#include <playwindow/ui/Toolbar/PlayWindowToolBarDock.h>
#include <playwindow/ui/Toolbar/StreamPlayToolBar.h>
#include <playwindow/ui/WindowParts/PlayWindowSurface.h>

#include <QWidget>

using LiveCore::CPreviewObserver;

namespace {

// The reports of a preview that the window shows; those after them are the camera's alone.
constexpr int kFirstCameraOnlyCode = 12;

} // namespace

// The window, surface and tool bar dock are used by reference and must outlive the presenter. The
// element source may be null; every preview report is then ignored, because no task can be looked
// up.
CTaskLiveViewPresenter::CTaskLiveViewPresenter(QWidget& window, CPlayWindowSurface& surface,
                                               CPlayWindowToolBarDock& toolBarDock,
                                               CLiveViewControllerPlugin* elementSource, bool withInstantPlayback)
    : m_window(window), m_surface(surface), m_toolBarDock(toolBarDock), m_pElementSource(elementSource),
      m_pController(new TaskLiveViewController(&window, elementSource)),
      m_pMenu(new TaskLiveviewMenuMgr(&window, withInstantPlayback))
{
}

void CTaskLiveViewPresenter::OpenMenu(const QPoint& globalPosition)
{
    if (m_bTaskLiveViewing)
        m_pMenu->ShowPopupMenu(globalPosition);
}

bool CTaskLiveViewPresenter::StartTaskLiveView(const std::string& taskId)
{
    return start(&TaskLiveViewController::StartTaskPreview, taskId);
}

bool CTaskLiveViewPresenter::StartAnalyzeChannelLiveView(const std::string& channelId)
{
    return start(&TaskLiveViewController::StartChannelPreview, channelId);
}

// Shared by both kinds of start, which differ only in the controller method passed in. A failed
// start leaves the flag false and puts the tool bar back to the camera's live view type.
bool CTaskLiveViewPresenter::start(bool (TaskLiveViewController::*startPreview)(const std::string&, WId),
                                   const std::string& id)
{
    if (m_pExtraAction)
        m_pMenu->AppendExtraAction(m_pExtraAction);
    // The play button and the old tip go before the controller is called, so a tip that a report
    // raises during the start is not wiped.
    m_surface.HidePlayButton();
    m_surface.ClearTip();
    m_bTaskLiveViewing = (m_pController->*startPreview)(id, OvixGUIToolkit::NativeWindowOf(*m_surface.VideoWidget()));
    m_toolBarDock.SetTaskPlayType(m_bTaskLiveViewing ? CStreamPlayToolBar::TaskLiveView : CStreamPlayToolBar::LiveView);
    return m_bTaskLiveViewing;
}

// Resets the display at once rather than waiting for the stop report; if that report follows,
// showStopped merely sets the same state again.
void CTaskLiveViewPresenter::StopTaskLiveView()
{
    m_surface.ClearTip();
    m_pController->StopPreview();
    m_bTaskLiveViewing = false;
    showStopped();
}

// Null unless the preview is running, whatever m_bTaskLiveViewing says.
ovixzentor::ITask* CTaskLiveViewPresenter::GetPreviewTask() const
{
    const LiveCore::CPreviewITask& preview = m_pController->GetPreview();
    return preview.IsPreview() ? preview.GetPreviewTask() : nullptr;
}

// Reports of a camera, and of the camera's own states, are not the task's.
void CTaskLiveViewPresenter::OnUpdateTaskPreview(const CPreviewObserver::Param& param)
{
    // For a task, the report's cameraId carries the task's id. The cast gives null for an element
    // that is no task, which drops camera reports: code 11 of a task still reaches the switch,
    // code 12 does not.
    auto* task =
        m_pElementSource ? dynamic_cast<ovixzentor::ITask*>(m_pElementSource->GetCameraByID(param.cameraId)) : nullptr;
    if (!task || param.code >= kFirstCameraOnlyCode)
        return;
    switch (param.code) {
    case LiveCore::PreviewStarted:
        return showStarted();
    case LiveCore::PreviewStopped:
        // A stop that a new start has overtaken leaves the new picture alone.
        if (!m_pController->GetPreview().IsPreview())
            showStopped();
        // Asked for even when a newer start has kept the picture.
        m_window.update();
        return;
    // Both reports take the same path, since the record state is read from the controller and not
    // from the code.
    case LiveCore::RecordStarted:
    case LiveCore::RecordStopped:
        return UpdateTaskRecordState();
    case LiveCore::StreamConnected:
        // The player draws the picture from here on.
        m_surface.VideoWidget()->setUpdatesEnabled(false);
        return m_surface.ClearTip();
    case LiveCore::StreamException:
        return ShowTaskStateTip(*task, tr("Reconnecting"), param.errorModule, param.errorCode);
    case LiveCore::Connecting:
        return ShowTaskStateTip(*task, tr("ConnectingToTheDevice"), param.errorModule, param.errorCode);
    case LiveCore::SoundOpened:
        return showSound(true);
    case LiveCore::SoundClosed:
        return showSound(false);
    default:
        return;
    }
}

void CTaskLiveViewPresenter::showStarted()
{
    m_surface.OnPlayStarted();
    m_toolBarDock.Refresh();
    m_surface.VideoWidget()->setUpdatesEnabled(false);
}

void CTaskLiveViewPresenter::showStopped()
{
    m_toolBarDock.SetTaskPlayType(CStreamPlayToolBar::LiveView);
    m_surface.ShowCloseButton(false);
    m_surface.StateBar()->ClearAllState();
    // Undoes the switch-off made when the picture started; without it Qt would go on skipping the
    // widget's painting after the stop.
    m_surface.VideoWidget()->setUpdatesEnabled(true);
}

// Does nothing outside a task live view, so a late record report cannot mark the state bar of a
// window that has gone on to something else.
void CTaskLiveViewPresenter::UpdateTaskRecordState()
{
    if (!m_bTaskLiveViewing)
        return;
    const bool recording = m_pController->IsRecord();
    if (recording)
        m_surface.StateBar()->AddState(CStreamPlayStateBar::ManualRecord);
    else
        m_surface.StateBar()->RemoveState(CStreamPlayStateBar::ManualRecord);
    m_pMenu->SetActionState(int(TaskLiveviewMenu::Record), recording);
}

// Under a playback of the task's records the tip waits for the live picture.
void CTaskLiveViewPresenter::ShowTaskStateTip(const ovixzentor::ITask& task, const QString& text, int errorModule,
                                              int errorCode)
{
    // The tip is filled in first and hidden afterwards, so that the hiding has the last word.
    m_surface.ShowStreamState(QString::fromStdString(task.getName()), text, {errorModule, errorCode});
    if (m_surface.VideoWidget()->isHidden())
        m_surface.SetTipShown(false);
}

// Keeps the state bar mark and the menu entry in step, driven by the preview's report rather than
// by the menu click.
void CTaskLiveViewPresenter::showSound(bool open)
{
    if (open)
        m_surface.StateBar()->AddState(CStreamPlayStateBar::SoundOpen);
    else
        m_surface.StateBar()->RemoveState(CStreamPlayStateBar::SoundOpen);
    m_pMenu->SetActionState(int(TaskLiveviewMenu::Audio), open);
}
