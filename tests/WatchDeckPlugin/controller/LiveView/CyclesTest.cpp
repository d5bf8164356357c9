#include "GridTest.h"

#include <JSONStruct/Views/ViewGroupMessages.h>
#include <LiveCore/CycleClock.h>
#include <ScreenModelKit/ItemRoles.h>
#include <WatchDeckPlugin/controller/Cycle/PageCameraCycle.h>
#include <ovixzentor/IViewManager.h>
#include <playwindow/controller/Cycle/ViewCycleWrapper.h>
#include <playwindow/ui/Audio/AudioStreamPlayWnd.h>

#include <QSignalSpy>

using namespace WatchDeckPlugin;
using ScreenModelKit::OperationLog;
using ScreenModelKit::Right::LiveView;
using test::Split;

namespace {

constexpr int kSecond = 1000;

bool isCycleEntry(OperationLog code)
{
    return int(code) >= int(OperationLog::StartCycle) && int(code) <= int(OperationLog::ResumeDefaultViewCycle)
           && code != OperationLog::Snapshot && code != OperationLog::StartRecording
           && code != OperationLog::StopRecording;
}

class Cycles : public test::GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        m_logStart = test::operationLog().size();
    }

    /// The cycle entries written since the test began, with the live-view stop entries among them.
    std::vector<int> cycleLog() const
    {
        std::vector<int> codes;
        const auto entries = test::operationCodes();
        for (std::size_t i = m_logStart; i < entries.size(); ++i) {
            if (isCycleEntry(entries[i]) || entries[i] == OperationLog::StopLiveView)
                codes.push_back(int(entries[i]));
        }
        return codes;
    }

    QModelIndex addView(const QString& name, Split::SplitType type, const CameraList& cameras,
                        const ovixzentor::CustomSplitStruct& split = {})
    {
        EXPECT_TRUE(grid->controller.AddView(type, name, cameras, split));
        return grid->views.FindViewIndexByName(name);
    }

    /// Three views of different divisions under the custom-views item.
    void addThreeViews()
    {
        addView("One", Split::Split1, {&gate});
        addView("Four", Split::Split4, {&dock, &lobby, nullptr, nullptr});
        addView("Three", Split::FirstCustom, {&lobby, nullptr, &gate}, threeWindows());
    }

    std::string currentView() const { return CMainViewModel::GetViewGUID(grid->controller.GetCurrentViewIndex()); }
    std::string guidOf(const QString& name) const
    {
        return CMainViewModel::GetViewGUID(grid->views.FindViewIndexByName(name));
    }
    /// Lets the clock run, and then what the windows report.
    void pass(int64_t msec)
    {
        clock.advance(msec);
        settlePage();
    }
    /// A page of cameras is switched over a few turns of the event loop.
    void settlePage()
    {
        EXPECT_TRUE(test::waitUntil([&] { return !grid->controller.pageCycle().IsShowing(); }));
        test::settle();
    }

    /// A custom window cycle of the given element views, stored with its dwell time; returns its GUID.
    QString addCustomCycle(const std::string& cycleGuid, int cycleTime, const std::vector<std::string>& elements)
    {
        ovixzentor::IViewManager& manager = *CPluginContext::Instance()->GetViewManager();
        protocol::ViewgroupAdd request;
        request.strName = "Tour";
        request.cycleGuid = cycleGuid;
        request.cycleTime = cycleTime;
        for (const std::string& element : elements)
            request.viewGuidList.emplace_back().viewGuid = element;
        protocol::ViewgroupAddRspData response;
        EXPECT_TRUE(manager.AddCustomCycle(response, request));
        protocol::ViewgroupListData cycles;
        EXPECT_TRUE(manager.GetAllCustomCycles(cycles));
        return cycles.viewgroupList.empty() ? QString() : QString::fromStdString(cycles.viewgroupList.back().guid);
    }

    void addCameras(int count)
    {
        for (int i = 0; i < count; ++i)
            site.addCamera("Hall", "Extra " + std::to_string(i));
        test::settle();
    }

    LiveCore::CManualCycleClock clock;

private:
    std::size_t m_logStart = 0;
};

