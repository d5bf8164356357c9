#include <Bedrock/ErrorPairs.h>
#include <QuarnVetrixDCM/QuarnVetrixDCM.h>
#include <devices/Device.h>
#include <devices/DeviceRegistry.h>
#include <devices/IPSpeaker.h>

#include <gmock/gmock.h>

#include <cstring>

using testing::ElementsAre;

namespace {

class QuarnVetrixDCM : public testing::Test {
protected:
    QuarnVetrixDCM()
    {
        device = registry.add({"speakers", "Speakers", 0, {{}}});
        login = registry.login("speakers");
    }

    static tagVetrix_DCM_VOICE_TALK_PARAM groupTalk(std::initializer_list<const char*> ids)
    {
        tagVetrix_DCM_VOICE_TALK_PARAM param{};
        param.one = 1;
        param.audioType = VETRIX_VOICE_AUDIO_PCM;
        param.enabled = 1;
        param.level = 14;
        param.sampleRate = 48000;
        int slot = 0;
        for (const char* id : ids)
            std::memcpy(param.channelIds[slot++], id, std::strlen(id));
        return param;
    }

    static int send(int handle, const std::vector<uint8_t>& bytes)
    {
        const tagVetrix_DCM_VOICE_SEND_DATA frame{
            bytes.data(), static_cast<uint32_t>(bytes.size()), VETRIX_VOICE_AUDIO_PCM, {}};
        return Vetrix_DCM_SendVoiceData(handle, &frame);
    }

    devices::VoiceSession lastSession() const { return device->voiceTalk().state().sessions.back(); }

    devices::CDeviceRegistry& registry = *devices::CDeviceRegistry::Instance();
    std::shared_ptr<devices::CDevice> device;
    int login = devices::kNoLogin;
};

TEST_F(QuarnVetrixDCM, TheDeviceKeepsWhatATalkAskedForAndTheBytesInOrder)
{
    const auto param = groupTalk({"1", "2"});
    const int handle = Vetrix_DCM_StartVoiceTalk(login, &param);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(send(handle, {1, 2, 3}), 1);
    EXPECT_EQ(send(handle, {4, 5}), 1);

    const devices::VoiceSession session = lastSession();
    EXPECT_THAT(session.channelIds, ElementsAre("1", "2"));
    EXPECT_EQ(session.level, 14);
    EXPECT_EQ(session.sampleRate, 48000);
    EXPECT_EQ(session.audioType, VETRIX_VOICE_AUDIO_PCM);
    EXPECT_THAT(session.received, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(session.receivedFrames, 2u);

    EXPECT_NE(Vetrix_DCM_StopVoice(handle), 0);
    EXPECT_FALSE(lastSession().open);
    EXPECT_LT(send(handle, {6}), 1) << "a stopped talk took a frame";
}

TEST_F(QuarnVetrixDCM, AChannelIdThatFillsItsSlotIsReadWithoutRunningIntoTheNext)
{
    const std::string full(kVetrixChannelIdLength, 'a');
    auto param = groupTalk({});
    std::memcpy(param.channelIds[0], full.data(), full.size());
    std::memcpy(param.channelIds[1], "b", 1);
    const int handle = Vetrix_DCM_StartVoiceTalk(login, &param);
    EXPECT_THAT(lastSession().channelIds, ElementsAre(full, "b"));
    Vetrix_DCM_StopVoice(handle);
}

TEST_F(QuarnVetrixDCM, ARefusingOrVanishingDeviceFailsWithItsError)
{
    const auto param = groupTalk({"1"});
    EXPECT_LT(Vetrix_DCM_StartVoiceTalk(login + 100, &param), 0);
    EXPECT_EQ(Vetrix_DCM_GetLastError(), Bedrock::Error::kNotLoggedIn.code);

    device->voiceTalk().failWith(Bedrock::Error::ErrorCode{Bedrock::Error::kDeviceModelModule, 0x500030});
    EXPECT_LT(Vetrix_DCM_StartVoiceTalk(login, &param), 0);
    EXPECT_EQ(Vetrix_DCM_GetLastError(), 0x500030);
    device->voiceTalk().failWith(std::nullopt);

    const int handle = Vetrix_DCM_StartVoiceTalk(login, &param);
    ASSERT_GE(handle, 0);
    device->setOnline(false);
    EXPECT_LT(send(handle, {1}), 1);
    EXPECT_EQ(Vetrix_DCM_GetLastError(), Bedrock::Error::kDeviceOffline.code);
    EXPECT_EQ(Vetrix_DCM_StopVoice(handle), 0);
    EXPECT_EQ(device->voiceTalk().state().openCount(), 0) << "the client's side of the talk stays open";
}

TEST_F(QuarnVetrixDCM, ASilentDeviceTakesFramesButKeepsNothing)
{
    const auto param = groupTalk({"1"});
    const int handle = Vetrix_DCM_StartVoiceTalk(login, &param);
    device->voiceTalk().adjust([](devices::VoiceTalk& talk) { talk.silent = true; });
    EXPECT_EQ(send(handle, {1, 2}), 1);
    EXPECT_TRUE(lastSession().received.empty());
    Vetrix_DCM_StopVoice(handle);
}

// A slow speaker reads "connecting" for its first answers after each talk that names it; the others are not held up.
TEST_F(QuarnVetrixDCM, ASlowSpeakerConnectsAnewWithEachTalk)
{
    devices::ChannelSpec slow;
    slow.isSpeaker = true;
    slow.speakerId = "1";
    slow.speakerConnectingAnswers = 2;
    devices::ChannelSpec quick = slow;
    quick.number = 2;
    quick.speakerId = "2";
    quick.speakerConnectingAnswers = 0;
    const auto speakers = registry.add({"column", "Column", 0, {slow, quick}});
    const auto answer = [&speakers] {
        std::string reply;
        EXPECT_FALSE(devices::serveSpeakerStatus(*speakers, reply));
        return reply;
    };
    const std::string connecting =
        R"({"TwoWayAudioChannelList":[{"id":"1","status":"connecting"},{"id":"2","status":"succ"}]})";
    const std::string playing = R"({"TwoWayAudioChannelList":[{"id":"1","status":"succ"},{"id":"2","status":"succ"}]})";

    EXPECT_EQ(answer(), playing) << "before any talk";
    for (int talk = 0; talk < 2; ++talk) {
        const auto param = groupTalk({"1", "2"});
        const int handle = Vetrix_DCM_StartVoiceTalk(registry.login("column"), &param);
        ASSERT_GE(handle, 0);
        EXPECT_EQ(answer(), connecting);
        EXPECT_EQ(answer(), connecting);
        EXPECT_EQ(answer(), playing);
        Vetrix_DCM_StopVoice(handle);
    }
    registry.remove("column");
}

} // namespace
