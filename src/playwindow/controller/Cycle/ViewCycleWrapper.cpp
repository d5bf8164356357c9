#include "ViewCycleWrapper.h"

namespace OvixPlayWindow {

CViewCycleWrapper::CViewCycleWrapper() : m_pTimer(new LiveCore::CCycleTimer(this))
{
    qRegisterMetaType<std::string>("string");
    connect(m_pTimer, &LiveCore::CCycleTimer::timeout, this, &CViewCycleWrapper::OnTimer);
}

CViewCycleWrapper::~CViewCycleWrapper() = default;

bool CViewCycleWrapper::SetParams(const std::vector<WId>& windows,
                                  const std::vector<LiveCore::CPreviewICamera*>& previews,
                                  const std::vector<ovixzentor::IView*>& views, bool ownerShowsViews,
                                  unsigned cycleTime, LiveCore::CViewCyclePlugin* plugin, const QModelIndex& index)
{
    m_miIndex = index;
    return m_viewCycle.SetParams(windows, previews, views, ownerShowsViews, cycleTime, plugin);
}

bool CViewCycleWrapper::StartCycle()
{
    if (!m_viewCycle.StartCycle())
        return false;
    emit SignalStartCycle();
    startTimer();
    m_bPause = false;
    OnTimer();
    return true;
}

void CViewCycleWrapper::StopCycle()
{
    m_viewCycle.StopCycle();
    m_pTimer->stop();
}

bool CViewCycleWrapper::Pause(bool pause)
{
    if (!m_viewCycle.IsCycle())
        return false;
    if (m_bPause == pause)
        return true;
    m_bPause = pause;
    if (pause)
        m_pTimer->stop();
    else
        startTimer();
    return true;
}

bool CViewCycleWrapper::NextCycle()
{
    if (!m_viewCycle.NextCycle())
        return false;
    if (!m_bPause)
        startTimer();
    report();
    return true;
}

bool CViewCycleWrapper::PrevCycle()
{
    if (!m_viewCycle.PrevCycle())
        return false;
    if (!m_bPause)
        startTimer();
    report();
    return true;
}

bool CViewCycleWrapper::BeginTimer()
{
    if (!m_bPause)
        startTimer();
    return true;
}

void CViewCycleWrapper::OnTimer()
{
    m_viewCycle.NextCycle();
    report();
}

void CViewCycleWrapper::startTimer()
{
    m_pTimer->start(int(m_viewCycle.GetCycleTime() * 1000));
}

void CViewCycleWrapper::report()
{
    const QModelIndex index = m_miIndex;
    emit SignalCycleChanged(m_viewCycle.GetCurrentViewID(), index);
}

} // namespace OvixPlayWindow
