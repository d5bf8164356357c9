/*
 * Checks the jobs that the device manager runs in the background: asking the host for a time
 * check, and fetching a camera's login. A call queues a job on the thread pool and returns, and
 * the result comes back later as a signal, which the fixture writes down as a line of text. The
 * tests also cover a restart, a camera object that is gone before its job runs, and a shut-down
 * while a job is at work.
 */
#include "../../PluginTest.h"

#include <JSONStruct/Devices/TimeSyncMessages.h>
#include <WatchDeckPlugin/logical/Device/DeviceCfgMgr.h>
#include <WatchDeckPlugin/logical/PluginContext.h>
#include <site/Camera.h>
#include <support/Wait.h>
#include <utility_kit/ThreadPoolStealModel.h>

using namespace WatchDeckPlugin;
using testing::_;
using testing::ElementsAre;

namespace {

class DeviceRequests : public test::PluginTest {
protected:
    void SetUp() override
    {
        start();
        QObject::connect(
            manager, &CDeviceCfgMgr::signalCheckTimeFinished, &page,
            [this](const std::string& camera, const std::string& code) { heard.push_back(camera + ' ' + code); });
        QObject::connect(manager, &CDeviceCfgMgr::signalGetUserIDFinished, &page,
                         [this](const std::string& camera, int login, int requester) {
                             heard.push_back(camera + ' ' + std::to_string(login) + " for "
                                             + std::to_string(requester));
                         });
    }

    CDeviceCfgMgr* const manager = CDeviceCfgMgr::Instance();
    std::vector<std::string> heard;
    // The receiver of both connections, so their lambdas run on the test's thread. It is declared
    // after the list and destroyed before it, which cuts the connections while the list still
    // exists.
    QObject page;
};

TEST_F(DeviceRequests, ATimeCheckReportsTheFirstResultOfTheHostsAnswer)
{
    const std::map<std::string, std::vector<std::string>> answers = {
        {"good", {"17-0", "1-1"}}, {"silent", {}}, {"bad", {"50-7"}}};
    EXPECT_CALL(host, Call("http /Zentor/v1/video/synTimes 1", _, _))
        .Times(3)
        .WillRepeatedly([&, guiThread = std::this_thread::get_id()](const std::string&, void* request, void* response) {
            EXPECT_NE(std::this_thread::get_id(), guiThread);
            for (const std::string& code : answers.at(static_cast<protocol::DeviceList*>(request)->guidList.at(0)))
                static_cast<protocol::DeviceResultListData*>(response)->deviceResultList.emplace_back().code = code;
        });

    EXPECT_TRUE(manager->CheckTime("first", "good", 0));
    EXPECT_TRUE(manager->CheckTime("second", "silent", 0));
    EXPECT_TRUE(manager->CheckTime("third", "bad", 0));
    EXPECT_TRUE(test::waitUntil([&] { return heard.size() >= 2; }));
    EXPECT_THAT(heard, ElementsAre("first 17-0", "third 50-7"));
}

TEST_F(DeviceRequests, FetchesACamerasLoginAlsoAfterARestart)
{
    // The manager pointer was taken before the restart and must still work after it.
    UninitPreview(0);
    start();
    // Without a camera there is nothing to report, so the login of Dock is the only line expected.
    manager->GetUserID(nullptr, "nobody", 0);
    manager->GetUserID(&site.camera("Dock"), "dock", 2);
    EXPECT_TRUE(test::waitUntil([&] { return !heard.empty(); }));
    EXPECT_THAT(heard, ElementsAre("dock " + std::to_string(site.camera("Dock").getUserID(0)) + " for 2"));
}

TEST_F(DeviceRequests, ALoginJobNeedsNoCameraOnceItIsQueued)
{
    using Pool = utility_kit::CThreadPoolStealModel;
    // A second object for the tree's camera, as a host may hand out; the caller deletes it before the job runs.
    const host::CCamera& dock = site.camera("Dock");
    devices::ChannelSpec channel;
    channel.name = "Dock";
    auto caller = std::make_unique<host::CCamera>(dock.getGroupGUID(), channel, nullptr);
    ASSERT_EQ(caller->getGUID(), dock.getGUID());

    // With the pool shut down the job stays in the queue, which leaves time to delete the camera.
    // Init(1) then starts a worker, and the job must manage with what it copied when it was
    // queued.
    Pool::Instance()->Uninit();
    EXPECT_TRUE(manager->GetUserID(caller.get(), "dock", 4));
    caller.reset();
    Pool::Instance()->Init(1);

    EXPECT_TRUE(test::waitUntil([&] { return !heard.empty(); }));
    EXPECT_THAT(heard, ElementsAre("dock " + std::to_string(dock.getUserID(0)) + " for 4"));
}

TEST_F(DeviceRequests, ShutDownWaitsForARunningJobBeforeItLetsGoOfTheHost)
{
    using Pool = utility_kit::CThreadPoolStealModel;
    // Runs until shut-down has dropped the job that waits behind it.
    struct Job : utility_kit::CInnerTask {
        explicit Job(std::atomic<int>& stage) : stage(stage) {}
        void run() override
        {
            // Waits until the second job is queued behind this one, so that shut-down has
            // something to drop. The count leaves 1 only when that job is dropped, which tells
            // this one that shut-down has begun.
            while (Pool::Instance()->GetPendingTaskCount(this) == 0)
                std::this_thread::yield();
            stage = 1;
            while (Pool::Instance()->GetPendingTaskCount(this) == 1)
                std::this_thread::yield();
            EXPECT_NE(CPluginContext::Instance()->GetGroupManager(), nullptr);
            stage = 2;
        }
        std::atomic<int>& stage;
    };
    std::atomic<int> stage = 0;
    Pool::Instance()->AddTask(std::make_unique<Job>(stage));
    Pool::Instance()->AddTask(std::make_unique<Job>(stage));
    // Shut-down may start only once the first job is running, or it could be dropped as well.
    ASSERT_TRUE(test::waitUntil([&] { return stage == 1; }));

    UninitPreview(0);
    // Read without waiting: stage 2 shows that UninitPreview() did not return before the job had
    // finished with the host.
    EXPECT_EQ(stage, 2);
}

} // namespace
