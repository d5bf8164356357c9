#include "HiddenWindows.h"

#include <OvixGUIToolkit/layout/WidgetLayoutMgr.h>
#include <WatchDeckPlugin/controller/LiveView/MWController.h>
#include <WatchDeckPlugin/controller/LiveView/MainViewController.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>

namespace WatchDeckPlugin {

CHiddenWindows::CHiddenWindows(const PageContext& context) : m_context(context)
{
    connect(&context.area, &CMWController::SignalUpdateHideWnd, this, &CHiddenWindows::OnDealHideWndDataWithMap);
    // Otherwise the old cameras would turn up in the windows that the next view or group leaves empty.
    for (CMainViewController* controller : {&context.resourceController, &context.cycleController}) {
        connect(controller, &CMainViewController::wasReset, this, [this] { m_mapHideWndData.clear(); });
        // Being hidden is no change to the open view, nor what a save of it leaves out.
        controller->SetHiddenCameraSource([this](int position) { return m_mapHideWndData.value(position); });
    }
}

// The controllers outlive this part of the page.
CHiddenWindows::~CHiddenWindows()
{
    for (CMainViewController* controller : {&m_context.resourceController, &m_context.cycleController})
        controller->SetHiddenCameraSource({});
}

void CHiddenWindows::OnDealHideWndDataWithMap(int nWndNoSelected)
{
    CMainViewController& controller = m_context.currentController();
    const CMWController::PlayWindows windows = m_context.area.GetPlayWindows();
    for (int position = 0; position < windows.size(); ++position) {
        OvixPlayWindow::IPlayWindow* window = windows[position];
        if (IsWindowShownInLayout(window, nWndNoSelected)) {
            if (ovixzentor::ICamera* camera = m_mapHideWndData.take(position))
                controller.StartCameraLiveView(camera, window, false);
        } else {
            if (!m_mapHideWndData.value(position))
                m_mapHideWndData[position] = window->GetPreviewCamera();
            controller.StopPlayWindow(window);
        }
    }
}

void CHiddenWindows::ForgetHiddenWindowCamera(const ovixzentor::ICamera* camera)
{
    for (ovixzentor::ICamera*& remembered : m_mapHideWndData) {
        if (remembered == camera)
            remembered = nullptr;
    }
}

bool CHiddenWindows::IsWindowShownInLayout(OvixPlayWindow::IPlayWindow* window, int selectedIndex) const
{
    const CMWController& area = m_context.area;
    if (!area.IsPlayWindowInSplit(window, area.GetSplitType()))
        return false;
    return !area.GetLayoutMgr()->GetMaxState() || window->GetWindowIndex() == selectedIndex;
}

} // namespace WatchDeckPlugin
