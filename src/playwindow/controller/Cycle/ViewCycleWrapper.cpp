#include "ViewCycleWrapper.h"

#include "CycleDwell.h"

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
    return CycleDwell::pause(m_viewCycle, *m_pTimer, m_bPause, pause);
}

bool CViewCycleWrapper::NextCycle()
{
    if (!CycleDwell::step(m_viewCycle, &LiveCore::CViewCycle::NextCycle, *m_pTimer, m_bPause))
        return false;
    report();
    return true;
}

bool CViewCycleWrapper::PrevCycle()
{
    if (!CycleDwell::step(m_viewCycle, &LiveCore::CViewCycle::PrevCycle, *m_pTimer, m_bPause))
        return false;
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
    CycleDwell::restart(m_viewCycle, *m_pTimer);
}

void CViewCycleWrapper::report()
{
    const QModelIndex index = m_miIndex;
    emit SignalCycleChanged(m_viewCycle.GetCurrentViewID(), index);
}

} // namespace OvixPlayWindow
