/*
 * Stamps each reported pulse with the time and queues it, while the thread's loop wakes once per
 * tick to announce and drop those that have run out. One mutex guards the queue and the running
 * flag, and one condition variable wakes the loop for new reports and for a stop.
 */
#include "PluseAlarmWarnStatDealer.h"

namespace WatchDeckPlugin {
namespace {

constexpr std::chrono::seconds kPulseDuration{10};

} // namespace

std::chrono::seconds PulseClock::steadyTime()
{
    return std::chrono::floor<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch());
}

PluseAlarmWarnStatDealer::PluseAlarmWarnStatDealer(QObject* parent, PulseClock clock)
    : QThread(parent), m_clock(std::move(clock))
{
}

PluseAlarmWarnStatDealer::~PluseAlarmWarnStatDealer()
{
    Stop();
    wait();
    // The thread sanitizer cannot see wait(); the lock, which the thread released last, shows it the order.
    const std::lock_guard lock(m_mutex);
}

void PluseAlarmWarnStatDealer::AddPulseAlarm(const PulseAlarm& alarm)
{
    const std::lock_guard lock(m_mutex);
    // The time is read under the lock, so reports enter the queue in time order and expiry need
    // only look at the front.
    m_reports.push_back({m_clock.now(), alarm});
    m_changed.notify_one();
}

void PluseAlarmWarnStatDealer::Stop()
{
    const std::lock_guard lock(m_mutex);
    m_bRunning = false;
    m_changed.notify_one();
}

void PluseAlarmWarnStatDealer::run()
{
    std::unique_lock lock(m_mutex);
    // True means stop and false means that a tick has passed. With nothing queued, the second wait
    // sleeps without ticking. Nothing sets the flag again, so a start after Stop returns at once.
    while (!m_changed.wait_for(lock, m_clock.tick, [this] { return !m_bRunning; })) {
        endExpiredReports();
        m_changed.wait(lock, [this] { return !m_bRunning || !m_reports.empty(); });
    }
}

void PluseAlarmWarnStatDealer::endExpiredReports()
{
    // Times are whole seconds rounded down, so the strict comparison grants ten full seconds: a
    // report stamped 100 survives at 110 (cutoff 100) and ends at 111 (cutoff 101).
    const std::chrono::seconds cutoff = m_clock.now() - kPulseDuration;
    while (!m_reports.empty() && m_reports.front().time < cutoff) {
        const auto& [key, type] = m_reports.front().alarm;
        emit sigEndPulseAlarm(QString::fromStdString(key), static_cast<uint>(type));
        m_reports.pop_front();
    }
}

} // namespace WatchDeckPlugin
