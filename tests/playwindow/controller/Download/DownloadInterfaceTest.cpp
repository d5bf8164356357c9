#include "DownloadFixture.h"

#include <playwindow/controller/Download/DownloadInterface.h>
#include <support/Notices.h>
#include <support/Operator.h>
#include <support/Wait.h>

#include <gmock/gmock.h>

using namespace testing;
using OvixPlayWindow::CBaseDownloadTask;
using OvixPlayWindow::DownloadInterface;
using OvixPlayWindow::DownloadKind;
using OvixPlayWindow::DownloadTaskPtr;
using test::ManualTask;

namespace {

using namespace std::chrono_literals;

class FrontEnd : public DownloadInterface {
public:
    FrontEnd() { setCheckPeriods(5ms, 5ms); }

    ManualTask* add(const std::string& guid)
    {
        const auto task = CBaseDownloadTask::share(new ManualTask(guid, this));
        return acceptTask(DownloadKind::Video, task, [&] { return addToDownloadCenter(task); }) ? task.data() : nullptr;
    }

    void operate(const std::string& guid, const std::string& type)
    {
        protocol::OperateDownloadRequestData message;
        protocol::Operation operation;
        operation.strGuid = guid;
        operation.strOperationType = type;
        message.operationList.push_back(operation);
        ScreenModelKit::DownloadComm::OperateDownload(message);
    }
};

std::vector<std::string> guidsOf(const protocol::ShowDownloadProgressRequestData& report)
{
    std::vector<std::string> guids;
    for (const protocol::ProgressD& progress : report.progressDList)
        guids.push_back(progress.guid);
    return guids;
}

std::string guid(int i)
{
    return (i < 10 ? "guid-0" : "guid-") + std::to_string(i);
}

class DownloadFrontEnd : public Test {
protected:
    /// The latest periodic report that is newer than what the test has seen.
    protocol::ShowDownloadProgressRequestData nextPeriodicReport()
    {
        const size_t seen = centre.periodicReports().size();
        EXPECT_TRUE(test::waitUntil([&] { return centre.periodicReports().size() > seen + 1; }));
        return centre.periodicReports().back();
    }

