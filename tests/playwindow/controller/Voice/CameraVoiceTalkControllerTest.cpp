/*
 * Starts and stops talks through the one camera voice talk controller and compares three views of
 * each: the signals it sends, the operation log and the sessions on the device. The fixture
 * supplies a microphone that counts its frames, then creates the controller and writes its three
 * state signals into one ordered list. A camera is reached by login unless its record says
 * PlatformLink, and then through the platform's stream; both ways are tested, along with refusals,
 * a missing microphone and a device that drops. Teardown releases the controller first, while the
 * list and the site it reports on still exist.
 */
#include <Bedrock/ErrorPairs.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <TalkbackKit/Capture.h>
#include <playwindow/controller/Voice/CameraVoiceTalkController.h>
#include <playwindow/controller/Voice/OrbiskVoiceTalkMgr.h>
#include <support/Environment.h>
#include <support/Operator.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QSignalSpy>

#include <gmock/gmock.h>

#include <atomic>

using ScreenModelKit::OperationLog;
using testing::ElementsAre;
using testing::Pair;
using Route = devices::VoiceSession::Route;

namespace {

// The device is made to answer with this code, and the test looks up the expected text by the same
// code.
constexpr Bedrock::Error::ErrorCode kTalkRefused{Bedrock::Error::kDeviceModelModule, 0x500030};

class CameraVoiceTalk : public testing::Test {
protected:
    CameraVoiceTalk()
    {
        TalkbackKit::SourceChoice counted;
        counted.kind = TalkbackKit::SourceKind::Generator;
        // Keeps the frame's size and fills it with a fixed byte. The count rises as long as
        // something captures, which lets tests tell whether the microphone is open.
        counted.generate = [this](std::vector<uint8_t>& frame) {
            frame.assign(frame.size(), 0x11);
            ++capturedFrames;
        };
        TalkbackKit::chooseSource(counted);
        // Removes the wait for the stream to settle, so platform talks start without a delay.
        OvixPlayWindow::COrbiskVoiceTalkMgr::setStreamSettleTime(std::chrono::milliseconds(0));
        InitCameraVoiceTalkController();
        // Fetched after the Init call, which creates the instance.
        talks = CCameraVoiceTalkController::ExistingInstance();
        using Controller = CCameraVoiceTalkController;
        // The three signals share one list and differ by their prefix, so a test can check the
        // order between kinds as well. With context as the receiver, the connections end when it
        // is destroyed.
        QObject::connect(talks, &Controller::SignalCameraVoiceTalkStateChanged, &context,
                         [this](const std::string& guid, bool talk) { record("device", guid, talk); });
        QObject::connect(talks, &Controller::SignalIPCameraVoiceTalkStateChanged, &context,
                         [this](const std::string& guid, bool talk) { record("channel", guid, talk); });
        QObject::connect(talks, &Controller::SignalAnalogChannelVoiceTalkStateChanged, &context,
                         [this](const std::string& guid, bool talk) { record("analog", guid, talk); });
    }

    ~CameraVoiceTalk() override
    {
        // Ending a running talk still sends signals, and record() needs site and states; members
        // are destroyed after this body, so both are there. The test that deletes the controller
        // has released it already, so this call may find none.
        ReleaseCameraVoiceTalkController();
        // The generator holds this fixture's address and must be dropped before capturedFrames
        // goes.
        TalkbackKit::chooseSource(std::nullopt);
    }

    // Writes entries such as "device Gate on". A guid of neither camera is kept as it is, so that
    // an unexpected one shows in the failure text.
    void record(const char* kind, const std::string& guid, bool talk)
    {
        const std::string name = guid == site.camera("Gate").getGUID()    ? "Gate"
                                 : guid == site.camera("Lobby").getGUID() ? "Lobby"
                                                                          : guid;
        states.push_back(std::string(kind) + " " + name + (talk ? " on" : " off"));
    }

    /// The log entries as their codes with the names of their cameras.
    static std::vector<std::pair<OperationLog, std::string>> logged()
    {
        std::vector<std::pair<OperationLog, std::string>> entries;
        for (const auto& entry : test::operationLog())
            entries.emplace_back(entry.code, entry.subject.name);
        return entries;
    }

    // A snapshot by value: call it again after each step, because an earlier result does not
    // follow the device.
    devices::VoiceTalk voiceOf(const std::string& camera) const { return site.device(camera).voiceTalk().state(); }

