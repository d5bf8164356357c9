/*
 * Drives camera playback controllers through windows that a fixture opens, and checks what an
 * operator and the logs get to see. A test typically binds a camera or audio input to a window,
 * starts a playback or feeds in a player report, and then looks at the controller, the menu's
 * actions, the notices, the file records and the operation log. Reports arrive late, so an
 * expected outcome is waited for with waitUntil or hears, while a check that nothing more happened
 * follows a settle. The permission manager and the claim on reverse playback are shared between
 * windows, so a test that changes either has to leave it free for the next.
 */
#include "PlaybackFixture.h"

#include <devices/DeviceRegistry.h>
#include <playwindow/controller/Playback/PlaybackAbilityManager.h>
#include <resources/EnglishTranslator.h>
#include <support/Environment.h>

#include <QFileInfo>
#include <QThreadPool>

#include <functional>
#include <future>

using namespace testing;
using Bedrock::Error::ErrorCode;
using OvixPlayWindow::CBaseCameraPlaybackController;
using OvixPlayWindow::CPlaybackAbilityManager;
using OvixPlayWindow::CPlaybackRemoteEvent;

namespace {

class PlaybackErrors : public PlaybackFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so each one starts with a window of
    // its own. Binding is left to the test, because what the records hold at that moment matters
    // to some of them.
    PlaybackWindow& w = open();
};

// Feeds nine failures in a row and tracks how many of them become notices. Whether one is shown
// depends on those before it, so the order of the table is part of the test.
TEST_F(PlaybackErrors, ADeviceThatDropsItsLoginIsReportedOnceAndModule62Never)
{
    ASSERT_TRUE(w.bind(gate));
    QSignalSpy exceptions(w.controller.get(), &CBaseCameraPlaybackController::signalPlaybackException);
    QSignalSpy stops(w.controller.get(), &CBaseCameraPlaybackController::SignalPlaybackStopped);
    // After a shown 50/2206 the codes 50/1 and 50/2 stay silent, even one after the other, until
    // something else comes: 50/3 is shown, and then 50/1 is too. In the second round 62/9 shows
    // nothing itself but still ends that silence, so the 50/1 behind it is shown. That makes five
    // notices for nine failures.
    const struct {
        ErrorCode error;
        bool shown;
    } steps[] = {
        {{50, 2206}, true}, {{50, 1}, false}, {{50, 2}, false}, {{50, 3}, true},     {{50, 1}, true},
        {{50, 2206}, true}, {{62, 9}, false}, {{50, 1}, true},  {{62, 2206}, false},
    };
    int shown = 0;
    for (const auto& step : steps) {
        w.notify(ReplayCore::PlaybackFailed, step.error, gate.getElementParam());
        // Each failure has to raise both signals, whether or not a notice is shown. Both spies are
        // emptied at the end of a step, so the wait cannot be met by the failure before.
        ASSERT_TRUE(test::waitUntil([&] { return exceptions.size() == stops.size() && !stops.isEmpty(); }));
        ASSERT_TRUE(test::waitUntil([&] { return stops.size() == exceptions.size(); }));
        shown += step.shown;
        // A failure that should stay silent can only be told from one whose notice is still on its
        // way after some time has been given.
        test::settle();
        EXPECT_EQ(notices.count("PlaybackFailed"), shown) << step.error.module << "/" << step.error.code;
        // Taking the entry out, together with the clear below, brings both spies back to zero for
        // the next step.
        EXPECT_EQ(exceptions.takeLast(), (QList<QVariant>{step.error.module, step.error.code}));
        stops.clear();
    }
    EXPECT_TRUE(notices.saw("Gate: ")) << notices.shown().join('|').toStdString();
    const std::vector<Log> codes = test::operationCodes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), Log::StopPlayback), std::size(steps))
        << "every failure ends the playback, silent or not";
}

// The counterpart of the silent 50/1 in the table above: here a plain PlaybackStopped comes
// between 50/2206 and 50/1, and the second failure is shown as well. Three reports give three stop
// signals but only two notices.
TEST_F(PlaybackErrors, AnEndOfPlaybackThatIsNoErrorLetsTheNextOneBeShown)
{
    ASSERT_TRUE(w.bind(gate));
    QSignalSpy stops(w.controller.get(), &CBaseCameraPlaybackController::SignalPlaybackStopped);
    w.notify(ReplayCore::PlaybackFailed, {50, 2206}, gate.getElementParam());
    w.notify(ReplayCore::PlaybackStopped);
    w.notify(ReplayCore::PlaybackFailed, {50, 1}, gate.getElementParam());
    ASSERT_TRUE(test::waitUntil([&] { return stops.size() == 3; }));
    test::settle();
    EXPECT_EQ(notices.count("PlaybackFailed"), 2);
}

// Sends PlaybackCompleted twice, and only the last argument differs. With false the end is
// signalled and logged but no notice appears; with true the notice names the camera. Both count in
// the log, hence two StopPlayback entries.
TEST_F(PlaybackErrors, TheEndOfTheRecordsIsLoggedAndToldOnlyWhenTheLibraryAsks)
{
    ASSERT_TRUE(w.bind(gate));
    QSignalSpy stops(w.controller.get(), &CBaseCameraPlaybackController::SignalPlaybackStopped);
    w.notify(ReplayCore::PlaybackCompleted, Bedrock::Error::kNoError, gate.getElementParam(), false);
    ASSERT_TRUE(test::waitUntil([&] { return stops.size() == 1; }));
    test::settle();
    // Checked after the settle, since a notice that came late would otherwise be missed here and
    // then be taken for that of the second report.
    EXPECT_FALSE(notices.saw("PlaybackCompleted"));
    w.notify(ReplayCore::PlaybackCompleted, Bedrock::Error::kNoError, gate.getElementParam(), true);
    ASSERT_TRUE(test::waitUntil([&] { return stops.size() == 2; }));
    EXPECT_TRUE(test::waitUntil([&] { return notices.saw("Gate PlaybackCompleted"); }));
    const std::vector<Log> codes = test::operationCodes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), Log::StopPlayback), 2);
}

