// What the live-view controller does with the previewed camera's device besides streaming.
#include "DeviceTracking.h"
#include "LiveViewController.h"

#include <Bedrock/ErrorPairs.h>
#include <Bedrock/Logger.h>
#include <Bedrock/ThreadPoolDevCfg.h>
#include <FeatureMatrix/JsonConfigApp.h>
#include <FeatureMatrix/PTZAbility.h>
#include <OvixGUIToolkit/dialogs/WarningDlg.h>
#include <QuarnNetSDK/QuarnNetSDK.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <UtilityKit/Handover.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/controller/AudioDection/AlarmAudioDection.h>
#include <playwindow/logical/PlayWindowContext.h>
#include <playwindow/logical/ZeroChannel/ZeroChannelImpl.h>

#include <QThread>

#include <array>

using namespace OvixPlayWindow;
using namespace ovixzentor;

namespace {

constexpr int kLiveView = 0;
constexpr char kClearAlarm[] = "clearAlarm";
constexpr int kVideoChannelKind = 1;
// Takes the place of a channel number in a silencing request.
constexpr int kWholeDevice = -1;
// Devices of these classes take the silencing for all their detectors at once.
constexpr int kFirstWholeDeviceClass = 151;
constexpr int kLastWholeDeviceClass = 199;

bool isZeroChannel(const ICamera* camera)
{
    // Accepts null, so callers can pass the previewed camera unchecked.
    return camera && !camera->getGUID().empty() && camera->getCameraChannelData().channelKind == Channel::ZeroChannel;
}

/// Whether the zero channel shows one sub-picture enlarged, or all of them; neither for another camera or when the
/// device does not say.
struct ZeroChannelState {
    bool zoomedIn = false;
    bool whole = false;
};

ZeroChannelState zeroChannelState(const ICamera* camera)
{
    ZeroChannelState state;
    float x = 0;
    float y = 0;
    // The position is required by the call but not used. A failed query returns a fresh state, so
    // flags that the call may have half filled in are not passed on.
    if (!isZeroChannel(camera)
        || !CZeroChannelImpl(camera->getUserID(kLiveView), camera->getChannelNo())
                .GetZeroState(x, y, state.zoomedIn, state.whole))
        return {};
    return state;
}

/// Reads the thermal configuration of the channel and writes it back, so that the device applies it again.
void reapplyThermalConfig(int login, int channel)
{
    // The SDK takes the channel through a pointer, so this variable must live until both calls are
    // done.
    int32_t condition = channel;
    std::array<uint8_t, kThermalStdConfigSize> block{};
    QDEV_STD_CONFIG read{};
    read.lpCondBuffer = &condition;
    read.dwCondSize = sizeof condition;
    read.lpOutBuffer = block.data();
    read.dwOutSize = kThermalStdConfigSize;
    // Without this return a failed read would send the zero-filled block to the device as its
    // configuration.
    if (!QDEV_GetSTDConfig(login, QDEV_GET_THERMAL_STD_CFG, &read))
        return;
    QDEV_STD_CONFIG write{};
    write.lpCondBuffer = &condition;
    write.dwCondSize = sizeof condition;
    write.lpInBuffer = block.data();
    write.dwInSize = kThermalStdConfigSize;
    QDEV_SetSTDConfig(login, QDEV_SET_THERMAL_STD_CFG, &write);
}

void silenceDetector(int login, int channel, int deviceClass)
{
    using FeatureMatrix::JsonConfigApp;
    FeatureMatrix::DetectorSilenceCap cap{std::string()};
    int error = 0;
    // A device that does not report the capability gets no request, and the operator sees no
    // notice.
    if (!JsonConfigApp::GetDetectorSilenceCap(cap, error, login))
        return;
    FeatureMatrix::DetectorSilence request{std::string()};
    request.command = kClearAlarm;
    // Both ends of the range count: classes 151 and 199 address the whole device with -1, while
    // 150 and 200 address one channel.
    const bool wholeDevice = deviceClass >= kFirstWholeDeviceClass && deviceClass <= kLastWholeDeviceClass;
    // The SDK's channel number is translated first, because the JSON request does not take it as
    // it stands.
    const int target = wholeDevice ? kWholeDevice : QDEV_SDKChannelToNorvo(login, channel, kVideoChannelKind);
    std::string status;
    JsonConfigApp::SetDetectorSilence(status, request, error, login, 1, target);
}

/// From the cache, or else from the device, which also answers for a channel without a head that it cannot track.
FeatureMatrix::Track trackAbilityOf(const ICamera& camera)
{
    using FeatureMatrix::EventAbility;
    const CameraDeviceData device = camera.getCameraDeviceData();
    const int channel = camera.getChannelNo();
    FeatureMatrix::Track track;
    // The cache is keyed by serial number, version and channel, so a device whose version changes
    // is asked again.
    if (EventAbility::GetTrackAbility(device.serialNumber, device.version, channel, track))
        return track;
    EventAbility ability;
    int error = 0;
    // "Not supported" counts as an answer: the track ability then keeps its default and is cached
    // like a reported one. After another error nothing is cached, so the next call asks the device
    // again.
    if (EventAbility::GetEventAbility(ability, error, camera.getUserID(kLiveView), channel)
        || error == Bedrock::Error::kNotSupported.code) {
        track = ability.track;
        EventAbility::SaveTrackAbility(device.serialNumber, device.version, channel, track);
    }
    return track;
}

void postDeviceWork(std::function<void()> work)
{
    // The task can run after the caller has returned, so the work must capture values and not
    // references to locals.
    Bedrock::CThreadPoolDevCfg::Instance()->PostTask(Bedrock::MakeTask(std::move(work)));
}

} // namespace

