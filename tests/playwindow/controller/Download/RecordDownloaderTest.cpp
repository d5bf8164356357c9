/*
 * Runs CRecordDownloader against a local HTTP server that stands in for the device, then checks
 * the states it signals, the requests the server noted and the files left on disk. The first two
 * tests need no transfer: they call the functions that rewrite a playback URI and choose ports.
 * The others build the server first and a Download on it second, since Download copies the
 * server's port into the device's mapping. Download's handler collects the signalled states under
 * a mutex, so a test waits for an end state with hears() and then compares the whole sequence.
 */
#include "DownloadFixture.h"

#include <Bedrock/ErrorPairs.h>
#include <Bedrock/TimeUtil.h>
#include <QuarnNetSDK/QuarnNetSDK.h>
#include <UtilityKit/UserDataPath.h>
#include <devices/DeviceRegistry.h>
#include <playwindow/controller/Download/RecordDownloader.h>
#include <playwindow/logical/PlayWindowContext.h>
#include <support/HttpServer.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <gmock/gmock.h>

#include "HttpRecordingFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <csignal>
#include <mutex>
#include <thread>

#include <sys/resource.h>

using namespace OvixPlayWindow;
using testing::ElementsAre;

namespace {

using namespace test::http;

// What the server notes for a GET of kUri: the playback URI goes into the query as it is, its own
// question mark unescaped.
constexpr char kRequest[] =
    "GET /Norvo/ContentMgmt/download?playbackURI=rtsp://127.0.0.1:554/Streaming/tracks/101?starttime=20261229T100000Z";

/// A downloader for the camera "Gate", whose device serves its web pages on the server's port.
struct Download {
    explicit Download(const test::HttpServer& server)
    {
        // The context is a singleton and gets a bare pointer into this site, so the destructor
        // takes it back before the site goes.
        CPlayWindowContext::Instance()->SetLocalDataManager(site.localDataManager().get());
        site.device("Gate").portMapping().adjust(
            [&](devices::PortMapping& ports) { ports.httpPort = static_cast<uint16_t>(server.port()); });
        // A direct connection runs the handler on whichever thread emits, so a state is on the
        // list before the emit returns and no event loop is needed.
        QObject::connect(
            &downloader, &CRecordDownloader::signalUpdateDownloadState, &downloader,
            [this](const CPlaybackDownloadEvent& event) {
                const std::lock_guard lock(mutex);
                heard.push_back(event.GetState());
                // Written under the same lock as the push above, so a thread that has seen the
                // state through states() also sees the error or path that belongs to it.
                if (event.GetState() == ReplayCore::DownloadFailed)
                    failure = event.GetError();
                if (event.GetState() == ReplayCore::DownloadFileFinished)
                    finishedPath = event.GetFilePath();
            },
            Qt::DirectConnection);
    }

    ~Download()
    {
        // The handler writes to the mutex and the list, which are declared after the downloader
        // and so destroyed before it. The transfer must have ended by then.
        downloader.StopDownload(false, Bedrock::Error::kHttpStopped.module, 0);
        CPlayWindowContext::Instance()->SetLocalDataManager(nullptr);
    }

    // Without xml the downloader asks by GET, with it by POST. False means that the parameters
    // were refused, in which case nothing is started, or that the start failed.
    bool start(const std::string& name = "clip.mp4", const std::string& xml = {})
    {
        return downloader.SetRecordDownloadParam(&site.camera("Gate"), kUri, kBegin, kEnd, name, xml)
               && downloader.StartDownload();
    }

    // Hands out a copy, so that callers can search it while the transfer's thread goes on adding.
    std::vector<int> states() const
    {
        const std::lock_guard lock(mutex);
        return heard;
    }

    // Looks through all states heard so far, not just the latest, so a state that others have
    // followed still counts. False when the wait runs out.
    [[nodiscard]] bool hears(ReplayCore::DownloadCode state) const
    {
        return test::waitUntil([&] {
            const auto all = states();
            return std::find(all.begin(), all.end(), state) != all.end();
        });
    }

    // Ends in a slash, which is why the tests append file names to it directly.
    static std::string folder() { return utilkitlib::CUserDataPath::Instance()->downloadPath(); }