// Rejects the stream key once per row and counts the requests for a new one. Only the middle row
// keeps the same key that the device has, so only there can the controller go on without asking.
TEST_F(PlaybackErrors, AKeyKeptForTheCameraIsTriedOnTheDeviceBeforeTheOperatorIsAsked)
{
    site.device("Gate").encryption().adjust([](devices::StreamEncryption& encryption) { encryption.key = "Gate2026"; });
    const struct {
        std::string kept;
        bool asked;
    } rows[] = {{"", true}, {"Gate2026", false}, {"Gate2025", true}};
    for (const auto& row : rows) {
        // The kept key lies in two records, that of the device and that of the channel. Both are
        // set alike before the bind, so that the row tests one key and not a mixture.
        gate.amendRecords([&row](host::CameraRecords& records) {
            records.device.verifyText = row.kept;
            records.channel.streamKey = row.kept;
        });
        ASSERT_TRUE(w.bind(gate));
        std::vector<std::string> asks;
        // The connection ends with this object, at the end of the row. It is declared after asks
        // and therefore destroyed before it, so the lambda cannot write to a vector that is gone.
        QObject scope;
        QObject::connect(w.controller.get(), &CBaseCameraPlaybackController::signalInputStreamKey, &scope,
                         [&asks](const std::string& guid, bool) { asks.push_back(guid); });
        QSignalSpy prompts(w.controller.get(), &CBaseCameraPlaybackController::SignalLumoPlayException);
        w.states.clear();
        w.notify(ReplayCore::StreamKeyRejected);
        ASSERT_TRUE(w.hears(State::StreamKeyRejected));
        test::settle();
        // An ASSERT and not an EXPECT, because front() and first() below need an entry to read.
        ASSERT_EQ(asks.size(), row.asked ? 1 : 0) << row.kept;
        EXPECT_EQ(static_cast<size_t>(prompts.size()), asks.size()) << row.kept;
        if (row.asked) {
            EXPECT_EQ(asks.front(), gate.getGUID());
            EXPECT_EQ(prompts.first(), (QList<QVariant>{65, 104}));
        }
    }
}

class PlaybackActions : public PlaybackFixture {
protected:
    PlaybackWindow& w = open();
};

TEST_F(PlaybackActions, NothingStartsBeforeACameraIsBound)
{
    // Even a start without a chosen time, given as -1, is refused while no camera is bound.
    EXPECT_FALSE(w.controller->StartSequencePlayback(-1, true));
    EXPECT_FALSE(w.enabled(Action::ActionPlay));
    EXPECT_FALSE(w.enabled(Action::ActionReversePlay));
    ASSERT_TRUE(w.bind(gate));
    EXPECT_TRUE(w.enabled(Action::ActionPlay));
    EXPECT_TRUE(w.visible(Action::ActionReversePlay));
    EXPECT_FALSE(w.visible(Action::ActionPause));
}

// Walks a forward playback up to its highest speed and then pauses it, comparing the menu's offers
// with what the controller accepts at each stage.
TEST_F(PlaybackActions, FasterStopsAtTheTopAndPauseOffersPlayAndNoStepOrSpeed)
{
    ASSERT_TRUE(w.bind(gate));
    ASSERT_TRUE(w.playForward());
    EXPECT_FALSE(w.visible(Action::ActionPlay));
    EXPECT_FALSE(w.visible(Action::ActionSingleFrameReverse));
    EXPECT_TRUE(w.visible(Action::ActionPause) && w.enabled(Action::ActionPause));
    EXPECT_TRUE(w.enabled(Action::ActionSingleFrame));

    // The speed counts steps from normal play: four presses give 4, and there the action for more
    // is switched off while the one for less stays on. The action is checked before each press, so
    // a limit that came too early would fail with the number of that press.
    for (int press = 1; press <= 4; ++press) {
        ASSERT_TRUE(w.enabled(Action::ActionFastForward)) << press;
        // Forgets the report of the press before, so that the wait below is for the answer to this
        // one.
        w.states.clear();
        ASSERT_TRUE(w.controller->Fast());
        ASSERT_TRUE(w.hears(State::SpeedChanged));
    }
    EXPECT_EQ(w.controller->GetPlaybackSpeed(), 4);
    EXPECT_FALSE(w.enabled(Action::ActionFastForward));
    EXPECT_TRUE(w.enabled(Action::ActionSlowForward));

    w.states.clear();
    ASSERT_TRUE(w.controller->Pause(true));
    ASSERT_TRUE(w.hears(State::Paused));
    EXPECT_TRUE(w.visible(Action::ActionPlay) && w.enabled(Action::ActionPlay));
    EXPECT_FALSE(w.visible(Action::ActionPause));
    for (const Action action : {Action::ActionFastForward, Action::ActionSlowForward, Action::ActionSingleFrame,
                                Action::ActionSingleFrameReverse})
        EXPECT_FALSE(w.enabled(action)) << action;
    EXPECT_FALSE(w.controller->Frame()) << "no step while paused";
    EXPECT_FALSE(w.controller->Fast());
}

// A single frame puts the playback into a mode of its own, in which pause and speed are refused by
// the controller as well as withdrawn from the menu. Only further forward steps and play are
// offered, and Normal is what leads out of it.
TEST_F(PlaybackActions, SingleFramesExcludePauseAndSpeedUntilNormalPlay)
{
    ASSERT_TRUE(w.bind(gate));
    ASSERT_TRUE(w.playForward());
    w.states.clear();
    ASSERT_TRUE(w.controller->Frame());
    ASSERT_TRUE(w.hears(State::SingleFrameShown));
    EXPECT_TRUE(w.controller->IsFrame());
    EXPECT_TRUE(w.enabled(Action::ActionSingleFrame));
    EXPECT_FALSE(w.enabled(Action::ActionSingleFrameReverse));
    EXPECT_TRUE(w.visible(Action::ActionPlay));
    EXPECT_FALSE(w.enabled(Action::ActionFastForward) || w.enabled(Action::ActionSlowForward));
    EXPECT_FALSE(w.controller->Pause(true));
    EXPECT_FALSE(w.controller->SetSpeedTo(2));
    ASSERT_TRUE(w.controller->Normal());
    EXPECT_FALSE(w.controller->IsFrame());
    EXPECT_TRUE(w.enabled(Action::ActionFastForward));
    // The same call was refused a few lines above, so its success shows that Normal has really
    // ended the stepping.
    EXPECT_TRUE(w.controller->Pause(true));
}

