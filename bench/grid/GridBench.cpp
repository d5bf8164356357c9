// For how long the GUI thread is held when a page goes from 1 to 64 windows and back while 16 cameras play.

#include <WatchDeckPlugin/Exports.h>
#include <WatchDeckPlugin/WatchDeckPlugin.h>
#include <WatchDeckPlugin/ui/MainViewMulit.h>
#include <support/Environment.h>
#include <support/Site.h>
#include <support/Xvfb.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

using namespace std::chrono_literals;
using Split = OvixGUIToolkit::SplitTypeData;
using WatchDeckPlugin::CMainViewMulit;

namespace {

constexpr QSize kScreen{1600, 900};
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
        // Each tick records the gap since the one before. Even an idle loop therefore gives about
        // 1 ms, the timer's interval, and not 0.
        longest = std::max(longest, sinceTick.nsecsElapsed());
        sinceTick.start();
    });
    ticker.start(1ms);
    sinceTick.start();
    // Runs on the thread that serves the ticker, so while it blocks no tick can come. The first
    // tick in the loop below then sees the whole hold, and later ones see the painting.
    action();

    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
    // The gap still open when the loop quits counts too; otherwise a hold that lasts up to the end
    // would be missed.
    return double(std::max(longest, sinceTick.nsecsElapsed())) / 1e6;
}

// With automatic change the first camera also switches between its main and its sub stream every time.
void changeDivision(benchmark::State& state, CMainViewMulit* page, const test::Site* site, bool autoChange)
{
    page->SetSplitType(Split::Split16);
    int number = 0;
    for (CStreamPlayWindow* window : page->GetPlayWindowRange(0, kCameras)) {
        ovixzentor::ICamera& camera = site->camera("Camera " + std::to_string(++number));
        camera.setAutoChangeStreamType(autoChange);
        if (!page->StartCameraLiveView(&camera, window, false))
            return state.SkipWithError("not every camera starts");
    }
    // The result is dropped: this only lets the streams settle before the time at rest is taken.
    longestHoldMs([] {}, kWarmUp);
    const double atRest = longestHoldMs([] {});
    // Brings the page to one window unmeasured, so that the first round starts from the same state
    // as the others.
    longestHoldMs([&] { page->SetSplitType(Split::Split1); });

    double growing = 0;
    double shrinking = 0;
    for ([[maybe_unused]] auto round : state) {
        // The worst round counts, not the average, so a single long hold among the five decides
        // the label.
        growing = std::max(growing, longestHoldMs([&] { page->SetSplitType(Split::Split64); }));
        shrinking = std::max(shrinking, longestHoldMs([&] { page->SetSplitType(Split::Split1); }));
    }

    // The figure at rest is reported for comparison only and does not enter the verdict.
    state.counters = {{"to_64_ms", growing}, {"to_1_ms", shrinking}, {"at_rest_ms", atRest}};
    state.SetLabel(std::max(growing, shrinking) <= kMostHeldMs ? "within the limit" : "OVER THE LIMIT");
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const test::Xvfb server(kScreen);
    // Has to come before the environment, because Qt's xcb platform finds its X server through
    // this variable.
    qputenv("DISPLAY", server.display());
    const test::Environment environment(argc, argv, "xcb");

    const test::Site site(1, kCameras);
    int initialised = 0;
    if (!InitPreview(site.groupManager(), site.deviceManager(), site.videoSystemConfig(), site.localDataManager(), 0, 0,
                     nullptr, initialised))
        return EXIT_FAILURE;
    int windowId = 0;
    GetMainViewWndId(0, &windowId);
    // An unknown window id and a widget of another type both end as null here, so one check covers
    // them.
    auto* page = qobject_cast<CMainViewMulit*>(QWidget::find(static_cast<unsigned>(windowId)));
    if (!page)
        return EXIT_FAILURE;
    page->setGeometry(QRect({}, kScreen));
    page->show();

    for (const auto& [name, autoChange] : {std::pair{"fixedStreams", false}, {"automaticStreams", true}}) {
        // The count is fixed because a round is long: its two changes are each watched for a
        // second, so five rounds take at least ten seconds. The page and the site are passed as
        // pointers and must last until the benchmarks have run.
        benchmark::RegisterBenchmark(name, changeDivision, page, &site, autoChange)
            ->Iterations(kRounds)
            ->Unit(benchmark::kSecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    UninitPreview(0);
    WatchDeckPlugin::CWatchDeckPlugin::Instance()->UninitUI();
}
