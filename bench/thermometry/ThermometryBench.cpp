// What the thermometry overlays add to a play window's cost: the same stream of a thermal camera, with the device's
// rules outlined and read and manual rules drawn, against the window without them, in turns within one run.

#include <floor/CameraClip.h>
#include <floor/Floor.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/controller/LiveView/LiveViewControllerPlugin.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <playwindow/ui/PTZ/OnScreenPtzController.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>
#include <support/Environment.h>
#include <support/Site.h>
#include <support/Wait.h>
#include <video/RtspServer.h>

#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace {

using Menu = CLiveViewMenuMgr;

constexpr double kMostRatio = 1.10;
constexpr int kTurns = 4;
// Each side of the comparison adds up kTurns of these, 4 times 5 s, so 20 s of play without the
// overlays and 20 s with them.
constexpr std::chrono::seconds kTurnTime{5};
constexpr std::chrono::seconds kWarmUp{2};
// The rules lie at 0.12 times their number across the picture, so six of them reach from 0.12 to
// 0.72. From the ninth on the position would pass 1.
constexpr int kManualRules = 6;

void runEventLoop(std::chrono::milliseconds time)
{
    // The window paints and handles its events on this thread, so waiting has to run a loop; a
    // plain sleep would measure a window that stands still.
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

/// Processor seconds of the whole process while the window plays for that long.
double costOf(std::chrono::milliseconds time)
{
    // This clock adds up the time of all threads, so work moved from the GUI thread to another one
    // still counts, and the result may exceed the time waited.
    const double before = bench::cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    runEventLoop(time);
    return bench::cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - before;
}

/// Finds the site's cameras for the window.
class CSiteCameras : public CLiveViewControllerPlugin {
public:
    // Only a reference is kept, so the site has to outlive this object; in main it is declared
    // first and therefore destroyed last.
    explicit CSiteCameras(const test::Site& site) : m_site(site) {}

    ovixzentor::IElement* GetCameraByID(const std::string& id) const override { return m_site.element(id); }

private:
    const test::Site& m_site;
};

} // namespace

int main(int argc, char** argv)
{
    const test::Environment environment(argc, argv);
    const test::RtspServer server({{"thermal", bench::cameraClip(bench::k720p)}});
    host::CameraDescription camera;
    camera.name = "Thermal";
    camera.mainAddress = camera.subAddress = server.address("thermal");
    camera.isThermal = true;
    const test::Site site(host::SiteDescription{{{"Plant", {camera}}}, {}, std::chrono::hours(24)});
    InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());

    QList<Menu::LiveViewActionType> actions{Menu::ActionManualThermometry, Menu::ActionTemperatureInfo};
    QList<OvixPlayWindow::PlaybackMenuParam::PlaybackActionType> playbackActions;
    CSiteCameras cameras(site);
    CStreamPlayWindow window(actions, playbackActions, &cameras, nullptr, nullptr, false, 0);
    window.resize(960, 540);
    window.show();
    // A refused start ends the run at once, because the wait on the right is then not evaluated.
    if (!window.StartLiveView(site.camera("Thermal").getGUID(), ovixzentor::Stream::MainStream, false)
        || !test::waitUntil([&] { return window.IsLiveViewing(); })) {
        std::printf("The thermal camera does not play\n");
        return 1;
    }
    // Keeps the cost of opening the stream out of the first plain turn.
    runEventLoop(kWarmUp);

    // The rules that the operator set, spread over the picture.
    const int channel = site.device("Thermal").spec().channels.front().number;
    site.device("Thermal").features(channel)->thermometry.adjust([](devices::ThermalRules& rules) {
        for (int i = 1; i <= kManualRules; ++i)
            rules.manual.push_back({static_cast<uint8_t>(i), devices::ManualRule::Point, {{0.12 * i, 0.5}}, true});
    });

    QAction* information = window.GetLiveViewMenuMgr()->GetAction(Menu::ActionTemperatureInfo);
    QAction* manual = window.GetLiveViewMenuMgr()->GetAction(Menu::ActionManualThermometry);
    double plain = 0;
    double overlaid = 0;
    // Every turn measures both states, so a slow drift of the machine falls on both sums. The
    // comparison rests on the second pair of triggers undoing the first; otherwise the next plain
    // turn would carry the overlays too.
    for (int turn = 0; turn < kTurns; ++turn) {
        plain += costOf(kTurnTime);
        information->trigger();
        manual->trigger();
        runEventLoop(std::chrono::seconds(1)); // the first batch of rules
        overlaid += costOf(kTurnTime);
        manual->trigger();
        information->trigger();
    }
    window.StopLiveView();

    // Both sums cover the same playing time, so they divide directly: 2.0 s plain and 2.1 s
    // overlaid give 1.05, which passes.
    const double ratio = overlaid / plain;
    // Seconds of processor time become milliseconds for each second played: 2.0 s over 4 turns of
    // 5 s is 100 ms.
    std::printf("A 960 x 540 window of a 720p thermal stream: %.1f ms of processor time a second without the\n"
                "thermometry overlays, %.1f ms with them: %.3f times (at most %.2f)\n",
                1000 * plain / (kTurns * kTurnTime.count()), 1000 * overlaid / (kTurns * kTurnTime.count()), ratio,
                kMostRatio);
    return ratio <= kMostRatio ? 0 : 1;
}