TEST_F(PlaybackActions, ATimeOutPausesThePlaybackAndSaysWhatHappened)
{
    // Without a translator the notices carry their keys, as the other tests expect. This one
    // checks the full sentence with its name and minutes, so it needs the English texts. A
    // QTranslator takes itself out of the application when it is destroyed, so the local object
    // does not reach into later tests, even if an ASSERT returns early.
    Resources::CEnglishTranslator english;
    QCoreApplication::installTranslator(&english);
    ASSERT_TRUE(w.bind(gate));
    ASSERT_TRUE(w.playForward());
    w.notify(ReplayCore::PlaybackTimedOut, Bedrock::Error::kNoError, gate.getElementParam());
    ASSERT_TRUE(w.hears(State::TimedOut));
    EXPECT_TRUE(w.controller->IsPause());
    EXPECT_TRUE(w.visible(Action::ActionPlay) && w.enabled(Action::ActionPlay));
    EXPECT_TRUE(test::waitUntil([&] {
        return notices.saw("Gate has been halted after 5 minutes of viewing. Press the play button to go on.");
    })) << notices.shown().join('|').toStdString();
    EXPECT_FALSE(notices.saw("live view")) << "the playback is no live view";
}

// The player has no picture for a moment after a start, while it fetches the record that it starts in.
TEST_F(PlaybackActions, ADirectionChangeRightAfterAStartGoesOnFromWhereItStarted)
{
    ASSERT_TRUE(w.bind(gate));
    const std::time_t from = std::time(nullptr) - 1800;
    w.states.clear();
    ASSERT_TRUE(w.controller->StartSequencePlayback(from, true));
    // Asked before there can be a picture, the controller answers with the time that the start was
    // given.
    EXPECT_NEAR(double(w.controller->GetOSDTime()), double(from), 2.0);

    // A start is refused while the player is busy, but not once it plays, picture or not.
    ASSERT_TRUE(test::waitUntil([&] { return !w.controller->IsAbortToPlayback(); }));
    const std::time_t now = w.controller->GetOSDTime();
    EXPECT_NEAR(double(now), double(from), 2.0);
    ASSERT_TRUE(w.controller->StartReversePlayback(now, false));
    // The time must differ from the start as well as lie within 5 seconds of it. Equal to it, it
    // could be merely the start time handed back while there is no picture, which would prove no
    // playing in reverse.
    ASSERT_TRUE(test::waitUntil([&] {
        const std::time_t shown = w.controller->GetOSDTime();
        return w.controller->IsReversePlaybacking() && shown != from && std::abs(shown - from) <= 5;
    })) << "plays at "
        << w.controller->GetOSDTime() << ", not just before " << from;
    // A reversal that began at a wrong place could run out of records at once and be reported as
    // completed.
    EXPECT_EQ(std::count(w.states.begin(), w.states.end(), State::Completed), 0);
}

// Checks a step that is accepted before the player can carry it out: Frame returns true right
// after the start, and the picture follows later. The second half makes sure that such a waiting
// step does not outlive its playback.
TEST_F(PlaybackActions, AFrameAskedForRightAfterAStartIsStepped)
{
    ASSERT_TRUE(w.bind(gate));
    const std::time_t from = std::time(nullptr) - 1800;
    w.states.clear();
    ASSERT_TRUE(w.controller->StartSequencePlayback(from, true));
    ASSERT_TRUE(w.controller->Frame());
    ASSERT_TRUE(w.hears(State::SingleFrameShown));
    EXPECT_TRUE(w.controller->IsFrame());
    EXPECT_TRUE(w.enabled(Action::ActionSingleFrame));

    // A stop forgets a step that was not taken yet.
    w.controller->StopPlayback();
    ASSERT_TRUE(w.controller->StartSequencePlayback(from, true));
    ASSERT_TRUE(w.controller->Frame());
    w.controller->StopPlayback();
    ASSERT_TRUE(w.playForward(from));
    // Gives a step left over from the stopped playback the time to show itself; without this the
    // check could pass too early.
    test::settle();
    EXPECT_FALSE(w.controller->IsFrame());
}

// Collects the events that a stop raises and checks them, together with the menu, directly after
// the call. No wait is needed, because StopPlayback raises them in this thread and the lambda's
// receiver lives here too, so they are delivered before the call returns.
TEST_F(PlaybackActions, AStopTakesTheControlsAwayAndTellsTheWindowsThatClipsAndSoundAreOff)
{
    ASSERT_TRUE(w.bind(gate));
    ASSERT_TRUE(w.playForward());
    ASSERT_TRUE(w.controller->IsSoundEnabled());
    // The player's own reports come on its thread. A spy would hear them there, beside the events raised here, and
    // its list is no place for two threads; a receiver of the GUI thread gets them queued.
    std::vector<CPlaybackRemoteEvent> events;
    QObject scope;
    QObject::connect(w.controller.get(), &CBaseCameraPlaybackController::SignalPlaybackEvent, &scope,
                     [&events](const CPlaybackRemoteEvent& event) { events.push_back(event); });
    w.controller->StopPlayback();
    EXPECT_FALSE(w.enabled(Action::ActionPause) || w.enabled(Action::ActionStop));
    // Relies on the order of the enum: what lies between these two values is checked, so an action
    // added in between is covered without a change here. The three skipped below are left out of
    // the claim.
    for (int action = Action::ActionDigitalZoom; action <= Action::ActionClip; ++action) {
        if (action != Action::ActionTagControl && action != Action::ActionEditTag
            && action != Action::ActionTranscodingPlayback)
            EXPECT_FALSE(w.enabled(static_cast<Action>(action))) << action;
    }
    EXPECT_TRUE(w.enabled(Action::ActionPlay)) << "the camera stays bound";
    EXPECT_FALSE(w.controller->IsSoundEnabled());
    std::vector<State> raised;
    // Starts as true so that the test fails if no SoundEnableChanged comes at all. If several
    // come, the last one counts.
    bool soundOffered = true;
    for (const CPlaybackRemoteEvent& event : events) {
        raised.push_back(event.GetState());
        if (event.GetState() == State::SoundEnableChanged)
            soundOffered = event.IsSoundEnable();
    }
    // A superset, because a stop may raise other events as well, and in an order that does not
    // matter here.
    EXPECT_THAT(raised, IsSupersetOf({State::ClipStopped, State::SoundEnableChanged}));
    EXPECT_FALSE(soundOffered);
}

