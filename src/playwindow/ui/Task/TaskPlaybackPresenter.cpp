#include "TaskPlaybackPresenter.h"

#include <playwindow/controller/LiveView/TaskPlaybackController.h>
#include <playwindow/controller/Playback/LiveViewPlaybackPlugin.h>
#include <playwindow/ui/LiveView/TaskMenuMgr.h>
#include <playwindow/ui/Playback/InstantPlaybackDisplayWnd.h>
#include <playwindow/ui/Playback/InstantPlaybackPresenter.h>
#include <playwindow/ui/Window/PlayWindowSurface.h>

#include <QWidget>

#include <algorithm>

CTaskPlaybackPresenter::CTaskPlaybackPresenter(QWidget& window, CPlayWindowSurface& surface,
                                               CInstantPlaybackPresenter& instantPlayback)
    : m_surface(surface), m_instantPlayback(instantPlayback),
      m_pController(new OvixPlayWindow::TaskPlaybackController(&window)), m_pMenu(new TaskPlaybackMenuMgr(&window))
{
}

void CTaskPlaybackPresenter::OpenMenu(const QPoint& globalPosition)
{
    if (m_bTaskPlaybacking)
        m_pMenu->ShowPopupMenu(globalPosition);
}

// Without a plug-in the span is that of the PC's clock: the records of the last two hours, played from the moment
// asked for.
bool CTaskPlaybackPresenter::StartTaskPlayback(const ovixzentor::ITask* task, int seconds, std::time_t now)
{
    m_surface.HidePlayButton();
    m_iPlaybackOffset = -seconds;
    std::time_t begin = now - kSearchSeconds;
    std::time_t end = now;
    std::time_t start = now - seconds;
    if (m_pPlaybackPlugin) {
        const std::time_t lowest = m_pPlaybackPlugin->GetPlayableStart();
        end = m_pPlaybackPlugin->GetPlayableEnd();
        start = m_pPlaybackPlugin->GetPlaybackReferenceTime() - seconds;
        begin = std::min(lowest, start);
    }
    m_bTaskPlaybacking = m_pController->StartTaskPlayback(task, m_instantPlayback.display().winId(), begin, end, start);
    return m_bTaskPlaybacking;
}

void CTaskPlaybackPresenter::StopTaskPlayback()
{
    m_surface.ClearTip();
    m_pController->StopPlayback();
    m_bTaskPlaybacking = false;
}
