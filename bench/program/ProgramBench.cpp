// The whole program as an operator runs it, a full wall of RTSP cameras in a window that fills a laptop's screen: its
// CPU time against FFmpeg's own for the pictures that it draws, and its memory.

#include <floor/CameraClip.h>
#include <floor/Floor.h>
#include <program/Program.h>
#include <support/Environment.h>
#include <support/Statistics.h>
#include <video/RtspServer.h>

#include <QFile>

#include <cstdio>
#include <thread>

using namespace std::chrono_literals;

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr QSize kScreen{1280, 800};
constexpr int kRuns = 5;
constexpr auto kWarmUp = 3s;
constexpr auto kMeasuredTime = 10s;
constexpr auto kGlanceInterval = 5ms;
constexpr QSize kGlance{32, 1};
// Long enough for a few new pictures in every cell.
constexpr auto kLookInterval = 150ms;
constexpr int kLooks = 4;
// A program that drops frames would look cheap. Glances miss a few, so this is lower than the engine's own limit.
constexpr double kLeastSeenPercent = 90;

struct Load {
    int columns;
    CameraKind camera;
    double mostCpuRatio;
    double mostMegabytes;
};
constexpr Load kLoads[] = {{4, k720p, 1.15, 400}, {8, k360p, 1.10, 600}};

struct Measurement {
    double cpuPerFrame; // seconds for each frame that the cameras send
    double seenPercent;
    double megabytes;
    QSize tile;
};

double loadAverage()
{
    QFile file("/proc/loadavg");
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0).toDouble() : -1;
}

// The runs of places along one side where pictures moved, from a count of moved pixels for each place.
std::vector<std::pair<int, int>> movingSpans(const std::vector<int>& moved)
{
    // The text on the pictures stands still, and a clock or a cursor may change somewhere else.
    const int least = *std::max_element(moved.begin(), moved.end()) / 2;
    std::vector<std::pair<int, int>> spans;
    for (int place = 0; place < int(moved.size()); ++place) {
        if (moved[size_t(place)] <= least)
            continue;
        if (spans.empty() || spans.back().second != place)
            spans.emplace_back(place, place);
        spans.back().second = place + 1;
    }
    return spans;
}

// The areas of the screen in which pictures move, from the top left, row by row: what the program draws for each
// camera, found as an operator sees it rather than from what the program's layout should give.
std::vector<QRect> movingAreas(const test::Desktop& desktop)
{
    const QImage first = desktop.picture();
    std::vector<bool> moved(size_t(first.width() * first.height()));
    for (int look = 0; look < kLooks; ++look) {
        std::this_thread::sleep_for(kLookInterval);
        const QImage next = desktop.picture();
        for (int y = 0; y < first.height(); ++y) {
            const auto* before = reinterpret_cast<const QRgb*>(first.constScanLine(y));
            const auto* after = reinterpret_cast<const QRgb*>(next.constScanLine(y));
            for (int x = 0; x < first.width(); ++x) {
                if (before[x] != after[x])
                    moved[size_t(y * first.width() + x)] = true;
            }
        }
    }

    std::vector<int> byColumn(size_t(first.width())), byRow(size_t(first.height()));
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const int one = moved[size_t(y * first.width() + x)];
            byColumn[size_t(x)] += one;
            byRow[size_t(y)] += one;
        }
    }
    if (std::all_of(byRow.begin(), byRow.end(), [](int count) { return count == 0; }))
        return {};

    std::vector<QRect> areas;
    for (const auto& [top, bottom] : movingSpans(byRow)) {
        for (const auto& [left, right] : movingSpans(byColumn))
            areas.emplace_back(QPoint(left, top), QPoint(right - 1, bottom - 1));
    }
    return areas;
}

// The size of most tiles; they differ by a pixel where the window does not divide evenly.
QSize typicalSize(const std::vector<QRect>& tiles)
{
    std::vector<double> widths, heights;
    for (const QRect& tile : tiles) {
        widths.push_back(tile.width());
        heights.push_back(tile.height());
    }
    return {int(test::median(widths)), int(test::median(heights))};
}

