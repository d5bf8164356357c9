#include "StreamPlayWindowWithTask.h"

#include "TaskLiveViewPresenter.h"
#include "TaskPlaybackPresenter.h"

#include <LiveCore/PreviewITask.h>
#include <playwindow/controller/LiveView/AccessDevicePlaybackController.h>
#include <playwindow/controller/LiveView/TaskLiveViewController.h>
#include <playwindow/controller/LiveView/TaskPlaybackController.h>
#include <playwindow/logical/Alarm/StreamPlayWindowAlarmListener.h>
#include <playwindow/ui/CameraWindowCore.h>
#include <playwindow/ui/Fisheye/FisheyeExpansion.h>
#include <playwindow/ui/Playback/InstantPlaybackDisplayWnd.h>
#include <playwindow/ui/Playback/InstantPlaybackPresenter.h>
#include <playwindow/ui/Toolbar/PlayWindowToolBarDock.h>
#include <playwindow/ui/Window/PlayWindowDrag.h>
#include <playwindow/ui/Window/PlayWindowSurface.h>

#include <ovixzentor/ITask.h>

CStreamPlayWindowWithTask::CStreamPlayWindowWithTask(
    QList<CLiveViewMenuMgr::LiveViewActionType>& liveActions,
    QList<OvixPlayWindow::PlaybackMenuParam::PlaybackActionType>& playbackActions,
    CLiveViewControllerPlugin* controllerPlugin, CLiveViewPlaybackPlugin* playbackPlugin, QWidget* parent,
    bool withInstantPlayback, int wndNum, bool taskWithInstantPlayback)
    : QFrame(parent), m_pControllerPlugin(controllerPlugin), m_pPlaybackPlugin(playbackPlugin)
{
    qRegisterMetaType<LiveCore::CPreviewObserver::Param>("CPreviewObserver::Param");
    qRegisterMetaType<ReplayCore::CPlaybackObserver::Param>("CPlaybackObserver::Param");
    // The pointer stays null until the core is whole, for the events that its widgets send the window meanwhile.
    auto core = std::make_unique<CCameraWindowCore>(*this, liveActions, controllerPlugin, 0, withInstantPlayback);
    setObjectName("m_pStreamPlayWindow_NotSelected");
    setAttribute(Qt::WA_AcceptTouchEvents);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAcceptDrops(true);
    core->ToolBarDock().SetPlaybackActions(playbackActions);
    core->Menu().SetFireActionsChecked(true);
    core->Fisheye().SetWindowNumber(wndNum);

    m_pTaskLiveView =
        std::make_unique<CTaskLiveViewPresenter>(*this, core->Surface(), controllerPlugin, taskWithInstantPlayback);
    core->AddPresenter(*m_pTaskLiveView);
    if (CInstantPlaybackPresenter* instantPlayback = core->InstantPlayback()) {
        m_pTaskPlayback = std::make_unique<CTaskPlaybackPresenter>(*this, core->Surface(), *instantPlayback);
        m_pTaskPlayback->SetPlaybackPlugin(playbackPlugin);
        core->AddPresenter(*m_pTaskPlayback);
    }
    m_pCore = std::move(core);
    connectCore();
    connectTaskSide();
    connectCameraSide();
    connectInput();
    m_pAccessDevicePlaybackController = std::make_unique<OvixPlayWindow::AccessDevicePlaybackController>(this);
}

// The core goes first, while the task's streams still have their surfaces; the pointer is null before it goes, so
// that no event reaches it on its way.
CStreamPlayWindowWithTask::~CStreamPlayWindowWithTask()
{
    m_pCore.reset();
}

bool CStreamPlayWindowWithTask::event(QEvent* event)
{
    return (m_pCore && m_pCore->HandleEvent(event)) || QFrame::event(event);
}

