// A page of 16 windows paging through 32 cameras of real streams for 1,000 steps: what the steps hold of the GUI
// thread, how soon each next camera shows its first picture against as many plain starts of the same cameras, warm
// as the steps are, and whether memory, threads and descriptors stay level. A window without its picture in time
// fails the run. The dwell timer runs on the cycle clock, so steps follow one another
// as soon as every window shows its picture.

#include <Bedrock/ThreadPoolDevCfg.h>
#include <LiveCore/CycleClock.h>
#include <WatchDeckPlugin/Exports.h>
#include <WatchDeckPlugin/WatchDeckPlugin.h>
#include <WatchDeckPlugin/controller/LiveView/MWController.h>
#include <WatchDeckPlugin/ui/MainViewMulit.h>
#include <media/ProcessMemory.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>
#include <support/Environment.h>
#include <support/Site.h>
#include <support/Wait.h>
#include <support/Xvfb.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <utility>

#include <malloc.h>
#include <unistd.h>

using namespace std::chrono_literals;
using Split = OvixGUIToolkit::SplitTypeData;
using WatchDeckPlugin::CMainViewMulit;

namespace {

constexpr QSize kScreen{1600, 900};
constexpr int kWindows = 16;
constexpr int kCameras = 2 * kWindows;
constexpr int kDefaultSteps = 1000;
constexpr int kWarmUpSteps = 10;
constexpr unsigned kDwellSeconds = 5;
constexpr qint64 kPictureTimeoutMs = 5000;
constexpr double kMostHeldMs = 50;
constexpr double kMostMemoryGrowth = 0.05;
// Every so many steps the page shows its pictures for a while untouched, to measure the gaps that come without a step.
constexpr int kRestEvery = 20;
constexpr auto kRestSpan = 500ms;
// Freed memory goes back to the system once the streams have neither started nor ended for a while.
constexpr auto kMemoryReturnSpan = 1500ms;

struct Footprint {
    double megabytes = 0;
    int threads = 0;
    int descriptors = 0;
    // Of the heap: what is allocated, and what the allocator keeps free for later.
    double heapInUse = 0;
    double heapFree = 0;
    // How many threads have each name.
    std::map<std::string, int> threadNames;
};

std::map<std::string, int> threadNames()
{
    std::map<std::string, int> names;
    for (const QString& thread : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        std::string name;
        std::getline(std::ifstream("/proc/self/task/" + thread.toStdString() + "/comm"), name);
        ++names[name];
    }
    return names;
}

// The names of the threads that one footprint has more of than the other, with the counts of both.
std::string threadsThatDiffer(const Footprint& before, const Footprint& after)
{
    std::map<std::string, std::pair<int, int>> counts;
    for (const auto& [name, count] : before.threadNames)
        counts[name].first = count;
    for (const auto& [name, count] : after.threadNames)
        counts[name].second = count;
    std::string text;
    for (const auto& [name, count] : counts) {
        if (count.first != count.second)
            text += " " + name + " " + std::to_string(count.first) + " -> " + std::to_string(count.second) + ";";
    }
    return text;
}

Footprint footprint()
{
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    const struct mallinfo2 heap = mallinfo2();
    constexpr double kMegabyte = 1 << 20;
    return {resident * double(sysconf(_SC_PAGESIZE)) / kMegabyte,
            QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
            QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(),
            double(heap.uordblks + heap.hblkhd + media::mappedBytes()) / kMegabyte,
            double(heap.fordblks) / kMegabyte,
            threadNames()};
}

// The nanoseconds that this thread has run, and those that it has waited, ready, for a processor.
struct ThreadTimes {
    double running = 0;
    double waiting = 0;
};

ThreadTimes threadTimes()
{
    ThreadTimes times;
    std::ifstream("/proc/thread-self/schedstat") >> times.running >> times.waiting;
    return times;
}

void letMemoryGoBack()
{
    QEventLoop loop;
    QTimer::singleShot(kMemoryReturnSpan, &loop, &QEventLoop::quit);
    loop.exec();
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size() - 1) + 0.5))];
}

