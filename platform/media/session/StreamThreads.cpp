#include "StreamThreads.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <utility>
#include <vector>

#include <malloc.h>
#include <pthread.h>
#include <sched.h>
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
    std::unique_lock queue(m_queueMutex);
    if (qApp && !std::exchange(m_followsApplication, true))
        qAddPostRoutine([] { instance().shutDown(); });
    // Made here, for a thread inherits the priority of the one that makes it, and the streams' is low.
    if (!m_starter.joinable()) {
        m_starter = std::thread([this] { startWhenAsked(); });
        m_trimmer = std::thread([this] { trimWhenAsked(); });
        m_sharer = std::thread([this] { shareWhileStreaming(); });
        const std::lock_guard freeing(m_freeMutex);
        m_isFreerRunning = true;
    }
    m_waiting.push_back({std::move(interrupt), std::move(job), {}});
    queue.unlock();
    m_startAsked.notify_one();
}

void StreamThreads::startWhenAsked()
{
    pthread_setname_np(pthread_self(), "media-starter");
    std::unique_lock queue(m_queueMutex);
    for (;;) {
        m_startAsked.wait(queue, [this] { return !m_waiting.empty() || m_isFreerDue || m_isStarterToEnd; });
        if (m_isStarterToEnd && m_waiting.empty())
            return; // what is left to free, the shutdown frees
        if (std::exchange(m_isFreerDue, false)) {
            queue.unlock();
            startFreer();
            queue.lock();
            continue;
        }
        if (m_waiting.empty())
            continue;
        queue.unlock();

        // The thread retires under m_mutex, so it finds its entry complete; and the entry is in one of the two lists
        // whenever someone looks at them.
        const std::lock_guard lock(m_mutex);
        queue.lock();
        std::list<Running> started;
        started.splice(started.end(), m_waiting, m_waiting.begin());
        queue.unlock();
        const auto self = started.begin();
        self->thread = std::thread([this, self, job = std::exchange(self->job, nullptr)]() mutable {
            prepareThread();
            {
                const std::lock_guard placing(m_mutex);
                self->id = static_cast<pid_t>(syscall(SYS_gettid));
                if (m_isSharing && sched_setaffinity(self->id, sizeof m_processors, &m_processors) != 0)
                    stopSharing();
                m_shareAsked.notify_one();
            }
            std::exchange(job, nullptr)();
            retire(self);
        });
        m_running.splice(m_running.end(), started);
        m_lastChange = std::chrono::steady_clock::now();
        queue.lock();
    }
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

bool StreamThreads::isAnyStopping()
{
    const auto cancelled = [](const Running& running) { return running.interrupt->isCancelled(); };
    const std::lock_guard queue(m_queueMutex);
    return std::any_of(m_running.begin(), m_running.end(), cancelled)
           || std::any_of(m_waiting.begin(), m_waiting.end(), cancelled);
}

void StreamThreads::retire(std::list<Running>::iterator self)
{
    std::unique_lock lock(m_mutex);
    std::thread previous = std::exchange(m_lastEnded, std::move(self->thread));
    m_running.erase(self);
    m_lastChange = std::chrono::steady_clock::now();
    m_retired.notify_all();
    // The next stream may get another heap, and what this one has freed would stay with the process.
    askForTrim();
    lock.unlock();

    if (previous.joinable())
        previous.join();
}

void StreamThreads::settled()
{
    const std::lock_guard lock(m_mutex);
    m_lastChange = std::chrono::steady_clock::now();
    // Not held back by a stream that is still hanging up, as one whose camera has stopped answering can be for
    // seconds: what the streams that play have freed would stay with the process until it has ended.
    m_isTrimDue = true;
    m_trimAsked.notify_one();
}

void StreamThreads::askForTrim()
{
    if (isAnyStopping())
        return;
    m_isTrimDue = true;
    m_trimAsked.notify_one();
}

// Trimming holds each heap of the process in turn, the GUI thread's among them, for as long as it takes: a thread of
// low priority would hold it the longer whenever the processor is short. And as streams start, begin to play and end
// in bursts, as when a page of windows switches, it waits for the end of a burst.
void StreamThreads::trimWhenAsked()
{
    pthread_setname_np(pthread_self(), "media-trim");
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_trimAsked.wait(lock, [this] { return m_isTrimDue || m_isTrimmerToEnd; });
        while (!m_isTrimmerToEnd && std::chrono::steady_clock::now() < m_lastChange + kTrimQuiet)
            m_trimAsked.wait_until(lock, m_lastChange + kTrimQuiet);
        if (m_isTrimmerToEnd)
            return;
        m_isTrimDue = false;
        lock.unlock();
        malloc_trim(0);
        lock.lock();
    }
}

void StreamThreads::freeOffGuiThread(std::function<void()> free)
{
    const bool isGuiThread = qApp && QThread::currentThread() == qApp->thread();
    std::unique_lock lock(m_freeMutex);
    if (!isGuiThread || !m_isFreerRunning) {
        lock.unlock();
        free();
        return;
    }
    m_toFree.push_back(std::move(free));
    if (std::exchange(m_isFreerAlive, true))
        return; // the freer looks at the list again before it ends
    lock.unlock();

    {
        const std::lock_guard queue(m_queueMutex);
        m_isFreerDue = true;
    }
    m_startAsked.notify_one();
}

