/*
 * Tests the controller that plays an analysis task, either by the task's id or through its
 * analysis channel. Reports enter through Update, are handled in the event loop and come back as
 * signals, whose codes the fixture collects for hears(). The tests then compare the preview's
 * state with notices, file records and the operation log, where a task must appear as a task and
 * not as its camera. The logic layer has to be set up before the controller and shut down after
 * it.
 */
#include <Bedrock/ErrorPairs.h>
#include <UtilityKit/UserDataPath.h>
#include <devices/DeviceRegistry.h>
#include <playwindow/controller/LiveView/LiveViewControllerPlugin.h>
#include <playwindow/controller/LiveView/TaskLiveViewController.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <support/Notices.h>
#include <support/Operator.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QSignalSpy>
#include <QWidget>

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <thread>

using namespace LiveCore;
using namespace testing;
using ScreenModelKit::LogElementType;
using ScreenModelKit::OperationLog;
namespace fs = std::filesystem;
namespace Right = ScreenModelKit::Right;

namespace {

// Supplies the controller with elements through a private base, and owns the site on which Gate
// already carries one task, Intrusion.
class TaskLiveView : public Test, private CLiveViewControllerPlugin {
protected:
    TaskLiveView()
    {
        InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());
        window.resize(320, 180);
        window.show();
        // The private base is only accessible inside the class, so the conversion can't be left to
        // std::make_unique.
        CLiveViewControllerPlugin* elementSource = this;
        controller = std::make_unique<TaskLiveViewController>(&window, elementSource);
        QObject::connect(controller.get(), &TaskLiveViewController::signalUpdatePreview, &window,
                         [this](const CPreviewObserver::Param& param) { codes.push_back(param.code); });
    }

    ~TaskLiveView() override
    {
        // Must come before the logic layer is shut down, since the controller was built on it.
        controller.reset();
        UninitPlayWindowLogical();
    }

    /// What comes after this call; the reports reach the controller through the event loop.
    [[nodiscard]] bool hears(NotifyCode code)
    {
        codes.clear();
        return test::waitUntil([&] { return std::count(codes.begin(), codes.end(), code) > 0; });
    }

    // Works for any task of the site. A task that is already playing is replaced, with its own
    // stop entry in the log.
    void play(const host::CTask& played)
    {
        ASSERT_TRUE(controller->StartTaskPreview(played.getGUID(), window.winId()));
        ASSERT_TRUE(hears(PlaySucceeded));
    }

    /// Notifies from another thread, as the library does, and waits until the controller has taken it up.
    void notify(NotifyCode code, Bedrock::Error::ErrorCode error = Bedrock::Error::kNoError,
                const std::string& text = {})
    {
        CPreviewObserver::Param param;
        param.code = code;
        // The field is named for a camera but carries the task's id here.
        param.cameraId = task.getGUID();
        param.text = text;
        param.errorModule = error.module;
        param.errorCode = error.code;
        std::thread([&] { controller->Update(param); }).join();
        // hears() clears the codes after the thread has ended. That loses nothing, because the
        // report is still queued until the event loop runs inside the wait.
        ASSERT_TRUE(hears(code));
    }

    test::Site site;
    host::CCamera& gate = site.camera("Gate");
    host::CTask& task = site.addTask("Gate", "Intrusion");
    test::Notices notices;
    QWidget window;
    std::unique_ptr<TaskLiveViewController> controller;
    std::vector<int> codes;

private:
    ovixzentor::IElement* GetCameraByID(const std::string& id) const override
    {
        return site.groupManager()->CreateElementCopy(gate.getGroupGUID(), id).get();
    }
};

TEST_F(TaskLiveView, PlaysATaskAndLogsItAsOne)
{
    QSignalSpy played(controller.get(), &TaskLiveViewController::signalPlaySucceed);
    play(task);
    EXPECT_EQ(controller->GetPreview().GetPreviewTask(), &task);
    // value(0) gives an empty list if nothing was emitted, so a missing signal fails the
    // comparison and does not crash the test.
    EXPECT_EQ(played.value(0), QVariantList{true});
    const auto started = test::operationLog(OperationLog::StartLiveView);
    ASSERT_THAT(started, SizeIs(1));
    EXPECT_EQ(started.front().subject.elementType, LogElementType::AnalysisTask);
    EXPECT_EQ(started.front().subject.guid, task.getGUID());
    EXPECT_EQ(started.front().subject.deviceName, "Gate");
    unsigned width = 0;
    unsigned height = 0;
    // The size is waited for, as it need not be known yet when playing is reported as successful.
    EXPECT_TRUE(test::waitUntil([&] { return controller->GetPreview().GetPictureSize(width, height); }));

    host::CTask& other = site.addTask("Dock", "Loitering");
    // Starting another task has to end the first one, and the stop entry must name the old task,
    // not the new one.
    play(other);
    EXPECT_THAT(test::operationCodes(),
                ElementsAre(OperationLog::StartLiveView, OperationLog::StopLiveView, OperationLog::StartLiveView));
    EXPECT_EQ(test::operationLog(OperationLog::StopLiveView).front().subject.guid, task.getGUID());

    controller->StopPreview();
    controller->StopPreview();
    // One stop comes from the switch and one from the first StopPreview. The second call finds
    // nothing playing and logs nothing.
    EXPECT_THAT(test::operationLog(OperationLog::StopLiveView), SizeIs(2));
}

