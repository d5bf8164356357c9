// The whole program with a full wall of RTSP cameras: its CPU time against FFmpeg's own, and its memory.

#include <floor/CameraClip.h>
#include <floor/Floor.h>
#include <program/Page.h>
#include <support/Environment.h>
#include <video/RtspServer.h>

#include <cstdio>
#include <thread>

using namespace std::chrono_literals;

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using test::Page;

constexpr auto kWarmUp = 3s;
constexpr auto kMeasuredTime = 10s;
constexpr auto kGlanceInterval = 5ms;
constexpr QSize kGlance{32, 1};
// A program that drops frames would look cheap. Glances miss a few, so this is lower than the engine's own limit.
constexpr double kLeastSeenPercent = 90;

struct Load {
    int columns;
    CameraKind camera;
    double mostCpuRatio;
    double mostMegabytes;
};
constexpr Load kLoads[] = {{4, k720p, 1.3, 400}, {8, k360p, 1.5, 600}};

struct Measurement {
    double cpuPerFrame; // seconds for each frame that the cameras send
    double seenPercent;
    double megabytes;
};

// Watches the cells of the diagonal, and returns how many different pictures each showed on average.
double countPictures(const test::Desktop& desktop, int columns, Clock::duration duration)
{
    std::vector<QImage> last(columns);
    int changes = 0;
    for (const auto end = Clock::now() + duration; Clock::now() < end; std::this_thread::sleep_for(kGlanceInterval)) {
        for (int i = 0; i < columns; ++i) {
            const QImage glance = desktop.picture({Page::cell(columns, i * columns + i).center(), kGlance});
            changes += std::exchange(last[i], glance) != glance;
        }
    }
    return double(changes) / columns;
}

Measurement measureProgram(int columns, const test::Clip& clip)
{
    const test::RtspServer server({{"camera", clip}});
    std::vector<test::Program::Camera> cameras;
    for (int number = 1; number <= columns * columns; ++number)
        cameras.push_back({"Camera " + QString::number(number), server.address("camera")});

    const test::Desktop desktop;
    test::Program program(desktop, cameras, cameras.size());
    program.start();
    Page(program).awaitFullWall(columns);
    std::this_thread::sleep_for(kWarmUp);

    const auto begin = Clock::now();
    const test::Program::Usage before = program.usage();
    const double seen = countPictures(desktop, columns, kMeasuredTime);
    const test::Program::Usage after = program.usage();
    const double sent = kFrameRate * std::chrono::duration<double>(Clock::now() - begin).count();
    return {(after.cpuSeconds - before.cpuSeconds) / (sent * double(cameras.size())), 100 * seen / sent,
            after.megabytes};
}

bool isWithinLimits(const Load& load)
{
    const test::Clip clip = cameraClip(load.camera);
    const QSize window = Page::cell(load.columns, 0).size();
    const int cameras = load.columns * load.columns;

    // The speed of a processor drifts, so the floor is taken on both sides of the measurement.
    const double floorBefore = floorPerFrame(clip, window, cameras);
    const auto [cpu, seen, megabytes] = measureProgram(load.columns, clip);
    const double ratio = cpu / ((floorBefore + floorPerFrame(clip, window, cameras)) / 2);

    const bool within = ratio <= load.mostCpuRatio && megabytes <= load.mostMegabytes && seen >= kLeastSeenPercent;
    std::printf(
        "%d x %dp: %.2f times the floor (at most %.1f), %.0f MB (at most %.0f), %.0f %% of the frames seen: %s\n",
        load.columns * load.columns, load.camera.picture.height(), ratio, load.mostCpuRatio, megabytes,
        load.mostMegabytes, seen, within ? "within the limits" : "OVER A LIMIT");
    return within;
}

} // namespace
} // namespace bench

int main(int argc, char** argv)
{
    const test::Environment environment(argc, argv);
    bool within = true;
    for (const bench::Load& load : bench::kLoads)
        within = bench::isWithinLimits(load) && within;
    return within ? EXIT_SUCCESS : EXIT_FAILURE;
}
