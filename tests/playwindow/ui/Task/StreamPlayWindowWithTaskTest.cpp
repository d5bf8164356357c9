/*
 * Drives a play window that shows an analysis task, live and from its records, through its menus,
 * buttons and bottom bar. Reports of the streams enter through a controller or straight through
 * the window's handlers, and the tests read what follows from child widgets, entry texts, notices
 * and the operation log. Playback begins from the live view, which goes on underneath, so many
 * tests call playTask and then playThreeMinutesBack before they act. Much of this arrives through
 * the event loop, so a test waits for a state or lets events settle before it looks. The last
 * suite clicks the time slider past the end of the records and compares its mark with the picture.
 */
#include "TaskPlayWindowFixture.h"

#include "../../controller/Download/DownloadFixture.h"

#include <Bedrock/ErrorPairs.h>
#include <OvixGUIToolkit/timeslider/MultiTimeSlider.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <playwindow/controller/Playback/LiveViewPlaybackPlugin.h>
#include <playwindow/controller/Playback/TaskPlaybackController.h>
#include <playwindow/ui/LiveView/TaskMenuMgr.h>
#include <playwindow/ui/Playback/StreamPlayStateBarSupportTimeSlider.h>
#include <resources/EnglishTranslator.h>
#include <support/Operator.h>
#include <support/RecorderFaults.h>
#include <support/SliderCursorCases.h>

#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <thread>

namespace {

using LiveCore::NotifyCode;
using OvixPlayWindow::TaskPlaybackController;
using ScreenModelKit::LogElementType;
using ScreenModelKit::OperationLog;
using testing::ElementsAre;
using testing::SizeIs;
using Window = CStreamPlayWindowWithTask;

// The controllers and menus are looked up among the window's children on each call and not kept,
// because a test may put another window in place of the fixture's.
class TaskWindow : public TaskPlayWindowFixture {
protected:
    TaskLiveViewController& liveController() { return *window->findChild<TaskLiveViewController*>(); }
    TaskPlaybackController& playbackController() { return *window->findChild<TaskPlaybackController*>(); }
    QAction* liveAction(TaskLiveviewMenu type)
    {
        return window->findChild<TaskLiveviewMenuMgr*>()->GetAction(int(type));
    }
    QAction* playbackAction(TaskPlaybackMenu type)
    {
        return window->findChild<TaskPlaybackMenuMgr*>()->GetAction(int(type));
    }

    /// A report of the task's stream, from a thread of the library as the library sends it.
    void reportTask(NotifyCode code, Bedrock::Error::ErrorCode error = Bedrock::Error::kNoError)
    {
        LiveCore::CPreviewObserver::Param param;
        param.code = code;
        param.cameraId = task().getGUID();
        param.errorModule = error.module;
        param.errorCode = error.code;
        // The thread is joined at once, since it uses the local report by reference. Settling
        // afterwards delivers what the controller has passed on to the thread of the interface.
        std::thread([&] { liveController().Update(param); }).join();
        test::settle();
    }

    /// The entries of the menu that a right click opens, which is closed again at once.
    QStringList rightClickMenu()
    {
        QStringList entries;
        // The timer is bound to this object. If no menu opens, the function returns first, the
        // object goes, and the timer no longer fires.
        QObject scope;
        // An open menu holds the emit below until it closes, so reading and closing it must be
        // arranged beforehand and run from the menu's own event loop.
        QTimer::singleShot(0, &scope, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* entry : menu->actions())
                    entries << entry->text();
                menu->close();
            }
        });
        emit window->customContextMenuRequested({10, 10});
        return entries;
    }

    /// Three minutes back, or another entry of the live view's menu, up to the recorded picture.
    void playThreeMinutesBack(TaskLiveviewMenu entry = TaskLiveviewMenu::InstantPlayback3m)
    {
        // Made before the entry is triggered, so that the result cannot slip by. The playback must
        // first report success, and only then is the recorded surface waited for.
        QSignalSpy result(window.get(), &Window::signalPlaybackResult);
        liveAction(entry)->trigger();
        ASSERT_TRUE(test::waitUntil([&] { return !result.isEmpty(); }));
        ASSERT_EQ(result.value(0), QVariantList{true});
        ASSERT_TRUE(test::waitUntil([&] { return shows("m_pInstantPlaybackDisplayWnd"); }));
    }

    // Both parts are needed: the task's live view also goes on while its records cover it.
    bool showsTheLiveTask() { return window->GetPreviewTask() == &task() && shows("m_pLiveViewWindow"); }
};

