/*
 * Plays a task's records from a simulated site and checks what the playback controller signals,
 * shows to the operator and writes to the operation log. The fixture sets up the play window logic
 * before the controller and takes it down after it. Starting a playback only begins a search, and
 * success or failure follows as a signal, so the tests wait for that signal before they go on.
 * Faults such as a failing or stalled recorder, a denied right or a full disk are put in place
 * first, then the controller is asked to act.
 */
#include <Bedrock/ErrorPairs.h>
#include <playwindow/controller/Playback/AccessDevicePlaybackController.h>
#include <playwindow/controller/Playback/TaskPlaybackController.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <support/Notices.h>
#include <support/Operator.h>
#include <support/RecorderFaults.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QSignalSpy>
#include <QWidget>

#include <gmock/gmock.h>

#include <chrono>

using namespace testing;
using OvixPlayWindow::TaskPlaybackController;
using ScreenModelKit::LogElementType;
using ScreenModelKit::OperationLog;
namespace Right = ScreenModelKit::Right;

namespace {

constexpr std::time_t kTwoHours = 7200;
constexpr std::time_t kThreeMinutes = 180;

class TaskPlayback : public Test {
protected:
    TaskPlayback()
    {
        // The controller is built only after this call, and the destructor keeps the reverse
        // order.
        InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());
        window.resize(320, 180);
        window.show();
        controller = std::make_unique<TaskPlaybackController>(&window);
    }

    ~TaskPlayback() override
    {
        // Lets a stalled fetch go on before the controller is destroyed, so that none is still
        // held back while it is being torn down.
        if (faults)
            faults->letGo();
        // Members are destroyed after this body has run, which would be too late. The explicit
        // reset ends the controller while the play window logic is still up.
        controller.reset();
        UninitPlayWindowLogical();
    }

    /// The last two hours, from three minutes back.
    bool start(std::time_t now = std::time(nullptr))
    {
        // The last argument is where playing begins, 180 s before now, inside a searched span of
        // 7200 s.
        return controller->StartTaskPlayback(&task, window.winId(), now - kTwoHours, now, now - kThreeMinutes);
    }

    [[nodiscard]] bool plays()
    {
        // The spy is connected before the start, so a quick success cannot be missed. Exactly one
        // success is expected.
        QSignalSpy succeeded(controller.get(), &TaskPlaybackController::signalPlaybackSucceed);
        return start() && test::waitUntil([&] { return succeeded.count() == 1; });
    }

    devices::CRecordStore& recorder() const { return site.device("Gate").features(1)->records; }

    /// From now on the recorder hands out no record until let go.
    void stallTheRecorder()
    {
        // The new source wraps the one the recorder has now, so that one must be read before
        // keep() puts the wrapper in its place.
        faults = std::make_shared<RecorderFaults>(recorder().state().source);
        recorder().keep(faults);
        faults->stallFetches(true);
    }

    test::Site site;
    host::CTask& task = site.addTask("Gate", "Intrusion");
    test::Notices notices;
    QWidget window;
    std::unique_ptr<TaskPlaybackController> controller;
    // Null unless a test stalls the recorder, which is why the destructor tests it.
    std::shared_ptr<RecorderFaults> faults;
};

