/*
 * Ties three volume buttons to two different things: one follows the sound of the selected play
 * window, the other two stand for the input and output volumes stored in the device whose camera
 * that window previews. The constructor sets ranges and connects signals; after that the selected
 * window is looked up anew for each signal, so no window or camera is kept between calls. A window
 * volume goes straight to the window, while a device volume is fetched as a whole record, changed
 * and sent back.
 */
#include "SoundButtons.h"

#include <Bedrock/Logger.h>
#include <QuarnNetSDK/QuarnNetSDK.h>
#include <ScreenModelKit/InformationMgr.h>
#include <WatchDeckPlugin/controller/LiveView/MWController.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>
#include <utility_kit/SDKError.h>

#include <OvixGUIToolkit/widgets/VolumeButton.h>
#include <limits>

using namespace ovixzentor;
using OvixGUIToolkit::CVolumeButton;

namespace WatchDeckPlugin {
namespace {

constexpr int kVolumeChannel = 1;
constexpr int kMaxDeviceVolume = 10;
// A window's volume spans the full unsigned short, 0 to 65535, so a slider value survives the cast
// in OnVolumeChanged; the device sliders run from 0 to 10.
constexpr int kMaxWindowVolume = std::numeric_limits<unsigned short>::max();

// The read and write commands of one audio direction with the texts for their failures, so that
// readVolume and writeVolume serve input and output alike. The texts are merely marked for
// translation here; reportFailure translates them and puts the error code in place of %1.
struct Direction {
    QDEV_COMMAND get;
    QDEV_COMMAND set;
    const char* getFailed;
    const char* setFailed;
};

constexpr Direction kInput{QDEV_GET_AUDIO_IN_VOLUME, QDEV_SET_AUDIO_IN_VOLUME,
                           QT_TR_NOOP("FailedToGetInputVolumeErrorCode%1"),
                           QT_TR_NOOP("FailedToSetInputVolumeErrorCode%1")};
constexpr Direction kOutput{QDEV_GET_AUDIO_OUT_VOLUME, QDEV_SET_AUDIO_OUT_VOLUME,
                            QT_TR_NOOP("FailedToGetOutputVolumeErrorCode%1"),
                            QT_TR_NOOP("FailedToSetOutputVolumeErrorCode%1")};

enum class Call { Get, Set };

void logFailure(Call call)
{
    int module = 0;
    int code = 0;
    utility_kit::getLastSDKError(module, code, true);
    if (call == Call::Get)
        LOG_ERROR("QDEV_GetDVRConfig failed, [%d]-[%d].", module, code);
    else
        LOG_ERROR("QDEV_SetDVRConfig failed, [%d]-[%d].", module, code);
}

// Must directly follow the failed command: the code is that of the last error, and another device
// command in between would replace it.
void reportFailure(const char* text, Call call)
{
    ScreenModelKit::CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(
        CSoundButtons::tr(text).arg(QDEV_GetLastError()), nullptr);
    logFailure(call);
}

// The quiet way to ask: no camera, no login or a failed command all give 65535, which lies outside
// the device's 0 to 10. A failed command is logged but raises no notice, unlike in writeVolume.
unsigned short readVolume(const ICamera* camera, const Direction& direction)
{
    const UserID login = camera ? camera->getUserID(0) : kInvalidUserID;
    if (login == kInvalidUserID)
        return CSoundButtons::kUnknownVolume;

    QDEV_AUDIO_VOLUME record{};
    if (QDEV_GetDVRConfig(login, direction.get, kVolumeChannel, &record, sizeof record))
        return record.volume;
    logFailure(Call::Get);
    return CSoundButtons::kUnknownVolume;
}

// The record holds more than the volume, and the rest must go back as it came.
void writeVolume(const ICamera* camera, const Direction& direction, int volume)
{
    if (!camera)
        return;
    const UserID login = camera->getUserID(0);
    QDEV_AUDIO_VOLUME record{};
    if (!QDEV_GetDVRConfig(login, direction.get, kVolumeChannel, &record, sizeof record))
        return reportFailure(direction.getFailed, Call::Get);

    // With a stored volume of 4 and the slider moved to 7, the record goes back with 7 and its
    // other fields as just read.
    record.volume = static_cast<uint16_t>(volume);
    if (!QDEV_SetDVRConfig(login, direction.set, kVolumeChannel, &record, sizeof record))
        reportFailure(direction.setFailed, Call::Set);
}

} // namespace

CSoundButtons::CSoundButtons(const PageContext& context, const Widgets& widgets) : m_context(context), m_ui(widgets)
{
    const Widgets& ui = widgets;
    // Ranges and the open state are set before the signals are connected, so nothing these calls
    // emit can reach the slots and write to a device.
    ui.m_pVolumeBtn->SetVolumnRange(0, kMaxWindowVolume);
    for (CVolumeButton* button : {ui.m_pVolumnInBtn, ui.m_pVolumnOutBtn}) {
        button->OpenSound();
        button->SetVolumnRange(0, kMaxDeviceVolume);
    }
    connect(ui.m_pVolumeBtn, &CVolumeButton::SignalVolumeValueChanged, this, &CSoundButtons::OnVolumeChanged);
    connect(ui.m_pVolumeBtn, &CVolumeButton::SignalSoundOpened, this, &CSoundButtons::OnOpenVoice);
    connect(ui.m_pVolumnInBtn, &CVolumeButton::SignalVolumeValueChanged, this, &CSoundButtons::OnVolumnInChanged);
    connect(ui.m_pVolumnOutBtn, &CVolumeButton::SignalVolumeValueChanged, this, &CSoundButtons::OnVolumnOutChanged);
    connect(&context.area, &CMWController::SignalUpdateSoundState, this, &CSoundButtons::UpdateSoundButtons);
}

void CSoundButtons::UpdateSoundButtons()
{
    const CStreamPlayWindow* window = StreamPlayWindowOf(m_context.area.GetSelectedPlayWindow());
    if (!window)
        return;
    const ICamera* camera = selectedCamera();
    const bool cloud = camera && camera->getCameraDeviceData().linkKind == Device::CloudLink;
    const bool zeroChannel = camera && camera->getCameraChannelData().channelKind == Channel::ZeroChannel;

    if (!cloud) {
        m_ui.m_pVolumnInBtn->hide();
        m_ui.m_pVolumnOutBtn->hide();
    }

    CVolumeButton& button = *m_ui.m_pVolumeBtn;
    // The tool tip offers what a click does, also for a cloud camera: mute an open sound, unmute a closed one.
    button.setEnabled(cloud || ((window->IsPreviewing() || window->IsAudioPreview()) && !zeroChannel));
    if (window->IsOpenSound()) {
        button.OpenSound();
        button.setToolTip(tr("Mute"));
        button.SetVolumeValue(window->GetVolume());
    } else {
        button.CloseSound();
        button.setToolTip(tr("CancelTheMute"));
    }
}

unsigned short CSoundButtons::GetVolumnIn() const
{
    return readVolume(selectedCamera(), kInput);
}

unsigned short CSoundButtons::GetVolumnOut() const
{
    return readVolume(selectedCamera(), kOutput);
}

// UpdateSoundButtons puts the window's volume on the slider; a signal caused by that finds the
// values equal and ends here.
void CSoundButtons::OnVolumeChanged(int iValue)
{
    CStreamPlayWindow* window = StreamPlayWindowOf(m_context.area.GetSelectedPlayWindow());
    if (window && window->GetVolume() != iValue)
        window->SetVolume(static_cast<unsigned short>(iValue));
}

void CSoundButtons::OnOpenVoice(bool open)
{
    CStreamPlayWindow* window = StreamPlayWindowOf(m_context.area.GetSelectedPlayWindow());
    if (!window)
        return;
    if (open)
        window->OpenSound();
    else
        window->CloseSound();
    // The button has switched already, also when the sound was refused.
    UpdateSoundButtons();
}

void CSoundButtons::OnVolumnInChanged(int iValue)
{
    writeVolume(selectedCamera(), kInput, iValue);
}

void CSoundButtons::OnVolumnOutChanged(int iValue)
{
    writeVolume(selectedCamera(), kOutput, iValue);
}

// A window that is not previewing gives null even if it still holds a camera; readVolume then
// answers 65535 and writeVolume does nothing.
ICamera* CSoundButtons::selectedCamera() const
{
    const OvixPlayWindow::IPlayWindow* window = m_context.area.GetSelectedPlayWindow();
    return window && window->IsPreviewing() ? window->GetPreviewCamera() : nullptr;
}

} // namespace WatchDeckPlugin
