#include "DownloadFixture.h"

#include <Bedrock/TimeUtil.h>
#include <ScreenModelKit/LocalLogManager.h>
#include <UtilityKit/UserDataPath.h>
#include <playwindow/controller/Download/DownloadInterface.h>
#include <playwindow/controller/Download/DownloadRecordTask.h>
#include <playwindow/controller/Download/RecordDownloader.h>
#include <playwindow/logical/PlayWindowContext.h>
#include <support/HttpServer.h>
#include <support/Notices.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <gmock/gmock.h>

#include "HttpRecordingFixture.h"

#include <QFile>
#include <QPointer>

using namespace OvixPlayWindow;
using testing::ElementsAre;

namespace {

using namespace test::http;

/// Recordings of the camera "Gate", whose device serves them on the server's port, through the front end.
struct HttpDownloads {
    explicit HttpDownloads(const test::HttpServer& server)
    {
        site.device("Gate").portMapping().adjust(
            [&](devices::PortMapping& ports) { ports.httpPort = static_cast<uint16_t>(server.port()); });
        front.setCheckPeriods(std::chrono::milliseconds(50), std::chrono::milliseconds(20));
    }

    std::string add(const std::string& name, RecordDownloadTaskOtherParam options = {},
                    const std::string& camera = "Gate")
    {
        const auto before = front.taskGuids();
        front.addDownlaodRecordTask(&site.camera(camera), kUri, kBegin, kEnd, name, "playback", false, 4096, options);
        for (const std::string& guid : front.taskGuids()) {
            if (std::find(before.begin(), before.end(), guid) == before.end())
                return guid;
        }
        return {};
    }

    /// The operator's pause, continue or delete, as the centre sends it.
    static void operate(const std::string& guid, const char* type)
    {
        protocol::OperateDownloadRequestData message;
        message.operationList.resize(1);
        message.operationList[0].strGuid = guid;
        message.operationList[0].strOperationType = type;
        ScreenModelKit::DownloadComm::OperateDownload(message);
    }

    [[nodiscard]] bool ends(const std::string& guid, const char* state)
    {
        return test::waitUntil([&] {
            const auto states = centre.statesOf(guid);
            return std::find(states.begin(), states.end(), state) != states.end();
        });
    }

    static std::string folder() { return utilkitlib::CUserDataPath::Instance()->downloadPath(); }

    /// The host's data while the downloads live: they go first, as they do at the end of the program.
    struct HostData {
        explicit HostData(const test::Site& site)
        {
            CPlayWindowContext::Instance()->SetLocalDataManager(site.localDataManager().get());
        }
        ~HostData() { CPlayWindowContext::Instance()->SetLocalDataManager(nullptr); }
    };

    test::OwnDataFolder ownFolder;
    test::Site site;
    HostData hostData{site};
    test::DownloadCentre centre;
    test::Notices notices;
    DownloadInterface front;
};

} // namespace

// The device is busy twice, then serves; an older download of the same name stays as it was.
TEST(HttpRecordDownload, FetchesTheRecordingIntoAFileOfItsOwnAndRegistersIt)
{
    const QByteArray body = recording(1 << 20);
    const test::HttpServer server(body, {2, test::HttpServer::Mode::Ok, {}, 0});
    HttpDownloads downloads(server);
    {
        QFile earlier(QString::fromStdString(HttpDownloads::folder() + "clip.mp4"));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }

    const std::string guid = downloads.add("clip.mp4");
    ASSERT_FALSE(guid.empty());
    ASSERT_TRUE(downloads.ends(guid, "autoStop"));

    const std::string saved = HttpDownloads::folder() + "Gate" + Bedrock::TimeUtil::TimeT2StrShortDatetime(kBegin) + "-"
                              + Bedrock::TimeUtil::TimeT2StrShortDatetime(kEnd) + "-1.mp4";
    EXPECT_EQ(contents(saved), body);
    EXPECT_EQ(contents(HttpDownloads::folder() + "clip.mp4"), "earlier");
    EXPECT_EQ(server.requests().size(), 3);
    EXPECT_THAT(downloads.centre.statesOf(guid), ElementsAre("add", "update", "autoStop"));
    const auto records = downloads.site.fileRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.front().filePath, saved);
    // The download's thread registers the file and reports the end itself, but the notice reaches this thread queued.
    EXPECT_TRUE(test::waitUntil([&] { return downloads.notices.saw(QString::fromStdString(saved)); }))
        << downloads.notices.shown().join('|').toStdString();
    std::vector<ScreenModelKit::OperationLog> codes;
    for (const auto& entry : ScreenModelKit::CLocalLogManager::Instance()->entries())
        codes.push_back(entry.code);
    EXPECT_THAT(codes, testing::IsSupersetOf({ScreenModelKit::OperationLog::StartDownload,
                                              ScreenModelKit::OperationLog::FinishDownload}));
}

