/*
 * Drives record downloads from the request to the finished file, with a simulated site, a download
 * centre that collects reports, and the notices shown to the operator. A test asks for a time
 * range of a camera, finds the request's GUID among the centre's "add" reports and waits for the
 * state that ends it; then it looks at the download folder, the site's file records or the
 * operation log. A recorder whose answers are held back keeps a download waiting, so that it can
 * be paused or lose its camera halfway. In such tests the window's search must be complete before
 * the held records are put in place.
 */
#include "DownloadFixture.h"

#include <AvBridge/PlayLocalFile.h>
#include <UtilityKit/UserDataPath.h>
#include <playwindow/controller/Download/DownloadInterface.h>
#include <playwindow/controller/Playback/SearchCameraFileController.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <support/Notices.h>
#include <support/Operator.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QDir>
#include <QFileInfo>

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

#include "../Playback/SearchFixture.h"

using namespace testing;
using OvixPlayWindow::DownloadInterface;
using ScreenModelKit::OperationLog;

namespace {

using namespace std::chrono_literals;

// Both check periods are cut to 20 ms, so that tests can wait for several periodic reports in a
// short time.
class FrontEnd : public DownloadInterface {
public:
    FrontEnd() { setCheckPeriods(20ms, 20ms); }
};

// The site must exist before its managers are handed over and must still exist when they are
// withdrawn; the bodies of constructor and destructor run at just those times.
class RecordDownload : public Test {
protected:
    RecordDownload() { InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get()); }
    ~RecordDownload() override { UninitPlayWindowLogical(); }

    const host::CCamera& camera(const std::string& name = "Front Door") const { return site.camera(name); }

    /// The GUID that the centre was told with the request's "add"; empty without one.
    std::string addedGuid(size_t index = 0) const
    {
        // The index counts "add" reports since the centre was last cleared, so a test with three
        // requests reads them as 0, 1 and 2. An index past the end gives an empty string, which
        // also serves to show that nothing was announced.
        std::vector<std::string> added;
        for (const auto& report : centre.reports()) {
            for (const auto& progress : report.progressDList) {
                if (progress.updateType == "add")
                    added.push_back(progress.guid);
            }
        }
        return index < added.size() ? added[index] : std::string();
    }

    /// The recorder makes its records when they are first asked for, which takes a while on a busy machine.
    [[nodiscard]] bool ends(const std::string& guid, const char* state)
    {
        // Any state in the GUID's history counts, even if others followed it, so a short-lived
        // state is not missed between two polls.
        return test::waitUntil(
            [&] {
                const auto states = centre.statesOf(guid);
                return std::find(states.begin(), states.end(), state) != states.end();
            },
            90s);
    }

    /// The names of the files in the download folder, or of those with the extension.
    static std::vector<std::string> downloads(const QString& extension = {})
    {
        std::vector<std::string> names;
        const QDir folder(QString::fromStdString(utilkitlib::CUserDataPath::Instance()->downloadPath()));
        // Hidden files are listed too, since a file name made from outside text may begin with a
        // dot. Without an extension, the test below holds for each name.
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
            if (name.endsWith(extension))
                names.push_back(name.toStdString());
        }
        return names;
    }

    /// Two minutes of the simulated records, half an hour back.
    const std::time_t m_start = std::time(nullptr) / 60 * 60 - 1800;
    // At 10000 seconds the full minute is 9960, so the range runs from 8160 to 8280.
    const std::time_t m_end = m_start + 120;

    // Built first and destroyed last of these, so the data folder is there for as long as the site
    // and the front end are.
    test::OwnDataFolder ownFolder;
    // The third name holds path separators, for the test that a camera's name cannot lead out of
    // the download folder.
    test::Site site{{"Yard", {"Front Door", "Gate", "../Back/Door"}}};
    test::DownloadCentre centre;
    test::Notices notices;
    FrontEnd frontEnd;
};