TEST_F(TaskWindow, ShowsATaskLiveLoggedAsOneWithTheTasksMenuAndTheCloseButtonEndsIt)
{
    QSignalSpy closed(window.get(), &Window::SignalPlayClosedByBtn);
    // Without a stream the right click opens no menu at all.
    EXPECT_THAT(rightClickMenu(), SizeIs(0)) << "nothing plays";
    playTask();
    const auto started = test::operationLog(OperationLog::StartLiveView);
    ASSERT_THAT(started, SizeIs(1));
    // The log must name the task and its kind, not the camera that it belongs to.
    EXPECT_EQ(started.front().subject.elementType, LogElementType::AnalysisTask);
    EXPECT_EQ(started.front().subject.guid, task().getGUID());

    EXPECT_THAT(rightClickMenu(),
                ElementsAre("StopLiveView", "Screenshot", "StartRecording", "AudioOn", "SwitchToInstantPlayback"));
    QStringList durations;
    for (const QAction* entry : liveAction(TaskLiveviewMenu::InstantPlayback)->menu()->actions())
        durations << entry->text();
    EXPECT_THAT(durations, ElementsAre("30s", "1m", "3m", "5m", "8m", "10m"));

    // The close button shows only while the pointer is over the window, so an enter event comes
    // first.
    send(QEvent(QEvent::Enter));
    ASSERT_TRUE(shows("m_pCloseBtn"));
    child<QPushButton>("m_pCloseBtn")->click();
    EXPECT_EQ(window->GetPreviewTask(), nullptr);
    // The cell stays selected after its picture is closed.
    EXPECT_TRUE(window->IsSelected());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_THAT(rightClickMenu(), SizeIs(0));
}

TEST_F(TaskWindow, RefusesACameraForATask)
{
    QSignalSpy errors(&liveController(), &TaskLiveViewController::signalShowErrorInfo);
    // A camera's identifier does not name a task, so the start is refused, the error is signalled,
    // and neither a task nor a menu is left behind.
    EXPECT_FALSE(window->StartTaskLiveView(cameraGuid()));
    EXPECT_EQ(errors.value(0), (QVariantList{2, 427}));
    EXPECT_EQ(window->GetPreviewTask(), nullptr);
    EXPECT_THAT(rightClickMenu(), SizeIs(0));
}

TEST_F(TaskWindow, TheRecordingEntryAndLabelFollowTheTasksRecording)
{
    playTask();
    // The stream is measured once a second; a measure after the start says that pictures went into the file, which
    // a file stopped before its first picture would not have, and that is told as a failure.
    bool recording = false;
    bool measured = false;
    // The context of the connection. Declared after the two flags, it is destroyed before them,
    // which ends the connection while they still exist.
    QObject scope;
    QObject::connect(&liveController(), &TaskLiveViewController::signalUpdatePreview, &scope,
                     [&](const LiveCore::CPreviewObserver::Param& param) {
                         recording = recording || param.code == LiveCore::RecordStarted;
                         // A measure counts only after the start of the recording has been seen,
                         // so one that was already under way before it does not end the wait.
                         measured = measured || (recording && param.code == LiveCore::StreamInfoChanged);
                     });
    liveAction(TaskLiveviewMenu::Record)->trigger();
    ASSERT_TRUE(test::waitUntil([&] { return shows("m_pLabRecordState"); }));
    EXPECT_EQ(liveAction(TaskLiveviewMenu::Record)->text(), "StopRecording");
    ASSERT_TRUE(test::waitUntil([&] { return measured; }));

    // The same entry stops what it started, and its text tells which of the two comes next.
    liveAction(TaskLiveviewMenu::Record)->trigger();
    ASSERT_TRUE(test::waitUntil([&] { return !shows("m_pLabRecordState"); }));
    EXPECT_EQ(liveAction(TaskLiveviewMenu::Record)->text(), "StartRecording");
    // The file is entered once the library has told that it is finished, through the event loop.
    EXPECT_TRUE(test::waitUntil([] {
        const std::vector<OperationLog> codes = test::operationCodes();
        return std::find(codes.begin(), codes.end(), OperationLog::StopRecording) != codes.end();
    }));
}

