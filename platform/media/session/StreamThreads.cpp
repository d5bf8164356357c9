#include "StreamThreads.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

#include <malloc.h>
#include <pthread.h>
#include <signal.h>

namespace media {
namespace {

void prepareThread()
{
    pthread_setname_np(pthread_self(), "media-stream");

    // A stream keeps its share of the processor, but an arriving packet no longer pushes the GUI thread aside, or
    // another stream in the middle of its picture.
    const sched_param noPriority{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &noPriority);

    // Writing to a connection that the camera has closed must fail, not end the process.
    sigset_t signalSet;
    sigemptyset(&signalSet);
    sigaddset(&signalSet, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signalSet, nullptr);
}

} // namespace

StreamThreads& StreamThreads::instance()
{
    static StreamThreads threads;
    return threads;
}

StreamThreads::~StreamThreads()
{
    shutDown();
}

void StreamThreads::launch(std::shared_ptr<Interrupt> interrupt, std::function<void()> job)
{
    const std::lock_guard lock(m_mutex);
    if (qApp && !std::exchange(m_followsApplication, true))
        qAddPostRoutine([] { instance().shutDown(); });

    // The entry joins the list only once its thread exists.
    std::list<Running> launched(1);
    const auto self = launched.begin();
    self->interrupt = std::move(interrupt);
    self->thread = std::thread([this, self, job = std::move(job)]() mutable {
        prepareThread();
        std::exchange(job, nullptr)();
        retire(self);
    });
    m_running.splice(m_running.end(), launched);
}

void StreamThreads::joinCancelled()
{
    std::unique_lock lock(m_mutex);
    m_retired.wait(lock, [this] { return !isAnyStopping(); });
    std::thread last = std::move(m_lastEnded);
    lock.unlock();

    if (last.joinable())
        last.join();
}

bool StreamThreads::isAnyStopping() const
{
    return std::any_of(m_running.begin(), m_running.end(),
                       [](const Running& running) { return running.interrupt->isCancelled(); });
}

void StreamThreads::retire(std::list<Running>::iterator self)
{
    std::unique_lock lock(m_mutex);
    std::thread previous = std::exchange(m_lastEnded, std::move(self->thread));
    m_running.erase(self);
    m_retired.notify_all();
    const bool isLastToStop = !isAnyStopping();
    lock.unlock();

    // The next stream may get another heap, and what this one has freed would stay with the process.
    if (isLastToStop)
        malloc_trim(0);
    if (previous.joinable())
        previous.join();
}

void StreamThreads::shutDown()
{
    std::unique_lock lock(m_mutex);
    m_followsApplication = false;
    for (const Running& running : m_running)
        running.interrupt->cancel();
    lock.unlock();
    joinCancelled();
}

} // namespace media
