/*
 * Opens voice talks with a simulated camera and follows the sound both ways. The fixture makes a
 * generated tone the microphone, so the expected bytes can be computed. The SDK hands sound to
 * onData and lost talks to onException; both find the fixture through the user pointer, and the
 * sound buffers are shared with the test under a mutex. What the camera received is read from its
 * latest session.
 */
#include <Bedrock/ErrorPairs.h>
#include <QuarnNetSDK/QuarnNetSDK.h>
#include <TalkbackKit/Capture.h>
#include <devices/DeviceRegistry.h>
#include <support/Wait.h>

#include <gmock/gmock.h>

#include <atomic>
#include <cstring>
#include <mutex>

namespace {

class VoiceCom : public testing::Test {
protected:
    VoiceCom()
    {
        device = registry.add({"camera", "Camera", 0, {{}}});
        login = registry.login("camera");
        // The source is chosen for the whole process, not for this fixture, so the destructor has
        // to undo it.
        TalkbackKit::SourceChoice tone;
        tone.kind = TalkbackKit::SourceKind::Tone;
        TalkbackKit::chooseSource(tone);
        QDEV_SetExceptionCallBack(&VoiceCom::onException, this);
    }

    ~VoiceCom() override
    {
        // Cleared before the members go, since the callback writes to this object.
        QDEV_SetExceptionCallBack(nullptr, nullptr);
        TalkbackKit::chooseSource(std::nullopt);
    }

    static void onData(int, char* data, uint32_t length, uint8_t flag, void* user)
    {
        auto& self = *static_cast<VoiceCom*>(user);
        const std::lock_guard lock(self.mutex);
        auto& bytes = flag == QDEV_VOICE_FROM_DEVICE ? self.fromDevice : self.fromMicrophone;
        bytes.insert(bytes.end(), data, data + length);
    }

    static void onException(uint32_t type, int exceptionLogin, int handle, void* user)
    {
        auto& self = *static_cast<VoiceCom*>(user);
        // Counts only the talk in handle, so a test must store the handle that it gets from the
        // start call.
        if (type == QDEV_EXCEPTION_VOICE && exceptionLogin == self.login && handle == self.handle)
            ++self.exceptions;
    }

    size_t receivedFromDevice()
    {
        const std::lock_guard lock(mutex);
        return fromDevice.size();
    }

    // Returns a copy of the latest session, so each call shows a new state. At least one talk must
    // have been opened, as back() needs an element.
    devices::VoiceSession session() const { return device->voiceTalk().state().sessions.back(); }

    devices::CDeviceRegistry& registry = *devices::CDeviceRegistry::Instance();
    std::shared_ptr<devices::CDevice> device;
    int login = devices::kNoLogin;
    int handle = -1;
    std::mutex mutex;
    std::vector<char> fromMicrophone;
    std::vector<char> fromDevice;
    std::atomic<int> exceptions = 0;
};

TEST_F(VoiceCom, TheMicrophoneReachesTheDeviceAndItsToneComesBack)
{
    handle = QDEV_StartVoiceCom_V30(login, 4, true, &VoiceCom::onData, this);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(session().voiceChannel, 4);
    // 9600 bytes are 4800 samples of two bytes, a tenth of a second at 48000 samples a second.
    // Both directions must hold that much before the comparisons below read it.
    ASSERT_TRUE(test::waitUntil([&] { return session().receivedBytes >= 9600 && receivedFromDevice() >= 9600; }));
    EXPECT_TRUE(QDEV_StopVoiceCom(handle));
    EXPECT_FALSE(session().open);

    const auto sent = TalkbackKit::toneSamples(440, 48000, 4800, 0);
    // The copy from session() lives until the end of the full expression, so its bytes are still
    // there while memcmp reads them.
    EXPECT_EQ(std::memcmp(session().received.data(), sent.data(), 9600), 0);
    const auto answer = devices::replyTone(48000, 4800, 0);
    const std::lock_guard lock(mutex);
    EXPECT_EQ(std::memcmp(fromDevice.data(), answer.data(), 9600), 0);
    EXPECT_EQ(std::memcmp(fromMicrophone.data(), sent.data(), 9600), 0);
}

TEST_F(VoiceCom, ADeviceThatVanishesIsReportedOnceAndTheMicrophoneIsReleased)
{
    handle = QDEV_StartVoiceCom_V30(login, 1, true, &VoiceCom::onData, this);
    ASSERT_TRUE(test::waitUntil([&] { return session().receivedFrames > 0; }));
    device->setOnline(false);
    ASSERT_TRUE(test::waitUntil([&] { return exceptions == 1; }));

    // Nothing is captured any more: the callback sees no further microphone frames.
    size_t captured = 0;
    {
        const std::lock_guard lock(mutex);
        captured = fromMicrophone.size();
    }
    // Success here means that the wait runs out, so it gets a short limit of its own; this step
    // takes the full 200 ms whenever the test passes.
    EXPECT_FALSE(test::waitUntil(
        [&] {
            const std::lock_guard lock(mutex);
            return fromMicrophone.size() > captured;
        },
        std::chrono::milliseconds(200)));
    // Checked again after the pause, so a second report in that time would be noticed.
    EXPECT_EQ(exceptions, 1);
    // The handle stays valid after the device is lost and still has to be stopped.
    EXPECT_TRUE(QDEV_StopVoiceCom(handle));
}

TEST_F(VoiceCom, WithoutAMicrophoneOrALoginTheTalkDoesNotOpen)
{
    EXPECT_EQ(QDEV_StartVoiceCom_V30(login + 100, 1, true, nullptr, nullptr), -1);
    EXPECT_EQ(QDEV_GetLastError(), static_cast<uint32_t>(Bedrock::Error::kNotLoggedIn.code));

    TalkbackKit::SourceChoice none;
    none.kind = TalkbackKit::SourceKind::None;
    TalkbackKit::chooseSource(none);
    EXPECT_EQ(QDEV_StartVoiceCom_V30(login, 1, true, nullptr, nullptr), -1);
    EXPECT_EQ(QDEV_GetLastError(), static_cast<uint32_t>(Bedrock::Error::kNoMicrophone.code));
    EXPECT_EQ(device->voiceTalk().state().openCount(), 0);

    // The source is still None here, yet the device's own refusal is the error expected, not the
    // absent microphone.
    device->voiceTalk().failWith(Bedrock::Error::ErrorCode{Bedrock::Error::kDeviceModelModule, 0x500030});
    EXPECT_EQ(QDEV_StartVoiceCom_V30(login, 1, true, nullptr, nullptr), -1);
    int model = -1;
    int detail = -1;
    QDEV_GetLastErrorModelCode(&model, &detail);
    EXPECT_EQ(model, 0x500030);
}

} // namespace