// Watches the tiles of the diagonal, and returns how many different pictures each showed on average.
double countPictures(const test::Desktop& desktop, const std::vector<QRect>& tiles, int columns,
                     Clock::duration duration)
{
    std::vector<QImage> last(static_cast<size_t>(columns));
    int changes = 0;
    for (const auto end = Clock::now() + duration; Clock::now() < end; std::this_thread::sleep_for(kGlanceInterval)) {
        for (int i = 0; i < columns; ++i) {
            const QImage glance = desktop.picture({tiles[size_t(i * columns + i)].center(), kGlance});
            changes += std::exchange(last[size_t(i)], glance) != glance;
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

    const test::Desktop desktop(kScreen);
    test::Program program(desktop, cameras, cameras.size());
    program.start();
    std::vector<QRect> tiles;
    program.await("a moving picture in each of " + std::to_string(cameras.size()) + " tiles", [&] {
        tiles = movingAreas(desktop);
        return tiles.size() == cameras.size();
    });
    std::this_thread::sleep_for(kWarmUp);

    const auto begin = Clock::now();
    const test::Program::Usage before = program.usage();
    const double seen = countPictures(desktop, tiles, columns, kMeasuredTime);
    const test::Program::Usage after = program.usage();
    const double sent = kFrameRate * std::chrono::duration<double>(Clock::now() - begin).count();
    return {(after.cpuSeconds - before.cpuSeconds) / (sent * double(cameras.size())), 100 * seen / sent,
            after.megabytes, typicalSize(tiles)};
}

bool isWithinLimits(const Load& load)
{
    const test::Clip clip = cameraClip(load.camera);
    const int cameras = load.columns * load.columns;
    std::printf("%d x %dp in a %dx%d window, against FFmpeg decoding the same frames on one thread and scaling them "
                "bilinearly to the tiles that the program draws, %d runs in turn:\n",
                cameras, load.camera.picture.height(), kScreen.width(), kScreen.height(), kRuns);

    // The speed of a processor drifts, so each run of the program is judged against the floor taken on either side.
    std::vector<double> ratios;
    double floorBefore = 0;
    QSize tile;
    double megabytes = 0;
    double leastSeen = 100;
    for (int run = 1; run <= kRuns; ++run) {
        const double load1 = loadAverage();
        const Measurement program = measureProgram(load.columns, clip);
        const double floor = floorPerFrame(clip, program.tile, cameras, Filter::Bilinear);
        // The first run has no floor before it.
        const double ratio = program.cpuPerFrame / ((run == 1 ? floor : (floorBefore + floor) / 2));
        floorBefore = floor;
        tile = program.tile;
        ratios.push_back(ratio);
        megabytes = std::max(megabytes, program.megabytes);
        leastSeen = std::min(leastSeen, program.seenPercent);
        std::printf("  run %d at a load of %.1f: tiles of %dx%d, the program %.3f ms a frame, the floor %.3f ms: "
                    "%.2f times the floor, %.0f MB, %.0f %% of the frames seen\n",
                    run, load1, program.tile.width(), program.tile.height(), program.cpuPerFrame * 1e3, floor * 1e3,
                    ratio, program.megabytes, program.seenPercent);
        std::fflush(stdout);
    }

    // Not judged: what running a decoder on a thread for each camera costs on this machine by itself.
    const double threads = plainThreadsPerFrame(clip, tile, cameras, kMeasuredTime, Filter::Bilinear);
    const double floorAfter = floorPerFrame(clip, tile, cameras, Filter::Bilinear);
    std::printf(
        "  FFmpeg alone with a thread for each camera, paced as the cameras send, at a load of %.1f: %.2f times "
        "the floor\n",
        loadAverage(), threads / ((floorBefore + floorAfter) / 2));

    const double ratio = test::median(ratios);
    const bool within = ratio <= load.mostCpuRatio && megabytes <= load.mostMegabytes && leastSeen >= kLeastSeenPercent;
    std::printf("%d x %dp: %.2f times the floor as the median (at most %.2f), %.0f MB (at most %.0f), at least %.0f %% "
                "of the frames seen: %s\n",
                cameras, load.camera.picture.height(), ratio, load.mostCpuRatio, megabytes, load.mostMegabytes,
                leastSeen, within ? "within the limits" : "OVER A LIMIT");
    return within;
}

} // namespace
} // namespace bench

// With a number of cameras, such as 64, only that wall is measured.
int main(int argc, char** argv)
{
    const test::Environment environment(argc, argv);
    const int only = argc > 1 ? std::atoi(argv[1]) : 0;
    bool within = true;
    for (const bench::Load& load : bench::kLoads) {
        if (only == 0 || only == load.columns * load.columns)
            within = bench::isWithinLimits(load) && within;
    }
    return within ? EXIT_SUCCESS : EXIT_FAILURE;
}