// Swaps the menu under a bound controller, then takes it away. The second bind must still update
// the controller's own states, but must no longer touch the menu that was detached.
TEST_F(PlaybackActions, ReplacingTheMenuMovesTheStatesToTheNewOne)
{
    ASSERT_TRUE(w.bind(gate));
    OvixPlayWindow::CPlaybackMenuManager other{&w.window};
    QList<Action> some{Action::ActionPlay, Action::ActionReversePlay};
    other.InitMenu(some);
    w.controller->SetPlaybackMenu(&other);
    EXPECT_FALSE(other.IsActionEnabled(Action::ActionPlay)) << "a new menu starts from the idle state";
    // Detaching also matters for lifetime: the controller belongs to the fixture's window and
    // lives longer than the local menu, so it must not be left with a pointer to it.
    w.controller->SetPlaybackMenu(nullptr);
    w.menu.SetActionEnabled(Action::ActionPlay, true);
    ASSERT_TRUE(w.bind(gate));
    EXPECT_FALSE(other.IsActionEnabled(Action::ActionPlay));
    EXPECT_TRUE(w.controller->GetMappedBool(OvixPlayWindow::PlayEnabled)) << "the states are kept without a menu";
}

// Saves a paused playback at speed 2, stops it and restores it. The restored one reports Started
// before Paused, since it has to be started again before it can be paused.
TEST_F(PlaybackActions, ASavedPlaybackComesBackWithItsSpeedAndPauseAtItsTime)
{
    ASSERT_TRUE(w.bind(gate));
    const std::time_t from = std::time(nullptr) - 1800;
    ASSERT_TRUE(w.playForward(from));
    for (int press = 0; press < 2; ++press) {
        w.states.clear();
        ASSERT_TRUE(w.controller->Fast());
        ASSERT_TRUE(w.hears(State::SpeedChanged));
    }
    // Moves well away from the start. The restored time may differ by 2 seconds, so at from + 5 or
    // later a playback that wrongly began again at from cannot pass.
    ASSERT_TRUE(test::waitUntil([&] { return w.controller->GetOSDTime() >= from + 5; }));
    w.states.clear();
    ASSERT_TRUE(w.controller->Pause(true));
    ASSERT_TRUE(w.hears(State::Paused));
    CBaseCameraPlaybackController::PlaybackState saved;
    w.controller->GetPlaybackState(saved);
    ASSERT_TRUE(saved.bPlaying && saved.bPaused && !saved.bReverse);
    EXPECT_EQ(saved.iSpeed, 2);
    EXPECT_EQ(saved.strCameraGuid, gate.getGUID());

    w.controller->StopPlayback();
    w.states.clear();
    ASSERT_TRUE(w.controller->RestorePlaybackState(saved));
    ASSERT_TRUE(w.hears(State::Started));
    ASSERT_TRUE(w.hears(State::Paused));
    EXPECT_EQ(w.controller->GetPlaybackSpeed(), 2);
    EXPECT_TRUE(w.controller->IsPause());
    EXPECT_NEAR(w.controller->GetOSDTime(), saved.tmOSD, 2);
    EXPECT_TRUE(w.visible(Action::ActionPlay));
}

// Takes one right away at a time and expects the matching operation to be refused. Denying just
// one shows that the operation asks for that right and not for another.
TEST_F(PlaybackActions, EachOperationAsksForItsOwnRight)
{
    namespace Right = ScreenModelKit::Right;
    ASSERT_TRUE(w.bind(gate));
    ASSERT_TRUE(w.playForward());
    CBaseCameraPlaybackController& c = *w.controller;
    const struct {
        ScreenModelKit::ResourceRight right;
        std::function<bool()> operation;
    } rows[] = {
        {Right::Snapshot, [&] { return c.Snapshot(false, nullptr); }},
        {Right::Clip, [&] { return c.StartClips(); }},
        {Right::Sound, [&] { return c.OpenSound(); }},
        {Right::Playback, [&] { return c.SetPlaybackTime(std::time(nullptr) - 1700); }},
        {Right::Playback, [&] { return c.StartReversePlayback(std::time(nullptr) - 1700, false); }},
        {Right::PrivacyPlayback, [&] { return c.StartPrivacyPlayback(true, std::time(nullptr) - 1700); }},
    };
    for (const auto& row : rows) {
        test::deny(row.right, gate.getGUID());
        EXPECT_FALSE(row.operation()) << row.right.code;
        // Gives the rights back before the next row, which would otherwise be refused for the
        // wrong reason. The check above is an EXPECT, so this line is reached even when it fails.
        ScreenModelKit::CPermissionManager::Instance()->grantAll();
    }
    EXPECT_TRUE(c.IsSequencePlaybacking()) << "nothing refused stopped the playback";
    EXPECT_FALSE(c.IsClips());
}

