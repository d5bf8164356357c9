#include "Handover.h"

#include <QCoreApplication>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <deque>
#include <future>
#include <memory>
#include <mutex>

namespace utilkitlib {
namespace {

struct CallQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> calls;
};

// Never destroyed: pool threads that outlive main(), such as the device-configuration pool's, may still post while
// the process exits.
CallQueue& guiQueue()
{
    static auto* const queue = new CallQueue;
    return *queue;
}

CallQueue& poolQueue()
{
    static auto* const queue = new CallQueue;
    return *queue;
}

/// Each note that Qt delivers runs one call, so that as many run as were posted, in their order.
void runNext(CallQueue& queue)
{
    std::function<void()> call;
    {
        const std::lock_guard lock(queue.mutex);
        if (queue.calls.empty())
            return;
        call = std::move(queue.calls.front());
        queue.calls.pop_front();
    }
    call();
}

/// The note for the pool. It is made under the queue's mutex, and the pool deletes it after run(), which takes it.
class CPoolNote final : public QRunnable {
public:
    void run() override { runNext(poolQueue()); }
};

} // namespace

void PostToGuiThread(std::function<void()> call)
{
    CallQueue& queue = guiQueue();
    const std::lock_guard lock(queue.mutex);
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    queue.calls.push_back(std::move(call));
    // The note captures nothing: what it carries is made here, before the mutex is let go.
    QMetaObject::invokeMethod(
        application, [] { runNext(guiQueue()); }, Qt::QueuedConnection);
}

void RunOnGuiThread(const std::function<void()>& call)
{
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    if (QThread::currentThread() == application->thread()) {
        call();
        return;
    }
    // Shared, for a function is copied; a call that is dropped unrun breaks the promise, which ends the wait too.
    const auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    PostToGuiThread([&call, done] {
        try {
            call();
            done->set_value();
        } catch (...) {
            done->set_exception(std::current_exception());
        }
    });
    try {
        finished.get();
    } catch (const std::future_error& error) {
        // Dropped unrun, for the application went first.
        if (error.code() != std::future_errc::broken_promise)
            throw;
    }
}

void StartOnQtPool(std::function<void()> work)
{
    CallQueue& queue = poolQueue();
    const std::lock_guard lock(queue.mutex);
    queue.calls.push_back(std::move(work));
    QThreadPool::globalInstance()->start(new CPoolNote);
}

} // namespace utilkitlib
