#include <app/DownloadCentre.h>
#include <app/DownloadCentreView.h>

#include <ScreenModelKit/DownloadComm.h>
#include <support/Wait.h>

#include <gmock/gmock.h>

#include <QItemSelectionModel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <thread>

using host::CDownloadCentre;
using ScreenModelKit::DownloadComm;
using State = CDownloadCentre::State;

namespace {

protocol::ProgressD snapshot(const std::string& guid, const std::string& updateType, int progress = 0)
{
    protocol::ProgressD task;
    task.guid = guid;
    task.strName = "Front_Door_" + guid;
    task.component = "playback";
    task.updateType = updateType;
    task.progress = progress;
    task.filePath = "/downloads/" + guid + ".mp4";
    return task;
}

/// Sends from a thread of its own, as the plug-in's workers do.
bool send(std::vector<protocol::ProgressD> tasks, int waiting = -1)
{
    protocol::ShowDownloadProgressRequestData report;
    report.progressDList = std::move(tasks);
    report.WaitDownloadNum = waiting;
    bool answer = false;
    std::thread([&] { answer = DownloadComm::DownloadProgress(report); }).join();
    return answer;
}

/// What the plug-in's front end is asked to do.
struct Operations {
    Operations()
    {
        DownloadComm::SetDownloadOperator([this](const protocol::OperateDownloadRequestData& request) {
            for (const protocol::Operation& operation : request.operationList)
                asked.push_back(operation.strOperationType + " " + operation.strGuid);
        });
    }
    ~Operations() { DownloadComm::SetDownloadOperator({}); }

    std::vector<std::string> asked;
};

} // namespace

TEST(DownloadCentre, FollowsEachDownloadFromItsAdditionToItsEnd)
{
    CDownloadCentre centre;
    ASSERT_TRUE(send({snapshot("a", "add"), snapshot("b", "add"), snapshot("c", "add"), snapshot("d", "add")}));
    ASSERT_TRUE(test::waitUntil([&] { return centre.rowCount() == 4; }));
    EXPECT_EQ(centre.data(centre.index(0, CDownloadCentre::NameColumn), Qt::DisplayRole).toString(), "Front_Door_a");
    EXPECT_EQ(centre.stateAt(0), State::Waiting);

    // Only "a" has begun; the periodic report also lists those that still wait.
    send({snapshot("a", "update")});
    send({snapshot("a", "update", 40), snapshot("b", "update"), snapshot("c", "update"), snapshot("d", "update")}, 3);
    send({snapshot("b", "manualStop", 10), snapshot("c", "exceptionStop", 100)});
    send({snapshot("d", "autoStop", 99)});
    // A periodic report built before the stop must not make the download look as if it ran again.
    send({snapshot("b", "update", 10)}, 0);
    send({snapshot("unknown", "update", 50)}, 0);

    ASSERT_TRUE(test::waitUntil([&] { return centre.stateAt(3) == State::Finished; }));
    EXPECT_EQ(centre.rowCount(), 4);
    const std::pair<State, int> expected[] = {
        {State::Running, 40}, {State::Stopped, 10}, {State::Failed, 100}, {State::Finished, 100}};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(centre.stateAt(row), expected[row].first) << row;
        EXPECT_EQ(centre.progressAt(row), expected[row].second) << row;
    }
    EXPECT_EQ(centre.data(centre.index(3, CDownloadCentre::FileColumn), Qt::DisplayRole).toString(),
              "/downloads/d.mp4");
}

TEST(DownloadCentre, PassesTheOperatorsPauseContinueAndDeleteOn)
{
    Operations operations;
    CDownloadCentre centre;
    host::CDownloadCentreView view(centre);
    view.show();
    send({snapshot("a", "add"), snapshot("b", "add")});
    send({snapshot("a", "update", 5)});
    ASSERT_TRUE(test::waitUntil([&] { return centre.rowCount() == 2 && centre.stateAt(0) == State::Running; }));

    const auto select = [&](int row) {
        view.list().selectionModel()->select(centre.index(row, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    select(0);
    EXPECT_TRUE(view.pauseButton().isEnabled());
    EXPECT_FALSE(view.continueButton().isEnabled());
    QTest::mouseClick(&view.pauseButton(), Qt::LeftButton);
    send({snapshot("a", "manualStop", 5)});
    ASSERT_TRUE(test::waitUntil([&] { return view.continueButton().isEnabled(); }));
    EXPECT_FALSE(view.pauseButton().isEnabled());
    QTest::mouseClick(&view.continueButton(), Qt::LeftButton);
    EXPECT_EQ(centre.stateAt(0), State::Waiting);

    view.list().selectAll();
    QTest::mouseClick(&view.deleteButton(), Qt::LeftButton);
    EXPECT_EQ(centre.rowCount(), 0);
    EXPECT_FALSE(view.deleteButton().isEnabled());
    EXPECT_THAT(operations.asked, testing::ElementsAre("pause a", "continue a", "delete b", "delete a"));
}

TEST(DownloadCentre, StopsWhatRunsAtTheEndAndAcceptsNoMore)
{
    Operations operations;
    CDownloadCentre centre;
    send({snapshot("a", "add"), snapshot("b", "add"), snapshot("c", "add")});
    send({snapshot("c", "autoStop", 100)});
    ASSERT_TRUE(test::waitUntil([&] { return centre.rowCount() == 3 && centre.stateAt(2) == State::Finished; }));

    EXPECT_EQ(centre.stopAll(), 2);
    EXPECT_THAT(operations.asked, testing::ElementsAre("pause a", "pause b"));
    EXPECT_FALSE(send({snapshot("d", "add")}));
    test::settle();
    EXPECT_EQ(centre.rowCount(), 3);
}
