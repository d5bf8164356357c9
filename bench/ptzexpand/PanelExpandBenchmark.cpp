// What expanding the PTZ panel costs the GUI thread for a camera with a full preset table and many patrols, against
// the same panel without a camera, in the same run.

#include <playwindow/ui/PTZ/PTZControlWnd.h>

#include <OvixGUIToolkit/views/TableWidget.h>
#include <ScreenModelKit/PermissionManager.h>
#include <support/Environment.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

namespace {

constexpr int kPresets = 300;
constexpr int kPatrols = 32;
constexpr int kRounds = 9;
constexpr double kMaxMs = 50;

// Processor time of the calling thread, in milliseconds: what the GUI thread itself spends, not the worker.
double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1e3 * double(now.tv_sec) + double(now.tv_nsec) / 1e6;
}

host::SiteDescription fullDome()
{
    host::CameraDescription camera;
    camera.name = "Full";
    camera.ptz = devices::PtzKind::Dome;
    return {{{"Roof", {camera}}}, {}, std::chrono::hours(24)};
}

// From the expansion until the table shows every preset, which arrive from the worker.
double expandMs(test::Site* site)
{
    CPTZControlWnd panel(nullptr, false, false, true);
    if (site) {
        host::CCamera& camera = site->camera("Full");
        panel.SetCamera(&camera, {});
        panel.SetPTZEnable(true);
        panel.GetAbilityFromDevice(&camera);
    }
    QCoreApplication::processEvents();
    const double start = threadMs();
    panel.SetPTZPanelExpanded(true);
    const bool filled = test::waitUntil([&] {
        return !site
               || (panel.isEnabled()
                   && panel.findChild<OvixGUIToolkit::CTableWidget*>("m_pTreeViewPreset")->rowCount() == kPresets);
    });
    const double spent = threadMs() - start;
    if (!filled)
        throw std::runtime_error("The presets did not arrive.");
    return spent;
}

} // namespace

int main(int argc, char** argv)
{
    const test::Environment environment(argc, argv);
    ScreenModelKit::CPermissionManager::Instance()->grantAll();
    test::Site site(fullDome());
    site.device("Full").features(1)->dome.adjust([](devices::Dome& dome) {
        dome.abilities.maxPresets = kPresets;
        dome.abilities.patrolCount = kPatrols;
        for (int number = 1; number <= kPresets; ++number)
            dome.presets[number].name = "Preset of the roof " + std::to_string(number);
        for (int patrol = 1; patrol <= kPatrols; ++patrol)
            dome.patrols[patrol] = {{1, 15, 30}, {2, 15, 30}};
    });

    // The two panels take turns, so that a busy moment of the machine hits both.
    double full = std::numeric_limits<double>::max();
    double empty = full;
    for (int round = 0; round < kRounds; ++round) {
        full = std::min(full, expandMs(&site));
        empty = std::min(empty, expandMs(nullptr));
    }
    std::printf("Expanding the PTZ panel: %.1f ms of the GUI thread with %d presets and %d patrols (at most %.0f), "
                "%.1f ms without a camera, %.1f times as much\n",
                full, kPresets, kPatrols, kMaxMs, empty, full / std::max(empty, 0.001));
    return full <= kMaxMs ? 0 : 1;
}