void CStreamPlayWindowWithTask::connectCore()
{
    const CCameraWindowCore* core = m_pCore.get();
    connect(core, &CCameraWindowCore::SignalSelected, this, &CStreamPlayWindowWithTask::SignalPlayWindowSelected);
    connect(core, &CCameraWindowCore::SignalClosedByButton, this, &CStreamPlayWindowWithTask::SignalPlayClosedByBtn);
    connect(&core->Surface(), &CPlayWindowSurface::signalBtnToPlay, this, &CStreamPlayWindowWithTask::signalBtnToPlay);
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
    const OvixPlayWindow::TaskPlaybackController* playback = &m_pTaskPlayback->Controller();
    using OvixPlayWindow::TaskPlaybackController;
    connect(playback, &TaskPlaybackController::signalUpdatePlayback, this,
            &CStreamPlayWindowWithTask::onUpdateTaskPlayback);
    connect(playback, &TaskPlaybackController::signalPlaybackFailed, this,
            &CStreamPlayWindowWithTask::onTaskPlaybackFailed);
    connect(
        playback, &TaskPlaybackController::signalPlaybackSucceed, this, [this] { emit signalPlaybackResult(true); },
        Qt::DirectConnection);
    connect(&m_pTaskPlayback->Menu(), &TaskPlaybackMenuMgr::signalActionTriggered, this,
            &CStreamPlayWindowWithTask::onTaskPlaybackMenuTriggered);
}

void CStreamPlayWindowWithTask::SetPlayWindowSelected(bool selected)
{
    m_pCore->SetSelected(selected);
}

bool CStreamPlayWindowWithTask::IsSelected() const
{
    return m_pCore->IsSelected();
}

bool CStreamPlayWindowWithTask::IsAlarmTypeShown(int alarmType)
{
    return OvixPlayWindow::CStreamPlayWindowAlarmListener::IsShownAlarmType(
        static_cast<ovixzentor::Alarm::AlarmType>(alarmType));
}

void CStreamPlayWindowWithTask::ClearPlugins()
{
    m_pControllerPlugin = nullptr;
    m_pPlaybackPlugin = nullptr;
    if (m_pTaskPlayback)
        m_pTaskPlayback->SetPlaybackPlugin(nullptr);
    if (CInstantPlaybackPresenter* instantPlayback = m_pCore->InstantPlayback())
        instantPlayback->SetPlaybackPlugin(nullptr);
}

ovixzentor::ITask* CStreamPlayWindowWithTask::GetPreviewTask() const
{
    return m_pTaskLiveView->GetPreviewTask();
}

bool CStreamPlayWindowWithTask::StartTaskLiveView(const std::string& taskId)
{
    m_pCore->SwitchTo(PictureMode::TaskLiveView);
    return m_pTaskLiveView->StartTaskLiveView(taskId);
}

bool CStreamPlayWindowWithTask::StartAnalyzeChannelLiveView(const std::string& channelId)
{
    m_pCore->SwitchTo(PictureMode::TaskLiveView);
    return m_pTaskLiveView->StartAnalyzeChannelLiveView(channelId);
}

void CStreamPlayWindowWithTask::StopTaskLiveView()
{
    m_pTaskLiveView->StopTaskLiveView();
}

bool CStreamPlayWindowWithTask::StartTaskPlayback(ovixzentor::ITask* task, int seconds)
{
    if (!m_pTaskPlayback)
        return false;
    m_pCore->SwitchTo(PictureMode::TaskPlayback);
    return m_pTaskPlayback->StartTaskPlayback(task, seconds);
}

void CStreamPlayWindowWithTask::StopTaskPlayback()
{
    if (m_pTaskPlayback)
        m_pTaskPlayback->StopTaskPlayback();
}

void CStreamPlayWindowWithTask::onTaskPreviewMenuTriggered(TaskLiveviewMenu /*enMenu*/) {}

void CStreamPlayWindowWithTask::onTaskPlaybackMenuTriggered(TaskPlaybackMenu /*enMenu*/) {}

void CStreamPlayWindowWithTask::onUpdateTaskPreview(LiveCore::CPreviewObserver::Param /*param*/) {}

void CStreamPlayWindowWithTask::onUpdateTaskPlayback(ReplayCore::CPlaybackObserver::Param /*param*/) {}

void CStreamPlayWindowWithTask::onTaskPlaybackFailed(std::string /*strTaskGuid*/, bool /*bLiveview*/) {}

bool CStreamPlayWindowWithTask::StartAccessDevicePlayback(const ovixzentor::ICamera* camera, const qint64& begin,
                                                          const qint64& end)
{
    const QWidget* shown =
        m_pCore->Mode() == PictureMode::InstantPlayback || m_pCore->Mode() == PictureMode::TaskPlayback
            ? static_cast<QWidget*>(&m_pCore->InstantPlayback()->display())
            : m_pCore->Surface().VideoWidget();
    const time_t from = begin;
    const time_t to = end;
    return m_pAccessDevicePlaybackController->StartPlayback(camera, from, to, shown->winId());
}

void CStreamPlayWindowWithTask::StopAccessDevicePlayback()
{
    m_pAccessDevicePlaybackController->StopPlayback();
}