TEST_F(TaskWindow, AStreamThatFailsTwiceAndComesBackIsToldOnceEachWay)
{
    playTask();
    reportTask(LiveCore::StreamException, Bedrock::Error::kStreamLost);
    // The second loss comes while the window is already reconnecting, so it must not add another
    // notice.
    reportTask(LiveCore::StreamException, Bedrock::Error::kStreamLost);
    EXPECT_EQ(notices.count("FailedToGetStreamStartReconnection"), 1);
    const QString lost = ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(Bedrock::Error::kStreamLost);
    // The tip joins the state and the text of the error, which is looked up by the code that was
    // reported.
    EXPECT_EQ(tip(), "Reconnecting" + lost);
    EXPECT_TRUE(notices.events().contains("Gate Intrusion Reconnecting " + lost));

    reportTask(LiveCore::StreamConnected);
    EXPECT_EQ(notices.count("Gate IntrusionReconnected"), 1);
    // The return of the stream takes the tip away as well.
    EXPECT_EQ(tip(), QString());
}

TEST_F(TaskWindow, ReportsOfACameraOrOfTheCamerasOwnStatesLeaveTheTaskAlone)
{
    playTask();
    const struct {
        std::string element;
        NotifyCode code;
    } cases[] = {{cameraGuid(), LiveCore::StreamException}, {task().getGUID(), LiveCore::StreamKeyRejected}};
    for (const auto& report : cases) {
        LiveCore::CPreviewObserver::Param param;
        param.code = report.code;
        param.cameraId = report.element;
        // Handed straight to the window, so that nothing before it can filter the report out.
        window->onUpdateTaskPreview(param);
        EXPECT_EQ(tip(), QString()) << report.code;
    }
}

TEST_F(TaskWindow, PlaysTheTaskFromThreeMinutesBackAndGoesBackToItsLiveView)
{
    playTask();
    // Taken before the start, so the bounds below hold however long the start takes, up to ten
    // seconds.
    const std::time_t now = std::time(nullptr);
    playThreeMinutesBack();
    EXPECT_FALSE(shows("m_pLiveViewWindow"));
    const auto started = test::operationLog(OperationLog::StartPlayback);
    ASSERT_THAT(started, SizeIs(1));
    EXPECT_EQ(started.front().subject.guid, task().getGUID());

    // The slider follows the playing time, which began three minutes back.
    auto* bar = window->findChild<OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider*>();
    ASSERT_TRUE(test::waitUntil([&] { return bar->TimeSlider()->GetPlayTime(0).has_value(); }));
    const std::int64_t first = bar->TimeSlider()->GetPlayTime(0)->toSecsSinceEpoch();
    // Three minutes back is now - 180. One second is allowed for rounding below, and ten above for
    // the time that passes until the mark is read.
    EXPECT_GE(first, now - 180 - 1);
    EXPECT_LT(first, now - 170);
    // A mark that was set once and then left would pass the bounds above, so it must also move on.
    EXPECT_TRUE(test::waitUntil([&] { return bar->TimeSlider()->GetPlayTime(0)->toSecsSinceEpoch() > first; }));
    std::time_t searchedFrom = 0;
    std::time_t searchedTo = 0;
    playbackController().GetSearchTimeRange(searchedFrom, searchedTo);
    EXPECT_LT(searchedFrom, now - 3600) << "the two hours before the PC's clock are searched";
    EXPECT_EQ(bar->GetPlayType(), CStreamPlayToolBar::TaskPlayback);
    EXPECT_FALSE(bar->TimeSlider()->isHidden());

    EXPECT_THAT(rightClickMenu(), testing::Contains("Pause"));
    playbackAction(TaskPlaybackMenu::Pause)->trigger();
    // The entry offers the opposite of the present state, so "Play" tells that the pause has taken
    // effect.
    ASSERT_TRUE(test::waitUntil([&] { return playbackAction(TaskPlaybackMenu::Pause)->text() == "Play"; }));

    // Switched off to show that the operator's own way back does not depend on this setting.
    window->SetBackToLiveView(false);
    QSignalSpy result(window.get(), &Window::signalPlaybackResult);
    playbackAction(TaskPlaybackMenu::SwitchToLiveView)->trigger();
    ASSERT_TRUE(test::waitUntil([&] { return showsTheLiveTask(); }));
    EXPECT_FALSE(shows("m_pInstantPlaybackDisplayWnd"));
    EXPECT_FALSE(playbackController().IsPlaybacking());
    // Going back on purpose is no failed playback, so no result is signalled.
    EXPECT_EQ(result.count(), 0);
    EXPECT_THAT(rightClickMenu(), testing::Contains("StopLiveView"));
}

