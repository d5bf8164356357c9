// Windows that play 720p records under Xvfb: at real speed, their CPU time against FFmpeg's own decoding and scaling
// of the same pictures at the same pace, a thread of the streams' priority for each window; fast forward and in
// reverse, whether every picture due is drawn, and memory.
// And whether a record is encoded again for a transcoded playback faster than it plays.

#include <floor/CameraClip.h>
#include <floor/Floor.h>
#include <floor/Verdict.h>
#include <media/Player.h>
#include <media/RecordingWriter.h>
#include <media/display/Canvas.h>
#include <media/playback/Playback.h>
#include <media/playback/RecordReader.h>
#include <media/record/Transcoding.h>
#include <support/Environment.h>
#include <support/Wait.h>

#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <list>
#include <optional>

#include <malloc.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr QSize kScreen{1600, 900};
constexpr auto kWarmUp = 2s;
constexpr auto kMeasuredTime = 10s;
constexpr double kMostCpuRatio = 1.3;
constexpr double kLeastDrawnPercent = 99;

// Four records of a minute each, end to end: sixteen times real speed runs through them in 15 seconds.
constexpr std::time_t kBegin = 1'700'000'000;
constexpr int kRecordSeconds = 60;
constexpr int kRecords = 4;

/// The pictures of a clip, over and over for a record's length, as fast as they are read.
class RepeatedClip : public media::PacketSource {
public:
    explicit RepeatedClip(const test::Clip& clip)
        : m_clip(clip), m_count(int64_t(kRecordSeconds) * clip.format.frameRate)
    {
    }

    std::error_code open(media::SourceFormat& format, const media::Interrupt&) override
    {
        format = {m_clip.format.codec, false};
        return {};
    }

    std::error_code read(media::Packet& packet, const media::Interrupt&) override
    {
        if (m_next == m_count)
            return media::Error::EndOfFile;
        packet = m_clip.packets[size_t(m_next) % m_clip.packets.size()];
        packet.time = m_next * std::chrono::microseconds(1s) / m_clip.format.frameRate;
        ++m_next;
        return {};
    }

private:
    const test::Clip& m_clip;
    const int64_t m_count;
    int64_t m_next = 0;
};

std::vector<media::RecordFile> writeRecords(const test::Clip& clip)
{
    std::vector<media::RecordFile> files;
    for (int i = 0; i < kRecords; ++i) {
        const std::time_t begin = kBegin + std::time_t(i) * kRecordSeconds;
        const std::string path = (test::dataFolder() + QString("record%1.mkv").arg(i)).toStdString();
        if (media::writeRecording(std::make_unique<RepeatedClip>(clip), clip.format.size,
                                  std::chrono::system_clock::from_time_t(begin), path))
            return {};
        files.push_back({path, begin, begin + kRecordSeconds});
    }
    return files;
}

/// One window of the grid and the playback in it, with what it has shown.
struct Cell {
    QWidget* window = nullptr;
    media::Playback playback;
    std::shared_ptr<media::Canvas> view;
    std::atomic<uint64_t> shown{0};
};

struct Role {
    int windows;
    bool reverse;
    int speed;
};

class Grid {
public:
    Grid(int columns, const std::vector<media::RecordFile>& files, const std::vector<Role>& roles)
    {
        const QSize cell = kScreen / columns;
        m_frame.setGeometry(QRect({}, kScreen));
        int number = 0;
        for (const Role& role : roles) {
            for (int i = 0; i < role.windows; ++i, ++number) {
                Cell& added = m_cells.emplace_back();
                added.window = new QWidget(&m_frame);
                added.window->setGeometry(
                    QRect({number % columns * cell.width(), number / columns * cell.height()}, cell));
                added.playback.setPictureHook([&added](media::RecordTime) { ++added.shown; });
                added.playback.setSpeed(role.speed);
                // Windows are not in step with each other: each begins at another moment of the records.
                const std::time_t from =
                    role.reverse ? files.back().endTime - 2 - number : files.front().beginTime + number;
                added.playback.start(files, media::recordTimeOf(from), role.reverse, 0, nullptr);
                added.view = added.playback.addView(added.window->winId());
            }
        }
        m_frame.show();
    }

    bool isPlaying() const
    {
        return std::all_of(m_cells.begin(), m_cells.end(),
                           [](const Cell& cell) { return cell.view && cell.view->counts().drawn > 0; });
    }

