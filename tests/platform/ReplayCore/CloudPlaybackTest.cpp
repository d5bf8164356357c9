// A camera whose device is reached only through the cloud: its search opens a session, and its records play only in
// an open one.
#include "ReplayFixture.h"
#include <support/RecorderFaults.h>

#include <Bedrock/ErrorPairs.h>
#include <ReplayCore/Downloader.h>
#include <media/playback/PlaybackClock.h>
#include <ovixzentor/ILocalDataManager.h>

#include <QDir>

using namespace Bedrock::Error;
using namespace ReplayCore;

namespace {

class CloudPlayback : public testing::Test {
protected:
    CloudPlayback()
    {
        usePlaybackClock(clock);
        window.resize(320, 180);
        window.show();
        searcher.RegisterObserver(&searchHeard);
        playback.RegisterObserver(&heard);
    }

    ~CloudPlayback() override
    {
        playback.AsyncUnregisterObserver(&heard);
        searcher.AsyncUnregisterObserver(&searchHeard);
        usePlaybackClock(nullptr);
    }

    static host::SiteDescription boathouse()
    {
        devices::ChannelSpec camera;
        camera.name = "Boathouse";
        camera.throughCloud = true;
        devices::ChannelSpec gate;
        gate.name = "Gate";
        host::SiteDescription site;
        site.groups.push_back({"Lake", {camera, gate}});
        return site;
    }

    host::CCamera& camera() const { return site.camera("Boathouse"); }
    devices::CCloudSessions& cloud() const { return site.device("Boathouse").cloud(); }

    /// The records of a few minutes, some time back; the session is the searcher's.
    std::vector<CPlaybackFile*> search()
    {
        const std::time_t end = std::time(nullptr) - 600;
        EXPECT_TRUE(searcher.SearchRecordFiles({&camera(), end - 300, end}));
        EXPECT_TRUE(test::waitUntil([&] { return !searcher.IsSearching(); }));
        std::vector<CPlaybackFile*> files;
        EXPECT_TRUE(searcher.GetFiles(files));
        return files;
    }

    /// Starts at the first file's begin; the report that the start came to.
    CPlaybackObserver::Param play(const std::vector<CPlaybackFile*>& files, const std::string& session)
    {
        EXPECT_TRUE(playback.SetParams(window.winId(), &camera(), files));
        playback.SetLumoSession(session);
        PlaybackParam param;
        param.startTime = files.front()->GetFileBegTime();
        const size_t started = heard.count(PlaybackStarted);
        const size_t failed = heard.count(PlaybackFailed);
        EXPECT_TRUE(playback.StartSequencePlayback(param));
        EXPECT_TRUE(test::waitUntil(
            [&] { return heard.count(PlaybackStarted) > started || heard.count(PlaybackFailed) > failed; }));
        return heard.count(PlaybackStarted) > started ? heard.all(PlaybackStarted).back()
                                                      : heard.all(PlaybackFailed).back();
    }

    static ErrorCode errorOf(const Notification& param) { return {param.errorModule, param.errorCode}; }

    test::Site site{boathouse()};
    const std::shared_ptr<media::VirtualPlaybackClock> clock = std::make_shared<media::VirtualPlaybackClock>();
    QWidget window;
    CSearchFileCamera searcher;
    Heard<CSearchObserver> searchHeard;
    CPlaybackCamera playback{false};
    Heard<CPlaybackObserver> heard;
};

TEST_F(CloudPlayback, TheSearchOpensASessionInWhichTheRecordsPlayUntilItIsFreed)
{
    const std::time_t end = std::time(nullptr) - 600;
    ASSERT_TRUE(searcher.SearchRecordFiles({&camera(), end - 300, end}));
    const std::string session = searcher.GetLumoSession();
    ASSERT_FALSE(session.empty()) << "known as soon as the search has started, as the window asks for it then";
    searchHeard.next(LumoSearchStarted);
    searchHeard.next(SearchSucceeded);
    EXPECT_EQ(cloud().state().open.count(session), 1U);

    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(searcher.GetFiles(files));
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files.front()->GetFileKind(), LumoKind) << "the cloud lists the records";
    EXPECT_EQ(play(files, session).code, PlaybackStarted);
    EXPECT_TRUE(test::waitUntil([&] { return playback.GetOSDTime() >= files.front()->GetFileBegTime(); }));

