// What a screen of idle play windows costs: memory, threads, native handles, and time against plain widgets.

#include <OvixGUIToolkit/core/File.h>
#include <OvixGUIToolkit/style/StyleSheet.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>

#include <support/Environment.h>
#include <support/Site.h>
#include <support/Statistics.h>
#include <support/Wait.h>

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cstdio>
#include <ctime>
#include <fstream>

#include <unistd.h>

namespace {

constexpr int kColumns = 8;
constexpr int kWindows = kColumns * kColumns;
constexpr double kMostMegabytes = 40;
// Against cells of as many plain labels as a window has widgets: what a window adds to the widgets that make it up.
constexpr double kMostTimeRatio = 1.5;
// Pages of each kind, built in turn, since the machine's speed drifts.
constexpr int kRounds = 7;

double residentMegabytes()
{
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

int threadCount()
{
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

QString skin()
{
    using OvixGUIToolkit::CFile;
    return OvixGUIToolkit::handleQssByInputParams(
        CFile::ReadAll(":/OvixZentor/Qss/Qss/WatchDeckPlugin/WatchDeckPlugin.qss")
            + CFile::ReadAll(":/OvixZentor/Qss/Qss/OvixPlayWindow/OvixPlayWindow.qss"),
        {});
}

// Fills the page and shows it; the result is in milliseconds of processor time.
double fill(QWidget& page, const std::function<QWidget*()>& createCell)
{
    page.setStyleSheet(skin());
    page.resize(1600, 900);
    const std::clock_t start = std::clock();
    auto* grid = new QGridLayout(&page);
    for (int cell = 0; cell < kWindows; ++cell)
        grid->addWidget(createCell(), cell / kColumns, cell % kColumns);
    page.show();
    test::settle();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// A cell of plain labels: one, or with as many more inside it as make up the widgets of a window.
double plainLabelTime(int widgets = 1)
{
    QWidget page;
    return fill(page, [&] {
        auto* cell = new QLabel("Camera", &page);
        auto* column = new QVBoxLayout(cell);
        for (int label = 1; label < widgets; ++label)
            column->addWidget(new QLabel("Camera", cell));
        return cell;
    });
}

using Actions = QList<CLiveViewMenuMgr::LiveViewActionType>;

CStreamPlayWindow* idleWindow(Actions& actions, QWidget& page)
{
    static QList<OvixPlayWindow::PlaybackMenuParam::PlaybackActionType> playbackActions;
    return new CStreamPlayWindow(actions, playbackActions, nullptr, nullptr, &page, true, 0);
}

double idleWindowTime(Actions& actions)
{
    QWidget page;
    return fill(page, [&] { return idleWindow(actions, page); });
}

int timersAndHandles(const QWidget& page)
{
    int count = 0;
    for (QObject* object : page.findChildren<QObject*>()) {
        count += QAbstractEventDispatcher::instance()->registeredTimers(object).size();
        count += object->isWidgetType() && static_cast<QWidget*>(object)->internalWinId() != 0;
    }
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    const test::Environment environment(argc, argv);
    const test::Site site;
    InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());

    Actions actions;
    for (int action = CLiveViewMenuMgr::ActionElecLock; action <= CLiveViewMenuMgr::ActionSmartRule; ++action)
        actions << static_cast<CLiveViewMenuMgr::LiveViewActionType>(action);

    // The first page of each kind loads the fonts, the pictures and the style of its widgets, which later pages
    // find ready, so it is not timed. The first page of windows is the one whose memory and resources are counted.
    plainLabelTime();
    const double megabytesBefore = residentMegabytes();
    const int threadsBefore = threadCount();
    QWidget page;
    fill(page, [&] { return idleWindow(actions, page); });
    const double megabytes = residentMegabytes() - megabytesBefore;
    const int resources = threadCount() - threadsBefore + timersAndHandles(page);

    const int widgetsPerWindow = page.findChildren<QWidget*>().size() / kWindows;

    std::vector<double> labelTimes, widgetTimes, windowTimes;
    for (int round = 0; round < kRounds; ++round) {
        labelTimes.push_back(plainLabelTime());
        widgetTimes.push_back(plainLabelTime(widgetsPerWindow));
        windowTimes.push_back(idleWindowTime(actions));
    }
    const double labelTime = test::median(labelTimes);
    const double widgetTime = test::median(widgetTimes);
    const double windowTime = test::median(windowTimes);

    std::printf("%d idle windows of %d widgets each, built and shown: %.0f ms, %.2f times as long as cells of as many "
                "plain labels (%.1f ms; at most %.1f times) and %.1f times as long as one label each (%.1f ms), the "
                "medians of %d pages of each in turn\n",
                kWindows, widgetsPerWindow, windowTime, windowTime / widgetTime, widgetTime, kMostTimeRatio,
                windowTime / labelTime, labelTime, kRounds);
    std::printf("Memory: %.1f MB (at most %.0f)\n", megabytes, kMostMegabytes);
    std::printf("Threads, running timers and native handles: %d (none allowed)\n", resources);
    return windowTime / widgetTime <= kMostTimeRatio && megabytes <= kMostMegabytes && resources == 0 ? 0 : 1;
}
