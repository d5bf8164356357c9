/*
 * Checks how the number of processors for streams follows their load, from the bare rule to
 * running threads. The first test feeds made-up looks to a ProcessorShare, the next two cover the
 * helpers that pick processors and read a thread's times, and the last launches real threads and
 * watches the shared StreamThreads narrow, widen and return to full size.
 */
#include <media/session/ProcessorShare.h>
#include <media/session/StreamThreads.h>
#include <support/Wait.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace media {
namespace {

using Use = ProcessorShare::Use;

// Looks are fed in order and only the final size is compared, so a step in between is checked by a
// row that stops there: three looks of {1.4, 0.1} still give 15, a fourth gives 3.
struct ShareCase {
    const char* what;
    int most;
    std::vector<Use> looks;
    int size;
};

TEST(MediaProcessorShare, FollowsTheStreamsUse)
{
    // In a look the running time comes first, then the time spent waiting for a processor.
    // Narrowing takes four calm looks in a row and goes by the highest of them, so a single 2.9
    // among small values leaves 5. Widening takes one look: after four of {1, 0} the share is 2,
    // {1, 1.5} doubles it to 4, and a second such look would make 8 but stops at the 6 allowed.
    const ShareCase cases[] = {
        {"starts with every processor", 15, {}, 15},
        {"a light wall is not narrowed at its first looks", 15, {{1.4, 0.1}, {1.4, 0.1}, {1.4, 0.1}}, 15},
        {"nor kept wide after a few calm ones", 15, {{1.4, 0.1}, {1.4, 0.1}, {1.4, 0.1}, {1.4, 0.1}}, 3},
        {"but to the most that those looks needed", 15, {{0.1, 0}, {2.9, 0}, {0.2, 0}, {0.3, 0}}, 5},
        {"a busy look in between starts the calm anew", 15, {{1, 0}, {1, 0}, {1, 0}, {9, 0}, {1, 0}, {1, 0}}, 15},
        {"widens at the first look that finds it busy", 15, {{1, 0}, {1, 0}, {1, 0}, {1, 0}, {3, 0}}, 5},
        {"doubles for streams that wait longer than they run", 15, {{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 1.5}}, 4},
        {"but not for a moment's wait of streams that hardly run",
         15,
         {{0.01, 0.1}, {0.01, 0.1}, {0.01, 0.1}, {0.01, 0.1}},
         2},
        {"but no further than the process may go", 6, {{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 1.5}, {1, 1.5}}, 6},
        {"never fewer than two", 15, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, ProcessorShare::kFewest},
        {"on one processor, that one", 1, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {5, 5}}, 1},
        {"a clock that went back counts as idle", 4, {{-3, -1}, {-3, -1}, {-3, -1}, {-3, -1}}, 2},
    };
    for (const ShareCase& test : cases) {
        // A new share for each row, since calm looks carried over from the row before would narrow
        // it too early.
        ProcessorShare share(test.most);
        for (const Use& use : test.looks)
            share.follow(use);
        EXPECT_EQ(share.size(), test.size) << test.what;
    }

    ProcessorShare share(15);
    for (int look = 0; look < ProcessorShare::kCalmLooks; ++look)
        share.follow({0.1, 0});
    // Without this the check after reset() would prove nothing, as a share that never narrowed is
    // also at 15.
    ASSERT_EQ(share.size(), ProcessorShare::kFewest);
    share.reset();
    EXPECT_EQ(share.size(), 15) << "the next streams start on every processor";
}

TEST(MediaProcessorShare, TakesTheLastAllowedProcessors)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // The gaps tell the last allowed processors from the highest numbers: two of these must be 5
    // and 7, not 6 and 7.
    for (const int processor : {0, 2, 5, 7})
        CPU_SET(processor, &allowed);
    const cpu_set_t two = lastProcessors(allowed, 2);
    EXPECT_EQ(CPU_COUNT(&two), 2);
    EXPECT_TRUE(CPU_ISSET(5, &two) && CPU_ISSET(7, &two));
    // Asking for more than there are gives the whole allowed set, here four for ten.
    const cpu_set_t more = lastProcessors(allowed, 10);
    EXPECT_TRUE(CPU_EQUAL(&more, &allowed));
}