    test::Site site;
    QObject context;
    CCameraVoiceTalkController* talks = nullptr;
    std::vector<std::string> states;
    std::atomic<int> capturedFrames = 0;
};

TEST_F(CameraVoiceTalk, ATalkWithAnotherCameraEndsTheFirstBeforeItStarts)
{
    host::CCamera& gate = site.camera("Gate");
    host::CCamera& lobby = site.camera("Lobby");
    ASSERT_TRUE(talks->StartVoiceTalk(&gate, nullptr, {}, true));
    ASSERT_TRUE(talks->StartVoiceTalk(&lobby, nullptr, {}, true));

    // The second start first ends Gate's talk. A stop reports all three kinds as off, while a
    // start reports just the kind that began, hence one on and three offs for Gate.
    EXPECT_THAT(states, ElementsAre("device Gate on", "device Gate off", "channel Gate off", "analog Gate off",
                                    "device Lobby on"));
    EXPECT_THAT(logged(),
                ElementsAre(Pair(OperationLog::StartVoiceTalk, "Gate"), Pair(OperationLog::StopVoiceTalk, "Gate"),
                            Pair(OperationLog::StartVoiceTalk, "Lobby")));
    EXPECT_FALSE(talks->IsCameraVoiceTalking(&gate, true));
    EXPECT_TRUE(talks->IsCameraVoiceTalking(&lobby, true));
    // The flag has to match the one given to StartVoiceTalk: true asks for a talk with the device,
    // false for one with the camera's channel.
    EXPECT_FALSE(talks->IsCameraVoiceTalking(&lobby, false));
    EXPECT_EQ(voiceOf("Gate").openCount(), 0);
    EXPECT_EQ(voiceOf("Lobby").openCount(), 1);
    // Being open is not enough: microphone frames have to arrive at the new camera.
    ASSERT_TRUE(test::waitUntil([&] { return voiceOf("Lobby").sessions.back().receivedFrames > 0; }));

    // A stop for a camera that does not talk leaves the talk alone.
    talks->StopVoiceTalk(&gate, {}, nullptr);
    EXPECT_TRUE(talks->IsVoiceTalking());
    talks->StopVoiceTalk(&lobby, {}, nullptr);
    EXPECT_FALSE(talks->IsVoiceTalking());
    EXPECT_FALSE(talks->IsCameraVoiceTalking(&lobby, true));
    EXPECT_THAT(logged().back(), Pair(OperationLog::StopVoiceTalk, "Lobby"));
    EXPECT_EQ(voiceOf("Lobby").openCount(), 0);
}

// A talk over a login records no resource key, so a new start always ends it first.
TEST_F(CameraVoiceTalk, StartingTheTalkingCameraAgainRestartsItsTalk)
{
    host::CCamera& gate = site.camera("Gate");
    ASSERT_TRUE(talks->StartVoiceTalk(&gate, nullptr, {}, true));
    // Leaves just the signals of the restart; the operation log is not cleared and still holds the
    // first start below.
    states.clear();
    ASSERT_TRUE(talks->StartVoiceTalk(&gate, nullptr, {}, true));
    EXPECT_THAT(states, ElementsAre("device Gate off", "channel Gate off", "analog Gate off", "device Gate on"));
    EXPECT_THAT(test::operationCodes(),
                ElementsAre(OperationLog::StartVoiceTalk, OperationLog::StopVoiceTalk, OperationLog::StartVoiceTalk));
    // The old session was closed, so the restart does not leave two open on the device.
    EXPECT_EQ(voiceOf("Gate").openCount(), 1);
}

TEST_F(CameraVoiceTalk, AnIpChannelTalksOnTheVoiceChannelOfItsPlaceAmongTheDevicesChannels)
{
    host::SiteDescription description;
    devices::ChannelSpec camera;
    camera.name = "Gate";
    camera.number = 35;
    description.groups = {{"Yard", {camera}}};
    test::Site ipSite(description);
    host::CCamera& gate = ipSite.camera("Gate");
    // The channel's place is 35 - 33 = 2 after the first IP channel, and talk channels begin at 2,
    // so the camera talks on 2 + 2 = 4.
    gate.amendRecords([](host::CameraRecords& records) {
        records.channel.channelKind = ovixzentor::Channel::IpChannel;
        records.device.firstIpChannel = 33;
        records.device.firstIpTalkChannel = 2;
    });
    const auto channelOfLastTalk = [&] {
        return ipSite.device("Gate").voiceTalk().state().sessions.back().voiceChannel;
    };

    ASSERT_TRUE(talks->StartVoiceTalk(&gate, nullptr, {}, false));
    EXPECT_EQ(channelOfLastTalk(), 4);
    // The same camera with the device flag: its place among the channels no longer matters, and
    // the talk goes to channel 1.
    ASSERT_TRUE(talks->StartVoiceTalk(&gate, nullptr, {}, true));
    EXPECT_EQ(channelOfLastTalk(), 1);
    // Both numbers are set, and the analog one wins: the talk opens on 7, neither on 3 nor on the
    // computed 4.
    talks->SetVoiceChannel(3);
    talks->SetAnalogChannel(7, true);
    ASSERT_TRUE(talks->StartVoiceTalk(&gate, nullptr, {}, false));
    EXPECT_EQ(channelOfLastTalk(), 7);
}

TEST_F(CameraVoiceTalk, ARefusedTalkIsReportedOnceAndLeavesNoCameraTalking)
{
    site.device("Gate").voiceTalk().failWith(kTalkRefused);
    // The spy has to exist before the start, since the failure is signalled during the call.
    QSignalSpy failures(talks, &CCameraVoiceTalkController::SignalVoiceTalkFailed);
    EXPECT_FALSE(talks->StartVoiceTalk(&site.camera("Gate"), nullptr, {}, true));

    ASSERT_EQ(failures.count(), 1);
    const QString refusal = ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(kTalkRefused);
    EXPECT_EQ(failures[0], (QVariantList{refusal, QString(), QStringLiteral("FailedToEnableVoiceTalk")}));
    EXPECT_FALSE(talks->IsVoiceTalking());
    EXPECT_FALSE(talks->IsCameraVoiceTalking(&site.camera("Gate"), true));
    // A refused start leaves no log entry, neither a start nor a stop.
    EXPECT_THAT(test::operationCodes(), testing::IsEmpty());
    // A login talk asks the device first and opens the microphone after it agrees, so a refusal
    // captures no frame.
    EXPECT_EQ(capturedFrames, 0) << "the microphone opened for a refused talk";
}

TEST_F(CameraVoiceTalk, WithoutAMicrophoneTheTalkFailsWithItsText)
{
    TalkbackKit::SourceChoice none;
    none.kind = TalkbackKit::SourceKind::None;
    // Replaces the fixture's counting microphone before the talk asks for one.
    TalkbackKit::chooseSource(none);
    QSignalSpy failures(talks, &CCameraVoiceTalkController::SignalVoiceTalkFailed);
    EXPECT_FALSE(talks->StartVoiceTalk(&site.camera("Gate"), nullptr, {}, true));
    ASSERT_EQ(failures.count(), 1);
    EXPECT_EQ(failures[0][0].toString(),
              ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(Bedrock::Error::kNoMicrophone));
    // Counts open sessions, so nothing may be left open on the device after the failed start.
    EXPECT_EQ(voiceOf("Gate").openCount(), 0);
}

// The platform's stream is open before the microphone is asked for: the talk goes on, and the device is only heard.
TEST_F(CameraVoiceTalk, WithoutAMicrophoneAPlatformTalkStartsAndTheDeviceIsOnlyHeard)
{
    TalkbackKit::SourceChoice none;
    none.kind = TalkbackKit::SourceKind::None;
    TalkbackKit::chooseSource(none);
    host::CCamera& gate = site.camera("Gate");
    // This record decides the way to the device: from here on the talk uses the platform instead
    // of a login.
    gate.amendRecords([](host::CameraRecords& records) { records.device.linkKind = ovixzentor::Device::PlatformLink; });
    QSignalSpy failures(talks, &CCameraVoiceTalkController::SignalVoiceTalkFailed);
    // The log text may already hold this message from earlier tests, so the check below is for one
    // more, not for one.
    const int captureFailuresBefore = test::logText().count("capture voice failed");

    ASSERT_TRUE(talks->StartVoiceTalk(&gate, nullptr, {}, true));
    EXPECT_EQ(failures.count(), 0);
    EXPECT_THAT(states, ElementsAre("device Gate on"));
    EXPECT_TRUE(talks->IsCameraVoiceTalking(&gate, true));
    EXPECT_EQ(test::logText().count("capture voice failed"), captureFailuresBefore + 1);
    const OvixPlayWindow::COrbiskVoiceTalkMgr* platform = talks->intercom().platformManager();
    // Played bytes show that the device's sound arrives even though there is nothing to send.
    ASSERT_TRUE(test::waitUntil([&] { return platform->player()->playedBytes() > 0; }));
    // Checked after sound has played, when the stream has had time to carry frames if there were
    // any.
    EXPECT_EQ(voiceOf("Gate").sessions.back().receivedFrames, 0u);

    talks->StopVoiceTalk(&gate, {}, nullptr);
    EXPECT_FALSE(talks->IsVoiceTalking());
    EXPECT_EQ(voiceOf("Gate").openCount(), 0);
}

TEST_F(CameraVoiceTalk, APlatformCameraTalksOverTheStreamByItsDeviceBothWays)
{
    host::CCamera& gate = site.camera("Gate");
    gate.amendRecords([](host::CameraRecords& records) { records.device.linkKind = ovixzentor::Device::PlatformLink; });
    ASSERT_TRUE(talks->StartVoiceTalk(&gate, nullptr, {}, true));
    EXPECT_EQ(talks->intercom().voiceHandle(), 1);
    EXPECT_THAT(states, ElementsAre("device Gate on"));

    const OvixPlayWindow::COrbiskVoiceTalkMgr* platform = talks->intercom().platformManager();
    // Both directions have to work at once: the device receives microphone frames, and its own
    // sound is played here.
    ASSERT_TRUE(test::waitUntil([&] {
        const devices::VoiceSession talk = voiceOf("Gate").sessions.back();
        return talk.receivedFrames > 0 && platform->player()->playedBytes() > 0;
    }));
    const devices::VoiceTalk heard = voiceOf("Gate");
    for (const devices::VoiceSession& talk : heard.sessions)
        EXPECT_EQ(talk.route, Route::Platform) << "a platform camera was reached by a login";

    // The platform refuses the stop: the talk goes on, and nothing claims that it ended.
    site.device("Gate").failWith(Bedrock::Error::kConnectionRefused);
    // Empties the list, so that a false report of an end would show in the next check.
    states.clear();
    talks->StopVoiceTalk(&gate, {}, nullptr);
    EXPECT_THAT(states, testing::IsEmpty());
    EXPECT_TRUE(talks->IsVoiceTalking());
    EXPECT_EQ(voiceOf("Gate").openCount(), 1);

    // Clears the refusal, so the same stop now gets through and reports the end.
    site.device("Gate").failWith(std::nullopt);
    talks->StopVoiceTalk(&gate, {}, nullptr);
    EXPECT_THAT(states, ElementsAre("device Gate off", "channel Gate off", "analog Gate off"));
    EXPECT_FALSE(talks->IsVoiceTalking());
    EXPECT_EQ(voiceOf("Gate").openCount(), 0);
    // The refused stop left no entry: one start and one stop, although stop was called twice.
    EXPECT_THAT(test::operationCodes(), ElementsAre(OperationLog::StartVoiceTalk, OperationLog::StopVoiceTalk));
}

TEST_F(CameraVoiceTalk, ADeviceThatDropsDuringATalkIsReportedOnceAndReleasesTheMicrophone)
{
    host::CCamera& gate = site.camera("Gate");
    // The login round has to come first, because the change to the platform link is not undone.
    for (const bool overThePlatform : {false, true}) {
        SCOPED_TRACE(overThePlatform ? "over the platform" : "by login");
        if (overThePlatform) {
            gate.amendRecords(
                [](host::CameraRecords& records) { records.device.linkKind = ovixzentor::Device::PlatformLink; });
        }
        // The first round leaves the device offline, so it must be brought back before the next
        // start.
        site.device("Gate").setOnline(true);
        ASSERT_TRUE(talks->StartVoiceTalk(&gate, nullptr, {}, true));
        const int before = capturedFrames;
        // At least three new frames, so the talk is in full flow when the device drops. The count
        // runs on from the first round, hence the comparison with before.
        ASSERT_TRUE(test::waitUntil([&] { return capturedFrames > before + 2; }));
        states.clear();
        site.device("Gate").setOnline(false);

        // Nobody calls stop here: the controller has to notice the loss and end the talk itself.
        ASSERT_TRUE(test::waitUntil([&] { return !talks->IsVoiceTalking(); }));
        EXPECT_THAT(states, ElementsAre("device Gate off", "channel Gate off", "analog Gate off"));
        const int captured = capturedFrames;
        // Expected to run out: for 200 ms no further frame may be captured, which shows that the
        // microphone was let go.
        EXPECT_FALSE(test::waitUntil([&] { return capturedFrames > captured; }, std::chrono::milliseconds(200)));
        // Gives a second report time to arrive; the count must still be the three offs of one
        // stop.
        test::settle();
        EXPECT_EQ(states.size(), 3u);

        // The operator's stop finds nothing left to stop.
        talks->StopVoiceTalk(&gate, {}, nullptr);
        EXPECT_EQ(states.size(), 3u);
    }
}

TEST_F(CameraVoiceTalk, DeletingTheControllerEndsTheTalkAndSaysSo)
{
    ASSERT_TRUE(talks->StartVoiceTalk(&site.camera("Gate"), nullptr, {}, true));
    states.clear();
    // The signals are sent while the controller is being taken down, so the list fills during this
    // call. After it, talks points to a deleted object, and the next check asks ExistingInstance()
    // instead.
    ReleaseCameraVoiceTalkController();
    EXPECT_THAT(states, ElementsAre("device Gate off", "channel Gate off", "analog Gate off"));
    EXPECT_EQ(CCameraVoiceTalkController::ExistingInstance(), nullptr);
    // Ending the controller also closes the session on the device, not just the state on this
    // side.
    EXPECT_EQ(voiceOf("Gate").openCount(), 0);
}

} // namespace