// Reads back the parameters that the player was given after each kind of start. The first part
// varies the stream mode in the camera's records, the second the way of starting and the menu's
// privacy entry.
TEST_F(PlaybackActions, EachStartHandsThePlayerItsStreamModeChannelAndPrivacyChoice)
{
    const std::array<uint8_t, 16> block{7, 1, 2, 6};
    const std::time_t from = std::time(nullptr) - 1800;
    // The camera's stream modes 0 to 3 reach the player one lower; others as none.
    for (const auto& [mode, expected] : {std::pair{0, -1}, {1, 0}, {3, 2}, {4, -1}}) {
        // The binding is copied into the closure under its own name, because C++17 does not let a
        // lambda capture a structured binding. The records are amended before the bind, so that
        // each round starts with its own mode.
        gate.amendRecords([&, mode = mode](host::CameraRecords& records) {
            records.stream.streamMode = mode;
            records.channel.playbackBlock = block;
        });
        ASSERT_TRUE(w.bind(gate));
        ASSERT_TRUE(w.controller->StartSequencePlayback(from, true)) << mode;
        EXPECT_EQ(w.controller->GetPlayback()->GetPlaybackParam().streamMode, expected) << mode;
        w.controller->StopPlayback();
    }

    CBaseCameraPlaybackController& c = *w.controller;
    // A forward start takes its privacy choice from the menu, inverted: masks kept gives false,
    // masks lifted gives true. The privacy starts follow their own argument instead, and both rows
    // set the menu so that following it would give the opposite result. Only the forward starts
    // hand over the channel's block, and only the reverse one sets the second flag.
    const struct {
        const char* what;
        bool masksKept; // The menu's privacy entry as it stands.
        std::function<bool()> start;
        bool privacy;
        bool secondFlag;
        bool block;
    } rows[] = {
        {"reverse", false, [&] { return c.StartReversePlayback(from, true); }, true, true, false},
        {"forward", true, [&] { return c.StartSequencePlayback(from, true); }, false, false, true},
        {"forward after the masks were lifted", false, [&] { return c.StartSequencePlayback(from, true); }, true, false,
         true},
        {"privacy", true, [&] { return c.StartPrivacyPlayback(true, from); }, true, false, false},
        {"privacy kept", false, [&] { return c.StartPrivacyPlayback(false, from); }, false, false, false},
    };
    for (const auto& row : rows) {
        // Set again for each row, so that a row does not depend on the entry as the row before
        // left it.
        w.menu.SetPrivacyActionState(row.masksKept);
        ASSERT_TRUE(row.start()) << row.what;
        const ReplayCore::PlaybackParam param = c.GetPlayback()->GetPlaybackParam();
        EXPECT_EQ(param.startTime, from) << row.what;
        EXPECT_EQ(param.privacy, row.privacy) << row.what;
        EXPECT_EQ(param.secondFlag, row.secondFlag) << row.what;
        EXPECT_EQ(param.channelBlock == block, row.block) << row.what;
        c.StopPlayback();
    }

    ASSERT_TRUE(c.StartConvertPlayback(1, 2, 3, from));
    const ReplayCore::PlaybackParam param = c.GetPlayback()->GetPlaybackParam();
    EXPECT_TRUE(param.secondFlag);
    // Three different numbers, so that two arguments passed on in the wrong order would show.
    EXPECT_EQ((std::array{param.resolution, param.bitRate, param.frameRate}), (std::array{1, 2, 3}));
}

// Lends the picture to a plain widget. While the player paints there, Qt's own updates of the
// widget are off, and the stop has to turn them on again, or the widget would stay without
// repainting.
TEST_F(PlaybackActions, AnotherWindowShowsThePictureUntilThePlaybackStops)
{
    ASSERT_TRUE(w.bind(gate));
    QWidget other;
    other.resize(160, 90);
    other.show();
    EXPECT_FALSE(w.controller->DisplayOnAnotherWindow(1, &other)) << "nothing plays yet";
    ASSERT_TRUE(w.playForward());
    ASSERT_TRUE(w.controller->DisplayOnAnotherWindow(1, &other));
    EXPECT_FALSE(other.updatesEnabled()) << "the player paints it";
    // Asking again for the window that already shows the picture succeeds and is not refused as a
    // second one.
    EXPECT_TRUE(w.controller->DisplayOnAnotherWindow(1, &other));
    w.controller->StopPlayback();
    EXPECT_TRUE(other.updatesEnabled());
}

class ReversePlayback : public PlaybackFixture {};

// Two windows compete for the one reverse playback that is allowed at a time. The claim is kept in
// the ability manager that both share, so the refusal in b follows from what a does.
TEST_F(ReversePlayback, OnlyOneWindowPlaysInReverseUntilItStops)
{
    PlaybackWindow& a = open();
    PlaybackWindow& b = open();
    host::CCamera& dock = site.camera("Dock");
    ASSERT_TRUE(a.bind(gate) && b.bind(dock));
    ASSERT_TRUE(a.playForward() && b.playForward());
    a.states.clear();
    ASSERT_TRUE(a.controller->StartReversePlayback(std::time(nullptr) - 1800, false));
    ASSERT_TRUE(a.hears(State::Started));
    EXPECT_TRUE(a.controller->IsReversePlaybacking());

    EXPECT_FALSE(b.controller->StartReversePlayback(std::time(nullptr) - 1800, false));
    EXPECT_TRUE(notices.saw("NoMoreCameraCanBeAllowedForReversePlayback"));
    // The refused start must leave the running forward playback as it was.
    EXPECT_TRUE(b.controller->IsSequencePlaybacking());

    a.controller->StopPlayback();
    // The claim is free as soon as StopPlayback returns, with no wait for a report.
    EXPECT_FALSE(CPlaybackAbilityManager::Instance()->HasReversePlayback());
    b.states.clear();
    EXPECT_TRUE(b.controller->StartReversePlayback(std::time(nullptr) - 1800, false));
    EXPECT_TRUE(b.hears(State::Started));
}

TEST_F(ReversePlayback, ACameraWithForwardAccessOnlyOffersNone)
{
    PlaybackWindow& w = open();
    gate.amendRecords(
        [](host::CameraRecords& records) { records.device.playbackKind = ovixzentor::Device::ForwardOnlyPlayback; });
    ASSERT_TRUE(w.bind(gate));
    EXPECT_FALSE(w.visible(Action::ActionReversePlay));
    ASSERT_TRUE(w.playForward());
    // Checked again while playing, because a start updates the menu and could bring the action
    // back.
    EXPECT_FALSE(w.visible(Action::ActionReversePlay));
}

