#include "StreamThreads.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

#include <malloc.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace media {
namespace {

// Linux weighs a thread of this niceness at about a tenth of one of niceness 0.
constexpr int kStreamNiceness = 10;

void prepareThread()
{
    pthread_setname_np(pthread_self(), "media-stream");

    // An arriving packet does not push the GUI thread aside, or another stream in the middle of its picture. And
    // when the processor is short, the streams yield to the GUI thread: a stream that falls behind only drops
    // pictures, while a GUI thread that waits for its turn holds every window of the page.
    const sched_param noPriority{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &noPriority);
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kStreamNiceness);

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
    // Made here, for a thread inherits the priority of the one that makes it, and the streams' is low.
    if (!m_trimmer.joinable())
        m_trimmer = std::thread([this] { trimWhenAsked(); });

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
    // The next stream may get another heap, and what this one has freed would stay with the process.
    if (!isAnyStopping()) {
        m_isTrimDue = true;
        m_trimAsked.notify_one();
    }
    lock.unlock();

    if (previous.joinable())
        previous.join();
}

// Trimming holds each heap of the process in turn, the GUI thread's among them, for as long as it takes: a thread of
// low priority would hold it the longer whenever the processor is short.
void StreamThreads::trimWhenAsked()
{
    pthread_setname_np(pthread_self(), "media-trim");
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_trimAsked.wait(lock, [this] { return m_isTrimDue || m_isTrimmerToEnd; });
        if (m_isTrimmerToEnd)
            return;
        m_isTrimDue = false;
        lock.unlock();
        malloc_trim(0);
        lock.lock();
    }
}

void StreamThreads::shutDown()
{
    std::unique_lock lock(m_mutex);
    m_followsApplication = false;
    for (const Running& running : m_running)
        running.interrupt->cancel();
    lock.unlock();
    joinCancelled();

    lock.lock();
    m_isTrimmerToEnd = true;
    m_trimAsked.notify_one();
    std::thread trimmer = std::move(m_trimmer);
    lock.unlock();
    if (trimmer.joinable())
        trimmer.join();
    lock.lock();
    m_isTrimmerToEnd = false;
    m_isTrimDue = false;
}

} // namespace media