TEST_F(Cycles, AViewCycleStepsOnTheClockAndAStepWhilePausedStaysPaused)
{
    addThreeViews();
    // Whoever hears of a change asks the controller at once, so the answer must already hold.
    std::vector<bool> cyclingWhenTold;
    QObject::connect(&grid->controller, &CMainViewController::SignalUpdateCycleState,
                     [&] { cyclingWhenTold.push_back(grid->controller.IsViewCycling()); });
    std::string runnerSignals;
    QObject::connect(&grid->controller.viewCycle(), &OvixPlayWindow::CViewCycleWrapper::SignalStartCycle,
                     [&] { runnerSignals += 's'; });
    QObject::connect(&grid->controller.viewCycle(), &OvixPlayWindow::CViewCycleWrapper::SignalCycleChanged,
                     [&] { runnerSignals += 'c'; });

    ASSERT_TRUE(grid->controller.StartViewCycle(grid->views.GetCustomViewRootIndex(), 5));
    EXPECT_TRUE(grid->controller.IsViewCycling());
    EXPECT_EQ(runnerSignals, "sc") << "the first view comes at once, after the start";
    EXPECT_EQ(currentView(), guidOf("One"));
    EXPECT_EQ(grid->playing(), Names{"Gate"});
    EXPECT_EQ(grid->controller.GetCycleTime(grid->windows[0]), 5);
    EXPECT_EQ(grid->controller.viewCycle().timer().interval(), 5 * kSecond);

    pass(5 * kSecond);
    EXPECT_EQ(currentView(), guidOf("Four"));
    EXPECT_EQ(grid->area.GetSplitType(), Split::Split4);
    EXPECT_EQ(grid->playing(), Names({"Dock", "Lobby", "", ""}));

    grid->controller.PauseCycle(grid->windows[0], true);
    EXPECT_TRUE(grid->controller.IsCyclePaused(grid->windows[0]));
    EXPECT_TRUE(grid->controller.SwitchCycle(grid->windows[0], true));
    EXPECT_EQ(currentView(), guidOf("Three"));
    EXPECT_EQ(grid->playing(), Names({"Lobby", "", "Gate"}));
    pass(300 * kSecond);
    EXPECT_EQ(currentView(), guidOf("Three"));

    grid->controller.PauseCycle(grid->windows[0], false);
    pass(5 * kSecond - 1);
    EXPECT_EQ(currentView(), guidOf("Three"));
    pass(1);
    EXPECT_EQ(currentView(), guidOf("One"));
    EXPECT_TRUE(grid->controller.SwitchCycle(grid->windows[0], false));
    EXPECT_EQ(currentView(), guidOf("Three"));

    grid->controller.StopViewCycle();
    EXPECT_FALSE(grid->controller.IsViewCycling());
    EXPECT_FALSE(grid->controller.GetCurrentViewIndex().isValid());
    EXPECT_EQ(grid->controller.GetCycleTime(grid->windows[0]), -1);
    std::vector<int> entries;
    for (int code : cycleLog()) {
        if (code != int(OperationLog::StopLiveView))
            entries.push_back(code);
    }
    EXPECT_EQ(entries, std::vector<int>({209, 210, 212, 211}));
    EXPECT_EQ(cyclingWhenTold, std::vector<bool>({true, true, true, false})); // start, pause, resume, stop
}

TEST_F(Cycles, ANewDwellTimeRestartsTheRunningPeriodButNotAPausedOne)
{
    addThreeViews();
    ASSERT_TRUE(grid->controller.StartViewCycle(grid->views.GetCustomViewRootIndex(), 5));
    pass(3 * kSecond);
    grid->controller.SetCycleTime(300);
    pass(299 * kSecond);
    EXPECT_EQ(currentView(), guidOf("One"));
    pass(kSecond);
    EXPECT_EQ(currentView(), guidOf("Four"));

    grid->controller.PauseCycle(grid->windows[0], true);
    grid->controller.SetCycleTime(20);
    pass(600 * kSecond);
    EXPECT_EQ(currentView(), guidOf("Four"));
    EXPECT_EQ(grid->controller.GetCycleTime(grid->windows[0]), 20);

    // A cycle stopped while paused starts running the next time.
    grid->controller.StopViewCycle();
    ASSERT_TRUE(grid->controller.StartViewCycle(grid->views.GetCustomViewRootIndex(), 5));
    EXPECT_FALSE(grid->controller.IsCyclePaused(grid->windows[0]));
    pass(5 * kSecond);
    EXPECT_EQ(currentView(), guidOf("Four"));
}