TEST(MediaProcessorShare, ReadsAThreadsTimes)
{
    const auto self = static_cast<pid_t>(syscall(SYS_gettid));
    const std::optional<ThreadTimes> before = threadTimes(self);
    ASSERT_TRUE(before);
    // Busy until the kernel has counted some of it.
    std::optional<ThreadTimes> after;
    // The loop itself uses up the processor time it waits for. It also ends when a read fails,
    // which the assertion after it reports.
    while ((after = threadTimes(self)) && after->running == before->running) {
    }
    ASSERT_TRUE(after);
    EXPECT_GT(after->running, before->running);
    EXPECT_FALSE(threadTimes(-1));
}

bool isOn(const cpu_set_t& share)
{
    cpu_set_t processors;
    // Process id 0 means the calling thread, so this has to run on the thread being checked. The
    // sets must be equal, not just overlap, and a failed call counts as not placed.
    return sched_getaffinity(0, sizeof processors, &processors) == 0 && CPU_EQUAL(&processors, &share);
}

// Streams that hardly work end up on the fewest processors, and streams that keep more busy get more, every thread of
// them placed on the share; with no stream left, the next ones start on every processor.
TEST(MediaStreamThreads, ShareAsFewProcessorsAsTheirWorkNeeds)
{
    const cpu_set_t allowed = allowedProcessors();
    if (CPU_COUNT(&allowed) <= ProcessorShare::kFewest)
        GTEST_SKIP() << "the process may use only " << CPU_COUNT(&allowed) << " processors";

    StreamThreads& threads = StreamThreads::instance();
    const auto shareSize = [&] {
        const cpu_set_t processors = threads.processors();
        return CPU_COUNT(&processors);
    };
    const auto interrupt = std::make_shared<Interrupt>();
    std::atomic<int> placedRight = 0;
    std::atomic<int> ended = 0;
    // Seldom awake, so that even on a busy machine they wait for a processor far less than a quarter of one's time.
    constexpr int kSleepers = 2;
    for (int sleeper = 0; sleeper < kSleepers; ++sleeper) {
        threads.launch(interrupt, [&] {
            while (!interrupt->isCancelled()) {
                // Adds 1 or 0. The share is asked for again at each waking, because it changes
                // while the thread lives.
                placedRight += isOn(threads.processors());
                std::this_thread::sleep_for(1s);
            }
            ++ended;
        });
    }
    ASSERT_TRUE(test::waitUntil([&] { return shareSize() == ProcessorShare::kFewest; }, 60s));
    // Forgets hits from before the share narrowed, so the ones awaited next were counted on the
    // narrow share.
    placedRight = 0;
    ASSERT_TRUE(test::waitUntil([&] { return placedRight >= kSleepers; }));

    // Four busy threads need more than two processors, whether they get them or wait for them.
    constexpr int kSpinners = 4;
    for (int spinner = 0; spinner < kSpinners; ++spinner) {
        threads.launch(interrupt, [&] {
            // Spins without sleeping, so each of these threads asks for a whole processor.
            while (!interrupt->isCancelled()) {
            }
            ++ended;
        });
    }
    EXPECT_TRUE(test::waitUntil([&] { return shareSize() > ProcessorShare::kFewest; }, 60s));
    interrupt->cancel();
    threads.joinCancelled();
    // One interrupt ends both kinds of thread, so the count reaches six only if the join has
    // waited for every body, including sleepers that may take a second to notice.
    EXPECT_EQ(ended, kSleepers + kSpinners);
    EXPECT_TRUE(test::waitUntil([&] { return shareSize() == CPU_COUNT(&allowed); }));
}

} // namespace
} // namespace media
