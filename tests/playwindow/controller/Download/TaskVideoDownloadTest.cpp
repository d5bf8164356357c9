/*
 * Downloads the video of an analysis task through the download front end and follows it to the
 * end. The fixture plays the task, so that the playback controller knows its records, and hands
 * that controller to the front end along with the time range. The guid of the new download is
 * taken from the centre's reports, and its states are then awaited under that guid. After that the
 * tests compare the file on disk, the registered record, the operation log and the notices. The
 * last test needs none of this and checks how the name of an AVI file is derived.
 */
#include "DownloadFixture.h"

#include <UtilityKit/UserDataPath.h>
#include <playwindow/controller/Download/DownloadInterface.h>
#include <playwindow/controller/Playback/TaskPlaybackController.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <support/Notices.h>
#include <support/Operator.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QWidget>

#include <gmock/gmock.h>

#include "../Playback/SearchFixture.h"

using namespace testing;
using OvixPlayWindow::TaskPlaybackController;
using ScreenModelKit::LogElementType;
using ScreenModelKit::OperationLog;

namespace {

using namespace std::chrono_literals;

class FrontEnd : public OvixPlayWindow::DownloadInterface {
public:
    // Short periods, so that the tests do not have to sit through the usual ones.
    FrontEnd() { setCheckPeriods(20ms, 20ms); }
};

class TaskVideoDownload : public Test {
protected:
    TaskVideoDownload()
    {
        // The playback controller is made after this and taken down before the matching Uninit, so
        // that it exists only while the logic is set up.
        InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());
        window.resize(320, 180);
        window.show();
        playback = std::make_unique<TaskPlaybackController>(&window);
    }

    ~TaskVideoDownload() override
    {
        // Left to the member's own destruction, the controller would outlive
        // UninitPlayWindowLogical, as members are destroyed after this body has run.
        playback.reset();
        UninitPlayWindowLogical();
    }

    /// What the task window does before its download entry is offered: it plays the task's records.
    [[nodiscard]] bool playTheTask()
    {
        // Made before playback starts, so that a result signalled during the call itself is
        // counted too.
        QSignalSpy found(playback.get(), &TaskPlaybackController::signalSearchFileSucceed);
        // The two hours up to now include the half minute that the tests download, which lies
        // about half an hour back.
        const std::time_t now = std::time(nullptr);
        return playback->StartTaskPlayback(&task, window.winId(), now - 7200, now, m_start)
               && test::waitUntil([&] { return found.count() == 1; });
    }

    // With an empty file name the front end makes up a name itself.
    void download(const std::string& fileName = {})
    {
        frontEnd.addTaskVideoDownloadTask(&task, m_start, m_end, "MainView", fileName, playback.get());
    }

    // The guid of the first download that the centre was told to add, or an empty string if there
    // is none, which the tests take as a refusal. It does not wait, so the addition must be
    // reported before the front end's call returns.
    std::string addedGuid() const
    {
        for (const auto& report : centre.reports()) {
            for (const auto& progress : report.progressDList) {
                if (progress.updateType == "add")
                    return progress.guid;
            }
        }
        return {};
    }

    /// The recorder makes its records when they are first asked for, which takes a while on a busy machine.
    [[nodiscard]] bool ends(const std::string& guid, const char* state) const
    {
        return test::waitUntil(
            [&] {
                const auto states = centre.statesOf(guid);
                return std::find(states.begin(), states.end(), state) != states.end();
            },
            90s);
    }

    // Waited for separately, because the record may be registered after the download's last state.
    // More records than asked for also satisfy it, so the tests check the exact number afterwards.
    [[nodiscard]] bool registers(size_t count) const
    {
        return test::waitUntil([&] { return site.fileRecords().size() >= count; }, 90s);
    }

    static std::string folder() { return utilkitlib::CUserDataPath::Instance()->downloadPath(); }

    // Sorted by name and including hidden files, so that a leftover intermediate file would show.
    static std::vector<std::string> downloads()
    {
        std::vector<std::string> names;
        for (const QString& name :
             QDir(QString::fromStdString(folder())).entryList(QDir::Files | QDir::Hidden, QDir::Name))
            names.push_back(name.toStdString());
        return names;
    }

    /// Half a minute of the simulated records, half an hour back.
    const std::time_t m_start = std::time(nullptr) / 60 * 60 - 1800;
    const std::time_t m_end = m_start + 30;

    test::OwnDataFolder ownFolder;
    test::Site site;
    // Refers into the site and is initialised from it, so it has to be declared below it.
    host::CTask& task = site.addTask("Gate", "Intrusion");
    test::DownloadCentre centre;
    test::Notices notices;
    QWidget window;
    std::unique_ptr<TaskPlaybackController> playback;
    FrontEnd frontEnd;
};