// Hears the first picture of each window after a mark, and the longest gap between two turns of the event loop.
class Watch {
public:
    explicit Watch(const QList<CStreamPlayWindow*>& windows) : m_windows(windows), m_arrivals(windows.size(), -1)
    {
        for (int i = 0; i < windows.size(); ++i) {
            QObject::connect(windows[i]->GetLiveViewController(), &CLiveViewController::signalPlaySucceed, windows[i],
                             [this, i](bool succeeded) {
                                 if (succeeded && m_arrivals[std::size_t(i)] < 0)
                                     m_arrivals[std::size_t(i)] = double(m_sinceMark.nsecsElapsed()) / 1e6;
                             });
        }
        m_ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            m_longestGap = std::max(m_longestGap, m_sinceTick.nsecsElapsed());
            m_sinceTick.start();
        });
    }

    // Runs the action and waits until every window of the list has its picture, or the time is up. A window that had
    // none by then is counted, and left out of what this returns.
    std::vector<double> pictures(const std::function<void()>& action, double& heldMs)
    {
        std::fill(m_arrivals.begin(), m_arrivals.end(), -1);
        m_longestGap = 0;
        m_ticker.start(1ms);
        m_sinceTick.start();
        m_sinceMark.start();
        const ThreadTimes start = threadTimes();
        action();
        m_longestGap = std::max(m_longestGap, m_sinceTick.nsecsElapsed());
        // Those that have none by then are counted below.
        static_cast<void>(test::waitUntil(
            [&] { return std::none_of(m_arrivals.begin(), m_arrivals.end(), [](double ms) { return ms < 0; }); },
            std::chrono::milliseconds(kPictureTimeoutMs)));
        m_ticker.stop();
        const ThreadTimes end = threadTimes();
        m_guiRunningMs += (end.running - start.running) / 1e6;
        m_guiWaitingMs += (end.waiting - start.waiting) / 1e6;
        m_watchedMs += double(m_sinceMark.nsecsElapsed()) / 1e6;
        heldMs = double(m_longestGap) / 1e6;
        std::vector<double> arrived;
        for (double ms : m_arrivals) {
            if (ms >= 0)
                arrived.push_back(ms);
        }
        m_timedOut += int(m_arrivals.size() - arrived.size());
        return arrived;
    }
    // Of the windows watched since the last call: how many had no picture in time.
    int takeTimedOut() { return std::exchange(m_timedOut, 0); }

    // Where the GUI thread's time went while it waited for pictures: a full processor makes it wait for its turn.
    void printGuiThreadTimes() const
    {
        std::printf(
            "GUI thread while steps and starts were watched: running %.0f ms, ready but waiting for a processor "
            "%.0f ms, of %.0f ms\n",
            m_guiRunningMs, m_guiWaitingMs, m_watchedMs);
    }

    // The longest gap over a span in which nothing is asked of the page, for comparison.
    double restingGapMs(std::chrono::milliseconds span)
    {
        m_longestGap = 0;
        m_ticker.start(1ms);
        m_sinceTick.start();
        QEventLoop loop;
        QTimer::singleShot(span, &loop, &QEventLoop::quit);
        loop.exec();
        m_ticker.stop();
        return double(std::max(m_longestGap, m_sinceTick.nsecsElapsed())) / 1e6;
    }

private:
    QList<CStreamPlayWindow*> m_windows;
    std::vector<double> m_arrivals;
    QElapsedTimer m_sinceMark;
    QElapsedTimer m_sinceTick;
    QTimer m_ticker;
    qint64 m_longestGap = 0;
    int m_timedOut = 0;
    double m_guiRunningMs = 0;
    double m_guiWaitingMs = 0;
    double m_watchedMs = 0;
};

} // namespace

