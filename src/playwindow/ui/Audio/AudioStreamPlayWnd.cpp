/*
 * Shows an audio input's level wave and carries sound, volume and recording between the play
 * window and an AudioPlayController. Levels take one path: the controller calls onLevel, which
 * emits signalInsertDBPoint, and the wave adds a bar. States take another: the controller signals
 * onUpdatePreviewStat, which updates the pane, shows a notice where one is due and passes the
 * state on through signalAudioPlayStatChanged. Closing the sound sets the controller's volume to
 * 0, while m_usVolume keeps the level to return to.
 */
#include "AudioStreamPlayWnd.h"

#include "AudioRecordTimer.h"
#include "AudioWaveWidget.h"

#include <Bedrock/ErrorPairs.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>

#include <QHBoxLayout>

using LiveCore::CAudioPreviewObserver;
using ScreenModelKit::CErrorInfoMgr;
using ScreenModelKit::CInformationMgr;

namespace OvixPlayWindow {
namespace {

constexpr int kTimerRightGap = 10;
constexpr int kTimerBottomGap = 50;

} // namespace

AudioStreamPlayWnd::AudioStreamPlayWnd(QWidget* window, CLiveViewControllerPlugin* elementSource)
    : QWidget(window), m_pPlayWindow(window), m_pController(new AudioPlayController(this, elementSource)),
      m_pWave(new CAudioWaveWidget(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pWave);
    // The level signal is emitted on the sound's thread, and Qt's default connection then queues
    // the call, so the wave changes its samples on the thread it lives in.
    connect(this, &AudioStreamPlayWnd::signalInsertDBPoint, m_pWave, &CAudioWaveWidget::onDbCallBack);
    connect(m_pController, &AudioPlayController::signalUpdatePreviewStat, this,
            &AudioStreamPlayWnd::onUpdatePreviewStat);
}

// The sound's thread hands its levels to this pane until the preview stops, so it stops while the pane is whole.
AudioStreamPlayWnd::~AudioStreamPlayWnd()
{
    // This body runs before QWidget's destructor deletes the child widgets, so the wave still
    // exists while the preview ends.
    m_pController->StopAudioPreview();
}

// A static callback has no object of its own, so the pane travels as user, the pointer given at
// the start. The level is copied into the signal, and the float it came from is not needed after
// the return.
void AudioStreamPlayWnd::onLevel(float* level, void* user)
{
    if (level && user)
        emit static_cast<AudioStreamPlayWnd*>(user)->signalInsertDBPoint(*level);
}

bool AudioStreamPlayWnd::StartAudioPreview(ovixzentor::IAudioInput* input)
{
    // A start opens the sound, so the volume that an earlier close silenced comes back with it.
    m_bSoundOpen = true;
    m_pController->SetVolume(m_usVolume);
    // The start's own result: a refused or failed start is no preview.
    return input && m_pController->StartAudioPreview(input->getGUID(), &AudioStreamPlayWnd::onLevel, this);
}

bool AudioStreamPlayWnd::StopAudioPreview()
{
    m_pController->StopAudioPreview();
    return true;
}

bool AudioStreamPlayWnd::IsAudioPreview() const
{
    return m_pController->IsAudioPreview();
}

ovixzentor::IAudioInput* AudioStreamPlayWnd::GetAudioInput() const
{
    return m_pController->GetAudioInput();
}

bool AudioStreamPlayWnd::IsAudioRecord() const
{
    return m_pController && m_pController->IsAudioRecord();
}

bool AudioStreamPlayWnd::IsOpenSound() const
{
    return m_pController && m_bSoundOpen;
}

// Needs a running preview as well, whereas IsOpenSound can be true with nothing playing.
bool AudioStreamPlayWnd::IsSoundOn() const
{
    return m_pController->IsAudioPreview() && m_bSoundOpen;
}

bool AudioStreamPlayWnd::OpenSound()
{
    m_bSoundOpen = true;
    m_pController->SetVolume(m_usVolume);
    emitOwnState(CAudioPreviewObserver::SoundOpened);
    return true;
}

// m_usVolume stays as it was, so OpenSound can restore it: after SetVolume(20000), closing sends 0
// and opening sends 20000 again.
void AudioStreamPlayWnd::CloseSound()
{
    m_bSoundOpen = false;
    m_pController->SetVolume(0);
    emitOwnState(CAudioPreviewObserver::SoundClosed);
}

bool AudioStreamPlayWnd::SetVolume(unsigned short volume)
{
    m_usVolume = volume;
    m_pController->SetVolume(volume);
    return true;
}

int AudioStreamPlayWnd::GetVolume() const
{
    return m_pController->GetVolume();
}

// False covers both a stopped recording and a start that failed. Stopping does not touch the badge
// here; onUpdatePreviewStat stops it when RecordStopped comes in.
bool AudioStreamPlayWnd::SwitchAudioRecord()
{
    if (m_pController->IsAudioRecord()) {
        m_pController->StopAudioRecord();
        return false;
    }
    // The controller checks the right and tells the operator why a start failed.
    if (!m_pController->StartAudioRecord())
        return false;
    // Made once and kept, so its timeout is connected once; connecting at each start would call
    // StopAudioRecord several times for one timeout.
    if (!m_pRecordTimer) {
        m_pRecordTimer = new AudioRecordTimer(this);
        connect(m_pRecordTimer, &AudioRecordTimer::timeout, m_pController, &AudioPlayController::StopAudioRecord);
    }
    placeRecordTimer();
    m_pRecordTimer->Start();
    m_pRecordTimer->raise();
    return true;
}

// Measured from the bottom right corner: in a pane of 640 by 360, a badge of 100 by 30 lands at x
// = 640 - 10 - 100 = 530 and y = 360 - 50 - 30 = 280.
void AudioStreamPlayWnd::placeRecordTimer()
{
    if (m_pRecordTimer)
        m_pRecordTimer->move(width() - kTimerRightGap - m_pRecordTimer->width(),
                             height() - kTimerBottomGap - m_pRecordTimer->height());
}

void AudioStreamPlayWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeRecordTimer();
}