TEST_F(TaskLiveView, RefusesWhatIsNoTask)
{
    QSignalSpy errors(controller.get(), &TaskLiveViewController::signalShowErrorInfo);
    // A camera's id is valid on the site but names no task. The error is emitted before the call
    // returns, so no wait is needed.
    EXPECT_FALSE(controller->StartTaskPreview(gate.getGUID(), window.winId()));
    EXPECT_EQ(errors.value(0), (QVariantList{2, 427}));

    EXPECT_FALSE(controller->StartChannelPreview(gate.getGUID(), window.winId()));
    EXPECT_EQ(errors.count(), 1) << "a channel id that names no analysis channel fails without a word";

    // Uses a real task, so the refusal can only come from the missing right. Nothing may be
    // playing or logged after the three attempts.
    test::deny(Right::LiveView, task.getGUID());
    EXPECT_FALSE(controller->StartTaskPreview(task.getGUID(), window.winId()));
    EXPECT_FALSE(controller->GetPreview().IsPreview());
    EXPECT_THAT(test::operationCodes(), IsEmpty());
}

TEST_F(TaskLiveView, PlaysATaskThroughItsAnalysisChannel)
{
    const host::CAnalyzeChannel& channel = *site.groupManager()->analyzeChannelOf(task);
    ASSERT_TRUE(controller->StartChannelPreview(channel.getGUID(), window.winId()));
    ASSERT_TRUE(hears(PlaySucceeded));
    // Playing by channel still resolves to the task itself, and the log names the task and not the
    // channel.
    EXPECT_EQ(controller->GetPreview().GetPreviewTask(), &task);
    EXPECT_EQ(controller->GetPreview().GetAnalyzeChannel(), &channel);
    EXPECT_EQ(test::operationLog(OperationLog::StartLiveView).front().subject.guid, task.getGUID());

    // The task's own right is untouched here.
    test::deny(Right::LiveView, channel.getGUID());
    EXPECT_FALSE(controller->StartChannelPreview(channel.getGUID(), window.winId()))
        << "the right is asked of the channel";
}

TEST_F(TaskLiveView, ARecordingIsNamedAfterItsSpanCoveredRegisteredAndLogged)
{
    play(task);
    controller->StartRecord();
    ASSERT_TRUE(hears(RecordStarted));
    EXPECT_TRUE(controller->IsRecord());
    // Waits for the stream information before stopping, so that the recording isn't cut off before
    // the stream is known.
    ASSERT_TRUE(hears(StreamInfoChanged));
    controller->StopRecord();
    ASSERT_TRUE(hears(RecordFileFinished));
    // The finished event can be heard before the record is stored, hence a second wait.
    ASSERT_TRUE(test::waitUntil([&] { return site.fileRecords().size() == 1; }));

    const ovixzentor::LocalFileRecord file = site.fileRecords().front();
    EXPECT_THAT(file.fileName, MatchesRegex("Intrusion_[0-9]{14}_[0-9]{14}_[0-9]{17}\\.mkv"));
    EXPECT_EQ(file.picturePath, fs::path(file.filePath).replace_extension(".jpg").string());
    EXPECT_TRUE(fs::exists(file.filePath));
    EXPECT_TRUE(fs::exists(file.picturePath));
    EXPECT_TRUE(notices.saw(QString::fromStdString(file.filePath)));

    const auto started = test::operationLog(OperationLog::StartRecording);
    const auto stopped = test::operationLog(OperationLog::StopRecording);
    ASSERT_THAT(started, SizeIs(1));
    ASSERT_THAT(stopped, SizeIs(1));
    EXPECT_FALSE(started.front().files.video.empty());
    // Both entries must point to the same video, so that the start and the stop can be matched in
    // the log.
    EXPECT_EQ(started.front().files.video, stopped.front().files.video);
    EXPECT_EQ(stopped.front().subject.elementType, LogElementType::AnalysisTask);
}