    /// Over the cells from `first` on, `count` of them.
    uint64_t shown(size_t first, size_t count) const
    {
        return sum(first, count, [](const Cell& c) { return uint64_t(c.shown); });
    }
    uint64_t drawn(size_t first, size_t count) const
    {
        return sum(first, count, [](const Cell& cell) { return cell.view->counts().drawn; });
    }

private:
    template <class Count> uint64_t sum(size_t first, size_t count, Count of) const
    {
        uint64_t total = 0;
        auto cell = std::next(m_cells.begin(), long(first));
        for (size_t i = 0; i < count && cell != m_cells.end(); ++i, ++cell)
            total += of(*cell);
        return total;
    }

    QWidget m_frame;
    std::list<Cell> m_cells;
};

void runEventLoop(Clock::duration duration)
{
    QEventLoop loop;
    QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(duration), &loop, &QEventLoop::quit);
    loop.exec();
}

double secondsSince(Clock::time_point begin)
{
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

double residentMegabytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(std::strlen(field))) / 1000; // kB
    }
    return 0;
}

/// What one decoded picture of the clip holds.
double pictureMegabytes(const test::Clip& clip)
{
    return clip.format.size.width() * clip.format.size.height() * 1.5 / 1e6;
}

const test::Clip& clip720p()
{
    static const test::Clip clip = cameraClip(k720p);
    return clip;
}

const std::vector<media::RecordFile>& records()
{
    static const std::vector<media::RecordFile> files = writeRecords(clip720p());
    return files;
}

/// 16 windows at real speed forward: the CPU time of each picture shown against FFmpeg alone doing the same work at
/// the same pace, a thread for each window that decodes and scales a picture when the record would show it. Beside
/// it, the part that the GUI thread spends, and the floor of live view: one thread decoding all pictures flat out.
void realSpeed(benchmark::State& state)
{
    constexpr int kColumns = 4;
    constexpr int kWindows = kColumns * kColumns;
    const test::Clip& clip = clip720p();
    if (records().empty())
        return giveUp(state, "cannot write the records");
    const QSize window = kScreen / kColumns;

    const double floorBefore = floorPerFrame(clip, window, kWindows);
    const double threadsBefore = plainThreadsPerFrame(clip, window, kWindows, kMeasuredTime);
    malloc_trim(0);
    std::optional<Grid> grid(std::in_place, kColumns, records(), std::vector<Role>{{kWindows, false, 0}});
    if (!test::waitUntil([&] { return grid->isPlaying(); }))
        return giveUp(state, "not every window plays");
    runEventLoop(kWarmUp);

    const auto begin = Clock::now();
    const uint64_t shownBefore = grid->shown(0, kWindows);
    const uint64_t drawnBefore = grid->drawn(0, kWindows);
    const double cpuBefore = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double guiBefore = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    for ([[maybe_unused]] auto iteration : state)
        runEventLoop(kMeasuredTime);
    const double cpu = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore;
    const double gui = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - guiBefore;
    const double seconds = secondsSince(begin);
    const double shown = double(grid->shown(0, kWindows) - shownBefore);
    const double drawn = double(grid->drawn(0, kWindows) - drawnBefore);
    const double megabytes = residentMegabytes("VmRSS:");
    grid.reset();
    media::waitForStoppedPlayers();
    const double floor = (floorBefore + floorPerFrame(clip, window, kWindows)) / 2;
    // The speed of a processor drifts, so the paced reference is taken on both sides of the measurement.
    const double threads = (threadsBefore + plainThreadsPerFrame(clip, window, kWindows, kMeasuredTime)) / 2;

    const double due = kWindows * clip.format.frameRate * seconds;
    const double ratio = cpu / shown / threads;
    state.counters = {
        {"cpu/threads", ratio},         {"cpu/floor", cpu / shown / floor}, {"cpu_ms", cpu / shown * 1000},
        {"gui_ms", gui / shown * 1000}, {"floor_ms", floor * 1000},         {"threads_ms", threads * 1000},
        {"shown_%", 100 * shown / due}, {"drawn_%", 100 * drawn / due},     {"memory_MB", megabytes}};
    judge(state, ratio <= kMostCpuRatio && 100 * drawn / due >= kLeastDrawnPercent);
}