// Fills in the login and channel of the previewed camera for callers on either the controller's
// thread or a worker. On false both outputs are left as they were.
bool CLiveViewController::previewedChannel(int& login, int& channel)
{
    const auto read = [&] {
        const ICamera* camera = GetPreviewCamera();
        if (!camera)
            return false;
        login = camera->getUserID(kLiveView);
        channel = camera->getChannelNo();
        return true;
    };
    // The preview camera is read on the controller's own thread only. Called from there, the read
    // happens directly, with no hand-over to itself.
    if (QThread::currentThread() == thread())
        return read();
    // The answer crosses through the hand-over, whose lock the thread checker sees, not through Qt's blocking call.
    bool previewing = false;
    // The lambda writes to locals and to the caller's references, which relies on the hand-over
    // returning only after the lambda has run.
    utilkitlib::RunOnGuiThread([&] { previewing = read(); });
    return previewing;
}

bool CLiveViewController::IsTrackSupported()
{
    const ICamera* camera = GetPreviewCamera();
    if (!camera)
        return false;
    const FeatureMatrix::Track track = trackAbilityOf(*camera);
    LOG_DEBUG("struTrack.bTrackEnable is %d", track.bTrackEnable);
    // The signal carries the ability alone; the current tracking state is not read here and goes
    // out as unknown. OnMenuShow is the one that sends both.
    emit SignalTrackMenuState(track.bTrackEnable, TrackUnknown);
    return track.bTrackEnable;
}

void CLiveViewController::OnMenuShow()
{
    const ICamera* camera = GetPreviewCamera();
    if (!camera)
        return;
    const FeatureMatrix::Track track = trackAbilityOf(*camera);
    LOG_DEBUG("show menu bTrackEnable %d", track.bTrackEnable);
    // The device is asked for its tracking state only when it can track; otherwise the menu is
    // told the state is unknown.
    emit SignalTrackMenuState(track.bTrackEnable, track.bTrackEnable ? GetTrackEnable() : TrackUnknown);
}

int CLiveViewController::GetTrackEnable()
{
    int login = 0;
    int channel = 0;
    return previewedChannel(login, channel) ? ReadTrackState(login, channel) : TrackUnknown;
}

int CLiveViewController::TrackEnable()
{
    int login = 0;
    int channel = 0;
    if (!previewedChannel(login, channel))
        return TrackUnknown;
    // ToggleTracking gets the question as a callback and decides itself whether to ask. The
    // callback may run on a worker, while a dialog must open on the GUI thread, so it crosses over
    // and waits for the answer.
    return ToggleTracking(login, channel, [this] {
        if (QThread::currentThread() == thread())
            return AskToSetMultiplier();
        bool confirmed = false;
        utilkitlib::RunOnGuiThread([&] { confirmed = AskToSetMultiplier(); });
        return confirmed;
    });
}

