/*
 * Runs a grid cell that can show a camera, an analysis task, or recorded pictures of either. The
 * camera side is a CCameraWindowCore taken over with AdoptCore; the task side is a live-view
 * presenter and, if the core has instant playback, a playback presenter, both built on the core's
 * surface and dock. The core's PictureMode tells which picture is on, and starting a task's live
 * view switches it first. Signals of the task's menus and controllers come back into slots here,
 * which start, stop or switch the streams. The task playback presenter can be null, so it is
 * tested before use.
 */
#include "StreamPlayWindowWithTask.h"

#include "TaskLiveViewPresenter.h"
#include "TaskPlaybackPresenter.h"

#include <LiveCore/PreviewITask.h>
#include <OvixGUIToolkit/core/Windows.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/ITask.h>
#include <playwindow/controller/LiveView/TaskLiveViewController.h>
#include <playwindow/controller/Playback/AccessDevicePlaybackController.h>
#include <playwindow/controller/Playback/PlaybackPermission.h>
#include <playwindow/controller/Playback/TaskPlaybackController.h>
#include <playwindow/logical/Alarm/StreamPlayWindowAlarmListener.h>
#include <playwindow/ui/Fisheye/FisheyeExpansion.h>
#include <playwindow/ui/LiveView/LiveViewPresenter.h>
#include <playwindow/ui/LiveView/LiveViewWndTitle.h>
#include <playwindow/ui/LiveView/StreamKeyConfigWindow.h>
#include <playwindow/ui/LiveView/WindowThermometry.h>
#include <playwindow/ui/PTZ/WindowPtz.h>
#include <playwindow/ui/Playback/InstantPlaybackDisplayWnd.h>
#include <playwindow/ui/Playback/InstantPlaybackPresenter.h>
#include <playwindow/ui/Playback/StreamPlayStateBarSupportTimeSlider.h>
#include <playwindow/ui/Toolbar/PlayWindowToolBarDock.h>
#include <playwindow/ui/Window/CameraWindowCore.h>
#include <playwindow/ui/WindowParts/PlayWindowDrag.h>
#include <playwindow/ui/WindowParts/PlayWindowSurface.h>

using OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider;
using OvixPlayWindow::TaskPlaybackController;

namespace {

constexpr int kWheelZoomTime = 100;

} // namespace

// Builds the parts in the order in which they need each other: the core, then the task presenters
// that take its surface and dock, then the dock's menus, which need the menus of both presenters.
CStreamPlayWindowWithTask::CStreamPlayWindowWithTask(
    QList<CLiveViewMenuMgr::LiveViewActionType>& liveActions,
    QList<OvixPlayWindow::PlaybackMenuParam::PlaybackActionType>& playbackActions,
    CLiveViewControllerPlugin* controllerPlugin, CLiveViewPlaybackPlugin* playbackPlugin, QWidget* parent,
    bool withInstantPlayback, int wndNum, bool taskWithInstantPlayback)
    : CPlayWindowBase(parent), m_pControllerPlugin(controllerPlugin), m_pPlaybackPlugin(playbackPlugin)
{
    // Qt can store an argument in a queued call only if its type is registered, so this is done
    // before the connections that carry these types are made.
    qRegisterMetaType<LiveCore::CPreviewObserver::Param>("CPreviewObserver::Param");
    qRegisterMetaType<ReplayCore::CPlaybackObserver::Param>("CPlaybackObserver::Param");
    // The window adopts the core only once its task side is in place, for the events that its widgets send the window
    // meanwhile.
    auto core = std::make_unique<CCameraWindowCore>(*this, liveActions, controllerPlugin, 0, withInstantPlayback);
    setObjectName("m_pStreamPlayWindow_NotSelected");
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Without tracking Qt sends mouse moves only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAcceptDrops(true);
    core->Menu().SetFireActionsChecked(true);
    core->Fisheye().SetWindowNumber(wndNum);
    core->Fisheye().SetPresetZoomTruncated(true);
    // A turn of the wheel is a short pulse of the lens here.
    core->Ptz().SetWheelZoomTime(kWheelZoomTime);
    // Unlike a camera's cell, this one keeps its frame's line above and below the picture as well.
    core->Surface().SetFramedAllRound(true);

    CPlayWindowToolBarDock& dock = core->ToolBarDock();
    dock.SetPlaybackActions(playbackActions);
    dock.SetToolBarAllowed(true);
    m_pTaskLiveView = std::make_unique<CTaskLiveViewPresenter>(*this, core->Surface(), dock, controllerPlugin,
                                                               taskWithInstantPlayback);
    core->AddPresenter(*m_pTaskLiveView);
    CTaskMenuMgrBase* taskPlaybackMenu = nullptr;
    // Task records need the camera's instant playback presenter. A window built without it leaves
    // m_pTaskPlayback null, gives the dock no playback menu for tasks, and answers
    // StartTaskPlayback() with false.
    if (CInstantPlaybackPresenter* instantPlayback = core->InstantPlayback()) {
        m_pTaskPlayback = std::make_unique<CTaskPlaybackPresenter>(*this, core->Surface(), dock, *instantPlayback,
                                                                   m_pTaskLiveView->Controller());
        m_pTaskPlayback->SetPlaybackPlugin(playbackPlugin);
        core->AddPresenter(*m_pTaskPlayback);
        taskPlaybackMenu = &m_pTaskPlayback->Menu();
    }
    dock.SetTaskMenuManagers(&m_pTaskLiveView->Menu(), taskPlaybackMenu);
    // The bar follows the task's records from the start.
    dock.PrepareMenus();
    // The connect methods below reach the core through Core(), so they have to wait for this step.
    // The local pointer is empty afterwards.
    AdoptCore(std::move(core));
    connectCore();
    connectTaskSide();
    connectCameraSide();
    connectInput();
    m_pAccessDevicePlaybackController = std::make_unique<OvixPlayWindow::AccessDevicePlaybackController>(this);
}

