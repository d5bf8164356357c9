#include "RepaintBatch.h"

#include <UtilityKit/Handover.h>

#include <QCoreApplication>
#include <QTimer>

#include <mutex>
#include <utility>
#include <vector>

namespace media {
namespace {

constexpr std::chrono::milliseconds kGatheringTime{10};

class Batch {
public:
    static Batch& instance()
    {
        static Batch batch;
        return batch;
    }

    void add(std::function<void()> deliver)
    {
        std::unique_lock lock(m_mutex);
        m_waiting.push_back(std::move(deliver));
        if (m_waiting.size() > 1)
            return;
        lock.unlock();

        // A timer starts only on the thread that runs it.
        utilkitlib::PostToGuiThread(
            [this] { QTimer::singleShot(kGatheringTime, Qt::PreciseTimer, qApp, [this] { deliverAll(); }); });
    }

private:
    void deliverAll()
    {
        std::unique_lock lock(m_mutex);
        m_due.swap(m_waiting);
        lock.unlock();

        for (const std::function<void()>& deliver : m_due)
            deliver();
        m_due.clear(); // keeps its room for the next round, like the list that it is swapped with
    }

    std::mutex m_mutex;
    std::vector<std::function<void()>> m_waiting;
    std::vector<std::function<void()>> m_due; // for the GUI thread
};

} // namespace

void deliverWithOthers(std::function<void()> deliver)
{
    Batch::instance().add(std::move(deliver));
}

} // namespace media