/// 4 windows at sixteen times real speed forward, which shows key frames only, and 4 in reverse at real speed.
void fastAndReverse(benchmark::State& state)
{
    constexpr int kColumns = 4;
    constexpr size_t kEach = 4;
    const test::Clip& clip = clip720p();
    if (records().empty())
        return giveUp(state, "cannot write the records");
    // A key frame opens every clip, and the clip repeats.
    const double keyFramesPerSecond = double(clip.format.frameRate) / double(clip.packets.size());

    malloc_trim(0);
    const double before = residentMegabytes("VmRSS:");
    std::optional<Grid> grid(std::in_place, kColumns, records(),
                             std::vector<Role>{{int(kEach), false, media::kFastestSpeed}, {int(kEach), true, 0}});
    if (!test::waitUntil([&] { return grid->isPlaying(); }))
        return giveUp(state, "not every window plays");
    runEventLoop(kWarmUp / 2);

    const auto begin = Clock::now();
    const uint64_t fastShown = grid->shown(0, kEach);
    const uint64_t fastDrawn = grid->drawn(0, kEach);
    const uint64_t reverseShown = grid->shown(kEach, kEach);
    const uint64_t reverseDrawn = grid->drawn(kEach, kEach);
    std::vector<double> resident;
    for ([[maybe_unused]] auto iteration : state) {
        for (int third = 0; third < 3; ++third) {
            runEventLoop(kMeasuredTime / 3);
            resident.push_back(residentMegabytes("VmRSS:"));
        }
    }
    const double seconds = secondsSince(begin);
    const double fastDue = kEach * keyFramesPerSecond * media::speedFactor(media::kFastestSpeed) * seconds;
    const double reverseDue = kEach * clip.format.frameRate * seconds;
    const auto percentOf = [](uint64_t now, uint64_t then, double due) { return 100 * double(now - then) / due; };
    const double fast = percentOf(grid->drawn(0, kEach), fastDrawn, fastDue);
    const double reverse = percentOf(grid->drawn(kEach, kEach), reverseDrawn, reverseDue);
    const double peak = residentMegabytes("VmHWM:");
    // What one playback in reverse may hold decoded: its cache and the part of the group before it.
    constexpr size_t kReverseHeld =
        media::RecordReader::kReverseCachePictures + media::RecordReader::kReverseRefillFrom;
    state.counters = {{"fast_shown_%", percentOf(grid->shown(0, kEach), fastShown, fastDue)},
                      {"fast_drawn_%", fast},
                      {"reverse_shown_%", percentOf(grid->shown(kEach, kEach), reverseShown, reverseDue)},
                      {"reverse_drawn_%", reverse},
                      {"memory_before_MB", before},
                      {"memory_first_third_MB", resident.front()},
                      {"memory_last_third_MB", resident.back()},
                      {"memory_peak_MB", peak},
                      {"reverse_cache_bound_MB", double(kReverseHeld) * pictureMegabytes(clip)}};
    grid.reset();
    media::waitForStoppedPlayers();
    judge(state, fast >= kLeastDrawnPercent && reverse >= kLeastDrawnPercent);
}

/// A minute of 720p encoded again as CIF at 512 kbit/s with every picture, as a transcoded playback asks of a record:
/// done faster than the minute plays, a playback at real speed never waits for the next record.
void transcoding(benchmark::State& state)
{
    if (records().empty())
        return giveUp(state, "cannot write the records");
    const std::string target = (test::dataFolder() + "transcoded.mkv").toStdString();
    const media::TranscodeSettings settings{{352, 288}, 512'000, 0};
    const media::Interrupt interrupt;
    double seconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto begin = Clock::now();
        if (media::transcodeRecording(records().front().path, target, settings, interrupt))
            return giveUp(state, "cannot transcode the record");
        seconds = secondsSince(begin);
    }
    std::remove(target.c_str());
    const double ratio = kRecordSeconds / seconds;
    state.counters = {{"transcode_s", seconds}, {"record_s", double(kRecordSeconds)}, {"times_real_speed", ratio}};
    judge(state, ratio >= 1);
}

BENCHMARK(realSpeed)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(transcoding)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(fastAndReverse)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench

int main(int argc, char** argv)
{
    return bench::runWithinLimits(argc, argv, bench::kScreen);
}
