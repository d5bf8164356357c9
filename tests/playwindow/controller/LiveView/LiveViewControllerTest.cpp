#include "LiveViewFixture.h"

#include <devices/DeviceRegistry.h>

#include <QSignalSpy>

using namespace Bedrock::Error;
using namespace LiveCore;
using namespace ovixzentor;
using host::CameraRecords;
using testing::ElementsAre;

namespace {

using LiveViewController = LiveViewFixture;

TEST_F(LiveViewController, PlaysOneCameraAtATimeAndLogsIt)
{
    // The entry of the other capture modes is no action of its own for the toolbar, so it is found by its text.
    const auto entries = menu.GetMenu()->actions();
    const QAction* captureModes = *std::find_if(
        entries.begin(), entries.end(), [](const QAction* entry) { return entry->text() == "OtherCaptureModes"; });
    const auto filesMayBeWritten = [&] {
        const std::vector<bool> enabled{action(ActionCapture).isEnabled(), captureModes->isEnabled(),
                                        action(ActionCustomCapture).isEnabled(), action(ActionRecord).isEnabled()};
        EXPECT_EQ(std::count(enabled.begin(), enabled.end(), enabled.front()), 4);
        return enabled.front();
    };
    controller->StopLiveView();
    play("Gate");
    play("Dock");
    EXPECT_TRUE(filesMayBeWritten());

    QSignalSpy errors(controller.get(), &CLiveViewController::SignalShowErrorInfo);
    EXPECT_FALSE(controller->StartLiveView("nobody", Stream::MainStream));
    EXPECT_EQ(errors.value(0), (QVariantList{2, 202}));
    EXPECT_EQ(controller->GetPreviewCamera(), &site.camera("Dock"));

    CameraChannelData channel;
    CameraDeviceData device;
    EXPECT_TRUE(controller->getCameraDeviceData(channel, device));
    EXPECT_EQ(device.serialNumber, site.camera("Dock").getCameraDeviceData().serialNumber);

    controller->StopLiveView();
    ASSERT_TRUE(hears(PreviewStopped));
    EXPECT_FALSE(controller->getCameraDeviceData(channel, device));
    EXPECT_FALSE(filesMayBeWritten());
    EXPECT_THAT(test::operationCodes(),
                ElementsAre(Log::StartLiveView, Log::StopLiveView, Log::StartLiveView, Log::StopLiveView));
    EXPECT_THAT(notices.shown(), testing::IsEmpty());
}

TEST_F(LiveViewController, AsksZeroChannelsAndCloudCamerasForTheStreamsTheyHave)
{
    const struct {
        int channelKind, linkKind, asked, played;
    } cases[] = {
        {Channel::ZeroChannel, Device::DirectLink, Stream::SubStream, Stream::MainStream},
        {Channel::ZeroChannel, Device::CloudLink, Stream::SubStream, Stream::MainStream},
        // The lowest cloud quality is served by the sub-stream.
        {Channel::IpChannel, Device::CloudLink, Stream::ThirdStream, Stream::SubStream},
        {Channel::IpChannel, Device::CloudLink, Stream::SixthStream, Stream::SixthStream},
        {Channel::IpChannel, Device::DirectLink, Stream::ThirdStream, Stream::ThirdStream},
    };
    for (const auto& c : cases) {
        gate.amendRecords([&](CameraRecords& records) {
            records.channel.channelKind = c.channelKind;
            records.device.linkKind = c.linkKind;
        });
        ASSERT_TRUE(controller->StartLiveView(gate.getGUID(), c.asked));
        EXPECT_EQ(controller->GetLastStreamTypeOfRealStream(), c.played) << "case " << &c - cases;
    }
}

TEST_F(LiveViewController, PassesOnOnlyStreamErrorsThatAreNew)
{
    const struct {
        NotifyCode code;
        ErrorCode error;
        bool passes, reported;
    } steps[] = {
        {StreamException, kStreamLost, true, true}, {StreamException, kStreamLost, false, true},
        {StreamException, kNoError, false, true},   {StreamException, kDeviceOffline, true, true},
        {Connecting, kStreamLost, true, true},      {StreamException, kDeviceOffline, false, true},
        {ErrorCleared, kNoError, true, false},      {Connecting, kDeviceOffline, true, true},
        {PreviewStopped, kNoError, true, false},    {StreamException, kDeviceOffline, true, true},
        {StreamConnected, kNoError, true, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        states.clear();
        notify(step.code, step.error);
        test::settle();
        EXPECT_EQ(!states.empty(), step.passes);
        EXPECT_EQ(controller->IsErrorReported(), step.reported);
    }
}

TEST_F(LiveViewController, TellsOfALostStreamAndOfItsReturn)
{
    play();
    QSignalSpy results(controller.get(), &CLiveViewController::signalPlaySucceed);
    site.device("Gate").setOnline(false);
    ASSERT_TRUE(hears(StreamException));
    EXPECT_TRUE(notices.saw("FailedToGetStreamStartReconnection"));
    EXPECT_EQ(results.value(0), QVariantList{false});

    site.device("Gate").setOnline(true);
    ASSERT_TRUE(hears(PlaySucceeded));
    EXPECT_THAT(notices.events(), ElementsAre("GateReconnected"));
    EXPECT_EQ(results.back(), QVariantList{true});
}

TEST_F(LiveViewController, FallsBackFromAStreamThatTheCameraLacks)
{
    const auto streamAfterAskingForTheThird = [this] {
        gate.setStreamType(Stream::ThirdStream);
        play("Gate", Stream::ThirdStream);
        EXPECT_EQ(gate.getStreamParam().streamType, controller->GetLastStreamTypeOfRealStream());
        return gate.getStreamParam().streamType;
    };
    EXPECT_EQ(streamAfterAskingForTheThird(), Stream::MainStream);

    // Once a stream has played, it is the one to return to.
    gate.setStreamType(Stream::SubStream);
    play("Gate", Stream::SubStream);
    EXPECT_EQ(streamAfterAskingForTheThird(), Stream::SubStream);

    gate.setAutoChangeStreamType(true);
    EXPECT_EQ(streamAfterAskingForTheThird(), Stream::SubStream);
}

TEST_F(LiveViewController, FallsBackNeitherInCirclesNorAfterAStop)
{
    gate.amendRecords([](CameraRecords& records) { records.stream.fallbackStreamType = Stream::ThirdStream; });
    ASSERT_TRUE(controller->StartLiveView(gate.getGUID(), Stream::FifthStream));
    ASSERT_TRUE(test::waitUntil([this] { return std::count(states.begin(), states.end(), Connecting) >= 2; }));
    test::settle();
    EXPECT_THAT(test::operationCodes(), ElementsAre(Log::StartLiveView, Log::StopLiveView, Log::StartLiveView));

    play();
    notify(Connecting, kModelNotSupported);
    controller->StopLiveView();
    test::settle();
    EXPECT_FALSE(controller->IsPreviewing());
}

TEST_F(LiveViewController, OffersWhatTheDeviceCanDo)
{
    using Actions = std::vector<LiveViewActionType>;
    // The cases run one after another, so a camera with video features follows one without them.
    const Actions video{ActionPtzControl,   ActionDigitalZoom, ActionFireSource,
                        ActionShieldedArea, ActionSmartRule,   ActionFisheyeExpansion};
    const struct {
        std::function<void(CameraRecords&)> change;
        Actions usable, hidden, disabled;
    } cases[] = {
        {[](auto& r) { r.device.deviceCategory = 15; }, {ActionRecord}, video, {ActionVcaConfig}},
        {[](auto& r) { r.device.deviceCategory = -1; }, {ActionRecord}, video, {}},
        {[](auto& r) { r.device.deviceCategory = 0; }, video, {ActionIpTwoWayAudio, ActionOpenLock}, {}},
        {[](auto& r) { r.channel.channelKind = Channel::ZeroChannel; },
         {ActionDigitalZoom},
         {},
         {ActionPtzControl, ActionAutoTracking, ActionInstantPlayback, ActionSound, ActionCameraStatus}},
        {[](auto& r) { r.channel.channelKind = Channel::IpChannel, r.device.firstIpTalkChannel = 33; },
         {ActionIpTwoWayAudio, ActionSound},
         {ActionChannelVoiceTalk},
         {}},
        {[](auto& r) { r.device.classCode = 150, r.stream.displayMask = 8; }, {ActionCapture}, {ActionRecord}, {}},
        {[](auto& r) { r.device.classCode = 1, r.stream.displayMask = 8, r.stream.streamKind = 0; },
         {},
         {ActionRecord},
         {}},
        {[](auto& r) { r.device.classCode = 150, r.stream.displayMask = 3, r.stream.streamKind = 8; },
         {ActionRecord},
         {},
         {}},
        {[](auto& r) { r.device.classCode = 151, r.stream.displayMask = 8; }, {ActionRecord}, {}, {}},
        {[](auto& r) { r.device.linkKind = Device::CloudLink, r.channel.talkSupported = false; },
         {},
         {ActionTwoWayAudio, ActionIpTwoWayAudio, ActionChannelVoiceTalk, ActionCameraStatus, ActionTimeSync},
         {}},
        {[](auto& r) { r.channel.talkSupported = true; }, {ActionTwoWayAudio}, {}, {}},
        {[](auto& r) { r.device.linkKind = Device::PlatformLink; },
         {ActionExhaustGasInfo},
         {ActionStreamType, ActionPtzControl, ActionDigitalZoom, ActionFireSource, ActionShieldedArea, ActionSound,
          ActionTemperatureInfo, ActionTimeSync},
         {}},
        {[](auto& r) { r.device.linkKind = Device::DirectLink, r.device.registerProtocol = Device::DirectProtocol; },
         {ActionStreamType, ActionPtzControl, ActionSound, ActionTimeSync},
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        gate.amendRecords(c.change);
        notify(PreviewStopped);
        notify(PlaySucceeded);
        test::settle();
        for (const auto type : c.usable)
            EXPECT_TRUE(action(type).isVisible() && action(type).isEnabled()) << type;
        for (const auto type : c.hidden)
            EXPECT_FALSE(action(type).isVisible()) << type;
        for (const auto type : c.disabled)
            EXPECT_FALSE(action(type).isEnabled()) << type;
    }
}

TEST_F(LiveViewController, OpensTheSoundOfACameraThatHasOne)
{
    EXPECT_FALSE(controller->OpenSound());
    play("Dock");
    EXPECT_FALSE(controller->OpenSound());
    EXPECT_EQ(notices.count("OpeningSoundFailed"), 1);

    devices::DeviceSpec spec = site.device("Gate").spec();
    spec.channels.front().hasSound = true;
    devices::CDeviceRegistry::Instance()->add(spec);
    play();
    ASSERT_TRUE(controller->OpenSound());
    ASSERT_TRUE(hears(SoundOpened));
    EXPECT_EQ(action(ActionSound).text(), "CloseVoice");

    test::deny(ScreenModelKit::Right::Sound);
    EXPECT_TRUE(controller->OpenSound());
    play();
    EXPECT_EQ(action(ActionSound).text(), "AudioOn");
    EXPECT_FALSE(controller->OpenSound());
}

} // namespace