TEST_F(RecordDownload, WritesThePlayedRangeOfACameraIntoAFileThatIsRegisteredAndLogged)
{
    // Without a name in the request, the file is named after the camera, with blanks turned into
    // underscores. What follows the stem is not fixed here, so only the beginning is compared.
    const std::string expectedStem = "Front_Door_Front_Door_";
    ASSERT_TRUE(frontEnd.addDownloadVideoTask(&camera(), m_start, m_end, "MainView", {}, nullptr, true, {}));
    const std::string guid = addedGuid();
    ASSERT_FALSE(guid.empty());
    const auto added = centre.reports().front().progressDList.front();
    EXPECT_THAT(added.strName, StartsWith(expectedStem));
    EXPECT_EQ(added.component, "MainView");
    EXPECT_EQ(centre.reports().front().WaitDownloadNum, -1);

    ASSERT_TRUE(ends(guid, "autoStop")) << testing::PrintToString(centre.statesOf(guid));
    EXPECT_THAT(centre.statesOf(guid), Not(Contains("exceptionStop")));
    EXPECT_THAT(centre.statesOf(guid), Not(Contains("finishAFile"))) << "only a download of sound says so";
    // The notice is waited for separately, as it need not be there yet when the centre has the
    // state.
    ASSERT_TRUE(test::waitUntil([&] { return notices.saw("Front Door DownloadingCompleted"); }))
        << notices.shown().join('|').toStdString();

    ASSERT_THAT(downloads(".mkv"), SizeIs(1)) << PrintToString(downloads());
    const std::string path = utilkitlib::CUserDataPath::Instance()->downloadPath() + downloads(".mkv")[0];
    EXPECT_THAT(downloads(".mkv")[0], StartsWith(expectedStem));
    // No partial file may stay beside the finished one.
    EXPECT_THAT(downloads(".part"), IsEmpty());

    // Reading the file back through the player shows that it is a playable recording with the
    // right times, which its name and size could not.
    AvBridge::CPlayLocalFile player;
    ASSERT_TRUE(player.StartPlay(path, AvBridge::kNoWindow, {})) << "another program can open it";
    // The file may begin earlier than asked. With an end of 8280, the two checks below accept 8278
    // up to 8339.
    EXPECT_LE(player.GetBegTime(), m_start);
    EXPECT_GE(player.GetEndTime(), m_end - 2);
    EXPECT_LT(player.GetEndTime(), m_end + 60) << "no more than the range asked for";
    player.StopPlay();

    // The finished file is registered once, under its full path and the camera's GUID, with a
    // picture that exists on disk.
    const auto records = site.fileRecords();
    ASSERT_THAT(records, SizeIs(1));
    EXPECT_EQ(records[0].filePath, path);
    EXPECT_EQ(records[0].fileName, QFileInfo(QString::fromStdString(path)).fileName().toStdString());
    EXPECT_EQ(records[0].elementGUID, camera().getGUID());
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(records[0].picturePath)));
    const auto codes = test::operationCodes();
    EXPECT_THAT(codes, IsSupersetOf({OperationLog::StartDownload, OperationLog::FinishDownload}));

    // A completed download is not reported again.
    const auto periodic = centre.periodicReports().size();
    // With 5 reports so far this waits for the eighth, so the last report was surely made after
    // the download had ended.
    ASSERT_TRUE(test::waitUntil([&] { return centre.periodicReports().size() > periodic + 2; }));
    // An "add" or an end state must not turn up in a periodic report.
    for (const auto& report : centre.periodicReports())
        EXPECT_THAT(report.progressDList, Each(Field(&protocol::ProgressD::updateType, "update")));
    EXPECT_THAT(centre.periodicReports().back().progressDList, IsEmpty());
}

TEST_F(RecordDownload, WritesAnAviFileWhenTheSettingsAskForOneAndRegistersItUnderItsOwnName)
{
    // Set before the request is made, so that the download finds the AVI format from its start.
    site.videoSystemConfig()->set(host::VideoSetting::RecordFileFormat, ovixzentor::IVideoSystemConfig::AviRecord);
    ASSERT_TRUE(frontEnd.addDownloadVideoTask(&camera(), m_start, m_start + 30, "MainView", "clip", nullptr, true, {}));
    ASSERT_TRUE(ends(addedGuid(), "autoStop"));
    // Both the recording and its picture take the name from the request; no other file may remain.
    EXPECT_THAT(downloads(), UnorderedElementsAre("clip.avi", "clip.jpg"));
    const auto records = site.fileRecords();
    ASSERT_THAT(records, SizeIs(1));
    EXPECT_EQ(records[0].fileName, "clip.avi");
    EXPECT_THAT(records[0].filePath, EndsWith("/clip.avi"));
    AvBridge::CPlayLocalFile player;
    EXPECT_TRUE(player.StartPlay(records[0].filePath, AvBridge::kNoWindow, {}));
    player.StopPlay();
}

