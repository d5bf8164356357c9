/*
 * Checks how the task classes order, delay, cancel and spread work over threads, and how an
 * observer list copes with removals. Most tests hold a task on a promise instead of sleeping, look
 * at what else goes on meanwhile, and then release it. Tasks capture locals by reference, so a
 * test has to release and await them before those locals go.
 */
#include <Bedrock/MessageLoop.h>
#include <Bedrock/ObserverList.h>
#include <Bedrock/RunnableMethodFactory.h>
#include <Bedrock/ThreadPoolDevCfg.h>

#include <support/Environment.h>
#include <support/Wait.h>

#include <gmock/gmock.h>

#include <future>
#include <mutex>

using namespace Bedrock;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

struct CallAfter : CDelayTask {
    CallAfter(Clock::duration delay, std::function<void()> function) : CDelayTask(delay), call(std::move(function)) {}
    void Run() override { call(); }
    std::function<void()> call;
};

} // namespace

TEST(MessageLoop, RunsTasksInOrderAndSurvivesOneThatThrows)
{
    CMessageLoopBase loop("test");
    std::vector<int> order;
    loop.PostTask(MakeTask([&] { order.push_back(1); }));
    loop.PostTask(MakeTask([] { throw std::runtime_error("no disk"); }));
    loop.PostTask(MakeTask([&] { order.push_back(2); }));
    // The vector has no lock and is filled on the loop's thread, so it may be read only once the
    // loop is idle.
    loop.WaitUntilIdle();

    EXPECT_THAT(order, ElementsAre(1, 2));
    EXPECT_TRUE(test::logText().contains("no disk"));
    loop.Stop();
    EXPECT_FALSE(loop.PostTask(MakeTask([] {})));
}

TEST(MessageLoop, ADelayedTaskWaitsWithoutHoldingUpOthers)
{
    struct Delayed : CDelayTask {
        Delayed(Clock::duration delay, std::atomic<int>& counter) : CDelayTask(delay), runs(counter) {}
        // A run before its time adds 100, after which the count can never be 1. Reaching 1
        // therefore means that the 20 ms task ran when due, although the task of one hour was
        // posted before it.
        void Run() override { runs += IsStillDelay() ? 100 : 1; }
        std::atomic<int>& runs;
    };
    // Declared before the loop and so destroyed after it, because the task of one hour still
    // refers to it when the loop goes.
    std::atomic<int> runs = 0;
    CMessageLoopBase loop("test");
    loop.PostDelayTask(std::make_unique<Delayed>(1h, runs));
    loop.PostDelayTask(std::make_unique<Delayed>(20ms, runs));

    EXPECT_TRUE(test::waitUntil([&] { return runs == 1; }));
}

TEST(DevicePool, ABlockedDeviceDoesNotHoldUpAnother)
{
    std::promise<void> answer;
    std::atomic<bool> done = false;
    auto* pool = CThreadPoolDevCfg::Instance();
    pool->PostTask(MakeTask([&] { answer.get_future().wait(); }));
    pool->PostTask(MakeTask([&] { done = true; }));

    EXPECT_TRUE(test::waitUntil([&] { return done.load(); }));
    // The release must come before WaitUntilIdle(), which would otherwise wait for the blocked
    // task for ever.
    answer.set_value();
    pool->WaitUntilIdle();
}

