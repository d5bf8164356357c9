#include "../PlayWindowFixture.h"

#include <Bedrock/ErrorPairs.h>
#include <Bedrock/ThreadPoolDevCfg.h>
#include <TalkbackKit/Capture.h>
#include <playwindow/controller/Voice/CameraVoiceTalkController.h>

#include <QMenu>
#include <QTimer>

namespace {

class WindowTalk : public PlayWindowFixture {
protected:
    WindowTalk()
    {
        TalkbackKit::SourceChoice tone;
        tone.kind = TalkbackKit::SourceKind::Tone;
        TalkbackKit::chooseSource(tone);
    }

    ~WindowTalk() override
    {
        window.StopLiveView();
        ReleaseCameraVoiceTalkController();
        TalkbackKit::chooseSource(std::nullopt);
    }

    void openMenu()
    {
        QObject scope;
        QTimer::singleShot(0, &scope, [] {
            if (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
        });
        emit window.customContextMenuRequested({10, 10});
    }

    int talkChannelEntries()
    {
        const QMenu* channels = action(Menu::ActionTwoWayAudio)->menu();
        return channels ? channels->actions().size() : 0;
    }

    devices::VoiceTalk voice() const { return site.device("Gate").voiceTalk().state(); }

    /// The entry hands the talk to the device pool, which hands the controller's part back to the GUI thread.
    void talk(int openTalks)
    {
        action(Menu::ActionTwoWayAudio)->trigger();
        ASSERT_TRUE(test::waitUntil([&] { return voice().openCount() == openTalks; }));
    }
};

TEST_F(WindowTalk, TheMenuStartsAndStopsTheTalkAndTheWindowShowsIt)
{
    play();
    talk(1);
    EXPECT_TRUE(shows("m_pLabTalkState"));
    EXPECT_EQ(action(Menu::ActionTwoWayAudio)->text(), "StopAudio");

    talk(0);
    EXPECT_FALSE(shows("m_pLabTalkState"));
    EXPECT_EQ(action(Menu::ActionTwoWayAudio)->text(), "StartAudio");
}

TEST_F(WindowTalk, ASecondWindowOnTheTalkingCameraOffersToStopTheTalk)
{
    play();
    talk(1);
    const auto second = neighbour();
    playOn(*second, guid());
    EXPECT_EQ(second->GetLiveViewMenuMgr()->GetAction(Menu::ActionTwoWayAudio)->text(), "StopAudio");

    talk(0);
    EXPECT_EQ(second->GetLiveViewMenuMgr()->GetAction(Menu::ActionTwoWayAudio)->text(), "StartAudio");
}

// The entry's talk goes by the device pool, which a slow device may keep busy; a window that shows another camera by
// the time that the talk comes back to it opens none with that camera.
TEST_F(WindowTalk, ATalkAskedForACameraThatLeavesTheWindowMeanwhileIsNotOpenedWithTheNext)
{
    play();
    action(Menu::ActionTwoWayAudio)->trigger();
    window.StopLiveView();
    ASSERT_TRUE(window.StartLiveView(guid("Lobby"), ovixzentor::Stream::SubStream, false));
    Bedrock::CThreadPoolDevCfg::Instance()->WaitUntilIdle();
    test::settle();
    EXPECT_EQ(site.device("Lobby").voiceTalk().state().openCount(), 0);
    EXPECT_EQ(voice().openCount(), 0);
    EXPECT_FALSE(CCameraVoiceTalkController::ExistingInstance()->IsVoiceTalking());
}

// The entry says what a click does until the talk comes back from the device pool, which a slow device may keep busy:
// a second click on the same words asks for the same, and does not undo the first.
TEST_F(WindowTalk, ASecondClickBeforeTheTalkComesBackAsksForTheSame)
{
    const struct {
        Menu::LiveViewActionType entry;
        bool talking;
    } cases[] = {{Menu::ActionTwoWayAudio, false},      {Menu::ActionTwoWayAudio, true},
                 {Menu::ActionIpTwoWayAudio, false},    {Menu::ActionIpTwoWayAudio, true},
                 {Menu::ActionChannelVoiceTalk, false}, {Menu::ActionChannelVoiceTalk, true}};
    const int videoInput = site.camera("Gate").getCameraChannelData().sdkChannel;
    site.device("Gate").voiceTalk().adjust(
        [&](devices::VoiceTalk& state) { state.analogTalkChannels[videoInput] = {3}; });
    play();
    CCameraVoiceTalkController& talks = *CCameraVoiceTalkController::ExistingInstance();
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << row.entry << ", talking " << row.talking);
        if (row.talking) {
            action(row.entry)->trigger();
            ASSERT_TRUE(test::waitUntil([&] { return voice().openCount() == 1; }));
        }
        action(row.entry)->trigger();
        action(row.entry)->trigger();
        Bedrock::CThreadPoolDevCfg::Instance()->WaitUntilIdle();
        test::settle();
        EXPECT_EQ(voice().openCount(), row.talking ? 0 : 1);
        EXPECT_EQ(talks.IsVoiceTalking(), !row.talking);
        talks.StopCurrentVoiceTalk(nullptr);
        ASSERT_EQ(voice().openCount(), 0);
    }
}

