// How building the camera tree, and changing one camera in it, grow with the size of the site.

#include <viewmodels/MainViewGroupModel.h>

#include <benchmark/benchmark.h>
#include <support/Environment.h>
#include <support/Site.h>
#include <support/Statistics.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

namespace {

constexpr int kCamerasPerGroup = 50;
constexpr int kSmallSite = 1'000;
constexpr int kLargeSite = 10'000;
constexpr int kPasses = 9;
constexpr int kRounds = 3;
constexpr int kChangesPerRound = 1'000;
constexpr std::size_t kLargerThanAnyCache = 128 << 20;
constexpr std::size_t kCacheLine = 64;
constexpr double kMaxBuildGrowth = 15;
constexpr double kMaxChangeGrowth = 2;

// A program builds its tree once. Repeated rounds would find the small site, and only it, in the processor's cache.
void coolCaches()
{
    static std::vector<char> filler(kLargerThanAnyCache);
    for (std::size_t byte = 0; byte < filler.size(); byte += kCacheLine)
        ++filler[byte];
    benchmark::DoNotOptimize(filler.data());
}

// The best of several rounds, in milliseconds of processor time.
double bestOf(const std::function<void()>& work)
{
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < kRounds; ++round) {
        coolCaches();
        const std::clock_t start = std::clock();
        work();
        best = std::min(best, 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    }
    return best;
}

// Rows are filled in when they are read, so reading all of them is part of the cost.
void buildAndRead(const test::Site& site)
{
    const CMainViewGroupModel model(site.groupManager(), nullptr, true, true);
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex group = model.index(row, 0);
        for (int child = 0; child < model.rowCount(group); ++child) {
            model.index(child, 0, group).data(Qt::DisplayRole);
            model.index(child, 0, group).data(Qt::DecorationRole);
        }
    }
}

// The host reports the camera's online state, and an alarm on it starts or ends.
void changeOneCamera(const test::Site& site, CMainViewGroupModel& model, const ovixzentor::ICamera& camera, bool on)
{
    site.groupManager()->setOnline(camera, on);
    // Sending for one receiver alone would leave the spent entries in Qt's queue, to be walked again each time.
    QCoreApplication::sendPostedEvents();
    model.UpdateCameraState(model.GetElementIndexByElementID(camera.getGUID()), {on, false},
                            CMainViewGroupModel::AlarmChange{{}, on});
}

struct Cost {
    double build;
    double change;
};

Cost measure(int cameras)
{
    const test::Site site(cameras / kCamerasPerGroup, kCamerasPerGroup);
    const double build = bestOf([&] { buildAndRead(site); });

    CMainViewGroupModel model(site.groupManager(), nullptr, true, true);
    const ovixzentor::ICamera& lastCamera = *model.GetAllCameras().back();
    const double changes = bestOf([&] {
        for (int change = 0; change < kChangesPerRound; ++change)
            changeOneCamera(site, model, lastCamera, change % 2 == 1);
    });

    const Cost cost{build, changes / kChangesPerRound};
    std::printf("%6d cameras: the tree %6.2f ms, one state change %6.4f ms\n", cameras, cost.build, cost.change);
    return cost;
}

} // namespace

int main(int argc, char** argv)
{
    const test::Environment environment(argc, argv);

    // The sites take turns, so that a busy spell of the machine spoils one pass and not one side of the comparison.
    std::vector<double> buildGrowths;
    std::vector<double> changeGrowths;
    for (int pass = 0; pass < kPasses; ++pass) {
        const Cost small = measure(kSmallSite);
        const Cost large = measure(kLargeSite);
        buildGrowths.push_back(large.build / small.build);
        changeGrowths.push_back(large.change / small.change);
    }
    const double buildGrowth = test::median(buildGrowths);
    const double changeGrowth = test::median(changeGrowths);

    std::printf("The tree, large site against small: %.2f (at most %.0f)\n", buildGrowth, kMaxBuildGrowth);
    std::printf("One state change, large site against small: %.2f (at most %.0f)\n", changeGrowth, kMaxChangeGrowth);
    return buildGrowth <= kMaxBuildGrowth && changeGrowth <= kMaxChangeGrowth ? 0 : 1;
}