void StreamThreads::startFreer()
{
    // The last freer has said that it ends.
    if (m_freer.joinable())
        m_freer.join();
    m_freer = std::thread([this] {
        pthread_setname_np(pthread_self(), "media-free");
        freeUntilDone();
    });
}

void StreamThreads::freeUntilDone()
{
    std::unique_lock lock(m_freeMutex);
    while (!m_toFree.empty()) {
        std::vector<std::function<void()>> frees = std::exchange(m_toFree, {});
        lock.unlock();
        // A job's captures are freed with it, here too.
        for (std::function<void()>& free : frees)
            std::exchange(free, nullptr)();
        frees.clear();
        lock.lock();
    }
    m_isFreerAlive = false;
}

cpu_set_t StreamThreads::processors()
{
    const std::lock_guard lock(m_mutex);
    return m_processors;
}

void StreamThreads::placeAll(const cpu_set_t& processors)
{
    m_processors = processors;
    // A thread leaves the list before it ends, so each one listed can be placed.
    for (const Running& running : m_running) {
        if (running.id != 0 && sched_setaffinity(running.id, sizeof processors, &processors) != 0) {
            stopSharing();
            return;
        }
    }
}

void StreamThreads::stopSharing()
{
    m_isSharing = false;
    m_share.reset();
    m_lastTimes.clear();
    for (const Running& running : m_running) {
        if (running.id != 0)
            sched_setaffinity(running.id, sizeof m_allowed, &m_allowed);
    }
    m_processors = m_allowed;
}

// Runs at the priority of the thread that first launched a stream, so that the streams' own want of a processor
// never keeps it from widening their share.
void StreamThreads::shareWhileStreaming()
{
    pthread_setname_np(pthread_self(), "media-share");
    std::unique_lock lock(m_mutex);
    if (!threadTimes(static_cast<pid_t>(syscall(SYS_gettid))))
        stopSharing();
    while (!m_isSharerToEnd) {
        if (m_running.empty() || !m_isSharing) {
            // The next streams start on every processor, and the share is measured afresh.
            m_share.reset();
            m_processors = m_allowed;
            m_lastTimes.clear();
            m_shareAsked.wait(lock, [this] { return m_isSharerToEnd || (!m_running.empty() && m_isSharing); });
            m_lastLook = std::chrono::steady_clock::now();
            continue;
        }
        if (m_shareAsked.wait_for(lock, kShareLook, [this] { return m_isSharerToEnd; }))
            break;

        std::vector<pid_t> threads;
        for (const Running& running : m_running) {
            if (running.id != 0)
                threads.push_back(running.id);
        }
        lock.unlock();
        std::map<pid_t, ThreadTimes> times;
        for (const pid_t thread : threads) {
            if (const std::optional<ThreadTimes> read = threadTimes(thread))
                times.emplace(thread, *read);
        }
        const auto now = std::chrono::steady_clock::now();
        lock.lock();

        // Threads that started since the last look are counted from the next; those that ended, no more.
        const double nanoseconds = std::chrono::duration<double, std::nano>(now - m_lastLook).count();
        ProcessorShare::Use use;
        bool isMeasured = false;
        for (const auto& [thread, time] : times) {
            const auto last = m_lastTimes.find(thread);
            if (last == m_lastTimes.end())
                continue;
            isMeasured = true;
            use.running += double(time.running - last->second.running) / nanoseconds;
            use.waiting += double(time.waiting - last->second.waiting) / nanoseconds;
        }
        m_lastTimes = std::move(times);
        m_lastLook = now;
        const int size = m_share.size();
        if (isMeasured && m_isSharing && m_share.follow(use) != size)
            placeAll(lastProcessors(m_allowed, m_share.size()));
    }
}

void StreamThreads::shutDown()
{
    std::unique_lock lock(m_mutex);
    {
        const std::lock_guard queue(m_queueMutex);
        m_followsApplication = false;
        for (const std::list<Running>* jobs : {&m_running, &m_waiting}) {
            for (const Running& job : *jobs)
                job.interrupt->cancel();
        }
    }
    lock.unlock();
    joinCancelled();

    lock.lock();
    m_isTrimmerToEnd = true;
    m_trimAsked.notify_one();
    m_isSharerToEnd = true;
    m_shareAsked.notify_one();
    std::unique_lock queue(m_queueMutex);
    m_isStarterToEnd = true;
    m_startAsked.notify_one();
    {
        const std::lock_guard freeing(m_freeMutex);
        m_isFreerRunning = false;
    }
    std::thread starter = std::move(m_starter);
    std::thread trimmer = std::move(m_trimmer);
    std::thread sharer = std::move(m_sharer);
    queue.unlock();
    lock.unlock();
    for (std::thread* helper : {&starter, &trimmer, &sharer}) {
        if (helper->joinable())
            helper->join();
    }
    // The starter makes the freers, so the last one is known once the starter has ended; what was handed over for
    // a freer that the starter no longer made is freed here.
    if (m_freer.joinable())
        m_freer.join();
    freeUntilDone();

    lock.lock();
    queue.lock();
    m_isFreerDue = false;
    m_isStarterToEnd = false;
    m_isTrimmerToEnd = false;
    m_isTrimDue = false;
    m_isSharerToEnd = false;
}

} // namespace media
