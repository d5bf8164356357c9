#include "LiveViewDeviceActions.h"

#include "LiveViewMenuMgr.h"

#include <playwindow/controller/Device/DeviceCfgManager.h>
#include <playwindow/controller/LiveView/DeviceTracking.h>
#include <playwindow/controller/LiveView/LiveViewController.h>

using namespace OvixPlayWindow;

CLiveViewDeviceActions::CLiveViewDeviceActions(CLiveViewMenuMgr& menu, CLiveViewController& controller)
    : m_menu(menu), m_pController(&controller)
{
    connect(&menu, &CLiveViewMenuMgr::SignalMenuShow, &controller, &CLiveViewController::OnMenuShow);
    connect(&controller, &CLiveViewController::SignalTrackMenuState, this, &CLiveViewDeviceActions::showTrackMenuState);
    connect(&controller, &CLiveViewController::signalPlaySucceed, this, &CLiveViewDeviceActions::onPlaySucceeded);
    connect(CDeviceCfgManager::Instance(), &CDeviceCfgManager::SignalTrackEnableFinished, this,
            &CLiveViewDeviceActions::onTrackEnableFinished);
}

void CLiveViewDeviceActions::onPlaySucceeded(bool succeeded)
{
    if (!succeeded || !m_pController)
        return;
    m_pController->IsTrackSupported();
}

void CLiveViewDeviceActions::showTrackMenuState(bool supported, int state)
{
    m_menu.SetActionVisible(CLiveViewMenuMgr::ActionAutoTracking, supported);
    if (supported)
        onShowTrackEnableResult(state);
}

void CLiveViewDeviceActions::onShowTrackEnableResult(int result)
{
    if (result == TrackOn || result == TrackOff)
        m_menu.SetTrackState(result == TrackOff);
}

void CLiveViewDeviceActions::ToggleTracking()
{
    // The question about the lens multiplier, when the dome asks for it, comes back to the GUI thread.
    if (m_pController && m_pController->GetPreviewCamera()
        && CDeviceCfgManager::Instance()->PostTrackEnableTask(m_pController))
        ++m_iPendingTrackResults;
}

void CLiveViewDeviceActions::onTrackEnableFinished(int result)
{
    if (m_iPendingTrackResults == 0)
        return;
    --m_iPendingTrackResults;
    onShowTrackEnableResult(result);
}

void CLiveViewDeviceActions::SilenceDetector()
{
    if (m_pController)
        m_pController->SetDetectorSilence();
}
