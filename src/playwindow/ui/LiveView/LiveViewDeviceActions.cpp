#include "LiveViewDeviceActions.h"

#include "LiveViewMenuMgr.h"

#include <Bedrock/Logger.h>
#include <Bedrock/ThreadPoolDevCfg.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/controller/LiveView/DeviceTracking.h>
#include <playwindow/controller/LiveView/LiveViewController.h>

#include <QCoreApplication>

using namespace OvixPlayWindow;

CLiveViewDeviceActions::CLiveViewDeviceActions(CLiveViewMenuMgr& menu, CLiveViewController& controller)
    : m_menu(menu), m_pController(&controller)
{
    connect(&menu, &CLiveViewMenuMgr::SignalMenuShow, &controller, &CLiveViewController::OnMenuShow);
    connect(&controller, &CLiveViewController::SignalTrackMenuState, this, &CLiveViewDeviceActions::showTrackMenuState);
    connect(&controller, &CLiveViewController::signalPlaySucceed, this, &CLiveViewDeviceActions::onPlaySucceeded);
    connect(this, &CLiveViewDeviceActions::SignalTrackEnableFinished, this,
            &CLiveViewDeviceActions::onShowTrackEnableResult);
}

void CLiveViewDeviceActions::onPlaySucceeded(bool succeeded)
{
    if (!succeeded || !m_pController)
        return;
    m_pController->IsTrackSupported();
    m_menu.SetActionVisible(CLiveViewMenuMgr::ActionCancelAlarm, m_pController->GetCameraAbilityFlag());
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
    const ovixzentor::ICamera* camera = m_pController ? m_pController->GetPreviewCamera() : nullptr;
    if (!camera)
        return;
    // The worker has the login and the channel themselves; the window may be closed before it is done, and its
    // question and its answer go to the GUI thread only while the window is there.
    const QPointer<CLiveViewController> controller = m_pController;
    const QPointer<CLiveViewDeviceActions> self = this;
    auto work = [controller, self, login = camera->getUserID(0), channel = camera->getChannelNo()] {
        const auto confirm = [&controller] {
            bool confirmed = false;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [&] { confirmed = controller && controller->AskToSetMultiplier(); },
                Qt::BlockingQueuedConnection);
            return confirmed;
        };
        const int result = OvixPlayWindow::ToggleTracking(login, channel, confirm);
        LOG_INFO("Track Enable Result is %d", result);
        const int state = ReadTrackState(login, channel);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, state] {
            if (self)
                emit self->SignalTrackEnableFinished(state);
        });
    };
    Bedrock::CThreadPoolDevCfg::Instance()->PostTask(Bedrock::MakeTask(std::move(work)));
}

void CLiveViewDeviceActions::SilenceDetector()
{
    if (m_pController)
        m_pController->SetDetectorSilence();
}
