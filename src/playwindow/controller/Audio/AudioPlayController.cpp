/*
 * Previews and records one audio input at a time through a single LiveCore preview object.
 * Starting looks the element up, ends the preview that runs, asks for permission and only then
 * sets the input and the level callback. The preview object holds the current input, so stopping
 * reads it before clearing it, and a recording can start only while a preview runs. Updates come
 * in through Update() and are passed on by a signal.
 */
#include "AudioPlayController.h"

#include <Bedrock/ErrorPairs.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/LocalLogManager.h>
#include <ScreenModelKit/PermissionManager.h>
#include <playwindow/controller/LiveView/LiveViewControllerPlugin.h>

#include <QWidget>

using ScreenModelKit::CErrorInfoMgr;
using ScreenModelKit::CInformationMgr;
using ScreenModelKit::CPermissionManager;
using ScreenModelKit::OperationLog;

namespace {

constexpr double kFullVolume = 65535.0;
// Keeps a volume that went in whole from coming back one less for the rounding of the division.
constexpr double kRoundingSlack = 1e-6;
constexpr Bedrock::Error::ErrorCode kNotAnAudioInput{Bedrock::Error::kResourceModule, 403};

} // namespace

AudioPlayController::AudioPlayController(QObject* parent, CLiveViewControllerPlugin* elementSource)
    : QObject(parent), m_pElementSource(elementSource), m_pPreview(std::make_unique<LiveCore::PreviewIAudio>())
{
    m_pPreview->RegisterObserver(this);
    // A queued signal can carry Param to the GUI thread only if its type is registered; otherwise
    // Qt drops the call with a warning.
    qRegisterMetaType<LiveCore::CAudioPreviewObserver::Param>("CAudioPreviewObserver::Param");
    connect(this, &AudioPlayController::signalUpdatePreviewStat, this, &AudioPlayController::onUpdatePreview);
}

AudioPlayController::~AudioPlayController()
{
    try {
        // Comes first, while the preview object still exists and knows its input for the log
        // entry.
        StopAudioPreview();
        m_pPreview->AsyncUnregisterObserver(this);
        m_pPreview.reset();
    } catch (...) {
        // The preview's end may not throw out of a destructor; nothing is left to do with it.
    }
}

QWidget* AudioPlayController::parentWidget() const
{
    return qobject_cast<QWidget*>(parent());
}

bool AudioPlayController::StartAudioPreview(const std::string& elementId, LiveCore::AudioLevelCallback callback,
                                            void* user)
{
    if (!m_pElementSource)
        return false;
    // The cast gives null for a null element as well as for one that is no audio input, so both
    // end in the same error. It comes before the stop below, so such an id leaves a running
    // preview untouched.
    auto* input = dynamic_cast<ovixzentor::IAudioInput*>(m_pElementSource->GetCameraByID(elementId));
    if (!input) {
        emit signalShowErrorInfo(kNotAnAudioInput.module, kNotAnAudioInput.code);
        return false;
    }
    // From here on the former preview is over, even if the permission is then refused or the new
    // start fails.
    StopAudioPreview();
    if (!CPermissionManager::Instance()->verityResPermission(ScreenModelKit::Right::LiveView, elementId, parentWidget(),
                                                             ScreenModelKit::Refusal::Shown))
        return false;

    m_pPreview->SetParam(input);
    m_pPreview->RegistDBCallback(callback, user);
    if (m_pPreview->StartAudioPreview()) {
        writeLog(static_cast<int>(OperationLog::StartLiveView), *input);
        return true;
    }
    // A failed start leaves no input set in the preview object; the local pointer still supplies
    // the name for the notice.
    m_pPreview->SetParam(nullptr);
    CInformationMgr::Instance()->ShowLastErrorInfo(CErrorInfoMgr::Instance()->GetErrorInfo(),
                                                   QString::fromStdString(input->getName()), tr("LiveViewFailed"),
                                                   parentWidget());
    return false;
}

void AudioPlayController::StopAudioPreview()
{
    // Without a preview nothing is stopped or logged, so a repeated call writes no second log
    // entry.
    if (!m_pPreview->IsPreview())
        return;
    // Fetched now because SetParam(nullptr) below clears it and the log entry still needs it. The
    // recording is ended before the preview it depends on.
    ovixzentor::IAudioInput* input = m_pPreview->GetParam();
    m_pPreview->StopAudioRecord();
    m_pPreview->StopAudioPreview();
    m_pPreview->SetParam(nullptr);
    if (input)
        writeLog(static_cast<int>(OperationLog::StopLiveView), *input);
}

bool AudioPlayController::StartAudioRecord()
{
    if (!IsAudioPreview())
        return false;
    // A recording that already runs counts as success, with no new permission check.
    if (IsAudioRecord())
        return true;
    const ovixzentor::IAudioInput* input = GetAudioInput();
    if (!input)
        return false;
    if (!CPermissionManager::Instance()->verityResPermission(ScreenModelKit::Right::LocalRecording, input->getGUID(),
                                                             parentWidget(), ScreenModelKit::Refusal::Shown))
        return false;
    if (m_pPreview->StartAudioRecord())
        return true;
    int module = Bedrock::Error::kClientModule;
    int code = 0;
    CErrorInfoMgr::Instance()->GetErrorCode(module, code);
    CInformationMgr::Instance()->ShowLastErrorInfo(
        CErrorInfoMgr::Instance()->GetErrorInfoByCode(module, code), QString::fromStdString(input->getName()),
        tr("Ovix-Zentor_Client.e7e0b9c281c347538a038eb9eee7591e.msg"), parentWidget());
    return false;
}

void AudioPlayController::StopAudioRecord()
{
    if (IsAudioRecord())
        m_pPreview->StopAudioRecord();
}

bool AudioPlayController::IsAudioRecord() const
{
    return m_pPreview && m_pPreview->IsRecord();
}

bool AudioPlayController::IsAudioPreview() const
{
    return m_pPreview && m_pPreview->IsPreview();
}

void AudioPlayController::SetVolume(unsigned short volume)
{
    // kFullVolume is a double, so the fraction survives: 65535 gives 1.0 and 32768 about 0.5,
    // where a whole-number division would give 0 for every volume below the full one.
    m_pPreview->SetVolume(volume / kFullVolume);
}

int AudioPlayController::GetVolume() const
{
    // The cast cuts the fraction off. A product of 99.9999999 plus the slack is just over 100 and
    // gives 100; without the slack it would give 99.
    return static_cast<int>(m_pPreview->GetVolume() * kFullVolume + kRoundingSlack);
}

ovixzentor::IAudioInput* AudioPlayController::GetAudioInput() const
{
    return IsAudioPreview() ? m_pPreview->GetParam() : nullptr;
}

void AudioPlayController::Update(const Param& param)
{
    emit signalUpdatePreviewStat(param);
}

void AudioPlayController::onUpdatePreview(LiveCore::CAudioPreviewObserver::Param /*param*/) {}

void AudioPlayController::writeLog(int code, const ovixzentor::IAudioInput& input) const
{
    const ovixzentor::AudioInputDevice device = input.getDeviceName();
    ScreenModelKit::CLocalLogManager::Instance()->writeOperationLog(
        static_cast<OperationLog>(code),
        {device.deviceName, device.deviceCategory, input.getLocalName(), input.getName(),
         ScreenModelKit::LogElementType::AudioInput, input.getGUID()});
}