// Destroys the controller without a stop. The claim is kept outside it, in the shared manager, so
// if it were not given up here, reverse playback would stay refused to other windows.
TEST_F(ReversePlayback, AControllerThatGoesWhileReversingLeavesTheWayFree)
{
    PlaybackWindow& w = open();
    ASSERT_TRUE(w.bind(gate));
    ASSERT_TRUE(w.controller->StartReversePlayback(std::time(nullptr) - 1800, false));
    w.controller.reset();
    EXPECT_FALSE(CPlaybackAbilityManager::Instance()->HasReversePlayback());
}

class PlaybackFiles : public PlaybackFixture {
protected:
    PlaybackWindow& w = open();
};

TEST_F(PlaybackFiles, AClipIsShownRegisteredAndLoggedWithItsStartTime)
{
    ASSERT_TRUE(w.bind(gate));
    ASSERT_TRUE(w.playForward());
    // Taken just before the clip starts, as the reference both for the log entry and for the
    // playing time to wait for.
    const std::time_t started = std::time(nullptr);
    ASSERT_TRUE(w.controller->StartClips());
    ASSERT_TRUE(w.hears(State::ClipStarted));
    EXPECT_EQ(w.menu.GetAction(Action::ActionClip)->text(), "StopRecording");
    // The playback began about 1800 seconds in the past, so its clock runs that far behind. With
    // started at 10000, the time shown has to reach 8202 before the clip is stopped, which gives
    // it something to contain.
    ASSERT_TRUE(test::waitUntil([&] { return w.controller->GetOSDTime() >= started - 1800 + 2; }));
    ASSERT_TRUE(w.controller->StopClips());
    // The saved report is awaited because the file and its record are looked at next.
    ASSERT_TRUE(w.hears(State::ClipSaved));
    EXPECT_EQ(w.menu.GetAction(Action::ActionClip)->text(), "StartRecording");

    ASSERT_THAT(site.fileRecords(), SizeIs(1));
    const ovixzentor::LocalFileRecord file = site.fileRecords().front();
    EXPECT_TRUE(QFileInfo(QString::fromStdString(file.filePath)).size() > 0);
    EXPECT_EQ(file.elementGUID, gate.getGUID());
    EXPECT_TRUE(notices.saw(QString::fromStdString(file.filePath)));
    std::vector<ScreenModelKit::OperationLogEntry> clips;
    // The log holds entries for other operations too, so only the two of the clip are picked out,
    // in the order in which they were written.
    for (const auto& entry : test::operationLog()) {
        if (entry.code == Log::StartClip || entry.code == Log::StopClip)
            clips.push_back(entry);
    }
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].code, Log::StartClip);
    EXPECT_EQ(clips[1].code, Log::StopClip);
    EXPECT_LE(std::abs(clips[0].time.toSecsSinceEpoch() - started), 1) << "807 carries the clip's start";
    // Ties the log entry to the registered file, so that the operator can get from one to the
    // other.
    EXPECT_EQ(clips[0].files.video, file.recordId);
    EXPECT_EQ(clips[0].subject.name, "Gate");
}

// Lets the space run out during a clip that nobody stops. The controller has to say so and end the
// clip by itself, and then refuse to begin a new one.
TEST_F(PlaybackFiles, RunningShortOfRecordSpaceEndsTheClipAtTheNextTick)
{
    ASSERT_TRUE(w.bind(gate));
    ASSERT_TRUE(w.playForward());
    ASSERT_TRUE(w.controller->StartClips());
    ASSERT_TRUE(w.hears(State::ClipStarted));
    test::runShortOf(&ScreenModelKit::SystemReserves::recordDisk);
    EXPECT_TRUE(test::waitUntil([&] { return notices.saw("NoEnoughHDDSpace"); }));
    EXPECT_TRUE(test::waitUntil([&] { return !w.controller->IsClips(); }));
    EXPECT_FALSE(w.controller->StartClips());
}

TEST_F(PlaybackFiles, ASnapshotAfterAStopAndANewStartStillNamesTheCamera)
{
    ASSERT_TRUE(w.bind(gate));
    ASSERT_TRUE(w.playForward());
    w.controller->StopPlayback();
    ASSERT_TRUE(w.playForward());
    // Tried repeatedly, since there may be no picture yet right after a start. The wait ends with
    // the first success, so exactly one record is left.
    ASSERT_TRUE(test::waitUntil([&] { return w.controller->Snapshot(false, nullptr); }));
    ASSERT_THAT(site.fileRecords(), SizeIs(1));
    const auto log = test::operationLog();
    const auto shot =
        std::find_if(log.begin(), log.end(), [](const auto& entry) { return entry.code == Log::PlaybackSnapshot; });
    ASSERT_NE(shot, log.end());
    EXPECT_EQ(shot->subject.name, "Gate");
    EXPECT_EQ(shot->files.picture, site.fileRecords().front().recordId);
    EXPECT_THAT(site.fileRecords().front().fileName, StartsWith("Gate_"));
}

// A picture can be reported twice, by the call that asks for it and by the player, and still may
// be counted only once. A picture that the player alone reports must be counted too.
TEST_F(PlaybackFiles, APictureIsRecordedAndLoggedOnceWhetherAskedForOrWrittenByThePlayerItself)
{
    const auto shots = [] {
        const std::vector<Log> codes = test::operationCodes();
        return std::count(codes.begin(), codes.end(), Log::PlaybackSnapshot);
    };
    ASSERT_TRUE(w.bind(gate));
    ASSERT_TRUE(w.playForward());
    ASSERT_TRUE(test::waitUntil([&] { return w.controller->Snapshot(false, nullptr); }));
    // The player reports the picture too, after the call.
    test::settle();
    EXPECT_EQ(shots(), 1);
    EXPECT_THAT(site.fileRecords(), SizeIs(1));

    // One that the player writes without being asked is the controller's to record.
    AvBridge::VideoFileInfo file;
    // A path that differs from the last snapshot's makes this a second picture and not another
    // report of the first.
    file.picturePath = w.controller->GetLastSnapshotPath() + ".other.jpg";
    ReplayCore::CPlaybackObserver::Param param;
    param.code = ReplayCore::PictureSaved;
    param.file = file;
    // Delivered from another thread, as the player's reports are. The join keeps param alive until
    // Update has returned, and the settle below leaves time for the work that follows in this
    // thread.
    std::thread([&] { w.controller->Update(param); }).join();
    test::settle();
    EXPECT_EQ(shots(), 2);
    ASSERT_THAT(site.fileRecords(), SizeIs(2));
    EXPECT_EQ(site.fileRecords().back().filePath, file.picturePath);
}

