/*
 * Runs small jobs through the pool and compares the events they note with the order, limits and
 * thread use expected. Blocking jobs hold threads until a shared gate opens, which lets a test
 * fill a queue while nothing drains it. Events are noted on pool threads under a mutex, and the
 * test thread polls for them.
 */
#include <support/Wait.h>
#include <utility_kit/ThreadPoolStealModel.h>

#include <gmock/gmock.h>

#include <future>

using namespace utility_kit;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// The inherited constructor takes, in order, the number of threads, whether other workers may
// help, the queue limit, the key and whether queued jobs still run at a stop.
struct Job : CInnerTask {
    using CInnerTask::CInnerTask;
    void run() override { onRun(); }
    void reject() override { onReject(); }

    std::function<void()> onRun;
    std::function<void()> onReject;
};

// A type of its own is enough to get a queue separate from that of Job, even with equal settings.
struct OtherJob : Job {};

class ThreadPool : public testing::Test {
protected:
    // Runs before the members are destroyed, so no blocker is left waiting at the gate when the
    // pool goes.
    ~ThreadPool() override { openGate(); }

    template <class Kind = Job, class... Settings>
    std::unique_ptr<Job> job(const std::string& name, Settings... settings)
    {
        auto made = std::make_unique<Kind>(settings...);
        made->onRun = [this, name] { note(name); };
        made->onReject = [this, name] { note("rejected " + name); };
        return made;
    }

    // Occupies one thread of the job's worker until the gate opens.
    template <class... Settings> void block(Settings... settings)
    {
        auto blocker = std::make_unique<Job>(settings...);
        blocker->onRun = [this] {
            ++blocked;
            EXPECT_EQ(gateOpened.wait_for(test::kPatience), std::future_status::ready);
            --blocked;
        };
        // Read before the job is added, so that the wait ends only when this blocker is really
        // running and its thread is taken.
        const int before = blocked;
        pool.AddTask(std::move(blocker));
        ASSERT_TRUE(test::waitUntil([&] { return blocked > before; }));
    }

    void openGate()
    {
        // Both a test and the destructor open the gate, and a second set_value would throw.
        std::call_once(gateOnce, [this] { gate.set_value(); });
    }

    void note(const std::string& event)
    {
        const std::lock_guard lock(mutex);
        noted.push_back(event);
    }

    // Returns as soon as that many events are noted, perhaps with more. With 0 it takes what is
    // there at the first look, so it cannot prove that nothing follows.
    std::vector<std::string> events(std::size_t awaited = 0)
    {
        std::vector<std::string> copy;
        EXPECT_TRUE(test::waitUntil([&] {
            const std::lock_guard lock(mutex);
            copy = noted;
            return copy.size() >= awaited;
        }));
        return copy;
    }

    bool queueReaches(std::size_t length, const CInnerTask& kind = Job())
    {
        return test::waitUntil([&] { return pool.GetPendingTaskCount(&kind) == length; });
    }

    std::mutex mutex;
    std::vector<std::string> noted;
    std::promise<void> gate;
    std::once_flag gateOnce;
    const std::shared_future<void> gateOpened = gate.get_future();
    std::atomic<int> blocked = 0;
    // Declared last and so destroyed first, while the mutex, the list and the gate that its jobs
    // use still exist.
    CThreadPoolStealModel pool;
};

TEST_F(ThreadPool, JobsWaitUntilThePoolRunsAlsoAfterARestart)
{
    pool.Init(0);
    // Nothing runs after Init(0), and the job outlives the Uninit as well; it starts only after
    // Init(1).
    pool.AddTask(job("first"));
    pool.Uninit();
    EXPECT_THAT(events(), IsEmpty());

    pool.Init(1);
    EXPECT_THAT(events(1), ElementsAre("first"));
    pool.Uninit();
    pool.AddTask(job("second"));
    pool.Init(1);
    EXPECT_THAT(events(2), ElementsAre("first", "second"));
}

