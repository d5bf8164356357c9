#include <TalkbackKit/Capture.h>
#include <TalkbackKit/TalkbackKit.h>
#include <support/Wait.h>

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <mutex>

using namespace std::chrono;
using testing::ElementsAreArray;

namespace {

class Capture : public testing::Test {
protected:
    ~Capture() override { TalkbackKit::chooseSource(std::nullopt); }

    static void use(TalkbackKit::SourceKind kind, std::string path = {})
    {
        TalkbackKit::SourceChoice choice;
        choice.kind = kind;
        choice.path = std::move(path);
        TalkbackKit::chooseSource(choice);
    }

    struct Received {
        std::mutex mutex;
        std::vector<uint8_t> bytes;
        std::vector<steady_clock::time_point> arrivals;
        std::vector<uint32_t> lengths;

        static void collect(char* data, uint32_t length, void* user)
        {
            auto& self = *static_cast<Received*>(user);
            const std::lock_guard lock(self.mutex);
            self.bytes.insert(self.bytes.end(), data, data + length);
            self.arrivals.push_back(steady_clock::now());
            self.lengths.push_back(length);
        }

        size_t frames()
        {
            const std::lock_guard lock(mutex);
            return lengths.size();
        }
    };

    static constexpr TALKCAP_FORMAT kFormat{0x00100001, 48000, 128000, 10, 0};

    /// Opens the first device as the callers of the library do; -1 when it cannot.
    static int open(Received& received)
    {
        int count = 0;
        char name[kTalkcapNameLength] = {};
        int handle = -1;
        if (TALKCAP_GetCaptureDeviceNum(&count) != 1 || count == 0 || TALKCAP_GetOneCaptureDeviceName(0, name) != 1
            || TALKCAP_CreateCaptureHandleEx(&handle, name) != 1
            || TALKCAP_RegisterOutputDataCallBackEx(handle, &kFormat, &Received::collect, &received) != 1)
            return -1;
        return handle;
    }
};

TEST_F(Capture, AToneComesInFramesOfTheFormatAtItsPace)
{
    use(TalkbackKit::SourceKind::Tone);
    Received received;
    const int handle = open(received);
    ASSERT_GE(handle, 0);
    const auto started = steady_clock::now();
    ASSERT_EQ(TALKCAP_StartCapture(handle), 1);
    ASSERT_TRUE(test::waitUntil([&] { return received.frames() >= 50; }));
    ASSERT_EQ(TALKCAP_StopCapture(handle), 1);
    const size_t frames = received.frames();

    // 10 ms of 48000 samples of two bytes, and no frame comes before it is due.
    EXPECT_THAT(received.lengths, testing::Each(960u));
    EXPECT_GE(received.arrivals[49] - started, milliseconds(500));
    const auto tone = TalkbackKit::toneSamples(440, 48000, 480, 0);
    EXPECT_EQ(std::memcmp(received.bytes.data(), tone.data(), 960), 0);
    EXPECT_EQ(received.frames(), frames) << "a frame came after the stop";
    EXPECT_EQ(TALKCAP_ReleaseCaptureHandle(handle), 1);
}

TEST_F(Capture, AFilePlaysItsSamplesInALoop)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("voice.raw").toStdString();
    std::vector<uint8_t> samples(1500);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<uint8_t>(i * 7);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(samples.data()), 1500);
    use(TalkbackKit::SourceKind::File, path);

    Received received;
    const int handle = open(received);
    ASSERT_EQ(TALKCAP_StartCapture(handle), 1);
    ASSERT_TRUE(test::waitUntil([&] { return received.frames() >= 2; }));
    TALKCAP_ReleaseCaptureHandle(handle);

    std::vector<uint8_t> expected(samples);
    expected.insert(expected.end(), samples.begin(), samples.begin() + 420);
    EXPECT_THAT(std::vector<uint8_t>(received.bytes.begin(), received.bytes.begin() + 1920),
                ElementsAreArray(expected));
}

TEST_F(Capture, WithoutAMicrophoneEveryStepSaysSoAndNothingArrives)
{
    use(TalkbackKit::SourceKind::None);
    int count = -1;
    EXPECT_EQ(TALKCAP_GetCaptureDeviceNum(&count), 1);
    EXPECT_EQ(count, 0);
    char name[kTalkcapNameLength] = {};
    EXPECT_EQ(TALKCAP_GetOneCaptureDeviceName(0, name), 0);
    int handle = -1;
    EXPECT_EQ(TALKCAP_CreateCaptureHandleEx(&handle, name), 0);
    EXPECT_EQ(TALKCAP_GetLastError(handle), TALKCAP_NO_DEVICE);

    TalkbackKit::CCapture capture("", {});
    EXPECT_FALSE(capture.start([](const uint8_t*, uint32_t) { ADD_FAILURE() << "a frame without a microphone"; }));
    EXPECT_EQ(capture.errorText(), TalkbackKit::kNoMicrophoneText);
}

TEST_F(Capture, AMicrophoneThatGoesBeforeTheStartFailsTheStartWithItsText)
{
    use(TalkbackKit::SourceKind::Tone);
    Received received;
    const int handle = open(received);
    use(TalkbackKit::SourceKind::None);
    EXPECT_EQ(TALKCAP_StartCapture(handle), 0);
    EXPECT_EQ(TALKCAP_GetLastError(handle), TALKCAP_NO_DEVICE);
    EXPECT_STREQ(TALKCAP_GetLastErrorText(handle), TalkbackKit::kNoMicrophoneText);
    EXPECT_EQ(received.frames(), 0u);
}

TEST_F(Capture, TheEnvironmentChoosesTheSourceUntilATestDoes)
{
    qputenv("WATCHDECK_MICROPHONE", "tone:880");
    EXPECT_EQ(TalkbackKit::currentSource().kind, TalkbackKit::SourceKind::Tone);
    EXPECT_EQ(TalkbackKit::currentSource().toneHertz, 880);
    qputenv("WATCHDECK_MICROPHONE", "none");
    EXPECT_TRUE(TalkbackKit::captureDevices().empty());
    use(TalkbackKit::SourceKind::Tone);
    EXPECT_EQ(TalkbackKit::captureDevices().size(), 1u);
    qunsetenv("WATCHDECK_MICROPHONE");
}

} // namespace
