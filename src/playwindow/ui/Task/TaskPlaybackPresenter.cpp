#include "TaskPlaybackPresenter.h"

#include <OvixGUIToolkit/core/Windows.h>
#include <playwindow/controller/LiveView/TaskLiveViewController.h>
#include <playwindow/controller/Playback/LiveViewPlaybackPlugin.h>
#include <playwindow/controller/Playback/TaskPlaybackController.h>
#include <playwindow/ui/LiveView/TaskMenuMgr.h>
#include <playwindow/ui/Playback/InstantPlaybackDisplayWnd.h>
#include <playwindow/ui/Playback/InstantPlaybackPresenter.h>
#include <playwindow/ui/Playback/StreamPlayStateBarSupportTimeSlider.h>
#include <playwindow/ui/Toolbar/PlayWindowToolBarDock.h>
#include <playwindow/ui/WindowParts/PlayWindowSurface.h>

#include <QDateTime>
#include <QWidget>

#include <algorithm>

using OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider;
using OvixPlayWindow::TaskPlaybackController;

CTaskPlaybackPresenter::CTaskPlaybackPresenter(QWidget& window, CPlayWindowSurface& surface,
                                               CPlayWindowToolBarDock& toolBarDock,
                                               CInstantPlaybackPresenter& instantPlayback,
                                               TaskLiveViewController& liveView)
    : m_surface(surface), m_toolBarDock(toolBarDock), m_instantPlayback(instantPlayback), m_liveView(liveView),
      m_pController(new TaskPlaybackController(&window)), m_pMenu(new TaskPlaybackMenuMgr(&window))
{
}

void CTaskPlaybackPresenter::OpenMenu(const QPoint& globalPosition)
{
    if (m_bShown)
        m_pMenu->ShowPopupMenu(globalPosition);
}

void CTaskPlaybackPresenter::Close()
{
    StopTaskPlayback();
    if (m_bShown)
        ShowLiveSurface();
}

// Without a plug-in the span is that of the PC's clock: the records of the last two hours, played from the moment
// asked for.
bool CTaskPlaybackPresenter::StartTaskPlayback(const ovixzentor::ITask* task, int seconds, std::time_t now)
{
    m_toolBarDock.SetTaskPlayType(CStreamPlayToolBar::TaskPlayback);
    m_surface.HidePlayButton();
    std::time_t begin = now - kSearchSeconds;
    std::time_t end = now;
    std::time_t start = now - seconds;
    if (m_pPlaybackPlugin) {
        end = m_pPlaybackPlugin->GetPlayableEnd();
        start = m_pPlaybackPlugin->GetPlaybackReferenceTime() - seconds;
        begin = std::min<std::time_t>(m_pPlaybackPlugin->GetPlayableStart(), start);
    }
    m_playedBegin = end - seconds;
    m_playedEnd = end;
    if (CStreamPlayStateBarSupportTimeSlider* bar = m_toolBarDock.Bar())
        bar->SetTimeRange(QDateTime::fromSecsSinceEpoch(begin).date(), QDateTime::fromSecsSinceEpoch(end).date());
    m_bTaskPlaybacking = m_pController->StartTaskPlayback(
        task, OvixGUIToolkit::NativeWindowOf(m_instantPlayback.display()), begin, end, start);
    return m_bTaskPlaybacking;
}

void CTaskPlaybackPresenter::StopTaskPlayback()
{
    m_surface.ClearTip();
    m_pController->StopPlayback();
    m_bTaskPlaybacking = false;
}

void CTaskPlaybackPresenter::ShowLiveSurface()
{
    m_bShown = false;
    m_instantPlayback.ShowLiveSurface();
}

void CTaskPlaybackPresenter::DownloadTaskVideo(const std::string& component)
{
    const ovixzentor::ITask* task = m_pController->GetTask();
    if (m_bTaskPlaybacking && task)
        m_instantPlayback.display().DownloadTaskVideo(task, m_playedBegin, m_playedEnd, component, m_pController);
}

void CTaskPlaybackPresenter::OnUpdateTaskPlayback(const ReplayCore::CPlaybackObserver::Param& param)
{
    using Menu = TaskPlaybackMenu;
    switch (param.code) {
    case ReplayCore::PlaybackStarted:
    case ReplayCore::NormalPlayResumed:
        return showDisplay();
    case ReplayCore::NextFileStarted:
        return setDisplayUpdates(false);
    case ReplayCore::PlaybackStopped:
    case ReplayCore::PlaybackCompleted:
    case ReplayCore::PlaybackFailed:
        return setDisplayUpdates(true);
    case ReplayCore::PlaybackPaused:
        return m_pMenu->SetActionState(int(Menu::Pause), true);
    case ReplayCore::PlaybackResumed:
        return m_pMenu->SetActionState(int(Menu::Pause), false);
    case ReplayCore::ClipStarted:
        return m_pMenu->SetActionState(int(Menu::Record), true);
    case ReplayCore::ClipStopped:
        return m_pMenu->SetActionState(int(Menu::Record), false);
    case ReplayCore::SoundOpened:
        return m_pMenu->SetActionState(int(Menu::Audio), true);
    case ReplayCore::SoundClosed:
        return m_pMenu->SetActionState(int(Menu::Audio), false);
    default:
        return;
    }
}

// The player draws the recorded picture; the live view goes on unseen under it.
void CTaskPlaybackPresenter::showDisplay()
{
    setDisplayUpdates(false);
    m_liveView.Display(true);
    m_instantPlayback.ShowDisplayOverLive();
    if (!std::exchange(m_bShown, true))
        emit SignalShown();
}

void CTaskPlaybackPresenter::setDisplayUpdates(bool enabled)
{
    m_instantPlayback.display().setUpdatesEnabled(enabled);
}