// The core goes first, while the task's streams still have their surfaces.
CStreamPlayWindowWithTask::~CStreamPlayWindowWithTask()
{
    // Left to the base class, the core would go after the task presenters, because the members of
    // this class are destroyed before its base is.
    ReleaseCore();
}

void CStreamPlayWindowWithTask::connectCore()
{
    RelayCore();
    const CCameraWindowCore* core = &Core();
    connect(&core->Surface(), &CPlayWindowSurface::signalBtnToPlay, this, &CStreamPlayWindowWithTask::signalBtnToPlay);
    // The state arrives as an int and is cast to the enum here. The queued connection lets
    // listeners hear of it only after the controller's emitting call has returned.
    connect(
        &core->Controller(), &CLiveViewController::SignalUpdateCycleState, this,
        [this](int state) { emit SignalUpdateSingalCycleState(static_cast<CLiveViewController::CycleState>(state)); },
        Qt::QueuedConnection);

    const CInstantPlaybackPresenter* playback = core->InstantPlayback();
    // The remaining connections start from the playback display, which a window without the
    // presenter does not have.
    if (!playback)
        return;
    // The bar, made in the constructor, has made the surface.
    using OvixPlayWindow::CInstantPlaybackDisplayWnd;
    const CInstantPlaybackDisplayWnd* display = playback->Display();
    if (!display)
        return;
    // Direct, so the result is passed on before the display's emitting call goes on, in whichever
    // thread it emits. The failure below is treated the same way.
    connect(
        display, &CInstantPlaybackDisplayWnd::SignalPlaybackStarted, this, [this] { emit signalPlaybackResult(true); },
        Qt::DirectConnection);
    connect(
        display, &CInstantPlaybackDisplayWnd::SignalStartPlaybackFailed, this,
        [this] { emit signalPlaybackResult(false); }, Qt::DirectConnection);
    connect(display, &CInstantPlaybackDisplayWnd::SignalRecordChanged, this,
            &CStreamPlayWindowWithTask::signalPlaybackRecordStateChange);
}

