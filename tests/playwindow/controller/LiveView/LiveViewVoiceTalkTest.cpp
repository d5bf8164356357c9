/*
 * Tests two-way audio of a live view by starting and stopping each kind of talk and comparing
 * three views of it: the signals, the sessions open on the simulated device and the operation log.
 * The fixture replaces the audio source with a tone and starts playing Gate, so each test begins
 * with a running view and no talk. Starts and stops are checked as soon as the call returns.
 */
#include "LiveViewFixture.h"

#include <TalkbackKit/Capture.h>
#include <playwindow/controller/Voice/CameraVoiceTalkController.h>

#include <QSignalSpy>

using ScreenModelKit::OperationLog;
using testing::ElementsAre;

namespace {

class LiveViewVoiceTalk : public LiveViewFixture {
protected:
    LiveViewVoiceTalk()
    {
        // Selects a generated tone before the talk controller is set up, so the tests don't depend
        // on a microphone.
        TalkbackKit::SourceChoice tone;
        tone.kind = TalkbackKit::SourceKind::Tone;
        TalkbackKit::chooseSource(tone);
        InitCameraVoiceTalkController();
        talk = &controller->VoiceTalk();
        // Connected before any talk starts, so kinds holds the complete sequence of changes.
        QObject::connect(
            talk, &OvixPlayWindow::CLiveViewVoiceTalk::SignalTalkStateChanged, &window,
            [this](OvixPlayWindow::CLiveViewVoiceTalk::Kind kind, bool on) { kinds.emplace_back(kind, on); });
        play("Gate");
    }

    // Runs before the base destructor, while the controller still exists. The view is stopped
    // first, which ends a talk that a test left open, and only then is the talk controller
    // released. Clearing the source keeps the tone from reaching other tests.
    ~LiveViewVoiceTalk() override
    {
        controller->StopLiveView();
        ReleaseCameraVoiceTalkController();
        TalkbackKit::chooseSource(std::nullopt);
    }

    devices::VoiceTalk voice() const { return site.device("Gate").voiceTalk().state(); }

    // Drops all other entries, such as the start of the live view that the constructor logs.
    static std::vector<OperationLog> talkEntries()
    {
        std::vector<OperationLog> codes = test::operationCodes();
        codes.erase(std::remove_if(codes.begin(), codes.end(),
                                   [](OperationLog code) {
                                       return code != OperationLog::StartVoiceTalk
                                              && code != OperationLog::StopVoiceTalk;
                                   }),
                    codes.end());
        return codes;
    }