TEST_F(TaskWindow, AFailedPlaybackGoesBackToTheLiveViewOnlyWhenTheWindowIsToGoBack)
{
    const struct {
        bool backToLiveView;
        bool liveViewAsked;
        // Either of the first two flags is enough to bring the live view back. Only with both off
        // does the window stay empty.
        bool live;
    } cases[] = {{true, false, true}, {false, true, true}, {false, false, false}};
    for (const auto& failure : cases) {
        SCOPED_TRACE(testing::Message() << failure.backToLiveView << failure.liveViewAsked);
        playTask();
        playThreeMinutesBack();
        window->SetBackToLiveView(failure.backToLiveView);
        QSignalSpy result(window.get(), &Window::signalPlaybackResult);
        // The failure is sent by hand, so the records need no real fault.
        emit playbackController().signalPlaybackFailed(task().getGUID(), failure.liveViewAsked);
        test::settle();
        EXPECT_EQ(showsTheLiveTask(), failure.live);
        EXPECT_FALSE(shows("m_pInstantPlaybackDisplayWnd"));
        // The live surface is the one on top in the third case too, where no task plays on it.
        EXPECT_TRUE(shows("m_pLiveViewWindow"));
        EXPECT_EQ(result.count(), failure.live ? 0 : 1);
        // When the live view is back, nothing is signalled and the spy's value is an empty list.
        // Otherwise whoever asked for the playback is told false.
        EXPECT_EQ(result.value(0), failure.live ? QVariantList{} : QVariantList{false});
    }
}

TEST_F(TaskWindow, ACameraStoppedAtItsTimeLimitLeavesAPlayButtonThatStartsItAgain)
{
    // With the translator the notice comes as a whole sentence, minutes included. As a local
    // object it is removed from the application when the test ends.
    Resources::CEnglishTranslator english;
    QApplication::installTranslator(&english);
    states.clear();
    ASSERT_TRUE(window->GetLiveViewController()->StartLiveView(cameraGuid(), ovixzentor::Stream::SubStream, false));
    ASSERT_TRUE(test::waitUntil([&] { return states.contains(LiveCore::PlaySucceeded); }));
    LiveCore::CPreviewObserver::Param param;
    param.code = LiveCore::LiveViewTimedOut;
    param.cameraId = cameraGuid();
    // The time limit is reported by hand, so the test need not wait for it.
    window->GetLiveViewController()->Update(param);
    ASSERT_TRUE(test::waitUntil([&] { return shows("m_pPlayButton"); }));
    EXPECT_EQ(window->GetPreviewCamera(), nullptr);
    // The window is 402 by 300, so its centre is at (201, 150). A button of 35 pixels, placed 17
    // left of and above that point, stands in the middle.
    EXPECT_EQ(child("m_pPlayButton")->geometry(), QRect(201 - 17, 150 - 17, 35, 35));
    EXPECT_TRUE(notices.saw("Main Gate has been halted after 5 minutes"));

    // The live view was started with the sub stream. The button must take the stream that the
    // camera is set to now, not the one that was stopped.
    site.camera("Main Gate").setStreamType(ovixzentor::Stream::MainStream);
    // Cleared so that the next wait sees the new start and not the success of the first.
    states.clear();
    child<QPushButton>("m_pPlayButton")->click();
    ASSERT_TRUE(test::waitUntil([&] { return states.contains(LiveCore::PlaySucceeded); }));
    EXPECT_EQ(window->GetPreviewCamera(), &site.camera("Main Gate"));
    EXPECT_EQ(window->GetLiveViewController()->GetLastStreamTypeOfRealStream(), ovixzentor::Stream::MainStream);
    EXPECT_FALSE(shows("m_pPlayButton"));
}

TEST_F(TaskWindow, PlaysAnAccessDevicesRecordsOnlyWithThePlaybackRight)
{
    // The right is taken away for this one camera, and the refusal must be shown to the operator.
    test::deny(ScreenModelKit::Right::Playback, cameraGuid());
    const std::time_t now = std::time(nullptr);
    EXPECT_FALSE(window->StartAccessDevicePlayback(&site.camera("Main Gate"), now - 60, now));
    EXPECT_FALSE(notices.shown().isEmpty());
    // Without a camera the start is refused as well, with no need for a right.
    EXPECT_FALSE(window->StartAccessDevicePlayback(nullptr, now - 60, now));
}

} // namespace

