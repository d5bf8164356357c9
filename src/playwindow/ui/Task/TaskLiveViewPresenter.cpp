#include "TaskLiveViewPresenter.h"

#include <LiveCore/PreviewITask.h>
#include <playwindow/controller/LiveView/TaskLiveViewController.h>
#include <playwindow/ui/LiveView/TaskMenuMgr.h>
#include <playwindow/ui/Window/PlayWindowSurface.h>

#include <QWidget>

CTaskLiveViewPresenter::CTaskLiveViewPresenter(QWidget& window, CPlayWindowSurface& surface,
                                               CLiveViewControllerPlugin* elementSource, bool withInstantPlayback)
    : m_surface(surface), m_pController(new TaskLiveViewController(&window, elementSource)),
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

bool CTaskLiveViewPresenter::start(bool (TaskLiveViewController::*startPreview)(const std::string&, WId),
                                   const std::string& id)
{
    m_surface.HidePlayButton();
    m_surface.ClearTip();
    m_bTaskLiveViewing = (m_pController->*startPreview)(id, m_surface.VideoWidget()->winId());
    return m_bTaskLiveViewing;
}

void CTaskLiveViewPresenter::StopTaskLiveView()
{
    m_surface.ClearTip();
    m_pController->StopPreview();
    m_bTaskLiveViewing = false;
}

ovixzentor::ITask* CTaskLiveViewPresenter::GetPreviewTask() const
{
    const LiveCore::CPreviewITask& preview = m_pController->GetPreview();
    return preview.IsPreview() ? preview.GetPreviewTask() : nullptr;
}