    test::OwnDataFolder ownFolder;
    test::Site site;
    CRecordDownloader downloader;
    mutable std::mutex mutex;
    std::vector<int> heard;
    Bedrock::Error::ErrorCode failure;
    std::string finishedPath;
};

} // namespace

TEST(RecordDownloader, PointsThePlaybackUriAtTheAddressThatReachesTheDevice)
{
    struct Case {
        const char* uri;
        const char* address;
        const char* rewritten;
    };
    // The host is replaced and the given port set even where the URI names none. A bare IPv6
    // address gains brackets, a bracketed one no second pair. The /Streaming/tracks paths survive
    // with their query, while /other/path is dropped. Without a scheme just address and port
    // remain.
    const Case cases[] = {
        {kUri, "192.0.2.7", "rtsp://192.0.2.7:554/Streaming/tracks/101?starttime=20261229T100000Z"},
        {"rtsp://10.1.1.9/Streaming/tracks/201", "fe80::1", "rtsp://[fe80::1]:554/Streaming/tracks/201"},
        {"rtsp://10.1.1.9/Streaming/tracks/201", "[fe80::1]", "rtsp://[fe80::1]:554/Streaming/tracks/201"},
        {"rtsp://10.1.1.9/other/path", "camera.local", "rtsp://camera.local:554"},
        {"no scheme at all/Streaming/1", "192.0.2.7", "192.0.2.7:554"},
    };
    for (const Case& row : cases)
        EXPECT_EQ(RewritePlaybackUri(row.uri, row.address, 554), row.rewritten) << row.uri << " " << row.address;
}

TEST(RecordDownloader, TakesThePortsThatTheRouterMapsForTheDevicesAddress)
{
    const test::Site site;
    devices::CDevice& device = site.device("Gate");
    const long login = devices::CDeviceRegistry::Instance()->login(site.camera("Gate").getDeviceGUID());
    struct Case {
        bool upnp;
        const char* external;
        const char* address;
        int http;
        int rtsp;
    };
    const Case cases[] = {
        {false, "", "127.0.0.1", 8080, 8554},
        {true, "198.51.100.4", "198.51.100.4", 18080, 18554},
        {true, "198.51.100.4", "127.0.0.1", 8080, 8554},
    };
    for (const Case& row : cases) {
        device.portMapping().adjust(
            [&](devices::PortMapping& ports) { ports = {8080, 8554, row.upnp, row.external, 18080, 18554}; });
        // 80 and 554 are in none of the expected rows, so a match proves that both values were
        // written.
        int http = 80;
        int rtsp = 554;
        EXPECT_TRUE(getUpnpInfo(http, rtsp, row.address, login));
        EXPECT_EQ(http, row.http) << row.address;
        EXPECT_EQ(rtsp, row.rtsp) << row.address;
    }

    // For a device that is offline the call fails and leaves the caller's two values as they were.
    device.setOnline(false);
    int http = 80;
    int rtsp = 554;
    EXPECT_FALSE(getUpnpInfo(http, rtsp, "127.0.0.1", login));
    EXPECT_EQ(http, 80);
    EXPECT_EQ(rtsp, 554);
}

// The device is busy twice; the third attempt brings the recording, with the login of the camera's device.
TEST(RecordDownloader, FetchesTheRecordingOnTheThirdAttempt)
{
    const QByteArray body = recording(2 << 20);
    const test::HttpServer server(body, {2, test::HttpServer::Mode::Ok, "operator:", 0});
    Download download(server);

    ASSERT_TRUE(download.start());
    ASSERT_TRUE(download.hears(ReplayCore::DownloadCompleted));
    // The handler runs inside the signal, so hearing the last state does not yet mean that the
    // downloader is idle. That needs a wait of its own.
    ASSERT_TRUE(test::waitUntil([&] { return !download.downloader.IsDownload(); }));

    // Three requests but one run of states: the two refused attempts are not signalled.
    EXPECT_THAT(download.states(), ElementsAre(1, 2, 3, 5));
    EXPECT_THAT(server.requests(), ElementsAre(kRequest, kRequest, kRequest));
    EXPECT_EQ(download.finishedPath, Download::folder() + "clip.mp4");
    EXPECT_EQ(contents(download.finishedPath), body);
    EXPECT_EQ(download.downloader.GetProgress(), 100);
}

