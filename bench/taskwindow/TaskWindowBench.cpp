// What the analysis-task window costs against the camera window: the same 720p stream in a window of the same size,
// shown by a camera window, by a task window as the task's live view and by a task window as the camera's live
// view, in turns within one run. Each turn counts the
// pictures that reached the screen, the processor time of the whole process and that of the GUI thread.

#include <LiveCore/PreviewICamera.h>
#include <LiveCore/PreviewITask.h>
#include <floor/CameraClip.h>
#include <floor/Floor.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/controller/LiveView/LiveViewControllerPlugin.h>
#include <playwindow/controller/LiveView/TaskLiveViewController.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <playwindow/ui/Task/StreamPlayWindowWithTask.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>
#include <support/Environment.h>
#include <support/Site.h>
#include <support/Wait.h>
#include <support/Xvfb.h>
#include <video/RtspServer.h>

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <iterator>
#include <vector>

namespace {

using Menu = CLiveViewMenuMgr;
using namespace std::chrono_literals;

constexpr QSize kScreen{1600, 900};
constexpr QSize kWindow{800, 450};
constexpr double kMostRatio = 1.05;
constexpr int kTurns = 8;
constexpr auto kTurnTime = 4s;
constexpr auto kWarmUp = 1s;
// Above every layer that the windows paint themselves.
constexpr int kCountingLayer = 1000;

void runEventLoop(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

/// Finds the site's cameras and tasks for the windows, as a page would.
class CSiteElements : public CLiveViewControllerPlugin {
public:
    explicit CSiteElements(const test::Site& site) : m_site(site) {}

    ovixzentor::IElement* GetCameraByID(const std::string& id) const override { return m_site.element(id); }

private:
    const test::Site& m_site;
};

/// One way of showing the stream: how it starts, the preview that draws it, and how it stops.
struct Subject {
    const char* name;
    std::function<bool()> start;
    std::function<LiveCore::CBasePreview*()> preview;
    std::function<void()> stop;
    // Of each turn: the processor time of the process and of the GUI thread a picture, in seconds.
    std::vector<double> cpu = {};
    std::vector<double> gui = {};
    double pictures = 0;
};

/// Plays the subject for one turn and adds what it cost and what it showed.
bool measureTurn(Subject& subject)
{
    if (!subject.start())
        return false;
    LiveCore::CBasePreview* preview = nullptr;
    if (!test::waitUntil([&] { return (preview = subject.preview()) && preview->IsRendering(); }))
        return false;
    std::atomic<uint64_t> drawn = 0;
    preview->RegisterDrawFun(kCountingLayer, [&drawn](LiveCore::CDrawContext&) { ++drawn; });
    if (!test::waitUntil([&] { return drawn > 0; }))
        return false;
    runEventLoop(kWarmUp);

    const uint64_t drawnBefore = drawn;
    const double cpuBefore = bench::cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double guiBefore = bench::cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    runEventLoop(kTurnTime);
    const double shown = static_cast<double>(drawn - drawnBefore);
    if (shown == 0)
        return false;
    subject.cpu.push_back((bench::cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore) / shown);
    subject.gui.push_back((bench::cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - guiBefore) / shown);
    subject.pictures += shown;

    preview->RegisterDrawFun(kCountingLayer, nullptr);
    subject.stop();
    runEventLoop(500ms);
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// The median over the rounds of the subject's cost against the reference's of the same round.
double medianRatio(const std::vector<double>& costs, const std::vector<double>& reference)
{
    std::vector<double> ratios;
    for (size_t round = 0; round < costs.size() && round < reference.size(); ++round)
        ratios.push_back(costs[round] / reference[round]);
    return median(ratios);
}

} // namespace

int main(int argc, char** argv)
{
    const test::Xvfb server(kScreen);
    qputenv("DISPLAY", server.display());
    const test::Environment environment(argc, argv, "xcb");

    const test::RtspServer rtsp({{"gate", bench::cameraClip(bench::k720p)}});
    host::CameraDescription camera;
    camera.name = "Gate";
    camera.mainAddress = camera.subAddress = rtsp.address("gate");
    test::Site site(host::SiteDescription{{{"Entrance", {camera}}}, {}, std::chrono::hours(24)});
    const host::CTask& task = site.addTask("Gate", "Gate Intrusion");
    const std::string cameraGuid = site.camera("Gate").getGUID();
    InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());

    QList<Menu::LiveViewActionType> actions;
    for (int action = Menu::ActionElecLock; action <= Menu::ActionSmartRule; ++action)
        actions << static_cast<Menu::LiveViewActionType>(action);
    QList<OvixPlayWindow::PlaybackMenuParam::PlaybackActionType> playbackActions;
    CSiteElements elements(site);

    bool within = true;
    {
        CStreamPlayWindow cameraWindow(actions, playbackActions, &elements, nullptr, nullptr, true, 0);
        CStreamPlayWindowWithTask taskWindow(actions, playbackActions, &elements, nullptr, nullptr, true, 1, true);
        // Side by side, so that neither lies over the other's picture.
        cameraWindow.setGeometry(QRect({0, 0}, kWindow));
        taskWindow.setGeometry(QRect({kWindow.width(), 0}, kWindow));
        cameraWindow.show();
        taskWindow.show();
        test::settle();

        const auto cameraPreview = [](CLiveViewController* controller) -> LiveCore::CBasePreview* {
            return controller && controller->IsPreviewing() ? &controller->GetPreview() : nullptr;
        };
        auto* taskController = taskWindow.findChild<TaskLiveViewController*>();
        Subject subjects[] = {
            {"camera window",
             [&] { return cameraWindow.StartLiveView(cameraGuid, ovixzentor::Stream::MainStream, false); },
             [&] { return cameraPreview(cameraWindow.GetLiveViewController()); }, [&] { cameraWindow.StopLiveView(); }},
            {"task window, the task's live view", [&] { return taskWindow.StartTaskLiveView(task.getGUID()); },
             [&]() -> LiveCore::CBasePreview* {
                 return taskController && taskController->GetPreview().IsPreview() ? &taskController->GetPreview()
                                                                                   : nullptr;
             },
             [&] { taskWindow.StopTaskLiveView(); }},
            {"task window, the camera's live view",
             [&] { return taskWindow.StartLiveView(cameraGuid, ovixzentor::Stream::MainStream, false); },
             [&] { return cameraPreview(taskWindow.GetLiveViewController()); }, [&] { taskWindow.StopLiveView(); }},
        };

        // The order turns round every other turn, so that none gains by its place in it.
        constexpr int kSubjects = static_cast<int>(std::size(subjects));
        for (int turn = 0; within && turn < kTurns; ++turn) {
            for (int place = 0; place < kSubjects; ++place) {
                Subject& subject = subjects[turn % 2 == 0 ? place : kSubjects - 1 - place];
                if (!measureTurn(subject)) {
                    std::printf("The %s does not play\n", subject.name);
                    within = false;
                    break;
                }
            }
        }

        const Subject& reference = subjects[0];
        std::printf("A %d x %d window of a 720p stream, %d rounds of a %lld s turn each, in turn:\n", kWindow.width(),
                    kWindow.height(), kTurns, static_cast<long long>(kTurnTime.count()));
        for (const Subject& subject : subjects) {
            if (subject.cpu.empty() || reference.cpu.empty())
                continue;
            const double cpuRatio = medianRatio(subject.cpu, reference.cpu);
            const double guiRatio = medianRatio(subject.gui, reference.gui);
            const bool over = &subject != &reference && (cpuRatio > kMostRatio || guiRatio > kMostRatio);
            within = within && !over;
            std::printf("  %-36s %6.0f pictures, %.3f ms of processor time and %.3f ms of the GUI thread a picture "
                        "(medians): %.3f and %.3f times the camera window's%s\n",
                        subject.name, subject.pictures, 1000 * median(subject.cpu), 1000 * median(subject.gui),
                        cpuRatio, guiRatio,
                        &subject == &reference ? ""
                        : over                 ? " (OVER THE LIMIT)"
                                               : " (within the limit)");
        }
        std::printf("The limit: %.2f times\n", kMostRatio);
    }
    UninitPlayWindowLogical();
    return within ? 0 : 1;
}