    playback.StopPlayback();
    searcher.FreeSession();
    EXPECT_TRUE(searcher.GetLumoSession().empty());
    searchHeard.next(LumoSearchStopped);
    EXPECT_EQ(cloud().state().open.count(session), 0U);
}

TEST_F(CloudPlayback, TheDeviceHandsOutNoRecordOutsideAnOpenSession)
{
    const std::vector<CPlaybackFile*> files = search();
    ASSERT_FALSE(files.empty());
    const std::string freed = searcher.GetLumoSession();
    searcher.FreeSession();
    struct Case {
        const char* name;
        std::string session;
        ErrorCode error;
    };
    for (const Case& c : {Case{"none", "", kNoCloudSession},
                          {"one the cloud never opened", "{00000000-0000-0000-0000-000000000000}", kCloudSessionEnded},
                          {"a freed one", freed, kCloudSessionEnded}}) {
        const CPlaybackObserver::Param failed = play(files, c.session);
        EXPECT_EQ(failed.code, PlaybackFailed) << c.name;
        EXPECT_EQ(errorOf(failed), c.error) << c.name;
    }
}

TEST_F(CloudPlayback, ACloudThatOpensNoSessionFailsTheSearchWithItsReason)
{
    cloud().failWith(kCloudRefused);
    EXPECT_TRUE(search().empty());
    EXPECT_EQ(errorOf(searchHeard.next(LumoSearchFailed)), kCloudRefused);
    searchHeard.next(LumoSearchStopped);
    EXPECT_EQ(errorOf(searchHeard.next(SearchFailed)), kCloudRefused);
    EXPECT_TRUE(searcher.GetLumoSession().empty());
    EXPECT_TRUE(cloud().state().open.empty());

    cloud().failWith({});
    EXPECT_FALSE(search().empty());
    EXPECT_FALSE(searcher.GetLumoSession().empty());
}

TEST_F(CloudPlayback, ANewSearchTakesANewSessionAndTheCloudClosesTheOneBefore)
{
    search();
    const std::string first = searcher.GetLumoSession();
    search();
    const std::string second = searcher.GetLumoSession();
    EXPECT_NE(first, second);
    EXPECT_EQ(cloud().state().open.count(first), 0U);
    EXPECT_EQ(cloud().state().open.count(second), 1U);
}

TEST_F(CloudPlayback, WhenTheCloudEndsTheSessionTheSearchTellsItsReasonAndThatEndsThePlayback)
{
    const std::vector<CPlaybackFile*> files = search();
    ASSERT_EQ(play(files, searcher.GetLumoSession()).code, PlaybackStarted);

    cloud().endAll(kCloudSessionEnded);
    const CSearchObserver::Param ended = searchHeard.next(LumoSearchFailed);
    EXPECT_EQ(errorOf(ended), kCloudSessionEnded);
    searchHeard.next(LumoSearchStopped);
    EXPECT_TRUE(searcher.GetLumoSession().empty());

    // What the window hands on from the search.
    playback.LumoPlayCallback(CBasePlayback::kLumoFailed, ended.errorModule, ended.errorCode);
    EXPECT_EQ(errorOf(heard.next(PlaybackFailed)), kCloudSessionEnded);
    EXPECT_FALSE(playback.IsPlaybacking());
}

TEST_F(CloudPlayback, ARecordAskedForAfterTheSessionEndedIsRefused)
{
    const std::vector<CPlaybackFile*> files = search();
    ASSERT_GE(files.size(), 4U);
    ASSERT_EQ(play(files, searcher.GetLumoSession()).code, PlaybackStarted);
    cloud().endAll(kCloudSessionEnded);

    // The records next to the one that plays were fetched while the session was open; the last one was not.
    ASSERT_TRUE(playback.SetPlaybackTime(files.back()->GetFileBegTime()));
    EXPECT_EQ(errorOf(heard.next(PlaybackFailed)), kCloudSessionEnded);
}