TEST(RecordDownloader, ReportsOneFailureAfterThreeRefusals)
{
    // Three refusals use up all the attempts; with two, as in the test above, the download would
    // still succeed.
    const test::HttpServer server(recording(1000), {3, test::HttpServer::Mode::Ok, {}, 0});
    Download download(server);

    ASSERT_TRUE(download.start());
    ASSERT_TRUE(download.hears(ReplayCore::DownloadFailed));
    ASSERT_TRUE(test::waitUntil([&] { return !download.downloader.IsDownload(); }));

    EXPECT_THAT(download.states(), ElementsAre(1, 2, 6));
    EXPECT_EQ(download.failure, Bedrock::Error::kHttpRequestRefused);
    EXPECT_EQ(server.requests().size(), 3);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(download.downloader.GetFilePath())));
}

TEST(RecordDownloader, ReportsAStopOnceAndNoFailure)
{
    const test::HttpServer server(recording(1 << 20), {0, test::HttpServer::Mode::Ok, {}, 100000});
    Download download(server);

    ASSERT_TRUE(download.start());
    // The stop has to land in the middle of the transfer: progress is above 0 before it and must
    // still be below 100 after it.
    ASSERT_TRUE(test::waitUntil([&] { return download.downloader.GetProgress() > 0; }));
    download.downloader.StopDownload(false, Bedrock::Error::kHttpStopped.module, 0);

    // Read without a wait, since the stop must have been signalled by the time StopDownload
    // returns.
    EXPECT_THAT(download.states(), ElementsAre(1, 2, 4));
    EXPECT_FALSE(download.downloader.IsDownload());
    EXPECT_LT(download.downloader.GetProgress(), 100);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(download.downloader.GetFilePath())));
}

// The operator's stop and the worker's own stop of a download can come together as the downloads close: both wait
// for the one thread of the transfer, and both return.
TEST(RecordDownloader, TwoStopsAtOnceBothWaitForTheTransfersThread)
{
    const test::HttpServer server(recording(1 << 20), {0, test::HttpServer::Mode::Ok, {}, 100000});
    Download download(server);

    // Each round reuses the same downloader, so this also shows that it can start again after a
    // double stop. Eight rounds give the two threads more chances to collide.
    for (int round = 0; round < 8; ++round) {
        ASSERT_TRUE(download.start("stopped" + std::to_string(round) + ".mp4"));
        ASSERT_TRUE(test::waitUntil([&] { return download.downloader.GetProgress() > 0; }));
        // A starting gate: each thread counts itself in and spins until the count is 2, so that
        // both enter StopDownload as nearly together as possible.
        std::atomic<int> ready{0};
        const auto stopTogether = [&] {
            ++ready;
            while (ready < 2) {
            }
            download.downloader.StopDownload(false, Bedrock::Error::kHttpStopped.module, 0);
        };
        std::thread other(stopTogether);
        stopTogether();
        other.join();
        EXPECT_FALSE(download.downloader.IsDownload());
    }
    const auto states = download.states();
    // Sixteen calls of StopDownload, two in each of the eight rounds, may signal just eight stops.
    EXPECT_EQ(std::count(states.begin(), states.end(), int(ReplayCore::DownloadStopped)), 8);
    EXPECT_EQ(std::count(states.begin(), states.end(), int(ReplayCore::DownloadFailed)), 0);
}

TEST(RecordDownloader, RefusesNewParametersWhileItDownloads)
{
    const test::HttpServer server(recording(1 << 20), {0, test::HttpServer::Mode::Ok, {}, 100000});
    Download download(server);
    ASSERT_TRUE(download.start());

    EXPECT_FALSE(
        download.downloader.SetRecordDownloadParam(&download.site.camera("Gate"), kUri, kBegin, kEnd, "other.mp4", {}));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Bedrock::Error::GetLastError(), (Bedrock::Error::ErrorCode{Bedrock::Error::kClientModule, 2}));
    // The refused call must leave the running download's path alone.
    EXPECT_EQ(download.downloader.GetFilePath(), Download::folder() + "clip.mp4");
    EXPECT_FALSE(download.downloader.SetRecordDownloadParam(nullptr, kUri, kBegin, kEnd, "x.mp4", {}));
}

