#include <app/DownloadCentre.h>
#include <app/DownloadCentreView.h>

#include <ScreenModelKit/DownloadComm.h>
#include <UtilityKit/UserDataPath.h>
#include <playwindow/controller/Download/DownloadInterface.h>
#include <playwindow/logical/PlayWindowContext.h>
#include <support/HttpServer.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <gmock/gmock.h>

#include <QFile>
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

// The operator's pause reaches a download of the plug-in, whose task stops its transfer, and continue fetches the
// recording again from the start.
TEST(DownloadCentre, PausesAndContinuesADownloadOfThePlugIn)
{
    QByteArray body(300000, Qt::Uninitialized);
    for (int at = 0; at < body.size(); ++at)
        body[at] = static_cast<char>(at * 7);
    const test::HttpServer server(body, {0, test::HttpServer::Mode::Ok, {}, 150000});
    const test::Site site;
    CPlayWindowContext::Instance()->SetLocalDataManager(site.localDataManager().get());
    const std::shared_ptr<void> hostDataGoesLast(
        nullptr, [](void*) { CPlayWindowContext::Instance()->SetLocalDataManager(nullptr); });
    site.device("Gate").portMapping().adjust(
        [&](devices::PortMapping& ports) { ports.httpPort = static_cast<uint16_t>(server.port()); });
    CDownloadCentre centre;
    OvixPlayWindow::DownloadInterface front;
    front.setCheckPeriods(std::chrono::milliseconds(50), std::chrono::milliseconds(50));
    OvixPlayWindow::RecordDownloadTaskOtherParam options;

    front.addDownlaodRecordTask(&site.camera("Gate"), "rtsp://10.1.1.9/Streaming/tracks/101", 1798538400, 1798539000,
                                "gate.mp4", "playback", false, body.size(), options);
    ASSERT_TRUE(test::waitUntil([&] { return centre.rowCount() == 1 && centre.progressAt(0) > 0; }));
    EXPECT_EQ(centre.stateAt(0), State::Running);

    centre.pause(0);
    ASSERT_TRUE(test::waitUntil([&] { return centre.stateAt(0) == State::Stopped; }));
    const std::string path = utilkitlib::CUserDataPath::Instance()->downloadPath() + "gate.mp4";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));

    centre.resume(0);
    ASSERT_TRUE(test::waitUntil([&] { return centre.stateAt(0) == State::Finished; }));
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), body);
    EXPECT_EQ(server.requests().size(), 2);
}