bool CLiveViewController::AskToSetMultiplier()
{
    // Any result other than the confirmed one counts as a refusal.
    return OvixGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr("TheCurrentMultiplierqbFOgRhi"),
                                                         m_preview.window())
           == OvixGUIToolkit::CWarningDlg::kConfirmed;
}

bool CLiveViewController::GetCameraAbilityFlag() const
{
    const ICamera* camera = GetPreviewCamera();
    return camera && camera->getAbility().manualThermometry;
}

bool CLiveViewController::GetCameraAbilityFlag2() const
{
    const ICamera* camera = GetPreviewCamera();
    return camera && camera->getAbility().cancelAlarm;
}

void CLiveViewController::startThermalSetUp(const ICamera& camera)
{
    // Cameras without manual thermometry are left alone, so no configuration is read from or
    // written to them.
    if (!camera.getAbility().manualThermometry)
        return;
    // The worker gets the values themselves: the camera may be gone by the time it runs.
    postDeviceWork([login = camera.getUserID(kLiveView), channel = camera.getChannelNo()] {
        reapplyThermalConfig(login, channel);
    });
}

void CLiveViewController::SetDetectorSilence()
{
    const ICamera* camera = GetPreviewCamera();
    if (!camera)
        return;
    // Returns before the device has answered. The login, channel and class are copied now, so the
    // task does not need the camera or the preview to exist later.
    postDeviceWork(
        [login = camera->getUserID(kLiveView), channel = camera->getChannelNo(),
         deviceClass = camera->getCameraDeviceData().classCode] { silenceDetector(login, channel, deviceClass); });
}

bool CLiveViewController::ChangeAudioDection(bool stop, int value)
{
    const ICamera* camera = GetPreviewCamera();
    if (!camera)
        return false;
    CAlarmAudioDection* detection = CAlarmAudioDection::Instance();
    // Stopping reports success once a camera is previewed, whereas starting passes on the
    // detection's own result. The value goes to either call as an unsigned number.
    if (stop) {
        detection->StopAudioDection(camera, static_cast<unsigned>(value));
        return true;
    }
    return detection->StartAudioDection(camera, m_preview.window(), static_cast<unsigned>(value), true);
}

bool CLiveViewController::IsAudioDection() const
{
    return CAlarmAudioDection::Instance()->IsAudioDetection(GetPreviewCamera());
}

bool CLiveViewController::IsZeroChannelZoomIn() const
{
    // This and IsZeroChannelZoomOut are not opposites: both are false when no zero channel is
    // previewed or the device does not answer, so neither may be derived from the other.
    return zeroChannelState(GetPreviewCamera()).zoomedIn;
}

bool CLiveViewController::IsZeroChannelZoomOut() const
{
    return zeroChannelState(GetPreviewCamera()).whole;
}

bool CLiveViewController::ZeroChannelZoom(float x, float y, bool zoomIn)
{
    const ICamera* camera = GetPreviewCamera();
    // A camera that is not a zero channel gives false without a notice; only a zoom that the
    // device refuses is shown to the operator, with the module and code that the call filled in.
    if (!isZeroChannel(camera))
        return false;
    unsigned long module = 0;
    unsigned long code = 0;
    if (CZeroChannelImpl(camera->getUserID(kLiveView), camera->getChannelNo()).SetZeroState(x, y, zoomIn, module, code))
        return true;
    m_preview.showError({static_cast<int>(module), static_cast<int>(code)},
                        ScreenModelKit::NoticeSubject::ofCamera(*camera), tr("ScalingFailed"));
    return false;
}

bool CLiveViewController::SetAreaRegion(const std::vector<AvBridge::Sharp>& shapes)
{
    return GetPreview().SetRegion(shapes, 0);
}

IToolbarConfig* CLiveViewController::GetToolbarConfig() const
{
    return CPlayWindowContext::Instance()->GetToolbarConfig();
}
