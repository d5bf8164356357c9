// The instant playback of a camera whose device is reached only through the cloud, in the session of its search.
#include "PlaybackFixture.h"

#include <ScreenModelKit/ErrorInfoMgr.h>
#include <playwindow/controller/Playback/InstantPlaybackController.h>

using namespace testing;
using namespace Bedrock::Error;
using OvixPlayWindow::CBaseCameraPlaybackController;
using OvixPlayWindow::CInstantPlaybackController;

namespace {

// One group with two cameras that differ in a single flag: Gate keeps the default, Boathouse is
// reached through the cloud. The last test needs both, to show that only the cloud camera depends
// on a session.
host::SiteDescription lake()
{
    devices::ChannelSpec gate;
    gate.name = "Gate";
    devices::ChannelSpec boathouse;
    boathouse.name = "Boathouse";
    boathouse.throughCloud = true;
    host::SiteDescription site;
    site.groups.push_back({"Lake", {gate, boathouse}});
    return site;
}

class CloudInstantPlayback : public PlaybackFixture {
protected:
    // The site goes to the base constructor because the members below look up their camera in it
    // while they are initialised.
    CloudInstantPlayback() : PlaybackFixture(lake())
    {
        QList<Action> every;
        // Walks the enum by number with both ends included, so the menu gets each action between
        // these two. An action numbered outside them would not be handed to the menu.
        for (int number = Action::ActionReversePlay; number <= Action::ActionPrivacy; ++number)
            every.append(static_cast<Action>(number));
        menu.InitMenu(every);
        window.resize(320, 180);
        window.show();
    }

    devices::CCloudSessions& cloud() const { return site.device("Boathouse").cloud(); }

    // Asks for the last two hours (7200 s) and plays from ten minutes ago (600 s). It is true only
    // if the request was accepted and the start signal was heard afterwards. The spy is not
    // cleared here, so a test that starts twice must clear it in between.
    [[nodiscard]] bool start()
    {
        const std::time_t now = std::time(nullptr);
        from = now - 600;
        return instant.StartInstantPlayback(&window, &boathouse, now - 7200, now, from)
               && test::waitUntil([&] { return !started.isEmpty(); });
    }

    // Looks the text up at run time, so the checks follow the error table and do not repeat its
    // wording.
    static QString textOf(ErrorCode error)
    {
        return ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(error);
    }