TEST_F(RecordDownload, ANameFromTheOperatorOrTheDeviceNeverLeavesTheDownloadFolder)
{
    // The two sources of a name: one typed in the request, and one taken from the camera when the
    // request leaves it empty.
    const struct {
        const char* camera;
        std::string fileName;
    } cases[] = {
        {"Front Door", "../../escaped"},
        {"../Back/Door", ""},
    };
    // Both requests are made before either is waited for, so their GUIDs are 0 and 1 in this
    // order.
    for (const auto& request : cases)
        ASSERT_TRUE(frontEnd.addDownloadVideoTask(&camera(request.camera), m_start, m_start + 30, "MainView",
                                                  request.fileName, nullptr, true, {}));
    ASSERT_TRUE(ends(addedGuid(0), "autoStop"));
    ASSERT_TRUE(ends(addedGuid(1), "autoStop"));
    // Each slash becomes an underscore and the dots stay, so "../Back/Door" yields a name that
    // begins with ".._Back_Door_".
    EXPECT_THAT(downloads(".mkv"), UnorderedElementsAre(StartsWith(".._.._escaped"), StartsWith(".._Back_Door_")));
    EXPECT_FALSE(QFileInfo::exists(QDir::cleanPath(
        QString::fromStdString(utilkitlib::CUserDataPath::Instance()->downloadPath() + "../escaped.mkv"))));
}

TEST_F(RecordDownload, ANameThatIsTakenGetsACounterAndTheFileThatHadItIsKept)
{
    const std::string folder = utilkitlib::CUserDataPath::Instance()->downloadPath();
    // A file that no download made takes the name first, so the counter has to heed the disk and
    // not just the other downloads.
    QFile taken(QString::fromStdString(folder + "clip.mkv"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("kept");
    taken.close();
    ASSERT_TRUE(frontEnd.addDownloadVideoTask(&camera(), m_start, m_start + 30, "MainView", "clip", nullptr, true, {}));
    // Asked for before the first has ended: two downloads that may run together must still not
    // pick the same name.
    ASSERT_TRUE(frontEnd.addDownloadVideoTask(&camera(), m_start, m_start + 30, "MainView", "clip", nullptr, true, {}));
    ASSERT_TRUE(ends(addedGuid(0), "autoStop"));
    ASSERT_TRUE(ends(addedGuid(1), "autoStop"));
    // Which download gets 1 and which gets 2 is left open.
    EXPECT_THAT(downloads(".mkv"), UnorderedElementsAre("clip.mkv", "clip-1.mkv", "clip-2.mkv"));
    // The content shows that the old file was neither replaced nor written to.
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), "kept");
}

TEST_F(RecordDownload, IsRefusedWithoutRecordsOrRightOrTheCentresConsentAndThenLeavesNothingBehind)
{
    // Comes before the local time below is worked out, so that both use the same zone.
    test::useFarTimeZone();
    const std::time_t ten = test::localTime(QDate(2026, 3, 1), {10, 0});
    // Records from 10:00 to 10:30 local time; the ranges below are set against these two edges.
    auto records = std::make_shared<test::FixedRecords>(ten, ten, 1800);
    site.device("Front Door").features(camera().getChannelNo())->records.keep(records);

    // A range from 9:30 to 10:00 touches the first record and is taken, while 10:30 to 11:00
    // touches only the end and is refused.
    const struct {
        std::time_t start;
        std::time_t end;
        bool accepted;
    } ranges[] = {
        {ten - 1800, ten, true},         // ends where the records begin
        {ten + 1800, ten + 3600, false}, // begins where they end
        {ten + 600, ten + 600, false},   // no span at all
    };
    for (const auto& range : ranges) {
        centre.clear();
        notices.clear();
        EXPECT_EQ(frontEnd.addDownloadVideoTask(&camera(), range.start, range.end, "MainView", {}, nullptr, true, {}),
                  range.accepted);
        EXPECT_EQ(addedGuid().empty(), !range.accepted);
        // Only a real range without records is worth a notice. The second range, with start before
        // end, expects one; the third, from 10:10 to 10:10, is refused silently.
        EXPECT_EQ(notices.saw("NoFilesForDownloading"), !range.accepted && range.start < range.end);
    }

    centre.clear();
    // The range used from here on, 10:00 to 10:01, has records, so only the missing right can be
    // the ground for refusal.
    test::deny(ScreenModelKit::Right::Download, camera().getGUID());
    EXPECT_FALSE(frontEnd.addDownloadVideoTask(&camera(), ten, ten + 60, "MainView", {}, nullptr, true, {}));
    EXPECT_TRUE(addedGuid().empty());
    EXPECT_TRUE(notices.saw("UserHasNoPermission")) << "the permission service tells the operator itself";
    ScreenModelKit::CPermissionManager::Instance()->grantAll();

    centre.accept(false);
    // The range accepted above may have left a task, so the count is compared with this number and
    // not with zero.
    const auto registered = frontEnd.taskGuids().size();
    EXPECT_FALSE(frontEnd.addDownloadVideoTask(&camera(), ten, ten + 60, "MainView", {}, nullptr, true, {}));
    // Time for a task that was wrongly kept to start and write something.
    test::settle();
    EXPECT_EQ(frontEnd.taskGuids().size(), registered);
    EXPECT_THAT(downloads(), IsEmpty());
}

