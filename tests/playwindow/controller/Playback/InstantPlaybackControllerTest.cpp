/*
 * Runs an instant playback controller against a simulated recorder: it searches a span of time,
 * plays from the records found and stops, and some tests make a step fail or be overtaken by
 * another. Playback events are gathered in one list of states that the tests wait on, while signal
 * spies count what the search reports. A separate playback window does its own search to supply
 * files for the tests that start from known ones. The states pile up until they are cleared, so a
 * second start within a test has to clear them first.
 */
#include "PlaybackFixture.h"

#include <playwindow/controller/Playback/InstantPlaybackController.h>
#include <playwindow/controller/Playback/SearchCameraFileController.h>
#include <support/Printers.h>

#include <atomic>
#include <chrono>

using namespace testing;
using OvixPlayWindow::CInstantPlaybackController;
using State = OvixPlayWindow::PlaybackState;
namespace Right = ScreenModelKit::Right;

namespace {

class InstantPlayback : public PlaybackFixture {
protected:
    InstantPlayback()
    {
        window.resize(320, 180);
        window.show();
        connect();
    }

    void connect()
    {
        // The window is the context object, so Qt drops the connection when the window goes. The
        // call is qualified because the fixture's own connect() would be found first.
        QObject::connect(
            &instant, &CInstantPlaybackController::SignalPlaybackEvent, &window,
            [this](const OvixPlayWindow::CPlaybackRemoteEvent& event) { states.push_back(event.GetState()); });
    }

    // Looks through the whole history and not just at the latest state, so it returns at once for
    // a state heard earlier and not cleared since.
    [[nodiscard]] bool hears(State state)
    {
        return test::waitUntil([&] { return std::count(states.begin(), states.end(), state) > 0; });
    }