namespace {

TEST_F(TaskWindow, TheBottomBarCarriesTheButtonsOfWhatTheTaskShows)
{
    auto* liveMenu = window->findChild<TaskLiveviewMenuMgr*>();
    auto* playbackMenu = window->findChild<TaskPlaybackMenuMgr*>();
    // Gives the types whose button exists and can be seen. A button counts as visible only if the
    // widgets around it are shown too, so those on a hidden bar are left out.
    const auto shown = [](const CTaskMenuMgrBase* menu, std::initializer_list<int> types) {
        QList<int> visible;
        for (const int type : types) {
            if (const QToolButton* button = menu->GetToolButton(type); button && button->isVisible())
                visible << type;
        }
        return visible;
    };
    playTask();
    send(QEvent(QEvent::Enter));
    ASSERT_TRUE(shows("m_pToolBar"));
    // The host's toolbar shows no stop button unless the operator asks for it.
    EXPECT_EQ(shown(liveMenu, {0, 1, 2, 4}), (QList<int>{1, 2, 4}));

    playThreeMinutesBack();
    send(QEvent(QEvent::Enter));
    ASSERT_TRUE(shows("m_pToolBar"));
    // The live view still runs below, yet none of its buttons may stay on the bar beside those of
    // the records.
    EXPECT_EQ(shown(liveMenu, {0, 1, 2, 4}), QList<int>{});
    EXPECT_EQ(shown(playbackMenu, {0, 1, 2, 3, 4, 5, 6, 8}), (QList<int>{0, 1, 2, 3, 4, 5, 6, 8}));

    window->StopTaskLiveView();
    test::settle();
    // The pointer leaves and comes back, so the window decides anew whether to show the bar.
    send(QEvent(QEvent::Leave));
    send(QEvent(QEvent::Enter));
    EXPECT_FALSE(shows("m_pToolBar")) << "nothing plays";
}

} // namespace

namespace {

// The centre refuses, so that nothing is fetched: what it is asked is what the window hands over.
TEST_F(TaskWindow, DownloadsWhatTheTaskPlaysBackThroughTheDownloadCentre)
{
    test::OwnDataFolder folder;
    test::DownloadCentre centre;
    centre.accept(false);
    // An idle window has no span of records to hand over, so the centre must not be asked.
    window->DownloadTaskVideo("TaskPage");
    EXPECT_TRUE(centre.reports().empty()) << "nothing plays back";

    playTask();
    playThreeMinutesBack();
    // Only now do records play, and the one request names the page that asked and is an added
    // item.
    window->DownloadTaskVideo("TaskPage");
    const auto reports = centre.reports();
    ASSERT_THAT(reports, SizeIs(1));
    const auto& added = reports.front().progressDList;
    ASSERT_THAT(added, SizeIs(1));
    EXPECT_EQ(added.front().updateType, "add");
    EXPECT_EQ(added.front().component, "TaskPage");
    // The names of the camera and the task lead the file name, with underscores in place of the
    // spaces.
    EXPECT_THAT(added.front().strName, testing::StartsWith("Gate_Intrusion_"));
}

} // namespace

namespace {

// A plug-in with fixed answers, reckoned from the moment that the test gives it: records from ten
// minutes to one minute back, and a reference two minutes back instead of the present.
class Span : public CLiveViewPlaybackPlugin {
public:
    explicit Span(std::time_t now) : m_now(now) {}
    std::int64_t GetPlayableStart() const override { return m_now - 600; }
    std::int64_t GetPlayableEnd() const override { return m_now - 60; }
    std::int64_t GetPlaybackReferenceTime() const override { return m_now - 120; }

private:
    std::time_t m_now;
};

// Ten minutes back from the plug-in's moment lies before its span, which then begins there.
TEST_F(TaskWindow, APlaybackPlugInGivesTheSpanAndTheMomentToGoBackFrom)
{
    const std::time_t now = std::time(nullptr);
    Span span(now);
    // The window takes its plug-in when it is made, so the fixture's window is replaced by a new
    // one of the same size.
    window = make(true, &span);
    window->setGeometry(100, 100, 402, 300);
    window->show();
    playTask();
    QSignalSpy timeBar(&playbackController(), &TaskPlaybackController::signalUpdateTimeBar);
    playThreeMinutesBack(TaskLiveviewMenu::InstantPlayback10m);
    // The time bar may be told a time of zero before there is a picture, so the wait is for a real
    // one.
    ASSERT_TRUE(test::waitUntil([&] { return !timeBar.isEmpty() && timeBar.last().value(0).toLongLong() > 0; }));
    const auto first = timeBar.last().value(0).toLongLong();
    // Ten minutes back from now - 120 is now - 720, two minutes before the plug-in's span begins
    // at now - 600. A start counted from the present would lie near now - 600 and fail the upper
    // bound of now - 710.
    EXPECT_GE(first, now - 120 - 600 - 1);
    EXPECT_LT(first, now - 120 - 590);
}

} // namespace

