#include "DownloadFixture.h"

#include <playwindow/controller/Download/DownloadThreadPool.h>
#include <playwindow/controller/Download/PeriodicCaller.h>
#include <support/Wait.h>

#include <gmock/gmock.h>

#include <future>
#include <thread>

using OvixPlayWindow::CBaseDownloadTask;
using OvixPlayWindow::CDownloadThreadPool;
using OvixPlayWindow::DownloadTaskPtr;
using test::ManualTask;

namespace {

struct Tasks {
    explicit Tasks(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto task = CBaseDownloadTask::share(new ManualTask("task-" + std::to_string(i)));
            raw.push_back(task.data());
            shared.push_back(task);
        }
    }
    int started() const
    {
        return static_cast<int>(std::count_if(raw.begin(), raw.end(), [](ManualTask* t) { return t->starts > 0; }));
    }

    std::vector<ManualTask*> raw;
    std::vector<DownloadTaskPtr> shared;
};

TEST(DownloadThreadPool, RunsSixteenAtOnceAndTakesAResumedTaskBeforeThoseThatWait)
{
    test::DownloadCentre centre;
    CDownloadThreadPool pool;
    pool.start(16);
    Tasks tasks(19);
    for (int i = 0; i < 18; ++i)
        pool.addTask(tasks.shared[i]);
    ASSERT_TRUE(test::waitUntil([&] { return tasks.started() == 16; }));
    EXPECT_EQ(pool.taskCount(), 2U);

    pool.addTaskFront(tasks.shared[18]);
    tasks.raw[0]->complete();
    ASSERT_TRUE(test::waitUntil([&] { return tasks.raw[18]->starts == 1; }));
    EXPECT_EQ(tasks.raw[16]->starts, 0);
    EXPECT_EQ(pool.taskCount(), 2U);

    pool.removeTask(tasks.shared[16]);
    pool.removeTask(tasks.shared[17]);
    for (ManualTask* task : tasks.raw)
        task->stop();
    pool.stop();
}

TEST(DownloadThreadPool, TakesEveryEntryOfARemovedTaskOutOfTheQueue)
{
    CDownloadThreadPool pool; // no worker: everything waits
    Tasks tasks(2);
    pool.addTask(tasks.shared[0]);
    pool.addTask(tasks.shared[1]);
    pool.addTask(tasks.shared[0]);
    pool.removeTask(tasks.shared[0]);
    EXPECT_EQ(pool.taskCount(), 1U);
    pool.removeTask(tasks.shared[0]);
    EXPECT_EQ(pool.taskCount(), 1U);
}

TEST(DownloadThreadPool, FreesTheWorkerOfADownloadThatCouldNotStartAndReportsTheFailureOnce)
{
    test::DownloadCentre centre;
    CDownloadThreadPool pool;
    pool.start(1);
    Tasks tasks(2);
    tasks.raw[0]->startsWell = false;
    pool.addTask(tasks.shared[0]);
    pool.addTask(tasks.shared[1]);
    ASSERT_TRUE(test::waitUntil([&] { return tasks.raw[1]->starts == 1; }));
    EXPECT_TRUE(tasks.raw[0]->isStopped());
    EXPECT_THAT(centre.statesOf("task-0"), testing::ElementsAre("exceptionStop"));

    // A task that said why it failed is not reported a second time.
    struct SelfReporting : ManualTask {
        using ManualTask::ManualTask;
        bool start() override
        {
            ManualTask::start();
            fail();
            return false;
        }
    };
    const auto self = CBaseDownloadTask::share(new SelfReporting("task-self"));
    tasks.raw[1]->complete();
    pool.addTask(self);
    ASSERT_TRUE(test::waitUntil([&] { return self->isStopped(); }));
    pool.stop();
    EXPECT_THAT(centre.statesOf("task-self"), testing::ElementsAre("exceptionStop"));
}

TEST(DownloadThreadPool, DeletesATaskOnceOnItsOwnThreadWhoeverLetsGoLast)
{
    bool onItsThread = false;
    {
        CDownloadThreadPool pool;
        pool.start(1);
        auto task = CBaseDownloadTask::share(new ManualTask("task"));
        ManualTask* raw = task.data();
        raw->deletedOnItsThread = &onItsThread;
        const QPointer<QObject> watched(raw);
        pool.addTask(task);
        ASSERT_TRUE(test::waitUntil([&] { return raw->starts == 1; }));
        task.reset(); // the worker holds the last reference now
        raw->stop();
        ASSERT_TRUE(test::waitUntil([&] { return watched.isNull(); }));
        EXPECT_TRUE(onItsThread);

        pool.stop();
        auto late = CBaseDownloadTask::share(new ManualTask("late"));
        const QPointer<QObject> lateWatched(late.data());
        pool.addTask(late);
        EXPECT_EQ(pool.taskCount(), 0U);
        late.reset();
        EXPECT_TRUE(lateWatched.isNull()) << "a stopped pool only lets the task go";
    }
}