// What one device is to switch waits for the one before it, which that device may still be taking its time over, and
// another device's switch does not.
TEST(DevicePool, TasksOfOneKeyRunInTurnAndThoseOfAnotherBesideThem)
{
    std::promise<void> answer;
    std::shared_future<void> answered = answer.get_future().share();
    std::mutex mutex;
    std::vector<int> order;
    // Tasks may run on different pool threads, so the vector needs the lock even though those of
    // one key take turns.
    const auto note = [&](int step) {
        const std::lock_guard lock(mutex);
        order.push_back(step);
    };
    std::atomic<bool> otherDone = false;
    auto* pool = CThreadPoolDevCfg::Instance();
    ASSERT_TRUE(pool->PostTaskInTurn("dome", MakeTask([&] {
                                         answered.wait();
                                         note(1);
                                     })));
    ASSERT_TRUE(pool->PostTaskInTurn("dome", MakeTask([&] { note(2); })));
    ASSERT_TRUE(pool->PostTaskInTurn("door", MakeTask([&] { otherDone = true; })));

    // The first "dome" task is still blocked here, so "door" can only have run beside it. Had the
    // second "dome" task not waited its turn, it could have noted 2 before 1.
    EXPECT_TRUE(test::waitUntil([&] { return otherDone.load(); }));
    answer.set_value();
    pool->WaitUntilIdle();
    EXPECT_THAT(order, ElementsAre(1, 2));
    // The queue of this key has run empty by now; a new task under the same key must still start.
    ASSERT_TRUE(pool->PostTaskInTurn("dome", MakeTask([&] { note(3); })));
    pool->WaitUntilIdle();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

// A slow machine makes a runner start more threads, as each task takes longer; they must not stay for good.
TEST(TaskRunner, GivesBackTheThreadsOfABurstAndGrowsAgainForTheNext)
{
    constexpr size_t kMost = 4;
    CTaskRunner runner("test", kMost, 1, 20ms);
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> running = 0, finished = 0;
    const auto burst = [&](size_t tasks) {
        for (size_t task = 0; task < tasks; ++task) {
            // Each task holds its own copy of the shared future, while the counters are shared by
            // reference.
            runner.PostTask(MakeTask([&, released] {
                ++running;
                released.wait();
                ++finished;
            }));
        }
    };
    std::atomic<bool> delayedRan = false;
    burst(kMost);
    // Due while the burst's threads retire, and run by the one that stays.
    runner.PostDelayTask(std::make_unique<CallAfter>(50ms, [&] { delayedRan = true; }));
    // Four tasks blocked at the same time need four threads, so the count below is exact and does
    // not depend on timing.
    ASSERT_TRUE(test::waitUntil([&] { return running == int(kMost); }));
    EXPECT_EQ(runner.ThreadCount(), kMost);

    release.set_value();
    EXPECT_TRUE(test::waitUntil([&] { return runner.ThreadCount() == 1 && delayedRan; })) << runner.ThreadCount();
    EXPECT_EQ(finished, int(kMost));

    // A promise can be fulfilled only once, so the second burst needs its own. Two tasks waiting
    // together prove that the runner grew again from one thread to two.
    std::promise<void> again;
    const std::shared_future<void> goOn = again.get_future().share();
    std::atomic<int> second = 0;
    for (int task = 0; task < 2; ++task)
        runner.PostTask(MakeTask([&, goOn] {
            ++second;
            goOn.wait();
        }));
    EXPECT_TRUE(test::waitUntil([&] { return second == 2; }));
    EXPECT_EQ(runner.ThreadCount(), 2u);
    again.set_value();
}

// Threads that end by themselves are joined by the next that ends, and the last by Stop().
TEST(TaskRunner, StopsWhileItsSpareThreadsEnd)
{
    for (int round = 0; round < 20; ++round) {
        // With no idle time, spare threads end as soon as they run out of work, so their ending
        // overlaps with Stop(). The overlap depends on timing, hence the twenty rounds.
        CTaskRunner runner("test", 4, 1, 0ms);
        std::atomic<int> ran = 0;
        for (int task = 0; task < 8; ++task)
            runner.PostTask(MakeTask([&] { ++ran; }));
        // Odd rounds stop an idle runner; even ones may stop it with tasks still queued, so fewer
        // than eight runs are allowed below.
        if (round % 2)
            runner.WaitUntilIdle();
        runner.Stop();
        EXPECT_LE(ran, 8);
        EXPECT_EQ(runner.ThreadCount(), 0u);
    }
}

TEST(RunnableMethod, DoesNothingOnceCancelledOrOrphaned)
{
    struct Target {
        void Add(int* sum, int amount) { *sum += amount; }
        // The factory is a member and dies with its target, which is how a task that outlives the
        // target learns that it must not call it.
        CScopedRunnableMethodFactory<Target> factory{this};
    };
    int sum = 0;
    auto target = std::make_unique<Target>();
    const auto task = target->factory.NewRunnableMethod(&Target::Add, &sum, 1);
    const auto cancelled = target->factory.NewRunnableMethod(&Target::Add, &sum, 10);

    task->Run();
    cancelled->Cancel();
    cancelled->Run();
    target.reset();
    task->Run();
    // Only the first Run() counts: the cancelled task would have added 10, and the run after the
    // target's end another 1.
    EXPECT_EQ(sum, 1);
}

TEST(ObserverList, SkipsAnObserverRemovedDuringTheNotification)
{
    int first = 1, second = 2, third = 3;
    CObserverList<int> list;
    for (int* observer : {&first, &second, &third})
        list.Add(observer);

    std::vector<int> told;
    // During the first call the observer being told and the next one are both removed, so 2 is
    // skipped and 3 still follows. The call for 3 removes both again, which must do nothing.
    list.ForEach([&](int observer) {
        told.push_back(observer);
        list.Remove(&first);
        list.Remove(&second);
    });
    EXPECT_THAT(told, ElementsAre(1, 3));
}
