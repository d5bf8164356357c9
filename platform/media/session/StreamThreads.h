// Owns the threads of all streams, so that a player can let go of its own without waiting for it.
#pragma once

#include "../Interrupt.h"

#include <functional>
#include <list>
#include <memory>
#include <thread>

namespace media {

/// Each thread joins the one that ended before it, so no thread is needed to clear up.
class StreamThreads {
public:
    static StreamThreads& instance();
    ~StreamThreads();

    /// The job must return soon after `interrupt` is cancelled.
    void launch(std::shared_ptr<Interrupt> interrupt, std::function<void()> job);
    void joinCancelled();

private:
    struct Running {
        std::shared_ptr<Interrupt> interrupt;
        std::thread thread;
    };

    StreamThreads() = default;
    bool isAnyStopping() const;
    void retire(std::list<Running>::iterator self);
    void shutDown();
    void trimWhenAsked();

    std::mutex m_mutex;
    std::condition_variable m_retired;
    std::list<Running> m_running;
    std::thread m_lastEnded;
    bool m_followsApplication = false;
    // Gives freed memory back to the system, at the priority of the thread that first launched a stream.
    std::thread m_trimmer;
    std::condition_variable m_trimAsked;
    bool m_isTrimDue = false;
    bool m_isTrimmerToEnd = false;
};

} // namespace media