namespace {

TEST_F(TaskWindow, TheMenusEntriesTakeTheFaceOfWhatTheirStreamsReport)
{
    // Both helpers give a bare report to the window. No recording, pause or sound is really
    // started, so the texts can follow from the reports alone.
    const auto live = [this](int code) {
        LiveCore::CPreviewObserver::Param param;
        param.code = code;
        param.cameraId = task().getGUID();
        window->onUpdateTaskPreview(param);
    };
    const auto recorded = [this](int code) {
        ReplayCore::CPlaybackObserver::Param param;
        param.code = code;
        window->onUpdateTaskPlayback(param);
    };
    playTask();
    const struct {
        // The two helpers have different types, and the function object lets one table hold both.
        std::function<void(int)> report;
        int code;
        QAction* entry;
        const char* text;
    } cases[] = {
        {live, LiveCore::SoundOpened, liveAction(TaskLiveviewMenu::Audio), "CloseVoice"},
        {live, LiveCore::SoundClosed, liveAction(TaskLiveviewMenu::Audio), "AudioOn"},
        {recorded, ReplayCore::PlaybackPaused, playbackAction(TaskPlaybackMenu::Pause), "Play"},
        {recorded, ReplayCore::PlaybackResumed, playbackAction(TaskPlaybackMenu::Pause), "Pause"},
        {recorded, ReplayCore::ClipStarted, playbackAction(TaskPlaybackMenu::Record), "StopRecording"},
        {recorded, ReplayCore::ClipStopped, playbackAction(TaskPlaybackMenu::Record), "StartRecording"},
        {recorded, ReplayCore::SoundOpened, playbackAction(TaskPlaybackMenu::Audio), "CloseVoice"},
        {recorded, ReplayCore::SoundClosed, playbackAction(TaskPlaybackMenu::Audio), "AudioOn"},
    };
    // Each pair of reports goes there and back, so a text that never changes fails at one of the
    // two.
    for (const auto& report : cases) {
        report.report(report.code);
        EXPECT_EQ(report.entry->text(), report.text) << report.code;
    }
    // The table has left the sound closed, so it is opened once more to see the label over the
    // picture.
    live(LiveCore::SoundOpened);
    EXPECT_TRUE(shows("m_pLabVoiceState"));
}

// The part of the picture that the pointer operates ends where a bar that shows under the pointer begins.
TEST_F(TaskWindow, TheOperablePartOfThePictureKeepsAboveTheBottomBar)
{
    playTask();
    const QRect video = window->GetPlayRect();
    const int bar = window->findChild<OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider*>()->GetToolBarHeight();
    ASSERT_GT(bar, 0);
    const QRect operable = window->GetOperableRect();
    EXPECT_EQ(operable.topLeft(), video.topLeft());
    EXPECT_EQ(operable.width(), video.width());
    // The bar first takes up the free strip below the centred picture and only then part of the
    // picture itself. In a window of 300 with a picture of 298 the strip is 1, so 299 less the
    // bar's height remains.
    EXPECT_EQ(operable.height(), window->height() / 2 - video.height() / 2 - bar + video.height());
}

} // namespace

namespace {

// The task's live view goes on under its records; another task ends both.
TEST_F(TaskWindow, AnotherTaskTakesTheSurfaceFromTheRecordsAndTheLiveViewUnderThem)
{
    playTask();
    playThreeMinutesBack();
    // A second task is asked for while the first still has its live view and its records open.
    playTask("Bay Line Crossing");
    EXPECT_FALSE(playbackController().IsPlaybacking());
    EXPECT_FALSE(shows("m_pInstantPlaybackDisplayWnd"));
    EXPECT_TRUE(shows("m_pLiveViewWindow"));
    // The menu is that of a live view again, so the new task is what the window now operates.
    EXPECT_THAT(rightClickMenu(), testing::Contains("StopLiveView"));
}

} // namespace