TEST_F(TaskPlayback, PlaysTheRecordsFromTheTimeAskedForAndFeedsTheTimeBarWhileItPlays)
{
    QSignalSpy found(controller.get(), &TaskPlaybackController::signalSearchFileSucceed);
    QSignalSpy timeBar(controller.get(), &TaskPlaybackController::signalUpdateTimeBar);
    const std::time_t now = std::time(nullptr);
    ASSERT_TRUE(plays());
    EXPECT_THAT(found, SizeIs(1));
    std::time_t begin = 0;
    std::time_t end = 0;
    controller->GetSearchTimeRange(begin, end);
    // The range comes from the records found and may be wider than the span asked for, so only its
    // bounds are checked.
    EXPECT_LE(begin, now - kTwoHours);
    EXPECT_GE(end, now - kThreeMinutes);

    // An update may carry no time yet, so the wait goes on until a second update has come and the
    // last one holds a time above zero.
    ASSERT_TRUE(test::waitUntil([&] { return timeBar.count() >= 2 && timeBar.last().value(0).toLongLong() > 0; }));
    const auto shown = timeBar.last().value(0).toLongLong();
    // One second of slack for the place where playing begins. A playback that began at the start
    // of the span would show a time almost two hours earlier.
    EXPECT_GE(shown, now - kThreeMinutes - 1);
    EXPECT_LT(shown, now);

    const auto started = test::operationLog(OperationLog::StartPlayback);
    ASSERT_THAT(started, SizeIs(1));
    EXPECT_EQ(started.front().subject.elementType, LogElementType::AnalysisTask);
    EXPECT_EQ(started.front().subject.guid, task.getGUID());

    // The order matters: speed can change during a pause but a step is refused. Once playing goes
    // on a step is taken, and from then on a pause is refused.
    ASSERT_TRUE(controller->Pause(true));
    EXPECT_TRUE(controller->IsPause());
    EXPECT_TRUE(controller->Fast());
    EXPECT_TRUE(controller->Slow());
    EXPECT_FALSE(controller->SingleFrame()) << "no step while paused";
    ASSERT_TRUE(controller->Pause(false));
    EXPECT_TRUE(controller->SingleFrame());
    EXPECT_FALSE(controller->Pause(true)) << "no pause while stepping";
}

TEST_F(TaskPlayback, APlaybackThatCannotStartIsReportedOnce)
{
    std::vector<std::pair<std::string, bool>> failed;
    QObject::connect(controller.get(), &TaskPlaybackController::signalPlaybackFailed, &window,
                     [&](const std::string& guid, bool liveView) { failed.emplace_back(guid, liveView); });
    // Nothing is recorded in the future, so there is nothing to play.
    const std::time_t later = std::time(nullptr) + kTwoHours * 2;
    // The start itself succeeds, since the span is valid. That it holds no records is found out
    // only by the search.
    ASSERT_TRUE(controller->StartTaskPlayback(&task, window.winId(), later, later + kTwoHours, later));
    ASSERT_TRUE(test::waitUntil([&] { return !failed.empty(); }));
    // Leaves time for a second report, which the checks for exactly one would then catch.
    test::settle();
    EXPECT_THAT(failed, ElementsAre(Pair(task.getGUID(), false)));
    EXPECT_EQ(notices.count("PlaybackFailed"), 1);
    EXPECT_FALSE(controller->IsPlaybacking());
}

TEST_F(TaskPlayback, ASearchThatFailsIsToldAndPlaysNothing)
{
    QSignalSpy failed(controller.get(), &TaskPlaybackController::signalSearchFileInterruptOrFailed);
    recorder().failWith(Bedrock::Error::kConnectionRefused);
    ASSERT_TRUE(start());
    ASSERT_TRUE(test::waitUntil([&] { return failed.count() == 1; }));
    EXPECT_EQ(notices.count("SearchingTheFileFailed"), 1);
    EXPECT_FALSE(controller->IsPlaybacking());

    // A missing task and a span from 10 to 1 are both refused at the call. The count goes from one
    // to two, so the pair adds a single notice.
    EXPECT_FALSE(controller->SearchTaskRecordFiles(nullptr, 0, 1));
    EXPECT_FALSE(controller->SearchTaskRecordFiles(&task, 10, 1));
    EXPECT_EQ(notices.count("SearchingTheFileFailed"), 2);
}