// Goes straight to the signal, with no message and error code 0, so none of the notices in
// onUpdatePreviewStat appear.
void AudioStreamPlayWnd::emitOwnState(int state)
{
    emit signalAudioPlayStatChanged({state, {}, {}, Bedrock::Error::kClientModule, 0});
}

void AudioStreamPlayWnd::onUpdatePreviewStat(CAudioPreviewObserver::Param param)
{
    // tr() gets a variable here, which the translation tools cannot collect, so the calls below
    // mark their literals with QT_TR_NOOP.
    const auto showError = [&](const char* headline) {
        CInformationMgr::Instance()->ShowLastErrorInfo(
            CErrorInfoMgr::Instance()->GetErrorInfoByCode(param.errorModule, param.errorCode), {}, tr(headline),
            m_pPlayWindow);
    };
    switch (param.state) {
    case CAudioPreviewObserver::PreviewStopped:
        m_pWave->ClearWave();
        break;
    case CAudioPreviewObserver::RecordStopped:
        // The end of a recording comes from the sound's thread, and a new recording may have begun meanwhile.
        if (m_pRecordTimer && !m_pController->IsAudioRecord())
            m_pRecordTimer->Stop();
        CInformationMgr::Instance()->ShowExportInfoAtScreenRightBottom(QString::fromStdString(param.message),
                                                                       m_pPlayWindow);
        break;
    case CAudioPreviewObserver::DiskSpaceLow:
        CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(tr("InsufficientHDDSpaceForFiles"),
                                                                        m_pPlayWindow);
        break;
    case CAudioPreviewObserver::Reconnecting:
        showError(QT_TR_NOOP("Reconnecting"));
        break;
    case CAudioPreviewObserver::ConnectingFailed:
        showError(QT_TR_NOOP("ConnectingFailed"));
        break;
    case CAudioPreviewObserver::PlayError:
        showError(QT_TR_NOOP("PlayError"));
        break;
    default:
        break;
    }
    emit signalAudioPlayStatChanged(param);
}

} // namespace OvixPlayWindow