TEST(HttpRecordDownload, EndsOnceAsAFailureAfterThreeRefusalsAndLetsTheOthersRun)
{
    const test::HttpServer busy(recording(1000), {3, test::HttpServer::Mode::Ok, {}, 0});
    const test::HttpServer serving(recording(200000), {0, test::HttpServer::Mode::Ok, {}, 400000});
    HttpDownloads downloads(busy);
    downloads.site.device("Dock").portMapping().adjust(
        [&](devices::PortMapping& ports) { ports.httpPort = static_cast<uint16_t>(serving.port()); });

    const std::string other = downloads.add("other.mp4", {}, "Dock");
    const std::string guid = downloads.add("refused.mp4");
    ASSERT_TRUE(downloads.ends(guid, "exceptionStop"));
    ASSERT_TRUE(downloads.ends(other, "autoStop"));
    test::settle();

    EXPECT_THAT(downloads.centre.statesOf(guid), ElementsAre("add", "update", "exceptionStop"));
    for (const auto& report : downloads.centre.reports()) {
        if (report.progressDList.size() == 1 && report.progressDList.front().updateType == "exceptionStop")
            EXPECT_EQ(report.progressDList.front().progress, 100);
    }
    EXPECT_TRUE(downloads.notices.saw("DownloadException"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(HttpDownloads::folder() + "refused.mp4")));
    ASSERT_EQ(downloads.site.fileRecords().size(), 1u);
    EXPECT_EQ(downloads.site.fileRecords().front().filePath, HttpDownloads::folder() + "other.mp4");
}

// A requester that keeps the centre out hears of the file through the front end alone.
TEST(HttpRecordDownload, TellsTheCentreNothingWhenAskedNotTo)
{
    const test::HttpServer server(recording(1000));
    HttpDownloads downloads(server);
    std::vector<std::pair<int, std::string>> changed;
    QObject::connect(
        &downloads.front, &DownloadInterface::signalChangeFile, &downloads.front,
        [&](CPlaybackDownloadEvent::StateType state, const std::string& path) { changed.emplace_back(state, path); });
    RecordDownloadTaskOtherParam quiet;
    quiet.bNoDownloadCenter = true;

    const std::string guid = downloads.add("quiet.mp4", quiet);
    ASSERT_FALSE(guid.empty());
    ASSERT_TRUE(test::waitUntil([&] { return !changed.empty(); }));

    EXPECT_TRUE(downloads.centre.statesOf(guid).empty());
    EXPECT_THAT(changed, ElementsAre(std::make_pair(int(ReplayCore::DownloadFileFinished),
                                                    HttpDownloads::folder() + "quiet.mp4")));
}

TEST(HttpRecordDownload, CountsItsReportsUpToTheLimitAndBeginsAgain)
{
    const test::Site site;
    DownloadRecordTask task(&site.camera("Gate"), kUri, kBegin, kEnd, "clip.mp4", "playback", "guid", nullptr, nullptr,
                            false, 0, {});
    for (int expected = 0; expected < 60; ++expected)
        ASSERT_EQ(task.getProgress().notifyIndex, expected);
    for (int call = 60; call <= DownloadRecordTask::kLastNotifyIndex; ++call)
        task.getProgress();
    EXPECT_EQ(task.getProgress().notifyIndex, 0);
}

