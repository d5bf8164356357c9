#include "PreviewCycleWrapper.h"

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
    if (!m_streamCycle.IsCycle())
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

bool CPreviewCycleWrapper::NextCycle()
{
    if (!m_streamCycle.NextCycle())
        return false;
    if (!m_bPause)
        startTimer();
    emit SignalCycleStepped();
    return true;
}

bool CPreviewCycleWrapper::PrevCycle()
{
    if (!m_streamCycle.PrevCycle())
        return false;
    if (!m_bPause)
        startTimer();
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
    m_pTimer->start(int(m_streamCycle.GetCycleTime() * 1000));
}

} // namespace OvixPlayWindow
