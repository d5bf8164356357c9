// Owns the threads of all streams, so that a player can let go of its own without waiting for it.
#pragma once

#include "../Interrupt.h"
#include "ProcessorShare.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace media {

/// Each thread joins the one that ended before it, so no thread is needed to clear up. Threads are made by a thread
/// of their own: making one maps its stack, which waits for every other thread of the process that maps or faults in
/// memory, and the caller is the GUI thread.
class StreamThreads {
public:
    static StreamThreads& instance();
    ~StreamThreads();

    /// Returns at once; the job runs soon after on a thread of its own. It must return soon after `interrupt` is
    /// cancelled.
    void launch(std::shared_ptr<Interrupt> interrupt, std::function<void()> job);
    /// Also waits for the cancelled jobs that have yet to get their thread.
    void joinCancelled();
    /// On the GUI thread, once a stream has been launched, hands `free` to a thread of normal priority, which runs
    /// it soon; anywhere else runs it at once. What a stream allocated is best not freed on the GUI thread: there a
    /// free may wait for a heap that a stream's thread holds at its low priority, or to unmap a picture while the
    /// streams fault in memory.
    void freeOffGuiThread(std::function<void()> free);
    /// Once a stream has begun to play: what it allocated to connect and to reach its first picture, and has freed
    /// since, goes back to the system with the memory of the streams that ended, also while others are stopping.
    void settled();

    /// How long the streams must have neither started, begun to play nor ended before freed memory is given back.
    static constexpr std::chrono::milliseconds kTrimQuiet{1000};
    /// How often the streams' use of their processors is looked at while any runs.
    static constexpr std::chrono::milliseconds kShareLook{500};

    /// The processors that the streams' threads share now.
    cpu_set_t processors();

private:
    struct Running {
        std::shared_ptr<Interrupt> interrupt;
        std::function<void()> job;
        std::thread thread;
        // Set by the thread itself, under m_mutex, before its job runs.
        pid_t id = 0;
    };

    StreamThreads() = default;
    /// With m_mutex held.
    bool isAnyStopping();
    /// With m_mutex held: freed memory goes back once the streams are quiet, unless some are still stopping.
    void askForTrim();
    void startWhenAsked();
    void retire(std::list<Running>::iterator self);
    void shutDown();
    void trimWhenAsked();
    /// With m_queueMutex not held: joins the freer that has ended and makes the next.
    void startFreer();
    void freeUntilDone();
    void shareWhileStreaming();
    /// With m_mutex held: puts every stream on these processors.
    void placeAll(const cpu_set_t& processors);
    /// With m_mutex held: the streams go back to every processor, for good.
    void stopSharing();

    // Taken before m_queueMutex.
    std::mutex m_mutex;
    std::condition_variable m_retired;
    std::list<Running> m_running;
    std::thread m_lastEnded;
    std::chrono::steady_clock::time_point m_lastChange;

    // The jobs that wait for their thread. A launch takes only this lock, which is never held while a thread is made.
    std::mutex m_queueMutex;
    std::condition_variable m_startAsked;
    std::list<Running> m_waiting;
    bool m_isFreerDue = false;
    bool m_followsApplication = false;
    bool m_isStarterToEnd = false;

    // These run at the priority of the thread that first launched a stream.
    std::thread m_starter;
    // Gives freed memory back to the system.
    std::thread m_trimmer;
    std::condition_variable m_trimAsked;
    bool m_isTrimDue = false;
    bool m_isTrimmerToEnd = false;

    // Frees what the GUI thread hands over, and ends once the list is empty: a thread keeps small blocks that it
    // frees for its own next allocations and gives them back to their heaps only as it ends, and a freer allocates
    // little, so that it would hold them, and the heaps of the streams that ended, for good. Made by the starter, at
    // the starter's priority, and written by it alone. Its lock is taken last and never held for long.
    std::thread m_freer;
    std::mutex m_freeMutex;
    std::vector<std::function<void()>> m_toFree;
    bool m_isFreerRunning = false; // whether the GUI thread hands over
    bool m_isFreerAlive = false;   // a freer looks at the list again before it ends

    // Keeps the streams on the processors that their work needs; under m_mutex.
    std::thread m_sharer;
    std::condition_variable m_shareAsked;
    bool m_isSharerToEnd = false;
    const cpu_set_t m_allowed = allowedProcessors();
    ProcessorShare m_share{CPU_COUNT(&m_allowed)};
    cpu_set_t m_processors = m_allowed;
    // Given up when the kernel keeps no statistics of threads, or refuses a share.
    bool m_isSharing = true;
    std::map<pid_t, ThreadTimes> m_lastTimes;
    std::chrono::steady_clock::time_point m_lastLook;
};

} // namespace media