void CStreamPlayWindowWithTask::connectTaskSide()
{
    const TaskLiveViewController* liveView = &m_pTaskLiveView->Controller();
    connect(liveView, &TaskLiveViewController::signalUpdatePreview, this,
            &CStreamPlayWindowWithTask::onUpdateTaskPreview);
    connect(liveView, &TaskLiveViewController::signalPlaySucceed, this, &CStreamPlayWindowWithTask::signalPlayResult);
    connect(&m_pTaskLiveView->Menu(), &TaskLiveviewMenuMgr::signalActionTriggered, this,
            &CStreamPlayWindowWithTask::onTaskPreviewMenuTriggered);
    if (!m_pTaskPlayback)
        return;
    TaskPlaybackController* playback = &m_pTaskPlayback->Controller();
    connect(playback, &TaskPlaybackController::signalUpdatePlayback, this,
            &CStreamPlayWindowWithTask::onUpdateTaskPlayback);
    // Success is passed straight on, but a failure goes through this slot first. It decides
    // whether the window returns to the live view, and it reports false only when it does not.
    connect(playback, &TaskPlaybackController::signalPlaybackFailed, this,
            &CStreamPlayWindowWithTask::onTaskPlaybackFailed);
    connect(
        playback, &TaskPlaybackController::signalPlaybackSucceed, this, [this] { emit signalPlaybackResult(true); },
        Qt::DirectConnection);
    connect(&m_pTaskPlayback->Menu(), &TaskPlaybackMenuMgr::signalActionTriggered, this,
            &CStreamPlayWindowWithTask::onTaskPlaybackMenuTriggered);
    // StartTaskPlayback() leaves the mode alone when it starts from the task's live view. The
    // change is made here instead, when the presenter signals that the records are shown.
    connect(m_pTaskPlayback.get(), &CTaskPlaybackPresenter::SignalShown, this,
            [this] { Core().SwitchOnOver(PictureMode::TaskPlayback); });

    // The time bar and the controller are tied in both directions: found files and the current
    // time go to the bar, and a time set on the bar goes back to the controller as the new
    // position.
    CStreamPlayStateBarSupportTimeSlider* bar = Core().ToolBarDock().Bar();
    connect(playback, &TaskPlaybackController::signalSearchFileSucceed, bar,
            &CStreamPlayStateBarSupportTimeSlider::onTaskSearchFileSucceed);
    connect(playback, &TaskPlaybackController::signalUpdateTimeBar, bar,
            &CStreamPlayStateBarSupportTimeSlider::OnUpdateTimeSlider);
    connect(bar, &CStreamPlayStateBarSupportTimeSlider::signalTaskPlaybackSetTime, playback,
            &TaskPlaybackController::SetPlaybackTime);
}

// --- The window as a cell of the grid ---

void CStreamPlayWindowWithTask::SetWndIndex(int index)
{
    Core().Drag().SetWndIndex(index);
}

void CStreamPlayWindowWithTask::SetDragSources(const QList<QObject*>& sources)
{
    Core().Drag().SetDragSourceList(sources);
}

void CStreamPlayWindowWithTask::SetExtraAction(QAction* action)
{
    Core().Menu().SetExtraAction(action);
    Core().ToolBarDock().SetExtraAction(action);
    m_pTaskLiveView->SetExtraAction(action);
    // This menu is only appended to, so it is called with a real action alone, while the parts
    // above are also handed null.
    if (m_pTaskPlayback && action)
        m_pTaskPlayback->Menu().AppendExtraAction(action);
}

void CStreamPlayWindowWithTask::SetToolBarEnabled(bool enabled)
{
    // Kept here as well as passed on, because CanShowToolBar() combines it with what covers the
    // picture: an enabled toolbar still gives false there while something does.
    m_bToolBarEnabled = enabled;
    Core().ToolBarDock().SetToolBarAllowed(enabled);
}

// Nothing may stand over the picture: the tip, the play button and the prompt for a stream key keep it away.
bool CStreamPlayWindowWithTask::CanShowToolBar() const
{
    return m_bToolBarEnabled && !Core().Surface().CoversPicture();
}

void CStreamPlayWindowWithTask::SetPTZControlWidget(CPTZControlWnd* panel)
{
    SetPtzControlWnd(panel);
}

void CStreamPlayWindowWithTask::HideCloseButton()
{
    Core().Surface().DisableCloseButton();
}

void CStreamPlayWindowWithTask::ClearPlugins()
{
    // The window's own pointers and those held by the presenters below are cleared together, so
    // that later work there finds null and not a plug-in that may be gone.
    m_pControllerPlugin = nullptr;
    m_pPlaybackPlugin = nullptr;
    m_pTaskLiveView->SetElementSource(nullptr);
    if (m_pTaskPlayback)
        m_pTaskPlayback->SetPlaybackPlugin(nullptr);
    if (CInstantPlaybackPresenter* instantPlayback = Core().InstantPlayback())
        instantPlayback->SetPlaybackPlugin(nullptr);
}

