// Whether a broadcast to IP speakers keeps its pace while a page plays 16 cameras, each of which must keep drawing:
// an audio file leaves in one chunk every 72 ms, and this measures how far each arrival at the simulated speaker
// strays from that. Then whether an hour
// of broadcast from the microphone keeps the memory level, with the microphone delivering faster than real time.

#include <LiveCore/BasePreview.h>
#include <TalkbackKit/Capture.h>
#include <WatchDeckPlugin/Exports.h>
#include <WatchDeckPlugin/WatchDeckPlugin.h>
#include <WatchDeckPlugin/ui/MainViewMulit.h>
#include <devices/DeviceRegistry.h>
#include <media/ProcessMemory.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/controller/Voice/VoiceTalkCommMgr.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>
#include <support/Environment.h>
#include <support/Site.h>
#include <support/Wait.h>
#include <support/Xvfb.h>

#include <QEventLoop>
#include <QTemporaryFile>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <optional>

using Clock = std::chrono::steady_clock;
using OvixPlayWindow::CVoiceTalkCommMgr;
using namespace std::chrono_literals;

namespace {

// Only the kind is set here. A caller that wants the source to run faster than real time adds the
// speed-up itself before handing the choice on.
TalkbackKit::SourceChoice source(TalkbackKit::SourceKind kind)
{
    TalkbackKit::SourceChoice choice;
    choice.kind = kind;
    return choice;
}

constexpr QSize kScreen{1600, 900};
constexpr int kCameras = 16;
// At 72 ms a chunk, 400 chunks take about 29 s. They give at least 399 intervals, since n arrivals
// have n - 1 gaps between them.
constexpr int kChunks = 400;
// Taken from the sender's own constant, so the jitter is measured against the pace that the sender
// means to keep.
constexpr double kPeriodMs = CVoiceTalkCommMgr::kFileChunkMs;
// Holds for the 99th percentile while the cameras play. The largest jitter and the figures of the
// broadcast alone are printed but decide nothing.
constexpr double kMaxJitterMs = 10;
// An hour of the microphone's 10 ms frames, delivered 25 times faster than it speaks.
constexpr uint64_t kHourFrames = 360'000;
// 360,000 frames of 10 ms are 3,600 s of sound, so at this speed the hour passes in about 144 s.
constexpr int kHourSpeedUp = 25;
// By then the speaker keeps all the bytes that it keeps of a talk, and the sender's buffers have their size.
constexpr uint64_t kSettledFrames = 18'000;
constexpr double kMaxGrowthMb = 4;
// Above the layers of the window's own; it only counts.
constexpr int kCountingLayer = 1000;
// What each window must draw a second while the broadcast is measured, against what it drew before, without one.
constexpr double kLeastDrawnShare = 0.9;
constexpr auto kDrawingAloneSpan = 4s;

// Takes a copy, so the caller's order stays as it was. The values must not be empty. Of 399 sorted
// values it returns the one at index 395, which leaves three larger ones out.
double percentile99(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

// Counts the bytes in use: malloc's ordinary blocks, the blocks malloc mapped on their own, and
// the mappings that the media library reports. Freed memory that malloc keeps for later is not in
// the sum, so it does not pass for growth.
double heapMb()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd + media::mappedBytes()) / (1024.0 * 1024.0);
}

