#include "LiveViewActionStates.h"

#include "LiveViewMenuMgr.h"

#include <Bedrock/Logger.h>
#include <DeskSharedCore/CloudP2PManager.h>
#include <LiveCore/PreviewICamera.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/controller/LiveView/LiveViewController.h>

#include <algorithm>

namespace OvixPlayWindow {
namespace {

using namespace ovixzentor;

constexpr int kAccessAndIntercomCategories[] = {14, 15, 16, 19, 102, 109};

// Devices of these classes cannot be recorded here while the camera offers the virtual stream alone (the fourth bit
// of its display mask, which is the fourth integer of its stream settings).
constexpr int kFirstRecorderClass = 1;
constexpr int kLastRecorderClass = 150;
constexpr int kOnlyVirtualStreamMask = 8;

bool isAccessOrIntercom(const CameraDeviceData& device)
{
    const auto end = std::end(kAccessAndIntercomCategories);
    return std::find(std::begin(kAccessAndIntercomCategories), end, device.deviceCategory) != end;
}

bool hasVideoFeatures(const CameraDeviceData& device)
{
    return device.deviceCategory != Device::UnknownDevice && !isAccessOrIntercom(device);
}

bool canRecord(const CameraDeviceData& device, const StreamParam& stream)
{
    return device.classCode < kFirstRecorderClass || device.classCode > kLastRecorderClass
           || stream.displayMask != kOnlyVirtualStreamMask;
}

} // namespace

CLiveViewActionStates::CLiveViewActionStates(CLiveViewMenuMgr& menu, const CLiveViewController& controller)
    : m_menu(menu), m_controller(controller)
{
    SetIdleState();
    connect(&controller, &CLiveViewController::SignalStateHandled, this, &CLiveViewActionStates::OnStateHandled);
}

void CLiveViewActionStates::OnStateHandled(int state, const ICamera* camera)
{
    switch (state) {
    case LiveCore::PreviewStopped:
        SetPlayStopState();
        break;
    case LiveCore::PlaySucceeded:
        SetPlaySucceedState(camera);
        m_menu.SetSoundState(m_controller.GetPreview().IsOpenSound());
        [[fallthrough]];
    case LiveCore::RecordStarted:
    case LiveCore::RecordStopped:
        m_menu.SetRecordState(m_controller.IsRecord());
        break;
    case LiveCore::StreamException:
    case LiveCore::Connecting:
        m_menu.SetTemperatureInfoState(false);
        break;
    case LiveCore::SoundOpened:
    case LiveCore::SoundClosed:
        m_menu.SetSoundState(state == LiveCore::SoundOpened);
        break;
    default:
        break;
    }
}

void CLiveViewActionStates::CheckLiveViewCapability(CLiveViewMenuMgr& menu, const CameraDeviceData& device)
{
    const bool offered = device.registerProtocol != Device::PlatformProtocol && !isAccessOrIntercom(device);
    if (offered)
        LOG_INFO("Fisheye expansion and ball linkage offered, registration protocol [%d], device category [%d]",
                 device.registerProtocol, device.deviceCategory);
    menu.SetActionVisible(ActionFisheyeExpansion, offered);
    menu.SetActionVisible(ActionBallLinkage, offered);
}

void CLiveViewActionStates::SetIdleState()
{
    setEnabled(false, {ActionCapture, ActionPrintSnapshot, ActionEmailCapture, ActionRecord, ActionPtzControl,
                       ActionAutoTracking, ActionTwoWayAudio, ActionChannelVoiceTalk, ActionIpTwoWayAudio, ActionSound,
                       ActionCameraStatus, ActionRemoteConfig, ActionVcaConfig, ActionTimeSync, ActionInstantPlayback,
                       ActionTemperatureInfo, ActionShieldedArea, ActionExhaustGasInfo});
}

void CLiveViewActionStates::SetPlayStopState()
{
    SetIdleState();
    setEnabled(false, {ActionCaptureModes, ActionCustomCapture, ActionDigitalZoom, ActionStopLiveView});
    setVisible(false, {ActionChannelVoiceTalk});
    resetPictureMarks();
    m_menu.SetRecordState(false);
    m_menu.SetCameraTalkState(false);
    m_menu.ShowPTZControlState(false);
    m_menu.SetDigitalZoomState(false);
    m_menu.SetSoundState(false);
}

void CLiveViewActionStates::SetPlaySucceedState(const ICamera* camera)
{
    setOffered(true, {ActionStopLiveView, ActionSound, ActionCapture, ActionCaptureModes, ActionCustomCapture,
                      ActionPrintSnapshot, ActionEmailCapture, ActionPtzControl, ActionDigitalZoom});
    setEnabled(true, {ActionRecord, ActionAutoTracking, ActionInstantPlayback, ActionCameraStatus, ActionRemoteConfig,
                      ActionTimeSync, ActionTemperatureInfo, ActionManualThermometry, ActionCancelAlarm,
                      ActionShieldedArea, ActionExhaustGasInfo});
    setEnabled(false, {ActionVcaConfig});
    m_menu.SetManualThermometryState(false);
    resetPictureMarks();
    if (!camera) {
        offerVideoFeatures(false);
        return;
    }

    const CameraChannelData channel = camera->getCameraChannelData();
    const CameraDeviceData device = camera->getCameraDeviceData();
    if (device.linkKind == Device::CloudLink)
        offerCloudDeviceActions(channel);
    else
        offerDeviceActions(channel, device);
    setVisible(true, {ActionRemoteConfig});
    setVisible(canRecord(device, camera->getStreamParam()), {ActionRecord});
    offerVideoFeatures(hasVideoFeatures(device));
    offerByRegistration(device);
    UpdateChannelActions(channel);
}

void CLiveViewActionStates::offerCloudDeviceActions(const CameraChannelData& channel)
{
    const bool canTalk = desksharedcore::CCloudP2PManager::Instance()->isTarnConnectLogin() || channel.talkSupported;
    setOffered(canTalk, {ActionTwoWayAudio});
    m_menu.SetCameraTalkState(talksWithCamera(true));
    setOffered(false, {ActionIpTwoWayAudio, ActionChannelVoiceTalk});
    setVisible(false, {ActionTimeSync, ActionOpenLock, ActionCameraStatus});
}

void CLiveViewActionStates::offerDeviceActions(const CameraChannelData& channel, const CameraDeviceData& device)
{
    const bool talksOverIp = channel.channelKind != Channel::AnalogChannel
                             && channel.channelKind != Channel::ZeroChannel && device.firstIpTalkChannel != 0;
    setVisible(true, {ActionTimeSync, ActionCameraStatus});
    setVisible(false, {ActionOpenLock});
    setOffered(device.talkChannelCount > 0, {ActionTwoWayAudio});
    if (device.talkChannelCount > 0)
        m_menu.SetCameraTalkState(talksWithCamera(true));
    setOffered(talksOverIp, {ActionIpTwoWayAudio});
    if (talksOverIp)
        m_menu.SetIPTalkState(talksWithCamera(false));
    setOffered(!talksOverIp, {ActionChannelVoiceTalk});
}

// The talk may have begun in another window that shows the same camera, or before the stream was lost and regained.
bool CLiveViewActionStates::talksWithCamera(bool bVoiceToDevice) const
{
    return m_controller.VoiceTalk().IsCameraVoiceTalk(m_controller.GetPreviewCamera(), bVoiceToDevice);
}

// What one camera hides must come back for the next, the fisheye expansion too. The ball linkage is decided at each
// menu request.
void CLiveViewActionStates::offerVideoFeatures(bool offered)
{
    setVisible(offered, {ActionPtzControl, ActionDigitalZoom, ActionFireSource, ActionShieldedArea,
                         ActionExhaustGasInfo, ActionSmartRule, ActionTemperatureInfo, ActionFisheyeExpansion});
    if (!offered)
        setVisible(false, {ActionBallLinkage});
}

// The platform hands on the stream of a device that is registered with it, and no more: no other stream, sound, head,
// record or clock of the device is reached through it.
void CLiveViewActionStates::offerByRegistration(const CameraDeviceData& device)
{
    const bool direct = device.registerProtocol != Device::PlatformProtocol;
    setVisible(direct, {ActionStreamType, ActionInstantPlayback});
    if (!direct)
        setVisible(false, {ActionPtzControl, ActionDigitalZoom, ActionFireSource, ActionShieldedArea, ActionSound,
                           ActionTemperatureInfo, ActionTimeSync, ActionFisheyeExpansion, ActionBallLinkage});
}

void CLiveViewActionStates::UpdateChannelActions(const CameraChannelData& channel)
{
    // A zero channel is a recorder's mosaic of its cameras, not a camera.
    const bool isCamera = channel.channelKind != Channel::ZeroChannel;
    setEnabled(isCamera,
               {ActionPtzControl, ActionAutoTracking, ActionInstantPlayback, ActionSound, ActionCameraStatus});
    setEnabled(true, {ActionTwoWayAudio});
    if (isCamera)
        setEnabled(true, {ActionChannelVoiceTalk});
    m_menu.SetCameraStatusText(CLiveViewMenuMgr::tr("CameraStatus"));
}

void CLiveViewActionStates::resetPictureMarks()
{
    m_menu.SetTemperatureInfoState(false);
    m_menu.SetShieldedAreaState(false);
    m_menu.SetWasteGasState(false);
}

void CLiveViewActionStates::setEnabled(bool enabled, Actions actions)
{
    for (const LiveViewActionType action : actions)
        m_menu.SetActionEnabled(action, enabled);
}

void CLiveViewActionStates::setVisible(bool visible, Actions actions)
{
    for (const LiveViewActionType action : actions)
        m_menu.SetActionVisible(action, visible);
}

void CLiveViewActionStates::setOffered(bool offered, Actions actions)
{
    setVisible(offered, actions);
    setEnabled(offered, actions);
}

} // namespace OvixPlayWindow