int main(int argc, char** argv)
{
    const int steps = argc > 1 && std::atoi(argv[argc - 1]) > 0 ? std::atoi(argv[argc - 1]) : kDefaultSteps;
    const test::Xvfb server(kScreen);
    qputenv("DISPLAY", server.display());
    const test::Environment environment(argc, argv, "xcb");
    LiveCore::CManualCycleClock clock;

    const test::Site site(2, kWindows);
    int initialised = 0;
    if (!InitPreview(site.groupManager(), site.deviceManager(), site.videoSystemConfig(), site.localDataManager(), 0, 0,
                     nullptr, initialised))
        return EXIT_FAILURE;
    int windowId = 0;
    GetMainViewWndId(0, &windowId);
    auto* page = qobject_cast<CMainViewMulit*>(QWidget::find(static_cast<unsigned>(windowId)));
    if (!page)
        return EXIT_FAILURE;
    page->setGeometry(QRect({}, kScreen));
    page->show();
    page->SetSplitType(Split::Split16);
    const QList<CStreamPlayWindow*> windows = page->GetPlayWindowRange(0, kWindows);
    Watch watch(windows);

    // The same cameras started plainly, a page at a time: a start from a cleared page gives the time of a first
    // picture from a fresh connection. The first starts warm up as the cycle's first steps do, and then there are as
    // many as the cycle takes steps, so that both are measured alike.
    std::vector<double> plain;
    const auto plainStart = [&](int number) {
        const int first = 1 + number % (kCameras / kWindows) * kWindows;
        double held = 0;
        const std::vector<double> arrivals = watch.pictures(
            [&] {
                for (int i = 0; i < kWindows; ++i)
                    page->StartCameraLiveView(&site.camera("Camera " + std::to_string(first + i)), windows[i], false);
            },
            held);
        page->ClearCurrentView();
        test::settle();
        return arrivals;
    };
    for (int i = 0; i < kWarmUpSteps; ++i)
        plainStart(i);
    const int warmUpTimedOut = watch.takeTimedOut();
    for (int i = 0; i < steps; ++i) {
        const std::vector<double> arrivals = plainStart(i);
        plain.insert(plain.end(), arrivals.begin(), arrivals.end());
    }
    const int plainTimedOut = watch.takeTimedOut();

    page->SwitchToCycleTab();
    double held = 0;
    watch.pictures([&] { page->StartAllCamerasCycle(kDwellSeconds, false); }, held);
    const auto step = [&] { clock.advance(kDwellSeconds * 1000); };
    for (int i = 0; i < kWarmUpSteps; ++i)
        watch.pictures(step, held);
    const int cycleWarmUpTimedOut = watch.takeTimedOut();
    test::settle();
    letMemoryGoBack();
    const Footprint before = footprint();

    std::vector<double> stepped;
    std::vector<double> holds;
    std::vector<double> resting;
    for (int i = 0; i < steps; ++i) {
        const std::vector<double> arrivals = watch.pictures(step, held);
        holds.push_back(held);
        if (i % kRestEvery == 0)
            resting.push_back(watch.restingGapMs(kRestSpan));
        stepped.insert(stepped.end(), arrivals.begin(), arrivals.end());
    }
    const int stepTimedOut = watch.takeTimedOut();
    test::settle();
    letMemoryGoBack();
    const Footprint after = footprint();
    page->ClearCurrentView();

    const double longestHeld = percentile(holds, 1);
    const double plainMedian = percentile(plain, 0.5);
    const double stepMedian = percentile(stepped, 0.5);
    std::printf("%d steps of %d windows over %d cameras\n", steps, kWindows, kCameras);
    std::printf("Longest hold of the GUI thread by a step: %.1f ms (at most %.0f); median %.1f ms, 95th percentile "
                "%.1f ms\n",
                longestHeld, kMostHeldMs, percentile(holds, 0.5), percentile(holds, 0.95));
    std::printf("Longest gap of the GUI thread while nothing steps: %.1f ms; median %.1f ms\n", percentile(resting, 1),
                percentile(resting, 0.5));
    std::printf("First picture after a step, %zu windows: median %.0f ms, 95th percentile %.0f ms, longest %.0f ms\n",
                stepped.size(), stepMedian, percentile(stepped, 0.95), percentile(stepped, 1));
    std::printf("First picture of %d plain starts of a page, %zu windows: median %.0f ms, 95th percentile %.0f ms, "
                "longest %.0f ms\n",
                steps, plain.size(), plainMedian, percentile(plain, 0.95), percentile(plain, 1));
    const int timedOut = warmUpTimedOut + plainTimedOut + cycleWarmUpTimedOut + stepTimedOut;
    std::printf("Windows without their picture within %lld ms: %d of the steps, %d of the plain starts, %d while "
                "warming up (none allowed)\n",
                kPictureTimeoutMs, stepTimedOut, plainTimedOut, warmUpTimedOut + cycleWarmUpTimedOut);
    std::printf("Ratio of the medians, step against plain start: %.2f; of the 95th percentiles: %.2f\n",
                plainMedian > 0 ? stepMedian / plainMedian : 0,
                percentile(plain, 0.95) > 0 ? percentile(stepped, 0.95) / percentile(plain, 0.95) : 0);
    std::printf("Memory %.1f MB -> %.1f MB, threads %d -> %d, descriptors %d -> %d\n", before.megabytes,
                after.megabytes, before.threads, after.threads, before.descriptors, after.descriptors);
    if (after.threads != before.threads)
        std::printf("Threads that differ:%s\n", threadsThatDiffer(before, after).c_str());
    std::printf("Heap in use %.1f MB -> %.1f MB; kept free by the allocator %.1f MB -> %.1f MB\n", before.heapInUse,
                after.heapInUse, before.heapFree, after.heapFree);
    watch.printGuiThreadTimes();

    // The device-configuration pool makes its threads as calls wait for them and keeps them, up to its bound: it
    // may fill during the run, and is level once full.
    const auto pooled = [](const Footprint& footprint) {
        const auto found = footprint.threadNames.find(Bedrock::CThreadPoolDevCfg::kThreadName);
        return found == footprint.threadNames.end() ? 0 : found->second;
    };
    const bool threadsLevel = after.threads - pooled(after) <= before.threads - pooled(before)
                              && size_t(pooled(after)) <= Bedrock::CThreadPoolDevCfg::kMaxThreads;
    const bool level = threadsLevel && after.descriptors <= before.descriptors
                       && after.megabytes <= before.megabytes * (1 + kMostMemoryGrowth);
    UninitPreview(0);
    WatchDeckPlugin::CWatchDeckPlugin::Instance()->UninitUI();
    return longestHeld <= kMostHeldMs && level && timedOut == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
