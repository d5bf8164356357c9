// A full grid of RTSP cameras under Xvfb: its CPU time against FFmpeg's own, its smoothness and its memory.

#include <floor/CameraClip.h>
#include <floor/Floor.h>
#include <floor/Verdict.h>
#include <media/Player.h>
#include <support/Wait.h>
#include <video/RtspServer.h>

#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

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
constexpr auto kTick = 20ms;
constexpr double kLeastDrawnPercent = 99;
constexpr double kMostLateMs = 10;
constexpr double kMostSecondsUntilBack = 5;

// The grid is square, so 4 columns mean 16 cameras. The limits default to 0 for plainThreads,
// which does not read them; a load for playGrid has to set both.
struct Load {
    int columns;
    CameraKind camera;
    double mostCpuRatio = 0;
    double mostMegabytes = 0;
};

double secondsSince(Clock::time_point begin)
{
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

class Grid {
public:
    Grid(int columns, const std::string& address)
    {
        // For 4 columns a cell is 400 x 225. Camera 6 then lands in column 2 and row 1, at (800,
        // 225).
        const QSize cell = kScreen / columns;
        m_frame.setGeometry(QRect({}, kScreen));
        for (int i = 0; i < columns * columns; ++i) {
            auto* window = new QWidget(&m_frame);
            window->setGeometry(QRect({i % columns * cell.width(), i / columns * cell.height()}, cell));
            // Asking for winId makes Qt create the native window at once, so the player has a
            // target before the frame is shown.
            m_players.emplace_back().start(address, window->winId(), nullptr);
        }
        m_frame.show();
    }

    bool isPlaying() const
    {
        // One drawn picture from every player is enough; a single silent camera keeps the whole
        // grid from counting as playing.
        return std::all_of(m_players.begin(), m_players.end(),
                           [](const media::Player& player) { return player.frameCounts().drawn > 0; });
    }

    double total(uint64_t media::FrameCounts::*count) const
    {
        uint64_t sum = 0;
        for (const media::Player& player : m_players)
            sum += player.frameCounts().*count;
        return double(sum);
    }

private:
    QWidget m_frame;
    // Declared after the frame, so the players are destroyed before the windows that they were
    // given. A list also leaves each player where it was built while more are added.
    std::list<media::Player> m_players;
};

// Returns by how many milliseconds the GUI thread was late for a timer, at the 99th percentile.
double runEventLoop(Clock::duration duration)
{
    std::vector<double> lateness;
    const auto end = Clock::now() + duration;
    auto due = Clock::now() + kTick;

    QEventLoop loop;
    QTimer timer;
    // Qt's default coarse timers may be about 5 % off by design, which would show up here as
    // lateness.
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        lateness.push_back(std::chrono::duration<double, std::milli>(Clock::now() - due).count());
        // Counted from now and not from the previous due time, so one long stall is recorded once
        // and does not make the following ticks late as well.
        due = Clock::now() + kTick;
        due < end ? timer.start() : loop.quit();
    });
    timer.start(kTick);
    loop.exec();

    std::sort(lateness.begin(), lateness.end());
    // The handler records before it can quit, so there is at least one value. With 500 values the
    // index is 495, which leaves the four worst above the result.
    return lateness[lateness.size() * 99 / 100];
}

double residentMegabytes()
{
    long pages = 0;
    // The first number is the whole address space and the second the resident pages; reading both
    // into the same variable keeps the second. If the file cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return double(pages * sysconf(_SC_PAGESIZE)) / 1e6;
}

// playGrid unpacks these by position, and all of them are doubles, so a changed order would
// compile and mix up the results.
struct Measurement {
    double cpuPerFrame; // in seconds, like the next
    double guiPerFrame;
    double drawnPercent;
    double lateMs;
    double megabytes;
};

std::optional<Measurement> measureGrid(benchmark::State& state, int columns, const test::Clip& clip)
{
    // Declared before the grid, so the players are gone before their server is.
    const test::RtspServer server({{"camera", clip}});
    malloc_trim(0); // what the encoder and earlier loads have freed is not this load's memory
    const Grid grid(columns, server.address("camera"));
    if (!test::waitUntil([&] { return grid.isPlaying(); }))
        return std::nullopt;
    runEventLoop(kWarmUp);

    // The starting values are read after the warm-up and outside the loop, so connecting and the
    // first pictures are left out.
    const auto begin = Clock::now();
    const double decodedBefore = grid.total(&media::FrameCounts::decoded);
    const double drawnBefore = grid.total(&media::FrameCounts::drawn);
    const double cpuBefore = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double guiBefore = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    double late = 0;
    // Registered with one iteration; with more, the totals would cover all of them but the
    // lateness only the last.
    for ([[maybe_unused]] auto iteration : state)
        late = runEventLoop(kMeasuredTime);

    const double decoded = grid.total(&media::FrameCounts::decoded) - decodedBefore;
    // What is drawn counts against what the cameras send, so that a player which reads too slowly is not let off.
    const double sent = columns * columns * kFrameRate * secondsSince(begin);
    // Processor time is shared out over decoded pictures, also those that were never drawn. The
    // drawn ones are compared with the number due in the time that really passed, so an overrun of
    // the event loop does not distort the percentage.
    return Measurement{(cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore) / decoded,
                       (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - guiBefore) / decoded,
                       100 * (grid.total(&media::FrameCounts::drawn) - drawnBefore) / sent, late, residentMegabytes()};
}