// The first argument of Snapshot decides whether a failure is told to the operator. The same lack
// of space is silent with false and gives a notice with true.
TEST_F(PlaybackFiles, ASnapshotWithoutNoticeShowsNothingWhenItFails)
{
    ASSERT_TRUE(w.bind(gate));
    EXPECT_FALSE(w.controller->Snapshot(false, nullptr)) << "nothing plays";
    test::runShortOf(&ScreenModelKit::SystemReserves::snapshotDisk);
    EXPECT_FALSE(w.controller->Snapshot(false, nullptr));
    test::settle();
    EXPECT_THAT(notices.shown(), IsEmpty());
    EXPECT_FALSE(w.controller->Snapshot(true, nullptr));
    EXPECT_TRUE(notices.saw("NoEnoughHDDSpace"));
}

class PlaybackTime : public PlaybackFixture {
protected:
    PlaybackWindow& w = open();
};

// Tells two signals apart: one places the slider when the first picture comes, the other moves it
// with each tick. A jump to another time shows only in the second, and the first stays at one
// emission.
TEST_F(PlaybackTime, TheFirstPictureSetsTheSliderOnceAndEveryTickMovesIt)
{
    QSignalSpy set(w.controller.get(), &CBaseCameraPlaybackController::SignalSetPlayTime);
    QSignalSpy moved(w.controller.get(), &CBaseCameraPlaybackController::SignalUpdateOSDTime);
    ASSERT_TRUE(w.bind(gate));
    const std::time_t from = std::time(nullptr) - 1800;
    ASSERT_TRUE(w.playForward(from));
    ASSERT_TRUE(test::waitUntil([&] { return moved.size() >= 3; }));
    ASSERT_EQ(set.size(), 1);
    EXPECT_NEAR(set.front().front().value<time_t>(), from, 2);
    EXPECT_GE(moved.back().front().value<time_t>(), set.front().front().value<time_t>());

    ASSERT_TRUE(w.controller->SetPlaybackTime(from + 90));
    EXPECT_FALSE(w.controller->SetPlaybackTime(-1));
    // The last emission is compared, not the first, as ticks from before the jump are still in the
    // list.
    ASSERT_TRUE(test::waitUntil(
        [&] { return !moved.isEmpty() && std::abs(moved.back().front().value<time_t>() - (from + 90)) <= 2; }));
    EXPECT_EQ(set.size(), 1);
}

// Chooses a time twice when nothing is playing, once after the records ran out and once after a
// stop. Both times SetPlaybackTime has to start a new playback, and the menu has to offer what a
// running playback offers.
TEST_F(PlaybackTime, ATimeChosenAfterTheEndOrAStopPlaysAgainWithTheControlsOfAPlayback)
{
    ASSERT_TRUE(w.bind(gate));
    const std::time_t newest = w.files.back()->GetFileEndTime();
    const struct {
        const char* end;
        std::function<void()> reach;
    } ends[] = {
        {"the end of the records",
         [&] {
             ASSERT_TRUE(w.playForward(newest - 1));
             ASSERT_TRUE(w.hears(State::Completed));
         }},
        {"a stop",
         [&] {
             ASSERT_TRUE(w.playForward(newest - 600));
             w.controller->StopPlayback();
         }},
    };
    for (const auto& row : ends) {
        row.reach();
        // An ASSERT inside reach leaves only that lambda and not the test, so the starting point
        // is checked here once more before the row goes on.
        ASSERT_FALSE(w.controller->IsSequencePlaybacking()) << row.end;
        ASSERT_FALSE(w.visible(Action::ActionPause)) << row.end;
        // The states are not cleared between rows, so a Started from earlier is still in the list.
        // Counting first and waiting for a higher number makes sure that the new start is the one
        // heard.
        const size_t starts = size_t(std::count(w.states.begin(), w.states.end(), State::Started));

        const std::time_t chosen = newest - 300;
        ASSERT_TRUE(w.controller->SetPlaybackTime(chosen)) << row.end;
        ASSERT_TRUE(test::waitUntil([&] {
            return size_t(std::count(w.states.begin(), w.states.end(), State::Started)) > starts;
        })) << row.end;
        EXPECT_TRUE(w.controller->IsSequencePlaybacking()) << row.end;
        EXPECT_TRUE(w.visible(Action::ActionPause) && w.enabled(Action::ActionPause)) << row.end;
        EXPECT_FALSE(w.visible(Action::ActionPlay)) << row.end;
        EXPECT_TRUE(w.enabled(Action::ActionStop) && w.enabled(Action::ActionFastForward)) << row.end;
        EXPECT_NEAR(double(w.controller->GetOSDTime()), double(chosen), 3.0) << row.end;
        w.controller->StopPlayback();
    }
}

// Describes a site with one group that holds a camera and an audio input, so that both kinds of
// source can be bound in the same test.
host::SiteDescription gateAndDesk()
{
    host::SiteDescription site;
    site.groups.push_back({"Yard", {}});
    site.groups.back().cameras.emplace_back().name = "Gate";
    host::AudioInputDescription desk;
    desk.name = "Desk";
    desk.isAudioInput = true;
    site.groups.back().audioInputs.push_back(desk);
    return site;
}

class PlaybackPastTheRecords : public PlaybackFixture {
protected:
    // The base class is constructed before the members, so the site exists when w opens its
    // window.
    PlaybackPastTheRecords() : PlaybackFixture(gateAndDesk()) {}

    PlaybackWindow& w = open();
};