TEST_F(ThreadPool, OneKindRunsInOrderUrgentFirstWithoutHoldingUpAnother)
{
    pool.Init(2);
    // Holds the thread for plain jobs, so that "a", "b" and "urgent" are all queued before the
    // gate opens and their order is the pool's choice alone.
    block();
    pool.AddTask(job("a"));
    pool.AddTask(job("b"));
    pool.AddHighPriorityTask(job("urgent"));
    pool.AddTask(job<OtherJob>("other"));
    EXPECT_THAT(events(1), ElementsAre("other"));

    openGate();
    EXPECT_THAT(events(4), ElementsAre("other", "urgent", "a", "b"));
}

TEST_F(ThreadPool, RejectsAJobThatFindsMoreThanItsLimitWaiting)
{
    pool.Init(1);
    block();
    // With a limit of 2, "a", "b" and "c" find 0, 1 and 2 jobs waiting and are queued. "d" finds
    // 3, which is more than 2, so three stay in the queue.
    for (const char* name : {"a", "b", "c", "d"})
        pool.AddTask(job(name, 1U, false, 2U));
    EXPECT_THAT(events(1), ElementsAre("rejected d"));
    EXPECT_TRUE(queueReaches(3));
}

TEST_F(ThreadPool, TheFirstJobOfAKeyDecidesItsThreads)
{
    pool.Init(1);
    // Asks for three threads. The next two blockers bring default settings but share the key, and
    // they can only run at the same time if the first setting still holds.
    block(3U, false);
    block();
    block();
    EXPECT_EQ(blocked, 3);
}

TEST_F(ThreadPool, SpareThreadsHelpABusyWorkerThatAllowsIt)
{
    pool.Init(2);
    // Takes the worker's only thread but lets others help, so "a" and "b" finish while the gate is
    // still shut. Their order is open.
    block(1U, true);
    pool.AddTask(job("a"));
    pool.AddTask(job("b"));
    EXPECT_THAT(events(2), UnorderedElementsAre("a", "b"));
    EXPECT_EQ(blocked, 1);
}

TEST_F(ThreadPool, StoppingAwaitsRunningJobsAndDropsQueuedOnesUnlessAskedToRunThem)
{
    pool.Init(1);
    block();
    pool.AddTask(job("dropped"));
    // The last setting makes this key run its queue at a stop. It also covers "finished", which
    // comes later and does not pass it.
    block(1U, false, 10U, "thorough", true);
    pool.AddTask(job("finished", 1U, false, 10U, "thorough"));
    ASSERT_TRUE(queueReaches(1));

    // Uninit waits for the blockers, so it needs a thread of its own while this one opens the
    // gate.
    std::thread stopper([this] {
        pool.Uninit();
        EXPECT_EQ(blocked, 0);
    });
    // Wait until "dropped" has left the queue; with the gate open earlier, the freed thread could
    // still run it.
    EXPECT_TRUE(queueReaches(0));
    openGate();
    stopper.join();
    EXPECT_THAT(events(), ElementsAre("finished"));
}

TEST_F(ThreadPool, RunsEveryJobOnceWhenManyThreadsSubmit)
{
    constexpr int kSubmitters = 4;
    constexpr int kJobsEach = 500;
    pool.Init(8);
    std::vector<std::thread> submitters;
    for (int i = 0; i < kSubmitters; ++i) {
        submitters.emplace_back([this] {
            // The three keys "0" to "2" spread the jobs over several queues with two threads each.
            for (int n = 0; n < kJobsEach; ++n)
                pool.AddTask(job("job", 2U, true, CInnerTask::kDefaultQueueLimit, std::to_string(n % 3), true));
        });
    }
    for (std::thread& submitter : submitters)
        submitter.join();
    // Queued jobs are run before this returns, so the count of 4 * 500 = 2000 needs no further
    // wait.
    pool.Uninit();
    EXPECT_EQ(events().size(), std::size_t{kSubmitters * kJobsEach});
}

} // namespace
