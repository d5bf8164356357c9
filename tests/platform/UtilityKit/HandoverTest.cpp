#include <UtilityKit/Handover.h>
#include <support/Wait.h>

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kThreads = 4;
constexpr int kCallsEach = 2000;

// What the calls take with them is written on the thread that posts them and read where they run; under the thread
// sanitizer this also shows that the hand-over between the two is one that it can follow.
TEST(Handover, CallsFromManyThreadsRunOnTheGuiThreadOnceEachInTheOrderOfPosting)
{
    std::map<int, std::vector<std::string>> arrived; // GUI thread only
    std::atomic<int> offGui{0};
    std::vector<std::thread> posters;
    for (int thread = 0; thread < kThreads; ++thread)
        posters.emplace_back([&arrived, &offGui, thread] {
            for (int call = 0; call < kCallsEach; ++call)
                utilkitlib::PostToGuiThread([&arrived, &offGui, thread, text = std::to_string(call)] {
                    if (QThread::currentThread() != qApp->thread())
                        ++offGui;
                    arrived[thread].push_back(text);
                });
        });
    // The GUI thread runs the calls while they are posted; joining the threads first would order everything anyway.
    const bool all = test::waitUntil([&arrived] {
        size_t count = 0;
        for (const auto& [thread, texts] : arrived)
            count += texts.size();
        return count == kThreads * kCallsEach;
    });
    for (std::thread& poster : posters)
        poster.join();
    ASSERT_TRUE(all);
    EXPECT_EQ(offGui, 0);
    for (const auto& [thread, texts] : arrived) {
        std::vector<std::string> expected;
        for (int call = 0; call < kCallsEach; ++call)
            expected.push_back(std::to_string(call));
        EXPECT_EQ(texts, expected) << "thread " << thread;
    }
}

TEST(Handover, RunningOnTheGuiThreadWaitsForTheCallAndHandsBackWhatItWroteOrThrew)
{
    std::string written;
    bool ranOnGui = false;
    bool threw = false;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        utilkitlib::RunOnGuiThread([&] {
            ranOnGui = QThread::currentThread() == qApp->thread();
            written = "from the GUI thread";
        });
        try {
            utilkitlib::RunOnGuiThread([] { throw std::runtime_error("refused"); });
        } catch (const std::runtime_error& error) {
            threw = std::string(error.what()) == "refused";
        }
        done = true;
    });
    const bool finished = test::waitUntil([&done] { return done.load(); });
    worker.join();
    ASSERT_TRUE(finished);
    EXPECT_TRUE(ranOnGui);
    EXPECT_EQ(written, "from the GUI thread");
    EXPECT_TRUE(threw);

    // On the GUI thread itself it runs at once.
    bool direct = false;
    utilkitlib::RunOnGuiThread([&direct] { direct = true; });
    EXPECT_TRUE(direct);
}

TEST(Handover, EveryWorkStartedOnThePoolRunsOnceOffTheGuiThread)
{
    std::mutex mutex;
    std::multiset<int> ran;
    std::set<QThread*> threads;
    constexpr int kWorks = 40;
    for (int work = 0; work < kWorks; ++work)
        utilkitlib::StartOnQtPool([&, text = std::to_string(work)] {
            const std::lock_guard lock(mutex);
            ran.insert(std::stoi(text));
            threads.insert(QThread::currentThread());
        });
    const bool all = test::waitUntil([&] {
        const std::lock_guard lock(mutex);
        return ran.size() == kWorks;
    });
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_TRUE(all);
    for (int work = 0; work < kWorks; ++work)
        EXPECT_EQ(ran.count(work), 1U) << work;
    EXPECT_EQ(threads.count(qApp->thread()), 0U);
}

} // namespace