namespace {

// The cell's frame is a line of one pixel on every side, also above and below the picture.
TEST_F(TaskWindow, ThePictureFitsWithinTheFrameOnEverySide)
{
    const struct {
        int scaleType;
        // Within the frame a window of 402 by 300 leaves 400 by 298. The first type fills it. The
        // second keeps 4 to 3, so 298 high gives 397 wide, moved in by one. The third keeps 16 to
        // 9, so 400 wide gives 225 high, and half of the 73 left over puts it at 37.
        QRect picture;
    } cases[] = {{0, {1, 1, 400, 298}}, {1, {2, 1, 397, 298}}, {2, {1, 37, 400, 225}}};
    for (const auto& layout : cases) {
        window->SetScaleType(layout.scaleType);
        EXPECT_EQ(window->GetPlayRect(), layout.picture) << layout.scaleType;
    }
}

// A tip of the live view that waits under the records for the way back does not keep their bar away.
TEST_F(TaskWindow, ALiveTipWaitingUnderTheRecordsLeavesTheirBarFree)
{
    playTask();
    reportTask(LiveCore::StreamException, Bedrock::Error::kStreamLost);
    // The test means something only if the tip is really there before the records cover it.
    ASSERT_FALSE(tip().isEmpty());
    playThreeMinutesBack();
    send(QEvent(QEvent::Enter));
    // The bar itself and the window's own answer must agree.
    EXPECT_TRUE(shows("m_pToolBar"));
    EXPECT_TRUE(window->CanShowToolBar());
}

// The entry that opens the durations, and a type that the menu does not have, start no playback.
TEST_F(TaskWindow, OnlyADurationOfTheLiveViewsMenuPlaysTheRecords)
{
    playTask();
    auto* bar = window->findChild<OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider*>();
    for (const int type : {4, 5}) {
        // The handler is called directly with a cast number, since the menu has no entry to
        // trigger for an unknown type.
        window->onTaskPreviewMenuTriggered(static_cast<TaskLiveviewMenu>(type));
        test::settle();
        EXPECT_EQ(bar->GetPlayType(), CStreamPlayToolBar::TaskLiveView) << type;
        // The log is checked besides the bar, as it would also hold a playback that was started
        // and then ended.
        EXPECT_THAT(test::operationLog(OperationLog::StartPlayback), testing::IsEmpty()) << type;
    }
}

class TaskSliderCursor;

/// What the operator does to the task's playback of the last two hours, which plays from three minutes back.
using TaskCursorCase = test::CursorCase<TaskSliderCursor>;

// Adds to the task's window what the cases need to act on the slider and to judge its mark: the
// recorder's source wrapped for faults, a count of the ends of playback, and the span of the
// records. The cases are plain functions outside the class, so the two inherited helpers are made
// public for them.
class TaskSliderCursor : public TaskWindow, public testing::WithParamInterface<TaskCursorCase> {
public:
    using TaskWindow::playbackAction;
    using TaskWindow::playbackController;

    TaskSliderCursor()
    {
        // The recorder now reads its records through the wrapper, and this must be in place before
        // a test starts to play.
        records().keep(faults);
        QObject::connect(&playbackController(), &TaskPlaybackController::signalUpdatePlayback, &page,
                         [this](const ReplayCore::CPlaybackObserver::Param& param) {
                             if (param.code == ReplayCore::PlaybackCompleted)
                                 ++completions;
                         });
    }
    ~TaskSliderCursor() override { faults->letGo(); }

    devices::CRecordStore& records() const { return site.device("Main Gate").features(task().getChannelNo())->records; }
    OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider& bar() const
    {
        return *window->findChild<OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider*>();
    }
    void click(std::time_t time) { bar().OnTimeSliderClicked(time); }
    // Ten minutes after the last record. It has a meaning only once the test has filled in the
    // span, so a case must not use it earlier.
    std::time_t pastTheEnd() const { return last + 600; }
    /// Waits for the next end of the playback.
    [[nodiscard]] bool ends()
    {
        const int before = completions;
        // The signal alone is not enough: the controller must also have given up the playback,
        // since the next step of a case relies on its having ended.
        return test::waitUntil([&] { return completions > before && !playbackController().IsPlaybacking(); });
    }
    std::time_t shown() { return playbackController().GetOSDTime(); }
    // Empty while the slider has no mark, which the callers take as not yet ready.
    std::optional<std::time_t> mark() const
    {
        const std::optional<QDateTime> time = bar().TimeSlider()->GetPlayTime(0);
        return time ? std::optional(time->toSecsSinceEpoch()) : std::nullopt;
    }
    /// While it plays or pauses the mark follows the picture within a tick; once ended it stands at the last picture,
    /// which is the end of the records.
    [[nodiscard]] testing::AssertionResult markAtThePicture()
    {
        TaskPlaybackController& playback = playbackController();
        const auto fits = [&] {
            if (!mark())
                return false;
            // Once ended there is no picture time to compare with, so the end of the records
            // stands in for it. If they end at 1000, marks from 998 to 1000 fit.
            if (GetParam().atTheEnd)
                return !playback.IsPlaybacking() && *mark() >= last - 2 && *mark() <= last;
            const std::time_t shown = playback.GetOSDTime();
            // The mark and the picture are read one after the other and each counts whole seconds,
            // so a difference of one is allowed.
            return playback.IsPlaybacking() && shown > 0 && std::abs(*mark() - shown) <= 1;
        };
        if (test::waitUntil(fits))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the mark is at " << mark().value_or(0) << ", the picture at "
                                           << playback.GetOSDTime() << "; the records are " << first << " to " << last;
    }