TEST_F(Cycles, AViewGroupWithoutTwoViewsRunsNoCycle)
{
    const QModelIndex root = grid->views.GetCustomViewRootIndex();
    EXPECT_TRUE(grid->controller.StartViewCycle(root, 5));
    EXPECT_FALSE(grid->controller.IsViewCycling());

    addView("One", Split::Split1, {&gate});
    EXPECT_TRUE(grid->controller.StartViewCycle(grid->views.GetCustomViewRootIndex(), 5));
    EXPECT_FALSE(grid->controller.IsViewCycling());
    EXPECT_EQ(currentView(), guidOf("One"));
    EXPECT_TRUE(cycleLog().empty() || cycleLog() == std::vector<int>({201}));

    addView("Big", Split::Split16, {});
    EXPECT_FALSE(grid->controller.StartViewCycle(grid->views.GetCustomViewRootIndex(), 5));
    EXPECT_TRUE(notices.saw("PlayWindowCountIsNotEnoughForView"));
    EXPECT_FALSE(grid->controller.IsViewCycling());
    EXPECT_FALSE(grid->controller.StartViewCycle({}, 5));
}

// The view items own their objects; the cycle must neither free them nor keep them past a rebuild of the model.
TEST_F(Cycles, AViewDeletedDuringTheCycleIsPassedOverAndTheModelCanBeRebuilt)
{
    addThreeViews();
    ASSERT_TRUE(grid->controller.StartViewCycle(grid->views.GetCustomViewRootIndex(), 5));
    const std::string four = guidOf("Four");
    ASSERT_TRUE(grid->views.DeleteView(grid->views.FindViewIndexByName("Four")));
    test::settle();
    EXPECT_TRUE(grid->controller.IsViewCycling());

    pass(5 * kSecond);
    EXPECT_EQ(currentView(), guidOf("Three"));
    grid->views.Uninit();
    grid->views.Init();
    test::settle();
    pass(5 * kSecond);
    EXPECT_TRUE(grid->controller.IsViewCycling());
    EXPECT_NE(grid->area.GetSplitType(), Split::Split4);
    grid->controller.Reset();
    EXPECT_FALSE(grid->controller.IsViewCycling());
}

TEST_F(Cycles, OnlyTheCycleOfAllCustomViewsTakesANewView)
{
    addThreeViews();
    ASSERT_TRUE(grid->controller.StartViewCycle(grid->views.GetCustomViewRootIndex(), 5));
    addView("Late", Split::Split1, {&dock});
    for (int step = 0; step < 3; ++step)
        pass(5 * kSecond);
    EXPECT_EQ(currentView(), guidOf("Late"));
    EXPECT_EQ(grid->playing(), Names{"Dock"});
}

TEST_F(Cycles, ACustomWindowCycleStepsThroughItsElementsAtItsOwnDwellTime)
{
    ovixzentor::IViewManager& manager = *CPluginContext::Instance()->GetViewManager();
    const std::string cycleGuid = "{cycle-45}";
    const std::string first = manager.CreateView("", 0, {gate.getGUID()}, true, cycleGuid);
    const std::string second = manager.CreateView("", 1, {dock.getGUID(), "", lobby.getGUID(), ""}, true, cycleGuid);
    const QString guid = addCustomCycle(cycleGuid, 45, {first, second});
    ASSERT_FALSE(guid.isEmpty());

    const QSignalSpy changes(&grid->controller.viewCycle(), &OvixPlayWindow::CViewCycleWrapper::SignalCycleChanged);
    grid->controller.StartCustomCycle(guid);
    ASSERT_TRUE(grid->controller.IsViewCycling());
    EXPECT_EQ(grid->controller.GetCustomCycleGUID(), guid.toStdString());
    EXPECT_EQ(grid->playing(), Names{"Gate"});
    pass(44 * kSecond);
    EXPECT_EQ(grid->playing(), Names{"Gate"});
    pass(kSecond);
    EXPECT_EQ(grid->playing(), Names({"Dock", "", "Lobby", ""}));
    EXPECT_FALSE(changes.first().at(1).value<QModelIndex>().isValid());
    // The element views are not in the model, and never become the current view.
    EXPECT_FALSE(grid->controller.GetCurrentViewIndex().isValid());

    grid->controller.Reset();
    EXPECT_TRUE(grid->controller.GetCustomCycleGUID().empty());
    EXPECT_FALSE(grid->controller.IsViewCycling());
}