TEST_F(WindowTalk, ADeviceWithMoreThanAHundredTalkChannelsOffersTwo)
{
    const struct {
        int reported;
        int offered;
    } cases[] = {{4, 4}, {100, 100}, {101, 2}, {1, 0}};
    play();
    for (const auto& row : cases) {
        site.camera("Gate").amendRecords(
            [&](host::CameraRecords& records) { records.device.talkChannelCount = row.reported; });
        openMenu();
        EXPECT_EQ(talkChannelEntries(), row.offered) << row.reported << " channels";
    }
}

TEST_F(WindowTalk, StoppingTheWindowEndsItsTalk)
{
    play();
    talk(1);
    window.StopLiveView();
    EXPECT_EQ(voice().openCount(), 0);
    EXPECT_FALSE(CCameraVoiceTalkController::ExistingInstance()->IsVoiceTalking());
}

TEST_F(WindowTalk, AFailedTalkEndsAtTheWindow)
{
    play();
    talk(1);
    report(LiveCore::TwoWayAudioError, Bedrock::Error::kDeviceOffline);
    EXPECT_TRUE(test::waitUntil([&] { return voice().openCount() == 0; }));
    EXPECT_FALSE(CCameraVoiceTalkController::ExistingInstance()->IsVoiceTalking());
    EXPECT_TRUE(window.IsPreviewing());
}

// A device reached through the consumer cloud talks over the stream's session; a direct one talks on its own link.
TEST_F(WindowTalk, ALostStreamEndsTheTalkOnlyOfACloudDevice)
{
    const struct {
        ovixzentor::Device::LinkKind link;
        int openTalks;
    } cases[] = {
        {ovixzentor::Device::DirectLink, 1}, {ovixzentor::Device::PlatformLink, 1}, {ovixzentor::Device::CloudLink, 0}};
    for (const auto& row : cases) {
        play();
        talk(1);
        int original = 0;
        site.camera("Gate").amendRecords([&](host::CameraRecords& records) {
            original = records.device.linkKind;
            records.device.linkKind = row.link;
        });
        report(LiveCore::StreamException, Bedrock::Error::kDeviceOffline);
        EXPECT_TRUE(test::waitUntil([&] { return voice().openCount() == row.openTalks; })) << row.link;
        EXPECT_EQ(CCameraVoiceTalkController::ExistingInstance()->IsVoiceTalking(), row.openTalks == 1) << row.link;
        site.camera("Gate").amendRecords([&](host::CameraRecords& records) { records.device.linkKind = original; });
        window.StopLiveView();
        ASSERT_EQ(voice().openCount(), 0);
    }
}

// The cloud reports the end of a talk that it carried over the stream's session as a state of that stream; only once
// the stream has ended and with no error is the talk over.
TEST_F(WindowTalk, TheCloudsReportEndsItsTalkOnlyAfterTheStreamHasEnded)
{
    const struct {
        bool streamEnded;
        Bedrock::Error::ErrorCode error;
        bool talkEnds;
    } cases[] = {{false, Bedrock::Error::kNoError, false},
                 {true, Bedrock::Error::kDeviceOffline, false},
                 {true, Bedrock::Error::kNoError, true}};
    site.camera("Gate").amendRecords(
        [](host::CameraRecords& records) { records.device.linkKind = ovixzentor::Device::CloudLink; });
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "ended " << row.streamEnded << ", error " << row.error.code);
        play();
        ASSERT_FALSE(window.GetLiveViewController()->GetLumoSession().empty());
        talk(1);
        CCameraVoiceTalkController& talks = *CCameraVoiceTalkController::ExistingInstance();
        ASSERT_TRUE(talks.IsVoiceTalking());
        if (row.streamEnded)
            window.GetLiveViewController()->GetPreview().StopPreview();
        report(LiveCore::TalkException, row.error);
        EXPECT_EQ(talks.IsVoiceTalking(), !row.talkEnds);
        if (row.talkEnds)
            break;
        talks.StopCurrentVoiceTalk(nullptr);
        ASSERT_EQ(voice().openCount(), 0);
        window.StopLiveView();
    }
}

// The cloud may tell of the end of a window's talk only after the operator has stopped that window and begun a talk on
// another; that report ends nothing of the other window's talk.
TEST_F(WindowTalk, TheCloudsLateReportOfAnEndedTalkLeavesTheTalkOfAnotherWindowRunning)
{
    for (const char* name : {"Gate", "Lobby"})
        site.camera(name).amendRecords(
            [](host::CameraRecords& records) { records.device.linkKind = ovixzentor::Device::CloudLink; });
    play();
    talk(1);
    window.StopLiveView();
    ASSERT_EQ(voice().openCount(), 0);

    const auto second = neighbour();
    playOn(*second, guid("Lobby"));
    QAction* secondTalk = second->GetLiveViewMenuMgr()->GetAction(Menu::ActionTwoWayAudio);
    secondTalk->trigger();
    const auto lobbyTalks = [this] { return site.device("Lobby").voiceTalk().state().openCount(); };
    ASSERT_TRUE(test::waitUntil([&] { return lobbyTalks() == 1; }));
    ASSERT_EQ(secondTalk->text(), "StopAudio");

    report(LiveCore::TalkException);
    EXPECT_TRUE(CCameraVoiceTalkController::ExistingInstance()->IsVoiceTalking());
    EXPECT_EQ(secondTalk->text(), "StopAudio");
    EXPECT_EQ(lobbyTalks(), 1);

    secondTalk->trigger();
    EXPECT_TRUE(test::waitUntil([&] { return lobbyTalks() == 0; }));
    second->StopLiveView();
}
} // namespace