    host::CCamera& boathouse = site.camera("Boathouse");
    std::time_t from = 0;
    // The order of these members matters: the menu and the controller take the address of the
    // window, and the spies that of the controller. Each is built before what refers to it and
    // destroyed after it.
    QWidget window;
    OvixPlayWindow::CPlaybackMenuManager menu{&window};
    CInstantPlaybackController instant{&menu, &window};
    QSignalSpy started{&instant, &CInstantPlaybackController::SignalPlaybackStarted};
    QSignalSpy cloudFailures{&instant, &CInstantPlaybackController::SignalLumoPlayException};
};

TEST_F(CloudInstantPlayback, PlaysInTheSessionOfItsSearchAtOneSpeedAndFreesItWhenItStops)
{
    ASSERT_TRUE(start());
    // Copied before the stop, because the getter is empty afterwards and the id is still needed to
    // look into the cloud's open sessions.
    const std::string session = instant.GetLumoSession();
    ASSERT_FALSE(session.empty());
    EXPECT_EQ(cloud().state().lastOpened, session);
    EXPECT_TRUE(test::waitUntil([&] { return instant.GetOSDTime() >= from; }));
    EXPECT_FALSE(menu.IsActionEnabled(Action::ActionFastForward));
    EXPECT_FALSE(menu.IsActionEnabled(Action::ActionSlowForward));
    EXPECT_FALSE(instant.SDKFrame(std::time(nullptr) - 300)) << "the recorder steps no cloud playback";
    EXPECT_THAT(cloudFailures, IsEmpty());

    instant.StopInstantPlayback();
    EXPECT_TRUE(instant.GetLumoSession().empty());
    EXPECT_EQ(cloud().state().open.count(session), 0U) << "the cloud was told";
}

// A single frame holds a picture that plays; a pause is left with "Play".
TEST_F(CloudInstantPlayback, StepsFrameByFrameFromPlayingAndNotFromAPause)
{
    ASSERT_TRUE(start());
    EXPECT_TRUE(menu.IsActionEnabled(Action::ActionSingleFrame));
    EXPECT_FALSE(menu.IsActionVisible(Action::ActionSingleFrameReverse)) << "no previous frame in the cloud";

    ASSERT_TRUE(instant.Pause(true));
    EXPECT_FALSE(menu.IsActionEnabled(Action::ActionSingleFrame));
    // The controller itself refuses the step during a pause, not only the menu.
    EXPECT_FALSE(instant.Frame());
    EXPECT_TRUE(menu.IsActionVisible(Action::ActionPlay) && menu.IsActionEnabled(Action::ActionPlay));

    ASSERT_TRUE(instant.Pause(false));
    EXPECT_TRUE(menu.IsActionEnabled(Action::ActionSingleFrame));
    // The first press steps out of normal play, the second out of a held frame. The action has to
    // stay enabled in between, or the second could not be made.
    for (int press = 1; press <= 2; ++press) {
        ASSERT_TRUE(instant.Frame()) << press;
        EXPECT_TRUE(instant.IsFrame()) << press;
        EXPECT_TRUE(menu.IsActionEnabled(Action::ActionSingleFrame)) << press;
    }
    EXPECT_TRUE(menu.IsActionVisible(Action::ActionPlay) && menu.IsActionEnabled(Action::ActionPlay));
    // Normal play is also the way out of a held frame: the frame state ends and the sequence goes
    // on.
    ASSERT_TRUE(instant.Normal());
    EXPECT_FALSE(instant.IsFrame());
    EXPECT_TRUE(instant.IsSequencePlaybacking());
}

TEST_F(CloudInstantPlayback, WhenTheCloudEndsTheSessionThePlaybackFailsWithThatReasonAndCanStartAgain)
{
    ASSERT_TRUE(start());
    const std::string first = instant.GetLumoSession();
    // Set up before the session ends, so the stop cannot slip by unrecorded.
    QSignalSpy stopped(&instant, &CInstantPlaybackController::SignalPlaybackStopped);

    cloud().endAll(kCloudSessionEnded);
    ASSERT_TRUE(test::waitUntil([&] { return !stopped.isEmpty(); }));
    EXPECT_FALSE(instant.IsPlaybacking());
    ASSERT_THAT(cloudFailures, SizeIs(1));
    // The signal carries the error as two integers, which are joined again here. The outer
    // parentheses keep the preprocessor from splitting the macro's arguments at the comma inside
    // the braces.
    EXPECT_EQ((ErrorCode{cloudFailures[0][0].toInt(), cloudFailures[0][1].toInt()}), kCloudSessionEnded);
    ASSERT_TRUE(test::waitUntil([&] { return notices.saw("PlaybackFailed"); }));
    EXPECT_TRUE(notices.saw("Boathouse"));
    EXPECT_TRUE(notices.saw(textOf(kCloudSessionEnded))) << notices.shown().join('|').toStdString();

    // Without this, the wait in start() would be satisfied at once by the signal of the first
    // playback.
    started.clear();
    ASSERT_TRUE(start()) << "a new search opens a new session";
    EXPECT_NE(instant.GetLumoSession(), first);
}

TEST_F(CloudInstantPlayback, ACloudThatOpensNoSessionFailsTheSearchAndTellsWhy)
{
    QSignalSpy failed(&instant, &CInstantPlaybackController::SignalSearchCameraFileFailed);
    cloud().failWith(kCloudRefused);
    const std::time_t now = std::time(nullptr);
    // The result is left unchecked; the test waits for the failure signal instead.
    instant.StartInstantPlayback(&window, &boathouse, now - 7200, now, now - 600);
    ASSERT_TRUE(test::waitUntil([&] { return !failed.isEmpty(); }));
    EXPECT_EQ(instant.GetElement(), nullptr);
    EXPECT_TRUE(started.isEmpty());
    ASSERT_THAT(cloudFailures, SizeIs(1));
    EXPECT_EQ(cloudFailures[0][1].toInt(), kCloudRefused.code);
    ASSERT_TRUE(test::waitUntil([&] { return notices.saw("SearchingTheFileFailed"); }));
    EXPECT_TRUE(notices.saw(textOf(kCloudRefused)));
    EXPECT_TRUE(cloud().state().open.empty());
}

TEST_F(CloudInstantPlayback, RecordsFoundWithoutTheControllerHearingOfTheSessionAreRefused)
{
    // The window's own search keeps its session; the controller has none to hand the playback.
    PlaybackWindow& w = open();
    ASSERT_TRUE(w.bind(boathouse));
    // The start is accepted and returns true. The lack of a session shows only later, as the
    // Failed state.
    ASSERT_TRUE(w.controller->StartSequencePlayback(std::time(nullptr) - 1800, true));
    ASSERT_TRUE(w.hears(State::Failed));
    ASSERT_TRUE(test::waitUntil([&] { return notices.saw("PlaybackFailed"); }));
    EXPECT_TRUE(notices.saw(textOf(kNoCloudSession)));
    EXPECT_FALSE(w.controller->IsPlaybacking());

    // A camera reached directly plays without a session.
    ASSERT_TRUE(w.bind(gate));
    EXPECT_TRUE(w.playForward());
}

} // namespace
