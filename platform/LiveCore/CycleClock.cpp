/*
 * Drives repeating timers from one of two sources: a QTimer, or a manual clock whose time moves
 * only inside `advance`. A timer takes its source at construction from the global clock pointer,
 * registers there, and leaves again in its destructor. The clock holds plain pointers to its
 * timers, and its destructor clears their way back to it, so either side may go first.
 */
#include "CycleClock.h"

#include <QTimer>

#include <algorithm>
#include <cassert>

namespace LiveCore {

namespace {

CManualCycleClock* g_clock = nullptr;

} // namespace

CCycleTimer::CCycleTimer(QObject* parent) : QObject(parent), m_pClock(g_clock)
{
    if (m_pClock)
        m_pClock->attach(this);
    else
        useQtTimer();
}

// A timer whose manual clock has gone goes on in real time.
void CCycleTimer::useQtTimer()
{
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CCycleTimer::timeout);
}

CCycleTimer::~CCycleTimer()
{
    if (m_pClock)
        m_pClock->detach(this);
}

void CCycleTimer::start(int msec)
{
    m_interval = std::max(msec, 0);
    m_bActive = true;
    // Neither source is set only after the manual clock has gone, since the constructor provides
    // one of the two.
    if (!m_pTimer && !m_pClock)
        useQtTimer();
    if (m_pTimer) {
        m_pTimer->start(m_interval);
        return;
    }
    m_due = m_pClock->now() + m_interval;
}

void CCycleTimer::stop()
{
    m_bActive = false;
    if (m_pTimer)
        m_pTimer->stop();
}

bool CCycleTimer::isActive() const
{
    return m_bActive;
}

int CCycleTimer::interval() const
{
    return m_interval;
}

CManualCycleClock::CManualCycleClock()
{
    assert(!g_clock);
    g_clock = this;
}

CManualCycleClock::~CManualCycleClock()
{
    for (CCycleTimer* timer : m_timers) {
        timer->m_pClock = nullptr;
        timer->m_bActive = false;
    }
    g_clock = nullptr;
}

CManualCycleClock* CManualCycleClock::installed()
{
    return g_clock;
}

void CManualCycleClock::attach(CCycleTimer* timer)
{
    m_timers.push_back(timer);
}

void CManualCycleClock::detach(CCycleTimer* timer)
{
    m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), timer), m_timers.end());
}

CCycleTimer* CManualCycleClock::nextDue(int64_t until) const
{
    CCycleTimer* next = nullptr;
    for (CCycleTimer* timer : m_timers) {
        // The strict comparison lets the timer attached first win a tie.
        if (timer->m_bActive && timer->m_due <= until && (!next || timer->m_due < next->m_due))
            next = timer;
    }
    return next;
}

void CManualCycleClock::advance(int64_t msec)
{
    const int64_t until = m_now + std::max<int64_t>(msec, 0);
    while (CCycleTimer* timer = nextDue(until)) {
        // The time and the next due time are set before the signal, so a slot that calls `start`
        // counts from this moment and its new due time stands. A timer started at 0 with an
        // interval of 100 fires at 100 and 200 during `advance(250)`.
        m_now = timer->m_due;
        // A zero interval would fall due again at once, for ever; it fires once for each call instead.
        timer->m_due = m_now + std::max(timer->m_interval, 1);
        if (timer->m_interval == 0)
            timer->m_due = until + 1;
        emit timer->timeout();
    }
    m_now = until;
}

} // namespace LiveCore