TEST_F(TaskVideoDownload, WritesTheTasksRecordsIntoAFileThatIsRegisteredAndLoggedAsTheTasks)
{
    ASSERT_TRUE(playTheTask());
    download();
    const std::string guid = addedGuid();
    ASSERT_FALSE(guid.empty());
    EXPECT_THAT(centre.reports().front().progressDList.front().strName, StartsWith("Intrusion_Intrusion_"));
    ASSERT_TRUE(ends(guid, "autoStop")) << PrintToString(centre.statesOf(guid));
    EXPECT_THAT(centre.statesOf(guid), AllOf(Contains("update"), Not(Contains("exceptionStop"))));
    EXPECT_TRUE(test::waitUntil([&] { return notices.saw("Intrusion DownloadingCompleted"); }))
        << notices.shown().join('|').toStdString();

    ASSERT_TRUE(registers(1));
    const auto records = site.fileRecords();
    ASSERT_THAT(records, SizeIs(1));
    EXPECT_EQ(records[0].elementGUID, task.getGUID());
    EXPECT_EQ(records[0].groupGUID, task.getGroupGUID());
    EXPECT_EQ(records[0].fileName, QFileInfo(QString::fromStdString(records[0].filePath)).fileName().toStdString());
    EXPECT_THAT(records[0].filePath, StartsWith(folder()));
    // The findings become one line of text separated by blanks. The duration is what stands
    // between the first "duration=" and the next blank: "duration=31.5 x" gives 31.5.
    const QString seen = test::probe(records[0].filePath).join(' ');
    EXPECT_THAT(seen.toStdString(), AllOf(HasSubstr("codec_type=video"), Not(HasSubstr("failed"))));
    // From the key frame at or before the start on.
    const double duration = seen.section("duration=", 1).section(' ', 0, 0).toDouble();
    // 30 seconds are asked for. The file may be longer because it begins at a key frame, and up to
    // two seconds shorter.
    EXPECT_THAT(duration, AllOf(Ge(28.0), Lt(60.0))) << seen.toStdString();

    // The start and the end are each logged once, and under the analysis task rather than the
    // camera it belongs to.
    for (const OperationLog code : {OperationLog::StartDownload, OperationLog::FinishDownload}) {
        const auto entries = test::operationLog(code);
        ASSERT_THAT(entries, SizeIs(1)) << static_cast<int>(code);
        EXPECT_EQ(entries[0].subject.deviceCategory, 4);
        EXPECT_EQ(entries[0].subject.elementType, LogElementType::AnalysisTask);
        EXPECT_EQ(entries[0].subject.guid, task.getGUID());
        EXPECT_EQ(entries[0].subject.name, "Intrusion");
    }
    // The entry for the end names the registered record, which ties the log to the file.
    EXPECT_EQ(test::operationLog(OperationLog::FinishDownload)[0].files.video, records[0].recordId);
}

TEST_F(TaskVideoDownload, WaitsForTheSearchOfAPlaybackControllerThatHasFoundNothingYet)
{
    // Nothing has been played, so the controller has no records to offer yet. That must not be
    // taken for a range without records: the download is added, shows no such notice and still
    // ends normally.
    download("clip");
    const std::string guid = addedGuid();
    ASSERT_FALSE(guid.empty()) << notices.shown().join('|').toStdString();
    EXPECT_FALSE(notices.saw("NoFilesForDownloading"));
    ASSERT_TRUE(ends(guid, "autoStop")) << PrintToString(centre.statesOf(guid));
}

TEST_F(TaskVideoDownload, WithTheAviSettingOnlyTheAviFileRemainsAndIsRegisteredUnderItsOwnName)
{
    // Set before the download is asked for, so that it applies to it from the start.
    site.videoSystemConfig()->set(host::VideoSetting::RecordFileFormat, ovixzentor::IVideoSystemConfig::AviRecord);
    ASSERT_TRUE(playTheTask());
    download("clip");
    ASSERT_TRUE(ends(addedGuid(), "autoStop"));
    ASSERT_TRUE(registers(1));
    // The complete content of the folder: the file that was converted is gone, and a picture lies
    // beside the AVI file.
    EXPECT_THAT(downloads(), UnorderedElementsAre("clip.avi", "clip.jpg"));
    const auto records = site.fileRecords();
    ASSERT_THAT(records, SizeIs(1));
    EXPECT_EQ(records[0].fileName, "clip.avi");
    EXPECT_EQ(records[0].filePath, folder() + "clip.avi");
    EXPECT_THAT(test::probe(records[0].filePath).join(' ').toStdString(),
                AllOf(HasSubstr("format_name=avi"), HasSubstr("codec_type=video")));
}