    using Kind = OvixPlayWindow::CLiveViewVoiceTalk::Kind;
    OvixPlayWindow::CLiveViewVoiceTalk* talk = nullptr;
    std::vector<std::pair<Kind, bool>> kinds;
};

TEST_F(LiveViewVoiceTalk, TheSameEntryStartsAndStopsAndTheOtherKindTakesOver)
{
    QSignalSpy windowState(controller.get(), &CLiveViewController::SignalUpdateVoiceTalkState);
    // True asks for the camera's own talk and false for that of its IP channel. Repeating the same
    // value stops the talk, and the other value ends the first talk before starting its own.
    EXPECT_TRUE(talk->VoiceTalk(true));
    EXPECT_TRUE(talk->IsCameraVoiceTalk(&gate, true));
    EXPECT_TRUE(talk->VoiceTalk(false));
    EXPECT_TRUE(talk->IsCameraVoiceTalk(&gate, false));
    EXPECT_FALSE(talk->IsCameraVoiceTalk(&gate, true));
    EXPECT_TRUE(talk->VoiceTalk(false));
    EXPECT_FALSE(talk->IsVoiceTalk());

    // Each stop reports all three kinds as off. The eight changes are one for the start, three for
    // the stop and one for the new start at the switch, and three for the final stop.
    EXPECT_THAT(kinds, ElementsAre(std::pair(Kind::Camera, true), std::pair(Kind::Camera, false),
                                   std::pair(Kind::IpChannel, false), std::pair(Kind::AnalogChannel, false),
                                   std::pair(Kind::IpChannel, true), std::pair(Kind::Camera, false),
                                   std::pair(Kind::IpChannel, false), std::pair(Kind::AnalogChannel, false)));
    EXPECT_EQ(windowState.first(), QVariantList{true});
    EXPECT_EQ(windowState.last(), QVariantList{false});
    // A switch is logged as a stop and a new start, which gives two pairs for three calls.
    EXPECT_THAT(talkEntries(), ElementsAre(OperationLog::StartVoiceTalk, OperationLog::StopVoiceTalk,
                                           OperationLog::StartVoiceTalk, OperationLog::StopVoiceTalk));
}

TEST_F(LiveViewVoiceTalk, NoKindOfTalkStartsWithoutTheTwoWayAudioRight)
{
    // Gives the input an audio channel, so that the analog talk would be possible. Without it the
    // call would fail for lack of support and prove nothing about the right.
    site.device("Gate").voiceTalk().adjust(
        [&](devices::VoiceTalk& voice) { voice.analogTalkChannels[gate.getCameraChannelData().sdkChannel] = {3}; });
    test::deny(ScreenModelKit::Right::VoiceTalk, gate.getGUID());
    EXPECT_FALSE(talk->VoiceTalk(true));
    EXPECT_FALSE(talk->VoiceTalk(false));
    EXPECT_FALSE(talk->AnalogChannelVoiceTalk());
    EXPECT_TRUE(voice().sessions.empty());
    EXPECT_FALSE(talk->IsVoiceTalk());
}

TEST_F(LiveViewVoiceTalk, AnAnalogChannelTalksOnTheFirstAudioChannelOfItsInputAndSaysWhetherItStarted)
{
    const int input = gate.getCameraChannelData().sdkChannel;
    // Two channels are offered for the input, 3 and 4, and the session has to use 3.
    site.device("Gate").voiceTalk().adjust([&](devices::VoiceTalk& voice) {
        voice.analogTalkChannels[input] = {3, 4};
    });
    EXPECT_TRUE(talk->AnalogChannelVoiceTalk());
    EXPECT_EQ(voice().sessions.back().voiceChannel, 3);
    EXPECT_THAT(kinds, ElementsAre(std::pair(Kind::AnalogChannel, true)));
    EXPECT_TRUE(talk->AnalogChannelVoiceTalk()) << "the second call stops the talk";
    EXPECT_FALSE(talk->IsVoiceTalk());

    // Makes the device fail after the earlier talk was stopped, so this call is a fresh start, and
    // its result must tell that nothing was opened.
    site.device("Gate").voiceTalk().failWith(Bedrock::Error::ErrorCode{Bedrock::Error::kDeviceModelModule, 0x500030});
    EXPECT_FALSE(talk->AnalogChannelVoiceTalk());
}

TEST_F(LiveViewVoiceTalk, AnInputWithoutAudioChannelsIsNotSupported)
{
    QSignalSpy errors(controller.get(), &CLiveViewController::SignalShowErrorString);
    // The device has no audio channels listed for this input. The failure is reported once, with
    // the camera's name, and no session is tried.
    EXPECT_FALSE(talk->AnalogChannelVoiceTalk());
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors[0][1].toString(), QString::fromStdString(gate.getName()));
    EXPECT_EQ(errors[0][2].toString(), QStringLiteral("DeviceNotSupportediDbsFCJu"));
    EXPECT_TRUE(voice().sessions.empty());
}

TEST_F(LiveViewVoiceTalk, StoppingTheLiveViewStopsTheCamerasTalk)
{
    ASSERT_TRUE(talk->VoiceTalk(true));
    controller->StopLiveView();
    EXPECT_FALSE(talk->IsVoiceTalk());
    // Checks the device's side too: a session left open there would go unnoticed by the
    // controller's own state.
    EXPECT_EQ(voice().openCount(), 0);
    EXPECT_THAT(talkEntries(), ElementsAre(OperationLog::StartVoiceTalk, OperationLog::StopVoiceTalk));
}

} // namespace
