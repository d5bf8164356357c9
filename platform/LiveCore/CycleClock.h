// The timer that paces every cycle. A test installs a manual clock, on which long dwell times pass at once.
#pragma once

#include <QObject>

#include <cstdint>
#include <vector>

class QTimer;

namespace LiveCore {

class CManualCycleClock;

/// A repeating timer: a Qt timer of the thread that made it, or, when a manual clock was installed at its
/// construction, a timer of that clock.
class CCycleTimer : public QObject {
    Q_OBJECT

public:
    explicit CCycleTimer(QObject* parent = nullptr);
    ~CCycleTimer() override;

    /// Restarts the period from now.
    void start(int msec);
    void stop();
    bool isActive() const;
    /// The interval of the last start, in milliseconds.
    int interval() const;

signals:
    void timeout();

private:
    friend class CManualCycleClock;

    void useQtTimer();

    QTimer* m_pTimer = nullptr;
    CManualCycleClock* m_pClock = nullptr;
    int m_interval = 0;
    bool m_bActive = false;
    int64_t m_due = 0;
};

/// While one lives, new cycle timers run on it; time moves only when a test advances it. One at a time, on the GUI
/// thread. Its timers stop when it goes, and run in real time when they are started again.
class CManualCycleClock {
public:
    CManualCycleClock();
    ~CManualCycleClock();
    CManualCycleClock(const CManualCycleClock&) = delete;
    CManualCycleClock& operator=(const CManualCycleClock&) = delete;

    /// Fires every timer that falls due within the span, in the order of their due times, each as often as it
    /// falls due. A timer that a timeout stops or restarts is taken as it stands then.
    void advance(int64_t msec);
    int64_t now() const { return m_now; }

    static CManualCycleClock* installed();

private:
    friend class CCycleTimer;

    void attach(CCycleTimer* timer);
    void detach(CCycleTimer* timer);
    CCycleTimer* nextDue(int64_t until) const;

    int64_t m_now = 0;
    std::vector<CCycleTimer*> m_timers;
};

} // namespace LiveCore