    // Wraps the source that the recorder holds at this point. The site and the task belong to the
    // base class, so they exist by the time this is made.
    const std::shared_ptr<RecorderFaults> faults = std::make_shared<RecorderFaults>(records().state().source);
    int completions = 0;
    std::time_t first = 0;
    std::time_t last = 0;
};

TEST_P(TaskSliderCursor, ShowsTheTimeOfThePictureShown)
{
    playTask();
    playThreeMinutesBack();
    // The slider must already have a mark before the case acts, or a late first mark could be
    // taken for the effect of the click.
    ASSERT_TRUE(test::waitUntil([&] { return playbackController().GetOSDTime() > 0 && mark(); }));
    // Fills in the span that pastTheEnd and the check of the mark use, so it comes before the act.
    playbackController().GetSearchTimeRange(first, last);
    ASSERT_LT(first, last);

    GetParam().act(*this);
    ASSERT_TRUE(markAtThePicture());
    test::settle();
    // A late event could still move the mark away after it first fitted, so it is checked again
    // once the events have settled.
    EXPECT_TRUE(markAtThePicture()) << "and stays there";
}

// Each case has a name, an act, and whether the playback is over afterwards. The last three first
// click past the end and wait for the end, then differ in what the operator does next.
const std::vector<TaskCursorCase> kTaskCursorCases = test::cursorCases<TaskSliderCursor>({
    {"APastTheEndWhilePaused",
     [](TaskSliderCursor& t) {
         t.playbackAction(TaskPlaybackMenu::Pause)->trigger();
         ASSERT_TRUE(test::waitUntil([&] { return t.playbackController().IsPause(); }));
         // It stays paused, on the last picture.
         t.click(t.pastTheEnd());
         // The click must bring the last picture before the mark is judged. The playback is still
         // open here, so the mark is compared with the picture's time.
         ASSERT_TRUE(test::waitUntil([&] { return t.playbackController().GetOSDTime() >= t.last - 2; }));
     },
     false},
    {"APastTheEndOnceEnded",
     [](TaskSliderCursor& t) {
         t.click(t.pastTheEnd());
         ASSERT_TRUE(t.ends());
         // The second click lies a minute further on and meets a playback that has already ended.
         // The mark must not follow it there.
         t.click(t.pastTheEnd() + 60);
     },
     true},
    {"PlayAfterAPastTheEnd",
     [](TaskSliderCursor& t) {
         t.click(t.pastTheEnd());
         ASSERT_TRUE(t.ends());
         // The entry is used after the end, and the mark is still expected at the last picture
         // with nothing playing.
         t.playbackAction(TaskPlaybackMenu::Pause)->trigger();
     },
     true},
    {"AStepAfterAPastTheEnd",
     [](TaskSliderCursor& t) {
         t.click(t.pastTheEnd());
         ASSERT_TRUE(t.ends());
         // A single step after the end has no next picture to go to, so the mark stays as well.
         t.playbackAction(TaskPlaybackMenu::SingleFrame)->trigger();
     },
     true},
});

INSTANTIATE_TEST_SUITE_P(AfterAClick, TaskSliderCursor, testing::ValuesIn(kTaskCursorCases),
                         [](const testing::TestParamInfo<TaskCursorCase>& info) {
                             // Takes the case's name for the test's name, so a failure tells which
                             // act it came from. GoogleTest accepts only letters, digits and
                             // underscores there, and no name twice.
                             return std::string(info.param.name);
                         });

} // namespace