TEST_F(TaskLiveView, ARecordingThatCannotBeOpenedIsDeletedAndTheOperatorTold)
{
    play(task);
    controller->StartRecord();
    ASSERT_TRUE(hears(RecordStarted));
    const std::string broken = utilkitlib::CUserDataPath::Instance()->recordPath() + "Intrusion_1.mkv";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // file is reported.
    std::ofstream(broken) << "no video";
    // Reports the broken file while a real recording runs, as if it were the one that had
    // finished.
    notify(RecordFileFinished, Bedrock::Error::kNoError, broken);

    EXPECT_FALSE(fs::exists(broken));
    EXPECT_EQ(notices.count("RecordingFailed"), 1);
    EXPECT_THAT(site.fileRecords(), IsEmpty());
    // RecordStarted was heard, and yet there is no start entry: the start is only logged once a
    // finished file has proved usable.
    EXPECT_THAT(test::operationLog(OperationLog::StartRecording), IsEmpty());
}

TEST_F(TaskLiveView, AFailingStreamIsReportedOnceAndItsReturnOnce)
{
    play(task);
    QSignalSpy played(controller.get(), &TaskLiveViewController::signalPlaySucceed);
    notify(StreamConnected);
    EXPECT_EQ(notices.count("Reconnected"), 0) << "nothing had failed";

    notify(StreamException, Bedrock::Error::kStreamLost);
    // The repeated exception adds no second notice, because the failure has already been told.
    notify(StreamException, Bedrock::Error::kStreamLost);
    EXPECT_EQ(notices.count("FailedToGetStreamStartReconnection"), 1);
    // The count stays at 2 to the end of the test: neither the reconnections nor the failed
    // connections add to it.
    EXPECT_EQ(played.count(), 2);
    EXPECT_EQ(played.value(1), QVariantList{false});

    notify(StreamConnected);
    // Only the first connection after a failure is announced. The second finds no failure left to
    // recover from.
    notify(StreamConnected);
    EXPECT_EQ(notices.count("IntrusionReconnected"), 1);

    notify(Connecting, Bedrock::Error::kStreamLost);
    notify(Connecting, Bedrock::Error::kStreamLost);
    // One notice from the lost stream and two from the failed connections make three.
    EXPECT_EQ(notices.count("FailedToGetStreamStartReconnection"), 3) << "a connection that fails is told each time";
    EXPECT_EQ(played.count(), 2);
}

TEST_F(TaskLiveView, OpensTheSoundOnlyWithTheRightOverTheTask)
{
    // Replaces the device's description with one whose first channel has sound. This has to happen
    // before playing, and without it the second half could not open any sound.
    devices::DeviceSpec spec = site.device("Gate").spec();
    spec.channels.front().hasSound = true;
    devices::CDeviceRegistry::Instance()->add(spec);
    test::deny(Right::Sound, task.getGUID());
    play(task);
    controller->OpenSound();
    EXPECT_FALSE(controller->GetPreview().IsOpenSound());

    // The second task runs on the same camera, so the difference in the result comes from the
    // right over the task and not from the device.
    host::CTask& other = site.addTask("Gate", "Crowd");
    play(other);
    controller->OpenSound();
    EXPECT_TRUE(controller->GetPreview().IsOpenSound());
}

TEST_F(TaskLiveView, SnapshotsAreLoggedAsTheTasksUnlessTheDiskIsFull)
{
    play(task);
    test::runShortOf(&ScreenModelKit::SystemReserves::snapshotDisk);
    controller->Snapshot();
    EXPECT_TRUE(notices.saw("NoEnoughHDDSpace"));
    EXPECT_THAT(test::operationLog(OperationLog::Snapshot), IsEmpty());

    // Empty reserves lift the shortage, and check() makes the monitor take notice at once.
    ScreenModelKit::CSystemStatusMonitor::Instance()->setReserves({});
    ScreenModelKit::CSystemStatusMonitor::Instance()->check();
    // Snapshots are tried again until one is logged, since there may be no picture yet on the
    // first attempts. The first logged one is examined.
    ASSERT_TRUE(test::waitUntil([&] {
        controller->Snapshot();
        return !test::operationLog(OperationLog::Snapshot).empty();
    }));
    const auto taken = test::operationLog(OperationLog::Snapshot).front();
    EXPECT_EQ(taken.subject.elementType, LogElementType::AnalysisTask);
    EXPECT_FALSE(taken.files.picture.empty());
}

} // namespace
