#include <Bedrock/MessageLoop.h>
#include <Bedrock/ObserverList.h>
#include <Bedrock/RunnableMethodFactory.h>
#include <Bedrock/ThreadPoolDevCfg.h>

#include <support/Environment.h>
#include <support/Wait.h>

#include <gmock/gmock.h>

#include <future>

using namespace Bedrock;
using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(MessageLoop, RunsTasksInOrderAndSurvivesOneThatThrows)
{
    CMessageLoopBase loop("test");
    std::vector<int> order;
    loop.PostTask(MakeTask([&] { order.push_back(1); }));
    loop.PostTask(MakeTask([] { throw std::runtime_error("no disk"); }));
    loop.PostTask(MakeTask([&] { order.push_back(2); }));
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
        void Run() override { runs += IsStillDelay() ? 100 : 1; }
        std::atomic<int>& runs;
    };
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
    answer.set_value();
    pool->WaitUntilIdle();
}

TEST(RunnableMethod, DoesNothingOnceCancelledOrOrphaned)
{
    struct Target {
        void Add(int* sum, int amount) { *sum += amount; }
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
    EXPECT_EQ(sum, 1);
}

TEST(ObserverList, SkipsAnObserverRemovedDuringTheNotification)
{
    int first = 1, second = 2, third = 3;
    CObserverList<int> list;
    for (int* observer : {&first, &second, &third})
        list.Add(observer);

    std::vector<int> told;
    list.ForEach([&](int observer) {
        told.push_back(observer);
        list.Remove(&first);
        list.Remove(&second);
    });
    EXPECT_THAT(told, ElementsAre(1, 3));
}