TEST_F(Cycles, ACustomWindowCycleOfEmptyWindowsStillCountsAsWork)
{
    ovixzentor::IViewManager& manager = *CPluginContext::Instance()->GetViewManager();
    const std::string cycleGuid = "{cycle-empty}";
    const std::string first = manager.CreateView("", 0, {""}, true, cycleGuid);
    const std::string second = manager.CreateView("", 1, {"", "", "", ""}, true, cycleGuid);
    grid->controller.StartCustomCycle(addCustomCycle(cycleGuid, 20, {first, second}));
    ASSERT_TRUE(grid->controller.IsViewCycling());
    EXPECT_EQ(grid->playing(), Names{""});

    EXPECT_TRUE(grid->controller.IsWorking());
}

TEST_F(Cycles, AnElementDeletedDuringACustomWindowCycleIsPassedOver)
{
    ovixzentor::IViewManager& manager = *CPluginContext::Instance()->GetViewManager();
    const std::string cycleGuid = "{cycle-three}";
    const std::string first = manager.CreateView("", 0, {gate.getGUID()}, true, cycleGuid);
    const std::string second = manager.CreateView("", 1, {dock.getGUID(), "", lobby.getGUID(), ""}, true, cycleGuid);
    const std::string third = manager.CreateView("", 0, {lobby.getGUID()}, true, cycleGuid);
    grid->controller.StartCustomCycle(addCustomCycle(cycleGuid, 5, {first, second, third}));
    ASSERT_TRUE(grid->controller.IsViewCycling());
    EXPECT_EQ(grid->playing(), Names{"Gate"});

    ASSERT_TRUE(manager.DeleteView(second));
    pass(5 * kSecond);
    EXPECT_EQ(grid->area.GetSplitType(), Split::Split1);
    EXPECT_EQ(grid->playing(), Names{"Gate"});
    pass(5 * kSecond);
    EXPECT_EQ(grid->playing(), Names{"Lobby"});
    EXPECT_TRUE(grid->controller.IsViewCycling());
}

TEST_F(Cycles, AnAudioInputLeavingTheTreeStopsTheWindowThatPlaysIt)
{
    host::CAudioInput& input = site.addAudioInput("Yard", "Reception");
    test::settle();
    CStreamPlayWindow* window = grid->windows[2];
    ASSERT_TRUE(window->GetAudioStreamPlayWnd()->StartAudioPreview(&input));
    ASSERT_TRUE(window->IsAudioPreview());

    site.groupManager()->removeElement(input);
    test::settle();
    EXPECT_FALSE(window->IsAudioPreview());
}

TEST_F(Cycles, AllCamerasTurnPagesThroughTheWindowsOnTheClock)
{
    addCameras(7); // ten in all
    grid->area.SetSplitType(Split::Split4);
    ASSERT_TRUE(grid->controller.StartAllCamerasCycle(5, false));
    settlePage();
    EXPECT_TRUE(grid->controller.IsGroupCycling());
    const std::vector<std::string> firstPage = grid->playing();
    EXPECT_EQ(std::count(firstPage.begin(), firstPage.end(), ""), 0);

    std::set<std::string> seen(firstPage.begin(), firstPage.end());
    pass(5 * kSecond);
    const std::vector<std::string> secondPage = grid->playing();
    seen.insert(secondPage.begin(), secondPage.end());
    EXPECT_NE(secondPage, firstPage);
    pass(5 * kSecond);
    const std::vector<std::string> thirdPage = grid->playing();
    seen.insert(thirdPage.begin(), thirdPage.end());
    EXPECT_EQ(seen.size(), 10u);

    EXPECT_TRUE(grid->controller.SwitchCycle(grid->windows[0], false));
    settlePage();
    EXPECT_EQ(grid->playing(), secondPage);

    grid->controller.StopGroupCycle();
    EXPECT_FALSE(grid->controller.IsCycling());
    const std::vector<int> log = cycleLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), 202), 1);
    EXPECT_EQ(log.back(), 207);
}