// Waits while events are still handled. A plain sleep on this thread would hold up the painting
// and the timers of the very windows that are being measured.
void runEventLoop(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

// One group with "Camera 1" to "Camera 16", which main looks up by these names, and a single
// speaker device with one channel, which main takes as the first of the speakers.
host::SiteDescription siteWithSpeaker()
{
    host::SiteDescription site;
    site.groups.push_back({"Group 1", {}});
    for (int number = 1; number <= kCameras; ++number)
        site.groups.back().cameras.emplace_back().name = "Camera " + std::to_string(number);
    devices::ChannelSpec speaker;
    speaker.name = "Column";
    speaker.speakerId = "1";
    site.groups.back().speakerDevices.push_back({"Column", {speaker}});
    return site;
}

/// Notes when each chunk arrives at the device, on the sender's thread as the device takes it.
class Arrivals {
public:
    explicit Arrivals(devices::CDevice& device) : m_device(device)
    {
        // The callback keeps a pointer to this object, so the object must stay in place until its
        // destructor takes the callback away.
        m_device.voiceTalk().adjust([this](devices::VoiceTalk& talk) {
            talk.onReceive = [this](const uint8_t*, size_t) {
                const std::lock_guard lock(m_mutex);
                m_times.push_back(Clock::now());
            };
        });
    }

    ~Arrivals()
    {
        m_device.voiceTalk().adjust([](devices::VoiceTalk& talk) { talk.onReceive = nullptr; });
    }

    std::vector<Clock::time_point> times() const
    {
        // The sender's thread may be adding a time meanwhile. The copy made under the lock lets
        // the caller count and walk the times without holding it.
        const std::lock_guard lock(m_mutex);
        return m_times;
    }

private:
    devices::CDevice& m_device;
    mutable std::mutex m_mutex;
    std::vector<Clock::time_point> m_times;
};

/// Counts the pictures that each window draws, in a layer over its picture.
class Drawing {
public:
    // The counters get their final number here because atomics can be neither copied nor moved, so
    // the vector could not grow later. The previews are only borrowed from the windows, which must
    // outlive this object.
    explicit Drawing(const QList<CStreamPlayWindow*>& windows) : m_counts(size_t(windows.size()))
    {
        for (CStreamPlayWindow* window : windows)
            m_previews.push_back(&window->GetLiveViewController()->GetPreview());
    }
    ~Drawing()
    {
        // An empty function takes the layer away again. The layer's function refers to this
        // object's counters and must not outlast them.
        for (LiveCore::CBasePreview* preview : m_previews)
            preview->RegisterDrawFun(kCountingLayer, nullptr);
    }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    /// Once every window plays: a layer goes only to a preview that has started.
    bool count()
    {
        // On a timeout no layer has been registered yet, and the caller gets false.
        if (!test::waitUntil([&] {
                return std::all_of(m_previews.begin(), m_previews.end(),
                                   [](const LiveCore::CBasePreview* preview) { return preview->IsRendering(); });
            }))
            return false;
        for (size_t i = 0; i < m_previews.size(); ++i)
            m_previews[i]->RegisterDrawFun(kCountingLayer, [this, i](LiveCore::CDrawContext&) { ++m_counts[i]; });
        // Waits for a first picture from every window, so that a window which renders but never
        // calls its layer is found here and not later as a rate of zero.
        return test::waitUntil([&] {
            return std::all_of(m_counts.begin(), m_counts.end(), [](const std::atomic<uint64_t>& n) { return n > 0; });
        });
    }

    std::vector<uint64_t> counts() const
    {
        // The counters are read one after another while drawing goes on, so the numbers are not
        // from a single instant. Over spans of seconds the difference hardly matters.
        std::vector<uint64_t> counts;
        for (const std::atomic<uint64_t>& count : m_counts)
            counts.push_back(count);
        return counts;
    }

private:
    std::vector<LiveCore::CBasePreview*> m_previews;
    std::vector<std::atomic<uint64_t>> m_counts;
};

struct Pace {
    // Zero means that the broadcast did not start; main checks this before it uses the other
    // figures.
    size_t intervals = 0;
    double meanMs = 0;
    double medianJitterMs = 0;
    double jitter99Ms = 0;
    double largestJitterMs = 0;
};

/// Sends the file to the speaker and measures the time between the arrivals of its chunks.
Pace measurePace(ovixzentor::IBroadcast& speaker, devices::CDevice& device, const ovixzentor::MediaElementStruct& media)
{
    std::vector<double> intervals;
    {
        // Listens before the broadcast starts, so that the first chunk is noted too.
        Arrivals arrivals(device);
        int error = 0;
        if (!CVoiceTalkCommMgr::Instance()->startVoiceTalkByElementIDs({&speaker}, CVoiceTalkCommMgr::kNormalLevel,
                                                                       CVoiceTalkCommMgr::kSampleRate, media, error))
            return {};
        // Looks every 100 ms and handles events in between, so the windows keep drawing. More than
        // 400 arrivals may be there by the time the loop ends, and all of them are used.
        while (arrivals.times().size() < size_t(kChunks))
            runEventLoop(100ms);
        CVoiceTalkCommMgr::Instance()->stopVoiceTalk();
        const auto times = arrivals.times();
        for (size_t i = 1; i < times.size(); ++i)
            intervals.push_back(std::chrono::duration<double, std::milli>(times[i] - times[i - 1]).count());
    }
    Pace pace;
    pace.intervals = intervals.size();
    std::vector<double> jitter;
    // Jitter is the distance from the wanted period, not from the mean, so a steady pace that is
    // too slow shows as well. One chunk that comes 5 ms late counts twice: the intervals of 77 and
    // 67 ms around it both give 5 ms.
    for (double interval : intervals) {
        pace.meanMs += interval / double(intervals.size());
        jitter.push_back(std::fabs(interval - kPeriodMs));
    }
    std::sort(jitter.begin(), jitter.end());
    pace.medianJitterMs = jitter[jitter.size() / 2];
    pace.jitter99Ms = percentile99(jitter);
    pace.largestJitterMs = jitter.back();
    return pace;
}

} // namespace

