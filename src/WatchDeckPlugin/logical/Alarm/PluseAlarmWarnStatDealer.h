// The thread that ends pulse alarms, which report a start but never an end.
#pragma once

#include <ovixzentor/AlarmType.h>

#include <QThread>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace WatchDeckPlugin {

/// Tells the time of a pulse, and how often to look for pulses that have expired.
struct PulseClock {
    /// Steady, so that setting the computer's clock neither holds an alarm on nor cuts it short.
    static std::chrono::seconds steadyTime();

    std::function<std::chrono::seconds()> now = &steadyTime;
    std::chrono::milliseconds tick = std::chrono::seconds(1);
};

class PluseAlarmWarnStatDealer : public QThread {
    Q_OBJECT

public:
    /// The camera's element GUID and the alarm type.
    using PulseAlarm = std::pair<std::string, ovixzentor::Alarm::AlarmType>;

    explicit PluseAlarmWarnStatDealer(QObject* parent = nullptr, PulseClock clock = {});
    /// Stops the thread and waits for it.
    ~PluseAlarmWarnStatDealer() override;

    /// Every report ends by its own time, also one that repeats an earlier report.
    void AddPulseAlarm(const PulseAlarm& alarm);
    void Stop();

signals:
    /// Emitted on the dealer's thread and under its lock: connect it to an object of another thread.
    void sigEndPulseAlarm(QString guidChannel, uint uAlarmType);

protected:
    void run() override;

private:
    struct Report {
        std::chrono::seconds time;
        PulseAlarm alarm;
    };

    void endExpiredReports();

    const PulseClock m_clock;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Report> m_reports; // Oldest first.
    bool m_bRunning = true;
};

} // namespace WatchDeckPlugin