TEST_F(TaskPlayback, AStepWaitsOnlyBrieflyForAPlaybackThatIsStillFetchingItsRecords)
{
    stallTheRecorder();
    ASSERT_TRUE(start());
    // The step must meet a playback that is waiting for its records, so the test goes on only when
    // the fetch is known to be stalled.
    ASSERT_TRUE(faults->waitUntilStalled(true));
    const auto before = std::chrono::steady_clock::now();
    EXPECT_FALSE(controller->SingleFrame());
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
    EXPECT_EQ(notices.count("PlaybackFailed"), 1);

    // Connected before the recorder is let go, so the success cannot come first. It shows that the
    // failed step did not end the playback.
    QSignalSpy succeeded(controller.get(), &TaskPlaybackController::signalPlaybackSucceed);
    faults->letGo();
    EXPECT_TRUE(test::waitUntil([&] { return succeeded.count() == 1; }));
}

TEST_F(TaskPlayback, SoundNeedsTheRightOverTheTask)
{
    // The right is denied for this task alone. OpenSound returns nothing, so the refusal shows
    // only in the state afterwards.
    test::deny(Right::Sound, task.getGUID());
    ASSERT_TRUE(plays());
    controller->OpenSound();
    EXPECT_FALSE(controller->IsOpenSound());
}

TEST_F(TaskPlayback, PicturesAndClipsAreRegisteredOnceAndLoggedAsTheTasks)
{
    ASSERT_TRUE(plays());
    controller->Snapshot();
    ASSERT_TRUE(test::waitUntil([&] { return test::operationLog(OperationLog::PlaybackSnapshot).size() == 1; }));
    EXPECT_FALSE(test::operationLog(OperationLog::PlaybackSnapshot).front().files.picture.empty());
    EXPECT_EQ(notices.count(QString::fromStdString(controller->GetLastSnapshotPath())), 1);

    controller->StartClips();
    ASSERT_TRUE(controller->IsClips());
    // Waits until the playback has a picture time, so the clip is not stopped before anything was
    // shown.
    ASSERT_TRUE(test::waitUntil([&] { return controller->GetOSDTime() > 0; }));
    controller->StopClips();
    ASSERT_TRUE(test::waitUntil([&] { return test::operationLog(OperationLog::StopClip).size() == 1; }));
    const auto clipStart = test::operationLog(OperationLog::StartClip);
    ASSERT_THAT(clipStart, SizeIs(1));
    EXPECT_EQ(clipStart.front().subject.elementType, LogElementType::AnalysisTask);
    EXPECT_FALSE(clipStart.front().files.video.empty());
    // A second registration of the same file could come late, so the records are counted only
    // after things have settled.
    test::settle();
    EXPECT_THAT(site.fileRecords(), SizeIs(2)) << "one picture and one clip";
}

TEST_F(TaskPlayback, NoPictureOrClipWhileTheDiskIsFull)
{
    ASSERT_TRUE(plays());
    // Pictures and clips have a disk reserve each. Both are made short after playing has begun,
    // and each refusal adds one notice.
    test::runShortOf(&ScreenModelKit::SystemReserves::snapshotDisk);
    controller->Snapshot();
    test::runShortOf(&ScreenModelKit::SystemReserves::recordDisk);
    controller->StartClips();
    EXPECT_EQ(notices.count("NoEnoughHDDSpace"), 2);
    EXPECT_FALSE(controller->IsClips());
    test::settle();
    EXPECT_THAT(site.fileRecords(), IsEmpty());
}

TEST_F(TaskPlayback, AnAccessDevicePlaybackNeedsACameraAndASpan)
{
    OvixPlayWindow::AccessDevicePlaybackController access(&window);
    const std::time_t now = std::time(nullptr);
    // No camera, then a span that ends before it begins. The valid call after them shows that a
    // refusal does not block a later start.
    EXPECT_FALSE(access.StartPlayback(nullptr, now - 60, now, window.winId()));
    EXPECT_FALSE(access.StartPlayback(&site.camera("Gate"), now, now - 60, window.winId()));
    EXPECT_TRUE(access.StartPlayback(&site.camera("Gate"), now - 600, now - 300, window.winId()));
    access.StopPlayback();
}

} // namespace