TEST_F(RecordDownload, UsesTheFilesThatTheWindowsSearchHeldWhenTheRequestWasMade)
{
    OvixPlayWindow::CSearchCameraFileController windowSearch;
    // Listens before the search starts, so that its completion cannot be missed.
    test::SearchSignals heard(windowSearch);
    // Searches a minute more on either side than the download asks for, so the files held by the
    // window are not cut to the download's range.
    ASSERT_TRUE(windowSearch.SearchRecordFiles(&camera(), m_start - 60, m_end + 60));
    ASSERT_TRUE(heard.waitForComplete());
    ASSERT_TRUE(frontEnd.addDownloadVideoTask(&camera(), m_start, m_end, "MainView", {}, &windowSearch, true, {}));
    // The window searches elsewhere, and so frees the files it held, before a worker has started the download.
    windowSearch.ClearSearch();
    // Can only succeed if the download kept what it needed while the request was being made.
    ASSERT_TRUE(ends(addedGuid(), "autoStop")) << testing::PrintToString(centre.statesOf(addedGuid()));
}

TEST_F(RecordDownload, EachFaultEndsItsOwnDownloadWithItsReasonAndLeavesNoPartialFile)
{
    const std::string folder = utilkitlib::CUserDataPath::Instance()->downloadPath();

    // A folder that cannot be written, whoever runs the test: a file stands where it should be.
    const QString folderPath = QDir::cleanPath(QString::fromStdString(folder));
    // cleanPath has dropped the closing slash, so the same path can name a plain file once the
    // folder is gone.
    ASSERT_TRUE(QDir(folderPath).removeRecursively());
    QFile blocker(folderPath);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The request itself is accepted; the folder's failure shows only when the download runs, as a
    // state and a notice.
    ASSERT_TRUE(frontEnd.addDownloadVideoTask(&camera(), m_start, m_start + 30, "MainView", {}, nullptr, true, {}));
    ASSERT_TRUE(ends(addedGuid(0), "exceptionStop"));
    EXPECT_TRUE(test::waitUntil([&] { return !notices.shown().filter("Front DoorDownloadException").isEmpty(); }))
        << notices.shown().join('|').toStdString();
    ASSERT_TRUE(blocker.remove());
    // The result is dropped: the call is made for its effect, and only after the file in the
    // folder's place is removed.
    utilkitlib::CUserDataPath::Instance()->downloadPath();

    // A disk that fills up: no file may grow beyond a few kilobytes, while another download goes on.
    std::signal(SIGXFSZ, SIG_IGN);
    // With the signal ignored, a write past the limit fails with an error; by default the signal
    // would end the whole test process.
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    // Only the soft limit goes down, to 16384 bytes. The hard limit stays, so the process may
    // raise the soft one again afterwards.
    small.rlim_cur = 16 * 1024;
    // The limit holds for each file the whole process writes, not just for the download's.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ASSERT_TRUE(frontEnd.addDownloadVideoTask(&camera(), m_start, m_end, "MainView", {}, nullptr, true, {}));
    ASSERT_TRUE(ends(addedGuid(1), "exceptionStop"));
    // Lifted before the next download, which has to write a file of full size.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &previous), 0);
    EXPECT_THAT(downloads(), IsEmpty()) << "what was written of it is gone";

    ASSERT_TRUE(
        frontEnd.addDownloadVideoTask(&camera("Gate"), m_start, m_start + 30, "MainView", {}, nullptr, true, {}));
    // The centre was not cleared between the requests, so the third one has index 2.
    ASSERT_TRUE(ends(addedGuid(2), "autoStop")) << "one fault stops no other download";
}