    test::DownloadCentre centre;
    FrontEnd frontEnd;
};

TEST_F(DownloadFrontEnd, RunsSixteenAndReportsAllInTheOrderOfTheirGuidsWithTheNumberThatWait)
{
    std::vector<ManualTask*> tasks(19);
    for (int i : {7, 3, 18, 0, 11, 5, 16, 1, 9, 14, 2, 12, 6, 17, 4, 10, 8, 15, 13}) {
        tasks[i] = frontEnd.add(guid(i));
        ASSERT_TRUE(tasks[i]);
        EXPECT_THAT(centre.statesOf(guid(i)), ElementsAre("add"));
    }
    ASSERT_TRUE(test::waitUntil([&] { return frontEnd.waitingTaskCount() == 3; }));

    const auto report = nextPeriodicReport();
    std::vector<std::string> all;
    for (int i = 0; i < 19; ++i)
        all.push_back(guid(i));
    EXPECT_EQ(guidsOf(report), all);
    EXPECT_EQ(report.WaitDownloadNum, 3);
    for (const auto& progress : report.progressDList)
        EXPECT_EQ(progress.updateType, "update");

    // The ones that wait are those added last.
    ManualTask* waiting = tasks[13];
    ASSERT_EQ(waiting->starts, 0);
    frontEnd.operate(guid(13), "delete");
    EXPECT_EQ(frontEnd.waitingTaskCount(), 2U);
    for (ManualTask* task : tasks) {
        if (task != waiting && task->starts == 1)
            task->complete();
    }
    ASSERT_TRUE(test::waitUntil([&] { return tasks[8]->starts == 1 && tasks[15]->starts == 1; }));
    test::settle();
    EXPECT_EQ(frontEnd.task(guid(13)), nullptr);
    EXPECT_THAT(centre.statesOf(guid(13)), ElementsAre("add", "update")) << "it never ran";
}

TEST_F(DownloadFrontEnd, PausesAndResumesADownloadAheadOfThoseThatWaitAndNeverRunsItTwice)
{
    std::vector<ManualTask*> tasks;
    for (int i = 0; i < 17; ++i)
        tasks.push_back(frontEnd.add(guid(i)));
    // A worker takes its task out of the queue first and starts it a moment later.
    ManualTask* paused = tasks[0];
    ASSERT_TRUE(test::waitUntil([&] { return frontEnd.waitingTaskCount() == 1 && paused->starts == 1; }));

    frontEnd.operate(guid(0), "Pause");
    frontEnd.operate(guid(0), "pause ");
    EXPECT_EQ(paused->stops, 0) << "operations are compared exactly";
    frontEnd.operate(guid(0), "continue");
    EXPECT_EQ(paused->stops, 0);
    EXPECT_EQ(frontEnd.waitingTaskCount(), 1U) << "a running download is not queued again";

    centre.clear();
    frontEnd.operate(guid(0), "pause");
    EXPECT_TRUE(paused->isStopped());
    EXPECT_THAT(centre.statesOf(guid(0)), IsEmpty()) << "the front end says nothing of a pause";
    const auto afterPause = nextPeriodicReport();
    EXPECT_THAT(guidsOf(afterPause), Not(Contains(guid(0))));

    // Its worker is free now, and takes the one that waited; the resumed one then waits at the front.
    ASSERT_TRUE(test::waitUntil([&] { return tasks[16]->starts == 1; }));
    const auto late = frontEnd.add(guid(17));
    frontEnd.operate(guid(0), "continue");
    EXPECT_THAT(centre.statesOf(guid(0)), ElementsAre("update"));
    EXPECT_EQ(frontEnd.waitingTaskCount(), 2U);
    EXPECT_THAT(guidsOf(nextPeriodicReport()), Contains(guid(0))) << "a download that waits is in progress";

    tasks[1]->complete();
    ASSERT_TRUE(test::waitUntil([&] { return paused->starts == 2; }));
    EXPECT_EQ(late->starts, 0);
    frontEnd.operate(guid(0), "continue");
    test::settle();
    EXPECT_EQ(paused->starts, 2);
}

TEST_F(DownloadFrontEnd, AFinishedDownloadIsNoLongerReportedButStaysUntilItIsDeleted)
{
    ManualTask* done = frontEnd.add(guid(1));
    ManualTask* other = frontEnd.add(guid(2));
    ASSERT_TRUE(test::waitUntil([&] { return done->starts == 1 && other->starts == 1; }));
    done->complete();
    EXPECT_THAT(centre.statesOf(guid(1)), ElementsAre("add", "autoStop"));
    nextPeriodicReport();
    EXPECT_THAT(guidsOf(nextPeriodicReport()), ElementsAre(guid(2)));
    EXPECT_THAT(frontEnd.taskGuids(), ElementsAre(guid(1), guid(2)));

    // Deleting the last one ends the periodic report, and what follows in the same message is not looked at.
    frontEnd.operate(guid(1), "delete");
    protocol::OperateDownloadRequestData message;
    message.operationList.resize(2);
    message.operationList[0].strGuid = guid(2);
    message.operationList[0].strOperationType = "delete";
    message.operationList[1].strGuid = guid(2);
    message.operationList[1].strOperationType = "continue";
    frontEnd.onDownloadOperate(message);
    EXPECT_THAT(frontEnd.taskGuids(), IsEmpty());
    EXPECT_THAT(centre.statesOf(guid(2)), ElementsAre("add", "update"));
    test::settle();
    const size_t reports = centre.periodicReports().size();
    EXPECT_FALSE(test::waitUntil([&] { return centre.periodicReports().size() > reports + 1; }, 100ms));
}

TEST_F(DownloadFrontEnd, AFullDiskStopsEveryDownloadAndEndsTheReports)
{
    test::Notices notices;
    ManualTask* first = frontEnd.add(guid(1));
    ManualTask* second = frontEnd.add(guid(2));
    ASSERT_TRUE(test::waitUntil([&] { return first->starts == 1 && second->starts == 1; }));

    const size_t before = centre.periodicReports().size();
    test::runShortOf(&ScreenModelKit::SystemReserves::recordDisk);
    ASSERT_TRUE(test::waitUntil([&] { return first->isStopped() && second->isStopped(); }));
    ASSERT_TRUE(test::waitUntil([&] { return notices.saw("NoEnoughHDDSpace"); }));
    // The check that found the disk full posts the notice and stops the downloads first, and tells the centre only
    // then, on its own thread, that none is in progress any more.
    std::vector<protocol::ShowDownloadProgressRequestData> reports;
    ASSERT_TRUE(test::waitUntil([&] {
        reports = centre.periodicReports();
        return reports.size() > before && reports.back().progressDList.empty();
    }));
    EXPECT_EQ(reports.back().WaitDownloadNum, -1);
    EXPECT_FALSE(test::waitUntil([&] { return centre.periodicReports().size() > reports.size() + 1; }, 100ms));
    ScreenModelKit::CSystemStatusMonitor::Instance()->setReserves({});
}

TEST_F(DownloadFrontEnd, ARefusedDownloadLeavesNothingBehind)
{
    centre.accept(false);
    EXPECT_EQ(frontEnd.add(guid(1)), nullptr);
    test::settle();
    EXPECT_THAT(frontEnd.taskGuids(), IsEmpty());
    EXPECT_EQ(frontEnd.findChildren<ManualTask*>().size(), 0);
    EXPECT_THAT(centre.periodicReports(), IsEmpty());
}

} // namespace