// The front end closes the pool and then stops every task. A task that a worker had taken but not yet started was not
// running to be stopped: it must not keep the pool's end waiting until it finishes.
TEST(DownloadThreadPool, ATaskTakenAsThePoolClosesIsStoppedOnceItStarts)
{
    // Holds the worker between taking the task and starting it.
    class HeldTask : public ManualTask {
    public:
        using ManualTask::ManualTask;
        bool isWaiting() override
        {
            taken = true;
            m_release.wait();
            return false;
        }
        void letGo() { m_letGo.set_value(); }
        std::atomic<bool> taken{false};

    private:
        std::promise<void> m_letGo;
        std::shared_future<void> m_release{m_letGo.get_future().share()};
    };

    CDownloadThreadPool pool;
    pool.start(1);
    auto task = CBaseDownloadTask::share(new HeldTask("task"));
    auto* raw = static_cast<HeldTask*>(task.data());
    pool.addTask(task);
    ASSERT_TRUE(test::waitUntil([&] { return raw->taken.load(); }));
    pool.close();
    raw->stop();
    raw->letGo();

    std::atomic<bool> ended{false};
    std::thread ending([&] {
        pool.stop();
        ended = true;
    });
    const bool endedByItself = test::waitUntil([&] { return ended.load(); });
    raw->stop(); // lets a worker that kept the download go, so that the test can end either way
    ending.join();
    EXPECT_TRUE(endedByItself) << "the pool waited for a download that it had taken as it closed";
    EXPECT_EQ(raw->starts, 0) << "a download stopped once taken is not started";
}

// A pause or a delete that comes while the start is under way finds nothing running yet; what the start then began is
// stopped by the worker, and the download is listed as stopped.
TEST(DownloadThreadPool, StopsWhatAStartBeganAfterAStopOvertookIt)
{
    class SlowStart : public ManualTask {
    public:
        using ManualTask::ManualTask;
        bool start() override
        {
            ++starts;
            m_release.wait();
            return true;
        }
        void letGo() { m_letGo.set_value(); }

    private:
        std::promise<void> m_letGo;
        std::shared_future<void> m_release{m_letGo.get_future().share()};
    };

    test::DownloadCentre centre;
    CDownloadThreadPool pool;
    pool.start(1);
    auto task = CBaseDownloadTask::share(new SlowStart("task"));
    auto* raw = static_cast<SlowStart*>(task.data());
    pool.addTask(task);
    ASSERT_TRUE(test::waitUntil([&] { return raw->starts == 1; }));
    raw->stop();
    raw->letGo();

    EXPECT_TRUE(test::waitUntil([&] { return raw->stops == 2; })) << "what the start began runs on";
    EXPECT_TRUE(raw->isStopped());
    EXPECT_THAT(centre.statesOf("task"), testing::ElementsAre("manualStop"));
    pool.stop();
}

TEST(PeriodicCaller, KeepsItsFirstPeriodAndStopsWithoutWaitingOutAPeriod)
{
    OvixPlayWindow::CPeriodicCaller caller;
    caller.stop(); // idle: returns at once
    std::atomic<int> fast{0};
    std::atomic<int> second{0};
    caller.start(std::chrono::milliseconds(1), [&] { ++fast; });
    caller.start(std::chrono::milliseconds(1), [&] { ++second; });
    ASSERT_TRUE(test::waitUntil([&] { return fast > 3; }));
    EXPECT_EQ(second, 0);

    caller.stop();
    const int calls = fast;
    caller.start(std::chrono::hours(1), [&] { ++second; });
    const auto before = std::chrono::steady_clock::now();
    caller.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    EXPECT_EQ(fast, calls);
    EXPECT_EQ(second, 0);

    // The function may ask for its own end.
    caller.start(std::chrono::milliseconds(1), [&] {
        ++second;
        caller.stopAsync();
    });
    ASSERT_TRUE(test::waitUntil([&] { return !caller.isRunning(); }));
    caller.stop();
    EXPECT_EQ(second, 1);
}

} // namespace