TEST_F(RecordDownload, APausedDownloadStopsAndLeavesNoFileAndResumesOnContinue)
{
    // The operation log belongs to the process, and earlier tests may have written into it.
    const auto logged = static_cast<std::ptrdiff_t>(test::operationCodes().size());
    // The records can be swapped while the test runs: the store hands out its source, which is
    // kept here to be put back later.
    devices::CRecordStore& store = site.device("Front Door").features(camera().getChannelNo())->records;
    const auto ownRecords = store.state().source;
    auto held = std::make_shared<test::FixedRecords>(m_start, m_start, 60);
    // While held, the recorder leaves searches unanswered until release() is called.
    held->hold();
    store.keep(held);
    OvixPlayWindow::CSearchCameraFileController windowSearch;
    test::SearchSignals heard(windowSearch);
    store.keep(ownRecords);
    // Runs on the recorder's own records, since with the held ones it would not complete.
    ASSERT_TRUE(windowSearch.SearchRecordFiles(&camera(), m_start, m_end));
    ASSERT_TRUE(heard.waitForComplete());

    // The download waits for its recorder when it is paused.
    store.keep(held);
    ASSERT_TRUE(frontEnd.addDownloadVideoTask(&camera(), m_start, m_end, "MainView", {}, &windowSearch, true, {}));
    const std::string guid = addedGuid();
    // Makes sure that the download has reached the recorder, so that the pause meets it at work
    // and not before its start.
    ASSERT_TRUE(held->waitForSearches(1));
    // Sends one operation for this GUID in the form in which a request to operate downloads
    // arrives, so pausing and continuing take the same path.
    const auto operate = [&](const char* type) {
        protocol::OperateDownloadRequestData message;
        message.operationList.resize(1);
        message.operationList[0].strGuid = guid;
        message.operationList[0].strOperationType = type;
        ScreenModelKit::DownloadComm::OperateDownload(message);
    };
    operate("pause");
    ASSERT_TRUE(ends(guid, "manualStop"));
    // Put back before the release, so that "continue" finds real records to download.
    store.keep(ownRecords);
    held->release();
    // The freed answer now reaches a paused download, which must not write a file after all.
    test::settle();
    EXPECT_THAT(downloads(), IsEmpty());

    operate("continue");
    ASSERT_TRUE(ends(guid, "autoStop")) << PrintToString(centre.statesOf(guid));
    EXPECT_THAT(downloads(".mkv"), SizeIs(1));
    const auto codes = test::operationCodes();
    // One start for the request and one for "continue". Counting begins behind the entries that
    // were there before, so with 7 of them the eighth is the first one counted.
    EXPECT_EQ(std::count(codes.begin() + logged, codes.end(), OperationLog::StartDownload), 2);
}

// Losing the camera stops a download with the same state as a pause, so it can be continued;
// whether there is still a camera is found out only then.
TEST_F(RecordDownload, ACameraThatLeavesTheTreeIsDownloadedNoFurther)
{
    devices::CRecordStore& store = site.device("Front Door").features(camera().getChannelNo())->records;
    OvixPlayWindow::CSearchCameraFileController windowSearch;
    test::SearchSignals heard(windowSearch);
    // Completed before the held records take over, so the request has files to go by although the
    // recorder no longer answers.
    ASSERT_TRUE(windowSearch.SearchRecordFiles(&camera(), m_start, m_end));
    ASSERT_TRUE(heard.waitForComplete());
    auto held = std::make_shared<test::FixedRecords>(m_start, m_start, 60);
    held->hold();
    store.keep(held);
    ASSERT_TRUE(frontEnd.addDownloadVideoTask(&camera(), m_start, m_end, "MainView", {}, &windowSearch, true, {}));
    const std::string guid = addedGuid();
    // The camera must go while the download is waiting for its recorder; removed earlier, it would
    // test a download that had not begun.
    ASSERT_TRUE(held->waitForSearches(1));

    site.removeCamera("Front Door");
    ASSERT_TRUE(ends(guid, "manualStop"));
    // Released only after the stop, so the late answer finds a download that has ended and must
    // leave no file.
    held->release();
    test::settle();
    EXPECT_THAT(downloads(), IsEmpty());

    // Resumed, it has no camera left to download from.
    protocol::OperateDownloadRequestData resume;
    resume.operationList.resize(1);
    resume.operationList[0].strGuid = guid;
    resume.operationList[0].strOperationType = "continue";
    ScreenModelKit::DownloadComm::OperateDownload(resume);
    // Ends with a fault and not with "manualStop", which the history already holds from the
    // removal.
    ASSERT_TRUE(ends(guid, "exceptionStop")) << PrintToString(centre.statesOf(guid));
    EXPECT_THAT(downloads(), IsEmpty());
}

} // namespace