    // Declared ahead of the window and the controller, so it outlives them and can still take an
    // event sent while they are destroyed.
    std::vector<State> states;
    QWidget window;
    OvixPlayWindow::CPlaybackMenuManager menu{&window};
    CInstantPlaybackController instant{&menu, &window};
    PlaybackWindow& finder = open();
};

TEST_F(InstantPlayback, SearchesTheSpanAndPlaysFromTheStartTime)
{
    QSignalSpy found(&instant, &CInstantPlaybackController::SignalSearchFileSucc);
    QSignalSpy failed(&instant, &CInstantPlaybackController::SignalSignalStartPlaybackFailed);
    // Taken once, so that the span, the start time and the later checks all refer to the same
    // moment.
    const std::time_t now = std::time(nullptr);
    // The simulated recorder's latest record ends a little before now.
    ASSERT_TRUE(instant.StartInstantPlayback(&window, &gate, now - 7200, now, now - 120));
    ASSERT_TRUE(hears(State::Started));
    EXPECT_EQ(found.size(), 1);
    EXPECT_THAT(failed, IsEmpty());
    EXPECT_TRUE(instant.IsForwardPlaying());
    // Together with the next check this places the playback inside the last two minutes: at or
    // after now - 120, but before now.
    EXPECT_TRUE(test::waitUntil([&] { return instant.GetOSDTime() >= now - 120; }));
    EXPECT_LT(instant.GetOSDTime(), now);

    std::time_t begin = 0;
    std::time_t end = 0;
    instant.GetFilesTimeRange(begin, end);
    // The first record may begin up to a minute into the span, at now - 7140 at the latest.
    EXPECT_LE(begin, now - 7200 + 60);
    EXPECT_GE(end, now - 120);
    const std::vector<Log> codes = test::operationCodes();
    EXPECT_THAT(codes, Contains(Log::StartPlayback));

    instant.StopInstantPlayback();
    EXPECT_FALSE(instant.IsPlaybacking());
    EXPECT_EQ(instant.GetElement(), nullptr);
    std::vector<ReplayCore::CPlaybackFile*> files;
    instant.GetPlaybackFiles(files);
    EXPECT_THAT(files, IsEmpty()) << "the search is cleared with the playback";
}

TEST_F(InstantPlayback, TheEndOfAPlaybackThatWasStoppedAndClearedNamesItsDeviceInTheLog)
{
    const std::time_t now = std::time(nullptr);
    ASSERT_TRUE(instant.StartInstantPlayback(&window, &gate, now - 7200, now, now - 120));
    ASSERT_TRUE(hears(State::Started));
    // As the window does when it goes back to live view; the player's report of the end comes after.
    instant.StopInstantPlayback();
    ASSERT_TRUE(hears(State::Stopped));
    const std::vector<ScreenModelKit::OperationLogEntry> log = test::operationLog();
    // Searched from the newest entry backwards, so an older stop in the log is not mistaken for
    // this one.
    const auto end =
        std::find_if(log.rbegin(), log.rend(), [](const auto& entry) { return entry.code == Log::StopPlayback; });
    ASSERT_NE(end, log.rend());
    // The controller has no camera bound any more after the stop, so the entry can name it only if
    // these details outlive the binding.
    EXPECT_EQ(end->subject.deviceName, gate.getCameraDeviceData().deviceName);
    EXPECT_EQ(end->subject.name, "Gate");
}

TEST_F(InstantPlayback, AFailedSearchReachesTheWindowAndBindsNothing)
{
    QSignalSpy failed(&instant, &CInstantPlaybackController::SignalSearchCameraFileFailed);
    site.device("Gate").features(gate.getChannelNo())->records.failWith(Bedrock::Error::kDeviceOffline);
    const std::time_t now = std::time(nullptr);
    instant.StartInstantPlayback(&window, &gate, now - 7200, now, now - 30);
    ASSERT_TRUE(test::waitUntil([&] { return !failed.isEmpty(); }));
    EXPECT_EQ(instant.GetElement(), nullptr);
    EXPECT_FALSE(instant.IsPlaybacking());
}

// The recorder has ended the first search, but the window has not heard of it yet when a second one is asked for:
// that end, a failure or records found, belongs to no search that runs, and the second one is the one that plays.
TEST_F(InstantPlayback, TheUnheardEndOfASearchThatASecondOneReplacedIsNotTakenForTheSecondOnes)
{
    for (const bool firstFails : {true, false}) {
        SCOPED_TRACE(firstFails ? "the first search failed" : "the first search found records");
        devices::CRecordStore& records = site.device("Gate").features(gate.getChannelNo())->records;
        // Atomic because the handler below runs on whichever thread emits the signal, while the
        // GUI thread reads the flag.
        std::atomic_bool firstEnded{false};
        OvixPlayWindow::CSearchCameraFileController* search = instant.GetSearchController();
        const QMetaObject::Connection ended = QObject::connect(
            search, &OvixPlayWindow::CAbstractSearchFileController::SignalSearchFileEvent, search,
            [&](const OvixPlayWindow::CSearchFileEvent& event) {
                const auto state = event.GetState();
                firstEnded = firstEnded || state == OvixPlayWindow::SearchState::Failed
                             || state == OvixPlayWindow::SearchState::Succeeded;
            },
            Qt::DirectConnection);
        if (firstFails)
            records.failWith(Bedrock::Error::kDeviceOffline);
        const std::time_t now = std::time(nullptr);
        ASSERT_TRUE(instant.StartInstantPlayback(&window, &gate, now - 7200, now, now - 3600));
        // The end is on its way to the GUI thread, which goes on without taking it.
        const auto giveUp = std::chrono::steady_clock::now() + test::kPatience;
        // Only yields: a wait that ran the event loop would deliver the first end too early, and
        // the situation under test would be gone.
        while (!firstEnded && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::yield();
        // Cut before the second search, whose end would otherwise reach a handler that refers to
        // locals of this round.
        QObject::disconnect(ended);
        ASSERT_TRUE(firstEnded);
        // Lifts the failure so that the second search can succeed; in the round without a failure
        // it changes nothing.
        records.failWith({});

        QSignalSpy searchFailed(&instant, &CInstantPlaybackController::SignalSearchCameraFileFailed);
        QSignalSpy startFailed(&instant, &CInstantPlaybackController::SignalSignalStartPlaybackFailed);
        QSignalSpy found(&instant, &CInstantPlaybackController::SignalSearchFileSucc);
        // Forgets what was heard so far, so that the wait below is for the second playback.
        states.clear();
        ASSERT_TRUE(instant.StartInstantPlayback(&window, &gate, now - 7200, now, now - 120));
        ASSERT_TRUE(hears(State::Started));
        // The start times tell the searches apart: the first asked for now - 3600, the second for
        // now - 120. A playback begun for the first would be 3480 s short of this bound.
        EXPECT_TRUE(test::waitUntil([&] { return instant.GetOSDTime() >= now - 120; }));
        // Gives late events time to arrive, since the checks below are mostly about things that
        // must not happen.
        test::settle();
        EXPECT_TRUE(instant.IsForwardPlaying());
        EXPECT_THAT(searchFailed, IsEmpty());
        EXPECT_THAT(startFailed, IsEmpty());
        // Exactly one success: a second would mean that the end of the replaced search was counted
        // too.
        EXPECT_EQ(found.size(), 1);
        EXPECT_THAT(notices.shown(), IsEmpty());
        instant.StopInstantPlayback();
        // The next round must begin with no events pending and no notices left over.
        test::settle();
        notices.clear();
    }
}

TEST_F(InstantPlayback, KnownFilesThatCannotStartAreAFailureAndNoSuccess)
{
    ASSERT_TRUE(finder.search(gate));
    QSignalSpy found(&instant, &CInstantPlaybackController::SignalSearchFileSucc);
    // Withdrawn only after the finder's search, so the files are known and it is the start that
    // fails.
    test::deny(Right::Playback, gate.getGUID());
    EXPECT_FALSE(instant.StartInstantPlaybackByFiles(&window, &gate, finder.files, std::time(nullptr) - 1800));
    EXPECT_THAT(found, IsEmpty());
    EXPECT_FALSE(instant.StartInstantPlaybackByFiles(&window, &gate, {}, std::time(nullptr) - 1800))
        << "no files bind nothing";
    EXPECT_THAT(found, IsEmpty());
}

TEST_F(InstantPlayback, KnownFilesOfARestrictedDeviceAreBoundWithoutAStart)
{
    ASSERT_TRUE(finder.search(gate));
    QSignalSpy found(&instant, &CInstantPlaybackController::SignalSearchFileSucc);
    gate.amendRecords(
        [](host::CameraRecords& records) { records.device.deviceCategory = ovixzentor::Device::RestrictedDevice; });
    // True here means that the files were bound, not that anything plays: the success is signalled
    // once, the camera is set, and no playback runs.
    EXPECT_TRUE(instant.StartInstantPlaybackByFiles(&window, &gate, finder.files, std::time(nullptr) - 1800));
    EXPECT_EQ(found.size(), 1);
    EXPECT_EQ(instant.GetElement(), &gate);
    EXPECT_FALSE(instant.IsPlaybacking());

    std::vector<ReplayCore::CPlaybackFile*> files;
    instant.GetPlaybackFiles(files);
    // The elements are pointers, so the controller must give back the same file objects in the
    // same order, not equal copies.
    EXPECT_EQ(files, finder.files);
}

TEST_F(InstantPlayback, MayGoWhileItSearchesOrPlays)
{
    const std::time_t now = std::time(nullptr);
    // Moment 0 destroys the controller right after the search was asked for, moment 1 once
    // playback has started.
    for (int moment = 0; moment < 2; ++moment) {
        // This controller gets no menu, so it also has to work with a null one.
        auto other = std::make_unique<CInstantPlaybackController>(nullptr, &window);
        ASSERT_TRUE(other->StartInstantPlayback(&window, &gate, now - 7200, now, now - 30));
        if (moment == 1) {
            QSignalSpy started(other.get(), &CInstantPlaybackController::SignalPlaybackStarted);
            ASSERT_TRUE(test::waitUntil([&] { return !started.isEmpty(); }));
        }
        other.reset();
        // Lets events that were still on their way arrive within the test, now that their
        // controller is gone.
        test::settle();
    }
}

} // namespace