TEST_F(Cycles, AGroupWithMoreCamerasThanWindowsTurnsPagesAndTakesOnlyItsOwnNewCameras)
{
    addCameras(9); // Hall holds ten, more than the nine windows
    ASSERT_TRUE(grid->controller.OpenGroup(&site.group("Hall"), 5));
    settlePage();
    EXPECT_TRUE(grid->controller.IsGroupCycling());
    EXPECT_EQ(grid->controller.GetCycleGroup(nullptr), &site.group("Hall"));
    const std::vector<std::string> firstPage = grid->playing();
    EXPECT_EQ(std::count(firstPage.begin(), firstPage.end(), "Gate"), 0);
    pass(5 * kSecond);
    EXPECT_NE(grid->playing(), firstPage);

    site.addCamera("Yard", "Shed");
    site.addCamera("Hall", "Stairs");
    test::settle();
    std::vector<std::string> queued;
    for (const ovixzentor::ICamera* camera : grid->controller.pageCycle().GetCameras())
        queued.push_back(camera->getName());
    EXPECT_EQ(std::count(queued.begin(), queued.end(), "Stairs"), 1);
    EXPECT_EQ(std::count(queued.begin(), queued.end(), "Shed"), 0);
    const std::vector<int> log = cycleLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), 202), 1);
}

TEST_F(Cycles, AGroupCycleThatTheNextOpeningEndsIsLoggedAsStopped)
{
    addCameras(9);
    ASSERT_TRUE(grid->controller.OpenGroup(&site.group("Hall"), 5));
    settlePage();
    ASSERT_TRUE(grid->controller.IsGroupCycling());

    ASSERT_TRUE(grid->controller.OpenGroup(&site.group("Yard"), 5));
    EXPECT_FALSE(grid->controller.IsGroupCycling());
    const std::vector<int> log = cycleLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), 207), 1);
}

TEST_F(Cycles, AllCamerasStartNothingWhenTheyFitOrSomeAreDenied)
{
    grid->area.SetSplitType(Split::Split4);
    EXPECT_FALSE(grid->controller.StartAllCamerasCycle(5, false));
    EXPECT_FALSE(grid->controller.IsCycling());
    EXPECT_EQ(grid->playing(), Names({"Gate", "Dock", "Lobby", ""}));

    addCameras(7);
    test::deny(LiveView, dock.getGUID());
    EXPECT_FALSE(grid->controller.StartAllCamerasCycle(5, false));
    EXPECT_TRUE(notices.saw("TheUserHasNoPermissionToViewSomeOfTheCameras"));
    EXPECT_FALSE(grid->controller.IsCycling());
    EXPECT_EQ(grid->playing(), Names({"", "", "", ""}));

    test::deny(LiveView);
    EXPECT_FALSE(grid->controller.StartAllCamerasCycle(5, false));
    EXPECT_TRUE(notices.saw("NoPermissionToLiveView"));
}

TEST_F(Cycles, ACameraRemovedDuringAPageCycleIsPassedOver)
{
    addCameras(3); // six in all
    grid->area.SetSplitType(Split::Split4);
    ASSERT_TRUE(grid->controller.StartAllCamerasCycle(5, false));
    site.removeCamera("Extra 1");
    test::settle();
    for (int step = 0; step < 4; ++step) {
        pass(5 * kSecond);
        const std::vector<std::string> page = grid->playing();
        EXPECT_EQ(std::count(page.begin(), page.end(), "Extra 1"), 0);
    }
    EXPECT_TRUE(grid->controller.IsGroupCycling());
}

