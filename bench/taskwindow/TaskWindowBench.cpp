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
#include <playwindow/ui/StreamPlayWindow.h>
#include <playwindow/ui/Task/StreamPlayWindowWithTask.h>
#include <support/Environment.h>
#include <support/Site.h>
#include <support/Wait.h>
#include <support/Xvfb.h>
#include <video/RtspServer.h>

#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <functional>
#include <iterator>

namespace {

using Menu = CLiveViewMenuMgr;
using namespace std::chrono_literals;

constexpr QSize kScreen{1600, 900};
constexpr QSize kWindow{800, 450};
constexpr double kMostRatio = 1.05;
constexpr int kTurns = 4;
constexpr auto kTurnTime = 5s;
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

    ovixzentor::IElement* GetCameraByID(const std::string& id) const override
    {
        for (const auto& group : m_site.groupManager()->getGroups()) {
            if (const auto element = m_site.groupManager()->CreateElementCopy(group->getGUID(), id))
                return element.get();
        }
        return nullptr;
    }

private:
    const test::Site& m_site;
};

/// One way of showing the stream: how it starts, the preview that draws it, and how it stops.
struct Subject {
    const char* name;
    std::function<bool()> start;
    std::function<LiveCore::CBasePreview*()> preview;
    std::function<void()> stop;
    double cpuSeconds = 0;
    double guiSeconds = 0;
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
    subject.cpuSeconds += bench::cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore;
    subject.guiSeconds += bench::cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - guiBefore;
    subject.pictures += static_cast<double>(drawn - drawnBefore);

    preview->RegisterDrawFun(kCountingLayer, nullptr);
    subject.stop();
    runEventLoop(500ms);
    return true;
}

double perPicture(double seconds, const Subject& subject)
{
    return subject.pictures > 0 ? seconds / subject.pictures : 0;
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
        const double referenceCpu = perPicture(reference.cpuSeconds, reference);
        const double referenceGui = perPicture(reference.guiSeconds, reference);
        std::printf("A %d x %d window of a 720p stream, %d turns of %lld s each, in turn:\n", kWindow.width(),
                    kWindow.height(), kTurns, static_cast<long long>(kTurnTime.count()));
        for (const Subject& subject : subjects) {
            const double cpu = perPicture(subject.cpuSeconds, subject);
            const double gui = perPicture(subject.guiSeconds, subject);
            const double cpuRatio = cpu / referenceCpu;
            const double guiRatio = gui / referenceGui;
            const bool over = &subject != &reference && (cpuRatio > kMostRatio || guiRatio > kMostRatio);
            within = within && !over;
            std::printf("  %-36s %6.0f pictures, %.3f ms of processor time and %.3f ms of the GUI thread a picture: "
                        "%.3f and %.3f times the camera window's%s\n",
                        subject.name, subject.pictures, 1000 * cpu, 1000 * gui, cpuRatio, guiRatio,
                        &subject == &reference ? ""
                        : over                 ? " (OVER THE LIMIT)"
                                               : " (within the limit)");
        }
        std::printf("The limit: %.2f times\n", kMostRatio);
    }
    UninitPlayWindowLogical();
    return within ? 0 : 1;
}
