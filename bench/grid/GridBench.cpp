// For how long the GUI thread is held when the grid goes from 1 to 64 windows and back while 16 cameras play.

#include <Grid.h>
#include <WatchDeckPlugin/Exports.h>
#include <support/Environment.h>
#include <support/Site.h>
#include <support/Xvfb.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

using namespace std::chrono_literals;
using test::Split;

namespace {

constexpr QSize kScreen{1600, 900};
constexpr int kWindows = 64;
constexpr int kCameras = 16;
constexpr int kRounds = 5;
constexpr auto kWarmUp = 2s;
constexpr auto kAftermath = 1s;
constexpr double kMostHeldMs = 100;

// The longest time between two turns of the event loop, over the action and the painting that it causes.
double longestHoldMs(const std::function<void()>& action, std::chrono::milliseconds duration = kAftermath)
{
    qint64 longest = 0;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.nsecsElapsed());
        sinceTick.start();
    });
    ticker.start(1ms);
    sinceTick.start();
    action();

    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
    return double(std::max(longest, sinceTick.nsecsElapsed())) / 1e6;
}

// With automatic change the first camera also switches between its main and its sub stream every time.
void changeDivision(benchmark::State& state, bool autoChange)
{
    test::Grid grid(kWindows);
    grid.page.resize(kScreen);
    grid.area.SetSplitType(Split::Split16);
    int position = 0;
    for (ovixzentor::ICamera* camera : grid.groups.GetAllCameras()) {
        camera->setAutoChangeStreamType(autoChange);
        if (!grid.start(*camera, position++))
            return state.SkipWithError("not every camera starts");
    }
    longestHoldMs([] {}, kWarmUp);
    const double atRest = longestHoldMs([] {});
    longestHoldMs([&] { grid.area.SetSplitType(Split::Split1); });

    double growing = 0;
    double shrinking = 0;
    for ([[maybe_unused]] auto round : state) {
        growing = std::max(growing, longestHoldMs([&] { grid.area.SetSplitType(Split::Split64); }));
        shrinking = std::max(shrinking, longestHoldMs([&] { grid.area.SetSplitType(Split::Split1); }));
    }

    state.counters = {{"to_64_ms", growing}, {"to_1_ms", shrinking}, {"at_rest_ms", atRest}};
    state.SetLabel(std::max(growing, shrinking) <= kMostHeldMs ? "within the limit" : "OVER THE LIMIT");
}

BENCHMARK_CAPTURE(changeDivision, fixedStreams, false)->Iterations(kRounds)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(changeDivision, automaticStreams, true)->Iterations(kRounds)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const test::Xvfb server(kScreen);
    qputenv("DISPLAY", server.display());
    const test::Environment environment(argc, argv, "xcb");

    const test::Site site(1, kCameras);
    int initialised = 0;
    if (!InitPreview(site.groupManager(), site.deviceManager(), site.videoSystemConfig(), site.localDataManager(), 0, 0,
                     nullptr, initialised))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    UninitPreview(0);
}