TEST_F(Cycles, AGroupInOneWindowShowsItsFirstCameraAtOnceAndLogsItsSteps)
{
    CStreamPlayWindow* window = grid->windows[1];
    ASSERT_TRUE(grid->controller.StartGroupCycle(&site.group("Yard"), window, 20));
    EXPECT_TRUE(grid->controller.IsWindowOwnCycling(window));
    EXPECT_TRUE(grid->controller.CanControlCycle(window));
    EXPECT_FALSE(grid->controller.CanControlCycle(grid->windows[0]));
    EXPECT_EQ(grid->playing(), Names({"", "Gate", "", ""}));

    pass(20 * kSecond);
    EXPECT_EQ(grid->playing(), Names({"", "Dock", "", ""}));
    grid->controller.PauseCycle(window, true);
    EXPECT_TRUE(grid->controller.IsCyclePaused(window));
    pass(60 * kSecond);
    EXPECT_EQ(grid->playing(), Names({"", "Dock", "", ""}));
    grid->controller.PauseCycle(window, true); // a window's own cycle toggles whatever it is asked
    EXPECT_FALSE(grid->controller.IsCyclePaused(window));
    pass(20 * kSecond);
    EXPECT_EQ(grid->playing(), Names({"", "Gate", "", ""}));
    EXPECT_EQ(grid->controller.GetCycleGroup(window), &site.group("Yard"));

    grid->controller.StopSingleWndCycles();
    EXPECT_FALSE(grid->controller.IsCycling());
    EXPECT_EQ(grid->playing(), Names({"", "", "", ""}));
    EXPECT_EQ(cycleLog(), std::vector<int>({202, 203, 208, 207}));
    const auto entries = test::operationLog();
    EXPECT_EQ(entries.back().subject.elementType, ScreenModelKit::LogElementType::Camera);
    EXPECT_EQ(entries[entries.size() - 2].subject.elementType, ScreenModelKit::LogElementType::Group);
}

TEST_F(Cycles, PlainLiveViewEndsWhereAWindowCyclesOnItsOwn)
{
    ASSERT_TRUE(grid->start(gate, 0));
    EXPECT_TRUE(grid->controller.IsLiveViewWithoutCustomView());

    ASSERT_TRUE(grid->controller.StartGroupCycle(&site.group("Yard"), grid->windows[1], 20));
    EXPECT_FALSE(grid->controller.IsLiveViewWithoutCustomView());
}

TEST_F(Cycles, ACameraJoinsOnlyACycleOfItsOwnGroupAndOnlyWithTheRight)
{
    CStreamPlayWindow* window = grid->windows[0];
    ASSERT_TRUE(grid->controller.StartGroupCycle(&site.group("Hall"), window, 5));
    site.addCamera("Yard", "Shed");
    site.addCamera("Hall", "Stairs");
    test::settle();
    const auto names = [&] {
        std::vector<std::string> queued;
        for (const ovixzentor::ICamera* camera : window->GetCycleCameraQueue())
            queued.push_back(camera ? camera->getName() : "");
        return queued;
    };
    EXPECT_EQ(names(), Names({"Lobby", "Stairs"}));

    test::deny(LiveView);
    site.addCamera("Hall", "Attic");
    test::settle();
    EXPECT_EQ(names(), Names({"Lobby", "Stairs"}));
}

TEST_F(Cycles, ACameraThatFailsShowsItsErrorAndTheCycleGoesOn)
{
    CStreamPlayWindow* window = grid->windows[0];
    site.device("Dock").setOnline(false);
    ASSERT_TRUE(grid->controller.StartGroupCycle(&site.group("Yard"), window, 5));
    pass(5 * kSecond);
    EXPECT_EQ(window->GetPreviewCamera(), &dock);
    EXPECT_TRUE(test::waitUntil([&] { return window->GetLiveViewController()->IsErrorReported(); }));
    EXPECT_TRUE(window->IsStreamCycling());

    pass(5 * kSecond);
    EXPECT_EQ(window->GetPreviewCamera(), &gate);
    EXPECT_TRUE(test::waitUntil([&] { return window->IsLiveViewing(); }));
}

TEST_F(Cycles, ACameraPutIntoAWindowThatCyclesOnItsOwnTakesOneTurnThere)
{
    CStreamPlayWindow* window = grid->windows[1];
    ASSERT_TRUE(grid->controller.StartGroupCycle(&site.group("Yard"), window, 20));
    EXPECT_EQ(grid->playing(), Names({"", "Gate", "", ""}));

    ASSERT_TRUE(grid->controller.StartCameraLiveView(&site.camera("Lobby"), window, false));
    EXPECT_EQ(grid->playing(), Names({"", "Lobby", "", ""}));
    EXPECT_TRUE(window->IsStreamCycling());

    pass(20 * kSecond);
    EXPECT_EQ(grid->playing(), Names({"", "Dock", "", ""}));
    EXPECT_TRUE(grid->controller.StartCameraLiveView(&site.camera("Lobby"), grid->windows[0], false));
    EXPECT_EQ(grid->playing(), Names({"Lobby", "Dock", "", ""}));
}

} // namespace
