#include "PreviewCycleWrapper.h"

#include "CycleDwell.h"

namespace OvixPlayWindow {

CPreviewCycleWrapper::CPreviewCycleWrapper() : m_pTimer(new LiveCore::CCycleTimer(this))
{
    connect(m_pTimer, &LiveCore::CCycleTimer::timeout, this, &CPreviewCycleWrapper::OnTimer);
}

CPreviewCycleWrapper::~CPreviewCycleWrapper() = default;

bool CPreviewCycleWrapper::StartCycle()
{
    if (!m_streamCycle.StartCycle())
        return false;
    startTimer();
    m_bPause = false;
    OnTimer();
    return true;
}

void CPreviewCycleWrapper::StopCycle()
{
    m_streamCycle.StopCycle();
    m_pTimer->stop();
}

bool CPreviewCycleWrapper::Pause(bool pause)
{
    return CycleDwell::pause(m_streamCycle, *m_pTimer, m_bPause, pause);
}

bool CPreviewCycleWrapper::NextCycle()
{
    if (!CycleDwell::step(m_streamCycle, &LiveCore::CPreviewStreamCycle::NextCycle, *m_pTimer, m_bPause))
        return false;
    emit SignalCycleStepped();
    return true;
}

bool CPreviewCycleWrapper::PrevCycle()
{
    if (!CycleDwell::step(m_streamCycle, &LiveCore::CPreviewStreamCycle::PrevCycle, *m_pTimer, m_bPause))
        return false;
    emit SignalCycleStepped();
    return true;
}

void CPreviewCycleWrapper::SetCycleTime(unsigned seconds)
{
    m_streamCycle.SetCycleTime(seconds);
    if (!m_bPause)
        startTimer();
}

void CPreviewCycleWrapper::OnTimer()
{
    if (m_streamCycle.NextCycle())
        emit SignalCycleStepped();
}

void CPreviewCycleWrapper::startTimer()
{
    CycleDwell::restart(m_streamCycle, *m_pTimer);
}

} // namespace OvixPlayWindow
