// What an operator waits for in a talk with a camera: from the moment the first sound of a captured frame was heard,
// through the capture, the talk's connection to the device and the simulated camera, to the frame in its speaker's
// buffer. The program sends the capture's samples as they are, so no encoder stands on that road. And whether a long
// talk keeps the memory level: an hour's worth of frames, delivered faster than real time.

#include <TalkbackKit/Capture.h>
#include <media/ProcessMemory.h>
#include <playwindow/controller/Voice/CameraVoiceTalkController.h>

#include <support/Environment.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kTimedFrames = 1500;
// An hour of the talk's 20 ms frames.
constexpr int kLongTalkFrames = 180'000;
constexpr int kLongTalkSpeedUp = 25;
constexpr int kSettledFrame = 5'000;
constexpr double kMaxDelayMs = 150;
constexpr double kMaxGrowthMb = 4;

double percentile99(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

double heapMb()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd + media::mappedBytes()) / (1024.0 * 1024.0);
}

double residentMb()
{
    std::ifstream status("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    status >> pages >> resident;
    return double(resident) * 4096.0 / (1024.0 * 1024.0);
}

/// Frames carry their number, and the capture notes when each was made.
class Frames {
public:
    explicit Frames(int count) : m_made(size_t(count)), m_arrived(size_t(count)) {}

    void make(std::vector<uint8_t>& frame)
    {
        const uint32_t number = m_next++;
        std::memcpy(frame.data(), &number, sizeof number);
        if (number < m_made.size())
            m_made[number] = Clock::now();
        m_frameBytes = frame.size();
    }

    void arrive(const uint8_t* data, size_t length)
    {
        if (length < sizeof(uint32_t))
            return;
        uint32_t number = 0;
        std::memcpy(&number, data, sizeof number);
        if (number < m_arrived.size())
            m_arrived[number] = Clock::now();
        ++m_count;
    }

    int arrivedCount() const { return m_count; }

    /// From each frame's hand-over by the capture, or, with the frame's length added, from its first sound.
    std::vector<double> delaysMs(int count, double frameMs = 0) const
    {
        std::vector<double> delays;
        for (int i = 0; i < count; ++i)
            delays.push_back(std::chrono::duration<double, std::milli>(m_arrived[size_t(i)] - m_made[size_t(i)]).count()
                             + frameMs);
        return delays;
    }

    /// The length of a frame's sound, at that rate of 16-bit samples.
    double frameMs(int sampleRate) const
    {
        return sampleRate > 0 ? 1000.0 * double(m_frameBytes / sizeof(int16_t)) / sampleRate : 0;
    }

private:
    std::atomic<uint32_t> m_next = 0;
    std::atomic<int> m_count = 0;
    std::atomic<size_t> m_frameBytes = 0;
    std::vector<Clock::time_point> m_made;
    std::vector<Clock::time_point> m_arrived;
};

struct Talk {
    Talk(test::Site& site, Frames& frames, int speedUp) : site(site)
    {
        TalkbackKit::SourceChoice source;
        source.kind = TalkbackKit::SourceKind::Generator;
        source.generate = [&frames](std::vector<uint8_t>& frame) { frames.make(frame); };
        source.speedUp = speedUp;
        TalkbackKit::chooseSource(source);
        site.device("Gate").voiceTalk().adjust([&frames](devices::VoiceTalk& voice) {
            voice.onReceive = [&frames](const uint8_t* data, size_t length) { frames.arrive(data, length); };
        });
        ok = CCameraVoiceTalkController::Instance()->StartVoiceTalk(&site.camera("Gate"), nullptr, {}, true);
    }

    ~Talk()
    {
        CCameraVoiceTalkController::Instance()->StopVoiceTalk(&site.camera("Gate"), {}, nullptr);
        site.device("Gate").voiceTalk().adjust([](devices::VoiceTalk& voice) { voice.onReceive = nullptr; });
    }

    test::Site& site;
    bool ok = false;
};

} // namespace

int main(int argc, char** argv)
{
    const test::Environment environment(argc, argv);
    test::Site site;
    InitCameraVoiceTalkController();

    Frames timed(kTimedFrames);
    double delay = 0;
    double handOver = 0;
    double frameMs = 0;
    {
        Talk talk(site, timed, 1);
        if (!talk.ok || !test::waitUntil([&] { return timed.arrivedCount() >= kTimedFrames; }, std::chrono::minutes(2)))
            return std::puts("The talk did not start or did not deliver."), 1;
        int sampleRate = 0;
        site.device("Gate").voiceTalk().adjust([&](devices::VoiceTalk& voice) {
            sampleRate = voice.sessions.empty() ? 0 : voice.sessions.back().sampleRate;
        });
        frameMs = timed.frameMs(sampleRate);
        if (frameMs <= 0)
            return std::puts("The talk's sample rate is unknown."), 1;
        delay = percentile99(timed.delaysMs(kTimedFrames, frameMs));
        handOver = percentile99(timed.delaysMs(kTimedFrames));
    }
    std::printf("From the first sound of a %.0f ms microphone frame to the simulated camera's speaker buffer, 99th "
                "percentile of %d frames: %.2f ms (at most %.0f); of that, from the capture's hand-over: %.2f ms\n",
                frameMs, kTimedFrames, delay, kMaxDelayMs, handOver);

    Frames long_(kLongTalkFrames);
    double settledHeap = 0;
    double settledResident = 0;
    double heapGrowth = 0;
    double residentGrowth = 0;
    {
        Talk talk(site, long_, kLongTalkSpeedUp);
        if (!talk.ok
            || !test::waitUntil([&] { return long_.arrivedCount() >= kSettledFrame; }, std::chrono::minutes(2)))
            return std::puts("The long talk did not deliver."), 1;
        settledHeap = heapMb();
        settledResident = residentMb();
        if (!test::waitUntil([&] { return long_.arrivedCount() >= kLongTalkFrames; }, std::chrono::minutes(10)))
            return std::puts("The long talk stopped delivering."), 1;
        heapGrowth = heapMb() - settledHeap;
        residentGrowth = residentMb() - settledResident;
    }
    std::printf("A talk of %d frames (%d minutes of 20 ms frames), to its last frame: heap %+.2f MB, resident %+.2f MB "
                "from frame %d to "
                "the end (at most %+.0f MB)\n",
                kLongTalkFrames, kLongTalkFrames * 20 / 60'000, heapGrowth, residentGrowth, kSettledFrame,
                kMaxGrowthMb);
    ReleaseCameraVoiceTalkController();
    TalkbackKit::chooseSource(std::nullopt);
    return delay <= kMaxDelayMs && heapGrowth <= kMaxGrowthMb ? 0 : 1;
}