TEST(HttpRecordDownload, NamesTheItemsOfABatchApart)
{
    const test::HttpServer server(recording(1000), {0, test::HttpServer::Mode::Ok, {}, 2000});
    HttpDownloads downloads(server);
    const RecordDownloadItem item{&downloads.site.camera("Gate"), kUri, kBegin, kEnd, "same.mp4", "playback", 0, false};
    RecordDownloadItem refused = item;
    refused.tmEnd = refused.tmStart;
    std::vector<RecordDownloadItem> items{item, refused, item, item};

    downloads.front.addDownloadRecordTasks(items);

    const std::string stamp =
        Bedrock::TimeUtil::TimeT2StrShortDatetime(kBegin) + "-" + Bedrock::TimeUtil::TimeT2StrShortDatetime(kEnd);
    EXPECT_EQ(items[0].strFileName, "same.mp4");
    EXPECT_EQ(items[1].strFileName, "same.mp4");
    EXPECT_EQ(items[2].strFileName, "Gate" + stamp + "_1.mp4");
    EXPECT_EQ(items[3].strFileName, "Gate" + stamp + "_2.mp4");
    EXPECT_EQ(downloads.front.taskGuids().size(), 3u);
    const auto reports = downloads.centre.reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front().progressDList.size(), 3u);
}

// The start asks the device for the ports under which it is reached, which a slow device takes its time to tell. A
// pause or a delete that comes meanwhile finds no transfer to stop; the transfer must then not begin at all. A paused
// download is listed as stopped and fetches the recording on "continue"; a deleted one leaves nothing behind.
TEST(HttpRecordDownload, APauseOrADeleteWhileTheDeviceTellsItsPortsStands)
{
    const struct {
        const char* operation;
        bool staysListed;
    } cases[] = {{"pause", true}, {"delete", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        const QByteArray body = recording(64 * 1024);
        const test::HttpServer server(body);
        HttpDownloads downloads(server);
        const auto startsLogged = [] {
            const auto entries = ScreenModelKit::CLocalLogManager::Instance()->entries();
            return std::count_if(entries.begin(), entries.end(), [](const auto& entry) {
                return entry.code == ScreenModelKit::OperationLog::StartDownload;
            });
        };
        const auto startsBefore = startsLogged();
        devices::CFeature<devices::PortMapping>& ports = downloads.site.device("Gate").portMapping();
        ports.adjust([](devices::PortMapping& mapping) { mapping.answerHeld = true; });

        const std::string guid = downloads.add("held.mp4");
        ASSERT_FALSE(guid.empty());
        const QPointer<CBaseDownloadTask> task(downloads.front.task(guid).data());
        ASSERT_TRUE(test::waitUntil([&] { return ports.state().heldReads > 0; }));
        HttpDownloads::operate(guid, c.operation);
        ports.adjust([](devices::PortMapping& mapping) { mapping.answerHeld = false; });
        // A paused download ends its run; a deleted one goes once its worker lets go of it.
        ASSERT_TRUE(test::waitUntil([&] { return !task || task->hasEnded(); }));
        test::settle();

        EXPECT_EQ(server.requests().join('|').toStdString(), "") << "no transfer began";
        EXPECT_EQ(startsLogged(), startsBefore);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(HttpDownloads::folder() + "held.mp4")));
        EXPECT_TRUE(downloads.site.fileRecords().empty());
        const auto states = downloads.centre.statesOf(guid);
        EXPECT_THAT(states, testing::Not(testing::Contains("autoStop")));
        if (!c.staysListed) {
            EXPECT_TRUE(downloads.front.taskGuids().empty());
            continue;
        }
        EXPECT_THAT(states, ElementsAre("add", "manualStop")) << "the list shows it stopped";
        ASSERT_TRUE(task);
        EXPECT_TRUE(task->isStopped());

        HttpDownloads::operate(guid, "continue");
        ASSERT_TRUE(downloads.ends(guid, "autoStop")) << testing::PrintToString(downloads.centre.statesOf(guid));
        EXPECT_EQ(contents(HttpDownloads::folder() + "held.mp4"), body);
    }
}
