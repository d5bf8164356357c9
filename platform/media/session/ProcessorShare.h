// How many of the machine's processors the streams' threads share.
#pragma once

#include <sched.h>
#include <sys/types.h>

#include <optional>

namespace media {

/// A paced stream sleeps between its pictures. Spread over every processor, a wall of cameras leaves each processor
/// idle most of the time, and a decoder that wakes on a processor that has been idle finds its caches cold: on a
/// virtual machine, whose idle processors the host hands to others, that costs a good tenth on every picture. So the
/// streams are kept on as few processors as their work keeps well busy. The share widens at the first look that finds
/// the streams using more, or waiting for a processor as long as they run, and narrows only after a few calm looks.
class ProcessorShare {
public:
    /// What the streams' threads did between two looks, in processors: how many they kept busy, and how many more
    /// they would have kept busy had they not waited for one.
    struct Use {
        double running = 0;
        double waiting = 0;
    };

    /// How busy the share's processors may be kept.
    static constexpr double kMostBusy = 0.6;
    /// Streams that wait longer than they run, and for more than a quarter of a processor's time, are short of
    /// processors: the share doubles.
    static constexpr double kMostWaiting = 1;
    static constexpr double kLeastStarvation = 0.25;
    /// One long picture never holds back every other stream.
    static constexpr int kFewest = 2;
    static constexpr int kCalmLooks = 4;

    /// `most` is the number of processors that the process may use; the share starts with all of them.
    explicit ProcessorShare(int most);

    int size() const { return m_size; }
    /// Takes the use seen at a look and returns the share's size for the time until the next.
    int follow(Use use);
    /// No stream runs any more: the next ones start with every processor.
    void reset();

private:
    int m_most;
    int m_size;
    int m_calmLooks = 0;
    int m_largestCalmNeed = 0;
};

/// The processors that the calling thread may run on.
cpu_set_t allowedProcessors();
/// The last `size` processors of `allowed`; all of them when it has fewer.
cpu_set_t lastProcessors(const cpu_set_t& allowed, int size);

/// A thread's time so far, in nanoseconds, from the kernel's scheduler statistics.
struct ThreadTimes {
    long long running = 0;
    long long waiting = 0;
};
/// Empty when the thread has ended, or the kernel keeps no such statistics.
std::optional<ThreadTimes> threadTimes(pid_t thread);

} // namespace media