TEST_F(TaskVideoDownload, AConversionThatFailsKeepsTheDownloadedFileAndRegistersIt)
{
    site.videoSystemConfig()->set(host::VideoSetting::RecordFileFormat, ovixzentor::IVideoSystemConfig::AviRecord);
    // A folder where the AVI file would go, which no conversion can replace.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder() + "clip.avi")));
    ASSERT_TRUE(playTheTask());
    download("clip");
    // The download still ends as a success, since its own file is complete whatever becomes of the
    // conversion.
    ASSERT_TRUE(ends(addedGuid(), "autoStop"));
    ASSERT_TRUE(registers(1));
    const auto records = site.fileRecords();
    ASSERT_THAT(records, SizeIs(1));
    // The record names the file that really exists, not the AVI file that was wanted.
    EXPECT_EQ(records[0].fileName, "clip.mkv");
    EXPECT_EQ(records[0].filePath, folder() + "clip.mkv");
    EXPECT_THAT(test::probe(records[0].filePath).join(' ').toStdString(), HasSubstr("codec_type=video"));
    EXPECT_TRUE(notices.saw("AviConversionFailed"));
    EXPECT_THAT(test::operationLog(OperationLog::FinishDownload), SizeIs(1));
}

TEST_F(TaskVideoDownload, IsRefusedWithoutOverlappingRecordsOrRightOrTheCentresConsentAndThenLeavesNothingBehind)
{
    // A full hour three hours back: at 1,700,000,000 the hour began at 1,699,999,200, which gives
    // 1,699,988,400. Even the latest range below, up to an hour later, is thus wholly in the past.
    const std::time_t ten = std::time(nullptr) / 3600 * 3600 - 3 * 3600;
    // Gives the camera's channel records at known times, from ten to half an hour later, so that
    // the edges of the ranges can be exact.
    site.device("Gate")
        .features(task.getChannelNo())
        ->records.keep(std::make_shared<test::FixedRecords>(ten, ten, 1800));
    // A range is accepted if it shares some time with the records; touching at an edge is not
    // enough. The first row overlaps them by 600 seconds.
    const struct {
        std::time_t start;
        std::time_t end;
        bool accepted;
    } ranges[] = {
        {ten - 600, ten + 600, true},
        {ten - 1800, ten, false},        // ends where the records begin, which a camera's download would accept
        {ten + 1800, ten + 3600, false}, // begins where they end
        {ten + 600, ten + 600, false},   // no span at all
    };
    for (const auto& range : ranges) {
        // Without this, the download added in the first row would be found again in the later
        // ones.
        centre.clear();
        notices.clear();
        frontEnd.addTaskVideoDownloadTask(&task, range.start, range.end, "MainView", {}, playback.get());
        EXPECT_EQ(addedGuid().empty(), !range.accepted) << range.start - ten;
        // The notice about missing files belongs to ranges that have a length. The last row starts
        // and ends at the same second and is refused without it.
        EXPECT_EQ(notices.saw("NoFilesForDownloading"), !range.accepted && range.start < range.end)
            << range.start - ten;
    }

    centre.clear();
    // The minute from ten on lies within the records, so the missing right is the one thing left
    // that can refuse it.
    test::deny(ScreenModelKit::Right::Download, task.getGUID());
    frontEnd.addTaskVideoDownloadTask(&task, ten, ten + 60, "MainView", {}, playback.get());
    EXPECT_TRUE(addedGuid().empty());
    EXPECT_TRUE(notices.saw("UserHasNoPermission"));
    // The permissions are held by a singleton and would otherwise stay denied for the centre's
    // case below and for later tests.
    ScreenModelKit::CPermissionManager::Instance()->grantAll();

    centre.accept(false);
    // Counted beforehand because the download accepted in the first row may still be registered.
    // What matters is that a refused one adds nothing.
    const auto registered = frontEnd.taskGuids().size();
    frontEnd.addTaskVideoDownloadTask(&task, ten, ten + 60, "MainView", {}, playback.get());
    // Leaves time for a download that the centre has turned down to be removed again.
    test::settle();
    EXPECT_EQ(frontEnd.taskGuids().size(), registered);
    frontEnd.addTaskVideoDownloadTask(&task, ten, ten + 60, "MainView", {}, nullptr);
    EXPECT_EQ(frontEnd.taskGuids().size(), registered) << "without a playback controller there are no records";
}

TEST(DownloadAviConversion, TakesTheExtensionOfTheFileAloneForThatOfTheAviFile)
{
    // Just the last dot of the file name counts: clip.part.mkv loses .mkv and keeps .part. A dot
    // in a folder's name is no extension, so /d/v1.2/clip has .avi appended instead of being cut
    // at v1. A backslash separates folders as a slash does.
    const struct {
        const char* download;
        const char* avi;
    } cases[] = {
        {"/d/clip.mkv", "/d/clip.avi"},       {"/d/clip.part.mkv", "/d/clip.part.avi"},     {"/d/clip", "/d/clip.avi"},
        {"/d/v1.2/clip", "/d/v1.2/clip.avi"}, {"C:\\v1.2\\clip.mp4", "C:\\v1.2\\clip.avi"},
    };
    for (const auto& path : cases)
        EXPECT_EQ(OvixPlayWindow::CDownloadAviConversion::aviPathOf(path.download), path.avi) << path.download;
}

} // namespace