bool CStreamPlayWindowWithTask::IsAlarmTypeShown(int alarmType)
{
    // The number is cast without a range test, so it has to be a value of AlarmType.
    return OvixPlayWindow::CStreamPlayWindowAlarmListener::IsShownAlarmType(
        static_cast<ovixzentor::Alarm::AlarmType>(alarmType));
}

// --- What the window shows ---

ovixzentor::ICamera* CStreamPlayWindowWithTask::GetPreviewCamera() const
{
    // The controller's camera counts only while it previews. Otherwise the answer is null, which
    // callers have to expect.
    return Core().Controller().IsPreviewing() ? Core().Controller().GetPreviewCamera() : nullptr;
}

ovixzentor::ITask* CStreamPlayWindowWithTask::GetPreviewTask() const
{
    return m_pTaskLiveView->GetPreviewTask();
}

bool CStreamPlayWindowWithTask::IsInstantPlaybacking() const
{
    // A task's records have a mode of their own, so this is false while they show.
    return Core().Mode() == PictureMode::InstantPlayback;
}

bool CStreamPlayWindowWithTask::IsStreamKeyWindowHidden() const
{
    // isHidden() looks at the prompt's own state, so it does not turn true merely because the
    // window around it is off the screen.
    return Core().Surface().StreamKeyPrompt()->isHidden();
}

std::string CStreamPlayWindowWithTask::GetLumoSession() const
{
    return Core().Controller().GetLumoSession();
}

// --- Task live view and task playback ---

bool CStreamPlayWindowWithTask::StartTaskLiveView(const std::string& taskId)
{
    // The mode is switched before the stream starts, and nothing here switches it back if the
    // start fails, so a false result does not mean that the earlier picture is still there.
    Core().SwitchTo(PictureMode::TaskLiveView);
    return m_pTaskLiveView->StartTaskLiveView(taskId);
}

bool CStreamPlayWindowWithTask::StartAnalyzeChannelLiveView(const std::string& channelId)
{
    // As with a task, whatever else was on has to give way before the channel's stream starts.
    Core().SwitchTo(PictureMode::TaskLiveView);
    return m_pTaskLiveView->StartAnalyzeChannelLiveView(channelId);
}

void CStreamPlayWindowWithTask::StopTaskLiveView()
{
    m_pTaskLiveView->StopTaskLiveView();
}

// The task's live view goes on under its records, so that the way back is immediate; anything else goes.
bool CStreamPlayWindowWithTask::StartTaskPlayback(ovixzentor::ITask* task, int seconds)
{
    if (!m_pTaskPlayback)
        return false;
    // From a camera's picture, for instance, the window changes to TaskPlayback now. From
    // TaskLiveView it does not, and the handler of SignalShown makes the change later.
    if (Core().Mode() != PictureMode::TaskLiveView)
        Core().SwitchTo(PictureMode::TaskPlayback);
    if (m_pTaskPlayback->StartTaskPlayback(task, seconds))
        return true;
    // After a failed start the task's live picture may still be there. The dock is then set back
    // to the live play type, so that its bar matches what is shown; without a picture it is left
    // as it is.
    if (m_pTaskLiveView->HasPicture())
        Core().ToolBarDock().SetTaskPlayType(CStreamPlayToolBar::TaskLiveView);
    return false;
}

void CStreamPlayWindowWithTask::StopTaskPlayback()
{
    if (m_pTaskPlayback)
        m_pTaskPlayback->StopTaskPlayback();
}

void CStreamPlayWindowWithTask::SetBackToLiveView(bool back)
{
    // Read only in onTaskPlaybackFailed(), so setting it changes nothing until a playback ends
    // that way.
    m_bBackToLiveView = back;
}

void CStreamPlayWindowWithTask::UpdateTaskRecordState()
{
    m_pTaskLiveView->UpdateTaskRecordState();
}

void CStreamPlayWindowWithTask::ShowTaskStateTip(ovixzentor::ITask* task, const QString& text, int errorModule,
                                                 int errorCode)
{
    if (task)
        m_pTaskLiveView->ShowTaskStateTip(*task, text, errorModule, errorCode);
}