// Presses play without a time, given as -1, after three ways of reaching the end, for a camera and
// for an audio input. After a time past the records it goes on from their last minute; after
// playing to the end it begins again at the first record.
TEST_F(PlaybackPastTheRecords, PlayAfterATimeChosenPastThemGoesOnFromTheirLastMinute)
{
    host::CAudioInput& desk = site.audioInput("Desk");
    const std::function<bool()> binds[] = {[&] { return w.bind(gate); }, [&] { return w.bind(desk); }};
    for (const auto& bind : binds) {
        ASSERT_TRUE(bind());
        // Read anew after each bind, since the camera and the audio input have different files.
        const std::time_t first = w.files.front()->GetFileBegTime();
        const std::time_t newest = w.files.back()->GetFileEndTime();
        // The last minute of the records: a camera's last record, or the end of the span that an audio input binds.
        const std::time_t latest = newest - 60;
        // With newest at 10000, the time chosen is 10600 and play goes on from about 9940. The
        // playback before it was at 9400, far outside the tolerance of 60 seconds, so resuming at
        // the old place would fail.
        const struct {
            const char* end;
            std::function<void()> reach;
            std::time_t goesOnFrom;
        } ends[] = {
            {"a time past the records chosen while playing",
             [&] {
                 ASSERT_TRUE(w.playForward(newest - 600));
                 ASSERT_TRUE(w.controller->SetPlaybackTime(newest + 600));
             },
             latest},
            {"a time past the records chosen after a stop",
             [&] {
                 ASSERT_TRUE(w.playForward(newest - 600));
                 w.controller->StopPlayback();
                 ASSERT_TRUE(w.controller->SetPlaybackTime(newest + 600));
             },
             latest},
            {"the records played to their end", [&] { ASSERT_TRUE(w.playForward(newest - 1)); }, first},
        };
        for (const auto& row : ends) {
            const std::string what = w.controller->GetCameraParam().strName + ": " + row.end;
            w.states.clear();
            row.reach();
            ASSERT_TRUE(w.hears(State::Completed)) << what;
            ASSERT_TRUE(w.enabled(Action::ActionPlay)) << what;

            w.states.clear();
            ASSERT_TRUE(w.controller->StartSequencePlayback(-1, true)) << what;
            ASSERT_TRUE(w.hears(State::Started)) << what;
            // The controller gives -1 while it has no time to show, which may still be so just
            // after Started.
            ASSERT_TRUE(test::waitUntil([&] { return w.controller->GetOSDTime() != -1; })) << what;
            // Within the record that holds that moment: a record of a minute, which a span may begin inside.
            EXPECT_NEAR(double(w.controller->GetOSDTime()), double(row.goesOnFrom), 60.0) << what;
            w.controller->StopPlayback();
        }
    }
}

// Takes the window away right after the start call, after Opening, and after Started. The local w
// hides the fixture's own, which stays open and unused.
TEST_F(PlaybackTime, AControllerMayGoAtAnyMomentOfAPlayback)
{
    for (int moment = 0; moment < 3; ++moment) {
        PlaybackWindow& w = open();
        ASSERT_TRUE(w.bind(gate));
        ASSERT_TRUE(w.controller->StartSequencePlayback(std::time(nullptr) - 1800, true));
        if (moment > 0)
            ASSERT_TRUE(w.hears(State::Opening));
        if (moment > 1)
            ASSERT_TRUE(w.hears(State::Started));
        windows.pop_back();
        // Leaves time for reports still on their way to a controller that no longer exists, so
        // that a late access would happen within this test.
        test::settle();
    }
}

// The read of a camera's abilities goes on after the window has stopped waiting for the device, and may go on after
// the camera has gone with its site.
TEST(PlaybackAbilityRead, ThatOutlastsItsWaitUsesNothingOfACameraThatHasGoneSince)
{
    auto site = std::make_unique<test::Site>();
    InitPlayWindowLogical(site->groupManager().get(), site->localDataManager().get());
    host::CCamera& gate = site->camera("Gate");
    // A shared pointer of its own keeps the device alive after the site has gone, as the holder
    // thread is still inside it then.
    const std::shared_ptr<devices::CDevice> device = devices::CDeviceRegistry::Instance()->find(gate.getDeviceGUID());
    auto window = std::make_unique<PlaybackWindow>();
    ASSERT_TRUE(window->search(gate));

    // The device keeps its answers about playback to itself until it is let go.
    std::promise<void> held;
    std::promise<void> letGo;
    // Occupies the device's playback abilities by staying inside the adjust callback until letGo
    // is set. The future is taken in this thread and moved into the closure. From here to the join
    // only EXPECT is used: an ASSERT that returned would destroy a joinable std::thread, which
    // terminates the process.
    std::thread holder([&, released = letGo.get_future()] {
        device->playbackAbilities().adjust([&](devices::PlaybackAbilities&) {
            held.set_value();
            released.wait();
        });
    });
    // Makes sure that the holder is inside the callback before the window asks; otherwise the read
    // could finish first and there would be no time-out to test.
    held.get_future().wait();

    const QString timeout = QStringLiteral("did not arrive");
    // Lines of this kind may be in the log already, so the number before is compared with the
    // number after.
    const int timeoutsBefore = test::logText().count(timeout);
    // Succeeds although the device does not answer: the wait ends with a logged time-out, and the
    // abilities that depend on the device are left as not supported.
    EXPECT_TRUE(window->controller->SetPlaybackParams(&gate, window->files, false, true));
    EXPECT_EQ(test::logText().count(timeout), timeoutsBefore + 1) << "the window waited in vain";
    EXPECT_FALSE(window->controller->IsSupportMotionSearch()) << "and was left with what needs no device";

    // The window goes first because it uses the other two. The playback logic was given plain
    // pointers to the site's managers, so it is shut down before the site is destroyed.
    window.reset();
    UninitPlayWindowLogical();
    site.reset();
    // The read now goes on, without its camera.
    letGo.set_value();
    holder.join();
    // The read runs in the global thread pool. Waiting for it here, without a time limit, makes it
    // finish within this test, so that a use of the lost camera would show here and not in a later
    // one.
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone());
}

} // namespace
