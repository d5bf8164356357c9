// How the start to a usable page grows with the size of the site, and what a page costs that plays nothing.

#include <WatchDeckPlugin/Exports.h>
#include <WatchDeckPlugin/WatchDeckPlugin.h>

#include <OvixGUIToolkit/core/Wait.h>
#include <support/Environment.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QElapsedTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <limits>

namespace {

constexpr int kCamerasPerGroup = 50;
constexpr int kSmallSite = 50;
constexpr int kLargeSite = 5'000;
constexpr int kRounds = 7;
constexpr QSize kPageSize{1600, 900};
constexpr int kCalmDownMs = 1'000;
constexpr int kIdleMs = 10'000;
constexpr double kMaxStartGrowth = 2;
constexpr double kMaxIdleShare = 0.002;

// The plug-in from its start until its primary page has been painted, as a host brings it up.
class RunningPlugin {
public:
    explicit RunningPlugin(const test::Site& site)
    {
        int initialised = 0;
        int windowId = 0;
        if (!InitPreview(site.groupManager(), site.deviceManager(), site.videoSystemConfig(), site.localDataManager(),
                         0, 0, nullptr, initialised)
            || !GetMainViewWndId(0, &windowId))
            throw std::runtime_error("The plug-in did not start.");

        QWidget* page = QWidget::find(static_cast<unsigned>(windowId));
        page->resize(kPageSize);
        page->show();
        setMainviewWorkState(/*start*/ true, /*stop*/ false, 0);
        test::settle();
        page->repaint();
    }

    ~RunningPlugin()
    {
        UninitPreview(0);
        WatchDeckPlugin::CWatchDeckPlugin::Instance()->UninitUI();
    }
};

double startMs(int cameras)
{
    const test::Site site(cameras / kCamerasPerGroup, kCamerasPerGroup);
    QElapsedTimer timer;
    timer.start();
    const RunningPlugin plugin(site);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The two sites take turns, so that a busy moment of the machine hits both.
double startGrowth()
{
    double small = std::numeric_limits<double>::max();
    double large = small;
    for (int round = 0; round < kRounds; ++round) {
        small = std::min(small, startMs(kSmallSite));
        large = std::min(large, startMs(kLargeSite));
    }
    std::printf("A usable page: %.1f ms with %d cameras, %.1f ms with %d\n", small, kSmallSite, large, kLargeSite);
    return large / small;
}

// The processor time of all threads, as a share of the time that passed.
double idleShare()
{
    const test::Site site(kLargeSite / kCamerasPerGroup, kCamerasPerGroup);
    const RunningPlugin plugin(site);
    OvixGUIToolkit::qWait(kCalmDownMs);
    const std::clock_t start = std::clock();
    OvixGUIToolkit::qWait(kIdleMs);
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kIdleMs;
}

} // namespace

int main(int argc, char** argv)
{
    const test::Environment environment(argc, argv);
    const double growth = startGrowth();
    std::printf("The start, large site against small: %.2f (at most %.0f)\n", growth, kMaxStartGrowth);

    const double idle = idleShare();
    std::printf("An idle page: %.3f%% of one core (at most %.1f%%)\n", 100 * idle, 100 * kMaxIdleShare);
    return growth <= kMaxStartGrowth && idle <= kMaxIdleShare ? 0 : 1;
}