void playGrid(benchmark::State& state, const Load& load)
{
    const test::Clip clip = cameraClip(load.camera);
    // The same division as in Grid, so that the floor is taken for the size at which the players
    // draw.
    const QSize window = kScreen / load.columns;
    const int cameras = load.columns * load.columns;

    // The speed of a processor drifts, so the floor is taken on both sides of the measurement.
    const double floorBefore = floorPerFrame(clip, window, cameras);
    const std::optional<Measurement> measured = measureGrid(state, load.columns, clip);
    if (!measured)
        return giveUp(state, "not every camera plays");
    // The grid is already destroyed here; waiting keeps the rest of its players' work out of the
    // second floor.
    media::waitForStoppedPlayers();
    const double floor = (floorBefore + floorPerFrame(clip, window, cameras)) / 2;

    const auto& [cpu, gui, drawn, late, megabytes] = *measured;
    state.counters = {{"cpu/floor", cpu / floor}, {"gui/floor", gui / floor}, {"cpu_ms", cpu * 1000},
                      {"floor_ms", floor * 1000}, {"drawn_%", drawn},         {"late_p99_ms", late},
                      {"memory_MB", megabytes}};
    // The GUI thread's ratio is reported but not judged. With a limit of 1.25, a floor of 2 ms a
    // picture allows 2.5 ms.
    judge(state, cpu / floor <= load.mostCpuRatio && drawn >= kLeastDrawnPercent && late <= kMostLateMs
                     && megabytes <= load.mostMegabytes);
}

// Not judged: the same cameras decoded by FFmpeg alone, a thread each, tell how much of a load's ratio is the
// machine's own price for many decoders side by side.
void plainThreads(benchmark::State& state, const Load& load)
{
    const test::Clip clip = cameraClip(load.camera);
    const QSize window = kScreen / load.columns;
    const int cameras = load.columns * load.columns;
    // Taken before and after, as in playGrid, so that the ratios of the two can be set side by
    // side.
    const double floorBefore = floorPerFrame(clip, window, cameras);
    double plain = 0;
    for ([[maybe_unused]] auto iteration : state)
        plain = plainThreadsPerFrame(clip, window, cameras, kMeasuredTime);
    const double floor = (floorBefore + floorPerFrame(clip, window, cameras)) / 2;
    state.counters = {{"plain/floor", plain / floor}, {"plain_ms", plain * 1000}, {"floor_ms", floor * 1000}};
    state.SetLabel("for comparison");
}

// With the time-outs that the product uses.
void recover(benchmark::State& state)
{
    test::RtspServer server({{"camera", test::colourClip(Qt::red)}});
    media::Player player;
    // Waits until a picture is there or, with false, until it is gone, judged by whether the
    // player reports a valid size. After a failed wait it still returns the time spent, and the
    // steps after it run on.
    const auto secondsUntilPicture = [&](bool present, const char* failure) {
        const auto begin = Clock::now();
        if (!test::waitUntil([&] { return player.pictureSize().isValid() == present; }))
            giveUp(state, failure);
        return secondsSince(begin);
    };

    for ([[maybe_unused]] auto iteration : state) {
        // There is no widget here, so 0 stands in place of a window id and the picture size alone
        // tells what the player has.
        player.start(server.address("camera"), 0, nullptr);
        state.counters["first_picture_s"] = secondsUntilPicture(true, "no first picture");
        server.stall();
        state.counters["silence_noticed_s"] = secondsUntilPicture(false, "the picture stays when the camera stalls");
        // The player is not started again, so the picture can only return if the player reconnects
        // by itself. The time counts from when the server is up again.
        server.kill();
        server.start();
        state.counters["picture_back_s"] = secondsUntilPicture(true, "the picture does not come back");
    }
    // Only the return of the picture is held to a limit; the other two times are just reported.
    judge(state, state.counters["picture_back_s"] <= kMostSecondsUntilBack);
}

BENCHMARK(recover)->Iterations(1)->Unit(benchmark::kSecond);
// One iteration already lasts the full measured time, so the library is kept from choosing a count
// of its own.
BENCHMARK_CAPTURE(playGrid, 16x1280x720, Load{4, k720p, 1.25, 300})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(playGrid, 64x640x360, Load{8, k360p, 1.5, 450})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(plainThreads, 16x1280x720, Load{4, k720p})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(plainThreads, 64x640x360, Load{8, k360p})->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench

int main(int argc, char** argv)
{
    return bench::runWithinLimits(argc, argv, bench::kScreen);
}