TEST_F(CloudPlayback, WhenTheCloudEndsTheSessionADownloadInItFailsWithTheReasonAndLeavesNoFile)
{
    const std::vector<CPlaybackFile*> files = search();
    ASSERT_FALSE(files.empty());
    devices::CRecordStore& records = site.device("Boathouse").features(camera().getChannelNo())->records;
    const auto faults = std::make_shared<RecorderFaults>(records.state().source);
    records.keep(faults);
    faults->stallFetches(true);

    CDownloaderCamera downloader;
    Heard<CDownloaderObserver> downloadHeard;
    downloader.RegisterObserver(&downloadHeard);
    ASSERT_TRUE(downloader.SetParams(&camera(), false, ovixzentor::IVideoSystemConfig::NativeRecord,
                                     site.localDataManager().get(), false));
    downloader.setLumoSession(searcher.GetLumoSession());
    const std::string name = "cloud-session-ends";
    ASSERT_TRUE(
        downloader.StartDownloadByTime(files, files.front()->GetFileBegTime(), files.back()->GetFileEndTime(), name));
    ASSERT_TRUE(faults->waitUntilStalled(true)) << "the download waits for its first record";

    cloud().endAll(kCloudSessionEnded);
    const CSearchObserver::Param ended = searchHeard.next(LumoSearchFailed);
    // What the download task hands on from the search.
    downloader.LumoPlayCallback(CBasePlayback::kLumoFailed, ended.errorModule, ended.errorCode);
    EXPECT_EQ(errorOf(downloadHeard.next(DownloadFailed)), kCloudSessionEnded);
    EXPECT_FALSE(downloader.IsDownload());

    faults->letGo();
    downloader.SyncUnregisterObserver(&downloadHeard);
    EXPECT_EQ(downloadHeard.count(DownloadFileFinished), 0U);
    EXPECT_EQ(downloadHeard.count(DownloadFailed), 1U) << "told once";
    const QDir folder(QString::fromStdString(site.localDataManager()->getVideoSystemConfig()->getDownloadPath()));
    EXPECT_TRUE(folder.entryList({QString::fromStdString(name) + "*"}, QDir::Files).isEmpty());
}

TEST_F(CloudPlayback, ACloudReportThatIsNoFailureLeavesTheDownloadAlone)
{
    const std::vector<CPlaybackFile*> files = search();
    ASSERT_FALSE(files.empty());
    CDownloaderCamera downloader;
    ASSERT_TRUE(downloader.SetParams(&camera(), false, ovixzentor::IVideoSystemConfig::NativeRecord,
                                     site.localDataManager().get(), false));
    downloader.setLumoSession(searcher.GetLumoSession());
    devices::CRecordStore& records = site.device("Boathouse").features(camera().getChannelNo())->records;
    const auto faults = std::make_shared<RecorderFaults>(records.state().source);
    records.keep(faults);
    faults->stallFetches(true);
    ASSERT_TRUE(downloader.StartDownloadByTime(files, files.front()->GetFileBegTime(), files.front()->GetFileEndTime(),
                                               "cloud-session-opened"));
    ASSERT_TRUE(faults->waitUntilStalled(true));
    downloader.LumoPlayCallback(CBasePlayback::kLumoOpened, 0, 0);
    downloader.LumoPlayCallback(CBasePlayback::kLumoClosed, 0, 0);
    EXPECT_TRUE(downloader.IsDownload());
    faults->letGo();
    downloader.StopDownload(false, kClientModule, 0);
}

TEST_F(CloudPlayback, ADirectDeviceAsksForNoSession)
{
    host::CCamera& gate = site.camera("Gate");
    const std::time_t end = std::time(nullptr) - 600;
    ASSERT_TRUE(searcher.SearchRecordFiles({&gate, end - 300, end}));
    EXPECT_TRUE(searcher.GetLumoSession().empty());
    ASSERT_TRUE(test::waitUntil([&] { return !searcher.IsSearching(); }));
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(searcher.GetFiles(files));
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files.front()->GetFileKind(), DVRContinuousKind);
    EXPECT_EQ(searchHeard.count(LumoSearchStarted), 0U);

    ASSERT_TRUE(playback.SetParams(window.winId(), &gate, files));
    PlaybackParam param;
    param.startTime = files.front()->GetFileBegTime();
    ASSERT_TRUE(playback.StartSequencePlayback(param));
    heard.next(PlaybackStarted);
}

} // namespace
