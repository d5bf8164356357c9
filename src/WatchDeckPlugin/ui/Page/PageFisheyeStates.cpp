#include "PageFisheyeStates.h"

#include <WatchDeckPlugin/controller/LiveView/MainViewController.h>
#include <WatchDeckPlugin/logical/WorkState/FisheyeWorkState.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>

namespace WatchDeckPlugin {

CPageFisheyeStates::CPageFisheyeStates(const PageContext& context) : m_context(context) {}

void CPageFisheyeStates::Attach(CStreamPlayWindow& window)
{
    connect(&window, &CStreamPlayWindow::signalSetFisheyeInfo, this, &CPageFisheyeStates::onSetFisheyeInfo);
    connect(&window, &CStreamPlayWindow::signalGetFisheyeInfo, this, &CPageFisheyeStates::onGetFisheyeInfo);
    connect(&window, &CStreamPlayWindow::signalIsCycle, this, &CPageFisheyeStates::onIsCycle);
}

void CPageFisheyeStates::Detach(CStreamPlayWindow& window)
{
    window.disconnect(this);
}

void CPageFisheyeStates::onSetFisheyeInfo(dewarppane::FisheyeStateInfo& state)
{
    SaveFisheyeWorkState(state);
}

void CPageFisheyeStates::onGetFisheyeInfo(dewarppane::FisheyeStateInfo& state)
{
    QueryFisheyeWorkState(state);
}

void CPageFisheyeStates::onIsCycle(bool* cycling)
{
    if (!cycling)
        return;
    const auto cycles = [](const CMainViewController& controller) {
        return controller.IsViewCycling() || controller.IsCycling();
    };
    bool anyPageCyclesViews = false;
    emit viewCyclingOfAllPagesAsked(&anyPageCyclesViews);
    // A cycle of either tab would replace the camera whose view is expanded.
    *cycling = anyPageCyclesViews || cycles(m_context.resourceController) || cycles(m_context.cycleController);
    if (*cycling)
        m_context.notify(tr("TheFisheyeExpansionIsNotSupportedInAuto-switchMode"));
}

} // namespace WatchDeckPlugin