void CStreamPlayWindowWithTask::onTaskPreviewMenuTriggered(TaskLiveviewMenu enMenu)
{
    TaskLiveViewController& controller = m_pTaskLiveView->Controller();
    switch (enMenu) {
    case TaskLiveviewMenu::StopLiveView:
        return StopTaskLiveView();
    case TaskLiveviewMenu::Screenshot:
        return controller.Snapshot();
    case TaskLiveviewMenu::Record:
        // One entry both starts and stops; the controller's state at the moment of the click
        // decides which. The audio entry below works in the same way.
        return controller.IsRecord() ? controller.StopRecord() : controller.StartRecord();
    case TaskLiveviewMenu::Audio:
        if (controller.GetPreview().IsOpenSound())
            controller.GetPreview().CloseSound();
        else
            controller.OpenSound();
        return;
    // The entries with a duration share one path and differ only in the seconds that
    // SecondsBackOf() derives from the entry.
    case TaskLiveviewMenu::InstantPlayback30s:
    case TaskLiveviewMenu::InstantPlayback1m:
    case TaskLiveviewMenu::InstantPlayback3m:
    case TaskLiveviewMenu::InstantPlayback5m:
    case TaskLiveviewMenu::InstantPlayback8m:
    case TaskLiveviewMenu::InstantPlayback10m:
        StartTaskPlayback(GetPreviewTask(), TaskLiveviewMenuMgr::SecondsBackOf(enMenu));
        return;
    case TaskLiveviewMenu::InstantPlayback:
        // Only opens the choice of durations; a type the menu does not know does nothing either.
        return;
    }
}

void CStreamPlayWindowWithTask::onTaskPlaybackMenuTriggered(TaskPlaybackMenu enMenu)
{
    if (!m_pTaskPlayback)
        return;
    TaskPlaybackController& controller = m_pTaskPlayback->Controller();
    switch (enMenu) {
    case TaskPlaybackMenu::Pause:
        // Flips the state: a paused playback gets Pause(false), a running one Pause(true).
        controller.Pause(!controller.IsPause());
        return;
    case TaskPlaybackMenu::Stop:
        return controller.StopPlayback();
    case TaskPlaybackMenu::SlowForward:
        controller.Slow();
        return;
    case TaskPlaybackMenu::FastForward:
        controller.Fast();
        return;
    case TaskPlaybackMenu::SingleFrame:
        controller.SingleFrame();
        return;
    case TaskPlaybackMenu::Screenshot:
        return controller.Snapshot();
    case TaskPlaybackMenu::Record:
        return controller.IsClips() ? controller.StopClips() : controller.StartClips();
    case TaskPlaybackMenu::Audio:
        return controller.IsOpenSound() ? controller.CloseSound() : controller.OpenSound();
    // Leaving by choice takes the path of a failure. The true makes it return to the live view
    // even after SetBackToLiveView(false). Without a task there is no GUID to return to, so
    // nothing happens.
    case TaskPlaybackMenu::SwitchToLiveView:
        if (const ovixzentor::ITask* task = controller.GetTask())
            onTaskPlaybackFailed(task->getGUID(), true);
        return;
    }
}

void CStreamPlayWindowWithTask::onUpdateTaskPreview(LiveCore::CPreviewObserver::Param param)
{
    m_pTaskLiveView->OnUpdateTaskPreview(param);
}

void CStreamPlayWindowWithTask::onUpdateTaskPlayback(ReplayCore::CPlaybackObserver::Param param)
{
    if (m_pTaskPlayback)
        m_pTaskPlayback->OnUpdateTaskPlayback(param);
}

// Back to the task's live view, or, when the window is not to go back, to its stopped live surface.
void CStreamPlayWindowWithTask::onTaskPlaybackFailed(std::string strTaskGuid, bool bLiveview)
{
    // The GUID was taken by value, so it outlives the playback task that it may have come from.
    // The camera's live view and the task's playback are both ended before either branch below
    // runs.
    if (Core().Controller().IsPreviewing())
        Core().LiveView().StopLiveView();
    if (m_pTaskPlayback && m_pTaskPlayback->IsTaskPlaybacking())
        m_pTaskPlayback->StopTaskPlayback();
    // Either flag is enough. With both false the task's live view is stopped and false is
    // reported. With m_bBackToLiveView true the same failure restarts the live view, and this slot
    // reports no result.
    if (m_bBackToLiveView || bLiveview) {
        StartTaskLiveView(strTaskGuid);
    } else {
        m_pTaskLiveView->StopTaskLiveView();
        emit signalPlaybackResult(false);
    }
    // Follows both branches, since the records are over in either case and their surface has to
    // give way to the live one.
    if (m_pTaskPlayback)
        m_pTaskPlayback->ShowLiveSurface();
}

