/*
 * Registers the channel of the playing stream with the shared recording-state cache and passes
 * what the cache reports on to the strip. A connected stream leads to watch(); a stop, an
 * exception, a new connection attempt or destruction leads to release(), which hands back the
 * channel and device that watch() stored. A filled m_deviceGuid is the sign of a registration, and
 * the slots ignore the cache without it. The icon needs both the recording itself and the cache's
 * consent to show such states.
 */
#include "DeviceRecordingMark.h"

#include "CameraStateDisplay.h"

#include <LiveCore/PreviewObserver.h>
#include <ovixzentor/ChannelKind.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/controller/Device/GetDeviceRecordStateManager.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/controller/LiveView/LiveViewEvent.h>

using OvixPlayWindow::CGetDeviceRecordStateManager;

CDeviceRecordingMark::CDeviceRecordingMark(CCameraStateDisplay& states, const CLiveViewController& controller)
    : m_states(states), m_controller(controller)
{
    const CGetDeviceRecordStateManager* cache = CGetDeviceRecordStateManager::Instance();
    connect(cache, &CGetDeviceRecordStateManager::signalCameraShowChange, this,
            &CDeviceRecordingMark::onCameraShowChange);
    connect(cache, &CGetDeviceRecordStateManager::signalDeviceRecordStateChange, this,
            &CDeviceRecordingMark::onDeviceRecordStateChange);
}

// release() still calls the display and the cache, so m_states has to outlive this object.
CDeviceRecordingMark::~CDeviceRecordingMark()
{
    release();
}

void CDeviceRecordingMark::OnUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& event)
{
    switch (event.GetState()) {
    case LiveCore::StreamConnected:
        return watch(event.GetCameraID());
    // Connecting ends the registration too; it comes back with the next StreamConnected.
    case LiveCore::PreviewStopped:
    case LiveCore::StreamException:
    case LiveCore::Connecting:
        // A camera that the window no longer shows may report its stop late.
        if (event.GetCameraID() == m_cameraId)
            release();
        return;
    default:
        return;
    }
}

void CDeviceRecordingMark::OnLiveViewStopped()
{
    release();
}

// A stream that connects again after an exception registers the channel once more.
void CDeviceRecordingMark::watch(const std::string& cameraId)
{
    const ovixzentor::ICamera* camera = m_controller.GetPreviewCamera();
    if (!camera)
        return;
    const int kind = camera->getCameraChannelData().channelKind;
    if (kind == ovixzentor::Channel::ZeroChannel || kind == ovixzentor::Channel::NoRecordStateChannel)
        return;

    // Gives back the earlier registration while its channel and device are still in the members. A
    // reconnect of the same channel thus removes it before adding it again.
    release();
    m_cameraId = cameraId;
    m_deviceGuid = camera->getDeviceGUID();
    m_channel = camera->getChannelNo();
    CGetDeviceRecordStateManager* cache = CGetDeviceRecordStateManager::Instance();
    cache->AddChannel(m_channel, m_deviceGuid);
    // The slots run only when the cache signals something, so the state that it already holds is
    // read here.
    m_states.SetDeviceRecording(cache->IsShowRecordState() && cache->GetRecordState(m_channel, m_deviceGuid));
}

void CDeviceRecordingMark::release()
{
    // Makes a second call harmless, for instance when the destructor follows OnLiveViewStopped().
    if (m_deviceGuid.empty())
        return;
    // Has to come before the clearing, as it needs the stored channel and device.
    CGetDeviceRecordStateManager::Instance()->RemoveChannel(m_channel, m_deviceGuid);
    m_cameraId.clear();
    m_deviceGuid.clear();
    m_channel = 0;
    m_states.SetDeviceRecording(false);
}

void CDeviceRecordingMark::onCameraShowChange(bool shown)
{
    if (m_deviceGuid.empty())
        return;
    const CGetDeviceRecordStateManager* cache = CGetDeviceRecordStateManager::Instance();
    // Turning the display off leaves the registration alone, so turning it on again can take the
    // state straight from the cache.
    m_states.SetDeviceRecording(shown && cache->GetRecordState(m_channel, m_deviceGuid));
}

void CDeviceRecordingMark::onDeviceRecordStateChange(bool recording, int channel, const std::string& deviceGuid)
{
    // The cache serves more than this channel, so both numbers must match: channel 2 of another
    // device is not ours. A report that arrives while the camera or its device is offline leaves
    // the icon as it is.
    if (m_deviceGuid.empty() || channel != m_channel || deviceGuid != m_deviceGuid || !isWatchedCameraOnline())
        return;
    m_states.SetDeviceRecording(recording && CGetDeviceRecordStateManager::Instance()->IsShowRecordState());
}

bool CDeviceRecordingMark::isWatchedCameraOnline() const
{
    const ovixzentor::ICamera* camera = m_controller.GetPreviewCamera();
    return camera && camera->isOnline() && camera->isDeviceOnline();
}