TEST(RecordDownloader, AsksWithAnXmlBodyByPost)
{
    const test::HttpServer server(recording(1000));
    Download download(server);
    // Sets the parameters without start(), so that the request can be looked at before it is sent.
    ASSERT_TRUE(download.downloader.SetRecordDownloadParam(&download.site.camera("Gate"), kUri, kBegin, kEnd,
                                                           "posted.mp4", "<downloadRequest/>"));
    const auto request = download.downloader.GetRequest();
    // With a body the URL carries no playbackURI query.
    EXPECT_EQ(request.url, "http://127.0.0.1:" + std::to_string(server.port()) + "/Norvo/ContentMgmt/download");
    EXPECT_EQ(request.header, "Content-Type: application/xml");
    EXPECT_EQ(request.requestKind, Bedrock::libcurlUtil::libcurlRequestParam::PostBody);
    EXPECT_EQ(request.body, "<downloadRequest/>");

    ASSERT_TRUE(download.downloader.StartDownload());
    ASSERT_TRUE(download.hears(ReplayCore::DownloadCompleted));
    EXPECT_THAT(server.requests(), ElementsAre("POST /Norvo/ContentMgmt/download"));
}

// An existing file is never overwritten, and no name, the camera's or the one asked for, leads out of the folder.
TEST(RecordDownloader, KeepsExistingFilesAndStaysInTheDownloadFolder)
{
    const test::HttpServer server(recording(1000));
    Download download(server);
    const std::string folder = Download::folder();
    const std::string stamp =
        Bedrock::TimeUtil::TimeT2StrShortDatetime(kBegin) + "-" + Bedrock::TimeUtil::TimeT2StrShortDatetime(kEnd);
    // The name the downloader falls back on first when clip.mp4 is taken. With this one taken as
    // well, the number goes up from -1 to -2.
    const std::string taken = "Gate" + stamp + "-1.mp4";
    for (const std::string& name : {std::string("clip.mp4"), taken}) {
        QFile file(QString::fromStdString(folder + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }

    ASSERT_TRUE(download.start());
    ASSERT_TRUE(download.hears(ReplayCore::DownloadCompleted));
    EXPECT_EQ(download.downloader.GetFilePath(), folder + "Gate" + stamp + "-2.mp4");
    EXPECT_EQ(contents(folder + "clip.mp4"), "kept");
    EXPECT_EQ(contents(folder + taken), "kept");

    // The fallback name is built from the camera's name, so that name must not lead out of the
    // folder either.
    download.site.groupManager()->renameElement(download.site.camera("Gate").getGroupGUID(),
                                                download.site.camera("Gate").getGUID(), "../../Gate");
    // clip.mp4 exists, so the first round goes through the renamed camera's fallback name; the
    // second tries the requested name itself. Setting the parameters settles the path, so nothing
    // is started.
    for (const char* name : {"clip.mp4", "../../escape.mp4"}) {
        ASSERT_TRUE(download.downloader.SetRecordDownloadParam(&download.site.camera("../../Gate"), kUri, kBegin, kEnd,
                                                               name, {}));
        const QFileInfo saved(QString::fromStdString(download.downloader.GetFilePath()));
        EXPECT_EQ(saved.absolutePath() + "/", QString::fromStdString(folder)) << name;
    }
}

// The device is not asked again for what a full disk refused, and the partial file goes.
TEST(RecordDownloader, EndsAtOnceWhenTheDiskIsFull)
{
    const test::HttpServer server(recording(1 << 20));
    Download download(server);
    // A write past the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it lets the write fail with an error that the downloader can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // 256 * 1024 is 262,144 bytes, a quarter of the 1,048,576 asked of recording(). The hard limit
    // stays as it was, so that the soft one can be raised again.
    const rlimit full{256 * 1024, original.rlim_max};

    setrlimit(RLIMIT_FSIZE, &full);
    const bool started = download.start();
    const bool failed = download.hears(ReplayCore::DownloadFailed);
    // The limit holds for the whole process and a failing ASSERT leaves the test at once, so the
    // results are kept in variables and checked after the limit is restored.
    setrlimit(RLIMIT_FSIZE, &original);

    ASSERT_TRUE(started);
    ASSERT_TRUE(failed);
    EXPECT_THAT(download.states(), ElementsAre(1, 2, 6));
    EXPECT_EQ(download.failure, Bedrock::Error::kDiskFull);
    // One request, where a refusal by the device leads to three.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(download.downloader.GetFilePath())));
}