int main(int argc, char** argv)
{
    // The display must be running and named in DISPLAY before the environment starts Qt on xcb,
    // which connects to it. Declared first, the server is also the last to go.
    const test::Xvfb server(kScreen);
    qputenv("DISPLAY", server.display());
    const test::Environment environment(argc, argv, "xcb");

    const test::Site site(siteWithSpeaker());
    int initialised = 0;
    if (!InitPreview(site.groupManager(), site.deviceManager(), site.videoSystemConfig(), site.localDataManager(), 0, 0,
                     nullptr, initialised))
        return EXIT_FAILURE;
    int windowId = 0;
    GetMainViewWndId(0, &windowId);
    // The exported call gives only a native window id. Qt finds the widget of this process that
    // owns it, and the result is null if there is none or it is of another class.
    auto* page = qobject_cast<WatchDeckPlugin::CMainViewMulit*>(QWidget::find(static_cast<unsigned>(windowId)));
    if (!page)
        return EXIT_FAILURE;
    page->setGeometry(QRect({}, kScreen));
    page->show();
    page->SetSplitType(OvixGUIToolkit::SplitTypeData::Split16);

    ovixzentor::IBroadcast* speaker = site.groupManager()->speakers().front();
    devices::CDevice& device = *devices::CDeviceRegistry::Instance()->find(speaker->getDeviceGUID());
    QTemporaryFile file;
    file.open();
    // One chunk more than is awaited, so the file does not run out with the last chunk that
    // counts.
    file.write(QByteArray(CVoiceTalkCommMgr::kFileChunkBytes * (kChunks + 1), '\x55'));
    // The sender gets only the path, so the bytes must have left this object's buffer before the
    // file is read.
    file.flush();
    ovixzentor::MediaElementStruct media;
    media.fileKind = "file";
    media.filePath = file.fileName().toStdString();

    // Measured before any camera starts, as the figure to compare the busy page with.
    const Pace alone = measurePace(*speaker, device, media);
    int number = 0;
    for (CStreamPlayWindow* window : page->GetPlayWindowRange(0, kCameras)) {
        if (!page->StartCameraLiveView(&site.camera("Camera " + std::to_string(++number)), window, false))
            return std::puts("Not every camera starts."), EXIT_FAILURE;
    }
    // Its layers go before the windows do.
    std::optional<Drawing> drawing(std::in_place, page->GetPlayWindowRange(0, kCameras));
    if (!drawing->count())
        return std::puts("Not every camera draws."), EXIT_FAILURE;
    // Keeps the unsteady first moments of 16 starting streams out of the rates taken next.
    runEventLoop(2s);
    // The pictures that each window draws a second over a span.
    const auto drawnPerSecond = [&drawing](const std::function<void()>& span) {
        const std::vector<uint64_t> before = drawing->counts();
        const auto from = Clock::now();
        span();
        // The time is measured because a span can overrun, and the length of a broadcast is not
        // known beforehand. 100 more pictures in 4 s make 25 a second, so spans of different
        // lengths compare.
        const double seconds = std::chrono::duration<double>(Clock::now() - from).count();
        const std::vector<uint64_t> after = drawing->counts();
        std::vector<double> rates;
        for (size_t i = 0; i < after.size(); ++i)
            rates.push_back(double(after[i] - before[i]) / seconds);
        return rates;
    };
    const std::vector<double> drawnAlone = drawnPerSecond([] { runEventLoop(kDrawingAloneSpan); });
    Pace playing;
    // One run gives both results: the pace of the chunks and what the windows drew meanwhile.
    const std::vector<double> drawnWhile = drawnPerSecond([&] { playing = measurePace(*speaker, device, media); });
    drawing.reset();
    if (!alone.intervals || !playing.intervals)
        return std::puts("The broadcast did not start."), EXIT_FAILURE;
    // The worst window decides, so one that stalls is not hidden by the others. A fall from 25 to
    // 23 pictures a second gives 0.92 and passes, and 22 gives 0.88 and fails. A window that drew
    // nothing before counts as 0. Starting at 1 caps the result when all windows got faster.
    double leastShare = 1;
    for (size_t i = 0; i < drawnWhile.size(); ++i)
        leastShare = std::min(leastShare, drawnAlone[i] > 0 ? drawnWhile[i] / drawnAlone[i] : 0);
    std::printf("Pictures drawn a second by each of the %d windows: %.1f-%.1f before the broadcast, %.1f-%.1f while "
                "it was measured; the least of a window against its own before: %.2f (at least %.2f)\n",
                kCameras, *std::min_element(drawnAlone.begin(), drawnAlone.end()),
                *std::max_element(drawnAlone.begin(), drawnAlone.end()),
                *std::min_element(drawnWhile.begin(), drawnWhile.end()),
                *std::max_element(drawnWhile.begin(), drawnWhile.end()), leastShare, kLeastDrawnShare);
    for (const auto& [label, pace] : {std::pair{"alone", alone}, {"while 16 cameras play", playing}}) {
        std::printf("Broadcast chunks at the speaker %s: %zu intervals, mean %.2f ms (%.0f wanted), jitter median "
                    "%.2f ms, 99th percentile %.2f ms, largest %.2f ms\n",
                    label, pace.intervals, pace.meanMs, kPeriodMs, pace.medianJitterMs, pace.jitter99Ms,
                    pace.largestJitterMs);
    }
    const double jitter99 = playing.jitter99Ms;
    std::printf("Jitter at the 99th percentile while the cameras play: %.2f ms (at most %.0f), %.2f times that of the "
                "broadcast alone\n",
                jitter99, kMaxJitterMs, jitter99 / std::max(alone.jitter99Ms, 0.01));

    // An hour of broadcast from the microphone, while the cameras play. The speaker keeps only the first bytes of a
    // talk, so once it has them, what grows is ours.
    TalkbackKit::SourceChoice tone = source(TalkbackKit::SourceKind::Tone);
    tone.speedUp = kHourSpeedUp;
    TalkbackKit::chooseSource(tone);
    // Counted before the microphone talk starts, so that its session can be told from those the
    // file broadcasts left. Until a new one appears, framesReceived gives 0 and not the frames of
    // an old talk.
    const size_t earlierTalks = device.voiceTalk().state().sessions.size();
    const auto framesReceived = [&device, earlierTalks] {
        uint64_t frames = 0;
        device.voiceTalk().adjust([&frames, earlierTalks](devices::VoiceTalk& talk) {
            frames = talk.sessions.size() > earlierTalks ? talk.sessions.back().receivedFrames : 0;
        });
        return frames;
    };
    const auto awaitFrames = [&framesReceived](uint64_t count, std::chrono::minutes patience) {
        const auto deadline = Clock::now() + patience;
        while (framesReceived() < count && Clock::now() < deadline)
            runEventLoop(200ms);
        // Asks once more after the loop, so frames that came during the last wait before the
        // deadline still count.
        return framesReceived() >= count;
    };
    int error = 0;
    const auto hourStart = Clock::now();
    // The empty media element takes the place of the file, so the sound comes from the source
    // chosen above.
    if (!CVoiceTalkCommMgr::Instance()->startVoiceTalkByElementIDs({speaker}, CVoiceTalkCommMgr::kNormalLevel,
                                                                   CVoiceTalkCommMgr::kSampleRate, {}, error))
        return std::puts("The microphone broadcast did not start."), EXIT_FAILURE;
    if (!awaitFrames(kSettledFrames, std::chrono::minutes(2)))
        return std::puts("The microphone broadcast did not deliver."), EXIT_FAILURE;
    const double settled = heapMb();
    // The result is kept and not acted on at once, so that a broadcast that stalls is still
    // stopped and the source reset before the program reports it.
    const bool wholeHour = awaitFrames(kHourFrames, std::chrono::minutes(15));
    // Read while the talk still runs, as the first reading was. After the stop, freed buffers
    // could hide growth.
    const double after = heapMb();
    const double seconds = std::chrono::duration<double>(Clock::now() - hourStart).count();
    const uint64_t frames = framesReceived();
    CVoiceTalkCommMgr::Instance()->stopVoiceTalk();
    TalkbackKit::chooseSource(std::nullopt);
    if (!wholeHour)
        return std::printf("The hour of broadcast stopped at frame %llu.\n", static_cast<unsigned long long>(frames)),
               EXIT_FAILURE;
    std::printf("An hour of microphone broadcast while 16 cameras play, %llu frames in %.0f s: heap %.2f MB at frame "
                "%llu, %.2f MB at the end, %+.2f MB (at most %+.0f)\n",
                static_cast<unsigned long long>(frames), seconds, settled,
                static_cast<unsigned long long>(kSettledFrames), after, after - settled, kMaxGrowthMb);

    UninitPreview(0);
    WatchDeckPlugin::CWatchDeckPlugin::Instance()->UninitUI();
    // All three limits must hold: pace, drawing and memory. A heap that shrank passes.
    return jitter99 <= kMaxJitterMs && leastShare >= kLeastDrawnShare && after - settled <= kMaxGrowthMb ? EXIT_SUCCESS
                                                                                                         : EXIT_FAILURE;
}
