#include "RepaintBatch.h"

#include "Canvas.h"

#include <UtilityKit/Handover.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <mutex>
#include <utility>
#include <vector>

namespace media {
namespace {

constexpr std::chrono::milliseconds kGatheringTime{10};
// The pictures of a slow camera, or of a wall whose streams all pause at once, come further apart than a round: the
// timer ticks on through such gaps, and stops after a second without pictures.
constexpr int kIdleRounds = 100;
// Both lists keep their room from round to round; this is enough for a full wall.
constexpr size_t kUsualCanvases = 64;

class Batch {
public:
    static Batch& instance()
    {
        static Batch batch;
        return batch;
    }

    void add(std::weak_ptr<Canvas> canvas)
    {
        std::unique_lock lock(m_mutex);
        m_waiting.push_back(std::move(canvas));
        if (std::exchange(m_isTicking, true))
            return;
        lock.unlock();

        // The timer ticks on while pictures keep coming, so that meanwhile nothing is posted.
        utilkitlib::PostToGuiThread([this] { startTicking(); });
    }

private:
    Batch()
    {
        m_waiting.reserve(kUsualCanvases);
        m_due.reserve(kUsualCanvases);
    }

    // On the GUI thread, where the timer lives and ticks.
    void startTicking()
    {
        if (!m_timer) {
            m_timer = new QTimer(qApp);
            m_timer->setTimerType(Qt::PreciseTimer);
            m_timer->setInterval(kGatheringTime);
            QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] { deliverAll(); });
            // The application takes the timer with it; the next one starts afresh.
            QObject::connect(m_timer, &QObject::destroyed, m_timer, [this] {
                const std::lock_guard lock(m_mutex);
                m_isTicking = false;
                m_waiting.clear();
            });
        }
        m_emptyRounds = 0;
        if (!m_timer->isActive())
            m_timer->start();
    }

    void deliverAll()
    {
        std::unique_lock lock(m_mutex);
        m_due.swap(m_waiting);
        if (m_due.empty()) {
            if (++m_emptyRounds < kIdleRounds)
                return;
            m_isTicking = false;
            m_timer->stop();
            return;
        }
        lock.unlock();
        m_emptyRounds = 0;

        for (const std::weak_ptr<Canvas>& canvas : m_due) {
            if (const std::shared_ptr<Canvas> shown = canvas.lock())
                shown->deliverGatheredWake();
        }
        m_due.clear(); // keeps its room for the next round, like the list that it is swapped with
    }

    std::mutex m_mutex;
    std::vector<std::weak_ptr<Canvas>> m_waiting;
    bool m_isTicking = false;
    std::vector<std::weak_ptr<Canvas>> m_due; // for the GUI thread
    QPointer<QTimer> m_timer;                 // for the GUI thread
    int m_emptyRounds = 0;                    // for the GUI thread
};

} // namespace

void gatherWake(std::weak_ptr<Canvas> canvas)
{
    Batch::instance().add(std::move(canvas));
}

} // namespace media