void CStreamPlayWindowWithTask::DownloadInstantPlaybackRecord(const std::string& component)
{
    // Without the presenter nothing is downloaded and the caller is not told; the task's download
    // below behaves alike.
    if (CInstantPlaybackPresenter* playback = Core().InstantPlayback())
        playback->DownloadPlayed(component);
}

void CStreamPlayWindowWithTask::DownloadTaskVideo(const std::string& component)
{
    if (m_pTaskPlayback)
        m_pTaskPlayback->DownloadTaskVideo(component);
}

// The operator must be allowed to play the camera's records back, as on every other way to them.
bool CStreamPlayWindowWithTask::StartAccessDevicePlayback(const ovixzentor::ICamera* camera, const qint64& begin,
                                                          const qint64& end)
{
    // The null test comes first because the permission check needs the camera's GUID. If either
    // fails, nothing starts and the answer is false.
    if (!camera || !OvixPlayWindow::CPlaybackPermission().CheckPlaybackPermission(camera->getGUID(), this, true))
        return false;
    const PictureMode mode = Core().Mode();
    CInstantPlaybackPresenter* playback = Core().InstantPlayback();
    // Picks the widget that is showing, so that the records are not drawn on a covered one. In
    // InstantPlayback and TaskPlayback that is the playback display, which both modes share. In
    // LiveView it is the live video widget, even if a playback presenter exists.
    QWidget* shown = playback && (mode == PictureMode::InstantPlayback || mode == PictureMode::TaskPlayback)
                         ? &playback->display()
                         : Core().Surface().VideoWidget();
    // The bounds change their type only, not their unit, so the caller has to pass them as the
    // controller expects them.
    const time_t from = begin;
    const time_t to = end;
    return m_pAccessDevicePlaybackController->StartPlayback(camera, from, to, OvixGUIToolkit::NativeWindowOf(*shown));
}

void CStreamPlayWindowWithTask::StopAccessDevicePlayback()
{
    m_pAccessDevicePlaybackController->StopPlayback();
}

// --- Live-view states and layout ---

void CStreamPlayWindowWithTask::OnUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& event)
{
    Core().LiveView().OnUpdateLiveViewState(event);
}

void CStreamPlayWindowWithTask::ShowStreamKeyWindow(bool show, ovixzentor::ICamera* camera)
{
    Core().LiveView().ShowStreamKeyPrompt(show, camera);
}

// Stops the camera and leaves the play button in the middle, which starts it again.
void CStreamPlayWindowWithTask::ShowPlayButton()
{
    // The camera is stopped before the button appears. The tip and the stream-key prompt go
    // afterwards, so that neither is left beside the button.
    Core().LiveView().StopLiveView();
    CPlayWindowSurface& surface = Core().Surface();
    surface.ShowPlayButton();
    surface.ClearTip();
    surface.StreamKeyPrompt()->hide();
}

void CStreamPlayWindowWithTask::UpdateVideoLayout(bool live, bool playback)
{
    // The two flags are independent: (true, false) lays out the live surface alone, (true, true)
    // both surfaces. In a window without instant playback the second flag has no effect.
    if (live)
        Core().Surface().Arrange();
    if (playback && Core().InstantPlayback())
        Core().InstantPlayback()->Arrange();
}

void CStreamPlayWindowWithTask::OnChangedToolBarHeight(int /*height*/)
{
    // The height itself is not used; the call serves as notice that the dock has to be laid out
    // again.
    Core().ToolBarDock().Arrange();
}

void CStreamPlayWindowWithTask::ShowCloseButton(bool show)
{
    Core().Surface().ShowCloseButton(show);
}

QRect CStreamPlayWindowWithTask::GetOperableRect() const
{
    return Core().OperableRect();
}
