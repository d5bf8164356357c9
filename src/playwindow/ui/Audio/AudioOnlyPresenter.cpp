/*
 * Turns a play window into an audio view and back, driven by the states that the pane signals.
 * Pane() makes the pane and connects it; before that, there is no preview and the commands do
 * nothing. A start puts the pane in the place of the video widget, and a stop or a failed
 * connection reverses that, with title, menu, state bar and toolbar dock switched along. Stops and
 * sound changes also go out as live-view states under the input's GUID, which is remembered from
 * the start.
 */
#include "AudioOnlyPresenter.h"

#include "AudioStreamPlayWnd.h"

#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ovixzentor/IAudioInput.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <playwindow/ui/LiveView/LiveViewWndTitle.h>
#include <playwindow/ui/LiveView/StreamPlayStateBar.h>
#include <playwindow/ui/Toolbar/PlayWindowToolBarDock.h>
#include <playwindow/ui/WindowParts/PlayWindowSurface.h>

using LiveCore::CAudioPreviewObserver;

namespace {

// The live-view states by which the tree and the page follow an audio input.
enum AudioLiveViewState : int { AudioStopped = 1, AudioSoundOpened = 10, AudioSoundClosed = 11 };

constexpr int kPaneLeft = 1;

} // namespace

CAudioOnlyPresenter::CAudioOnlyPresenter(QWidget& window, CPlayWindowSurface& surface, CLiveViewMenuMgr& menu,
                                         CPlayWindowToolBarDock& toolBarDock, CLiveViewControllerPlugin* elementSource)
    : m_window(window), m_surface(surface), m_menu(menu), m_toolBarDock(toolBarDock), m_pElementSource(elementSource)
{
}

bool CAudioOnlyPresenter::HasPicture() const
{
    return IsAudioPreview();
}

void CAudioOnlyPresenter::Close()
{
    // The window is not restored here but in showStopped(), when the pane reports PreviewStopped.
    if (m_pPane)
        m_pPane->StopAudioPreview();
}

OvixPlayWindow::AudioStreamPlayWnd* CAudioOnlyPresenter::Pane()
{
    if (m_pPane)
        return m_pPane;
    m_pPane = new OvixPlayWindow::AudioStreamPlayWnd(&m_window, m_pElementSource);
    m_pPane->setObjectName("m_pAudioStreamPlayWnd");
    m_pPane->setMouseTracking(true);
    m_pPane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Without this, a pane made before the window is first shown would appear together with it.
    m_pPane->hide();
    // Over the video widget and under every overlay of the window.
    m_pPane->lower();
    // lower() sends a widget to the very bottom, so the order of the two calls matters: the video
    // widget goes last and ends up beneath the pane.
    m_surface.VideoWidget()->lower();
    // Works only after m_pPane is set. There is no layout here, so Arrange() has to be called
    // again when the window changes its size.
    Arrange();
    connect(m_pPane, &OvixPlayWindow::AudioStreamPlayWnd::signalAudioPlayStatChanged, this,
            &CAudioOnlyPresenter::onAudioPlayStateChanged);
    return m_pPane;
}

bool CAudioOnlyPresenter::IsAudioPreview() const
{
    return m_pPane && m_pPane->IsAudioPreview();
}

void CAudioOnlyPresenter::SwitchAudioRecord()
{
    if (IsAudioPreview())
        m_pPane->SwitchAudioRecord();
}

void CAudioOnlyPresenter::Arrange()
{
    // Leaves the leftmost pixel column free: in a window 400 wide, the pane starts at 1 and is 399
    // wide.
    if (m_pPane)
        m_pPane->setGeometry(kPaneLeft, 0, m_window.width() - kPaneLeft, m_window.height());
}

void CAudioOnlyPresenter::onAudioPlayStateChanged(const CAudioPreviewObserver::Param& param)
{
    switch (param.state) {
    // On a start, the text is compared with the GUID of the pane's present input. If the pane has
    // gone from one input to another, a late start of the first is dropped. The input is touched
    // only once IsAudioPreview() has held.
    case CAudioPreviewObserver::PreviewStarted:
        // A start that was stopped before it reached the window shows nothing.
        if (m_pPane->IsAudioPreview() && param.text == m_pPane->GetAudioInput()->getGUID())
            showStarted();
        break;
    case CAudioPreviewObserver::PreviewStopped:
        // The window is restored before the state goes out, so a directly connected receiver finds
        // the picture back in place.
        showStopped();
        emitState(AudioStopped, param);
        break;
    case CAudioPreviewObserver::RecordStarted:
        m_menu.SetAudioRecordState(true);
        break;
    // Low disk space counts as the end of the recording, just like a stop.
    case CAudioPreviewObserver::RecordStopped:
    case CAudioPreviewObserver::DiskSpaceLow:
        m_menu.SetAudioRecordState(false);
        break;
    // Tells the failure in the window's tip and in the event information, but sends no live-view
    // state. The braces keep the local string out of the cases that follow, which could not be
    // jumped to past its initialisation.
    case CAudioPreviewObserver::ConnectingFailed: {
        showStopped();
        const QString failure =
            tr("ConnectingFailed")
            + ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(param.errorModule, param.errorCode);
        m_surface.ShowTip(failure);
        ScreenModelKit::CInformationMgr::Instance()->ShowEventInformation(QString::fromStdString(m_strInputName) + ' '
                                                                          + failure);
        break;
    }
    // Both mean that the sound can be heard, and both go out as state 10.
    case CAudioPreviewObserver::SoundStarted:
    case CAudioPreviewObserver::SoundOpened:
        m_surface.StateBar()->AddState(CStreamPlayStateBar::SoundOpen);
        emitState(AudioSoundOpened, param);
        break;
    case CAudioPreviewObserver::SoundClosed:
        m_surface.StateBar()->RemoveState(CStreamPlayStateBar::SoundOpen);
        emitState(AudioSoundClosed, param);
        break;
    default:
        break;
    }
}

void CAudioOnlyPresenter::showStarted()
{
    const ovixzentor::IAudioInput* input = m_pPane->GetAudioInput();
    // Copied now because a later stop or sound change may arrive without a GUID.
    m_strInputGuid = input->getGUID();
    m_strInputName = input->getName();
    // Goes out before the window is changed, so that whatever its receivers clear while stopping
    // the old view is set afresh by the lines below.
    emit SignalStarted();
    m_surface.ClearTip();
    m_surface.VideoWidget()->hide();
    // The pane gets the window's present size before it is seen.
    Arrange();
    m_pPane->show();
    m_surface.Title()->SetAnalyzeResultVisible(false);
    m_surface.Title()->SetTitleText(QString::fromStdString(m_strInputName));
    m_surface.OnPlayStarted();
    // The input's records play back from the entry that plays a camera's, in a window that has instant playback.
    m_menu.SetActionEnabled(LiveViewActionTypes::ActionInstantPlayback, true);
    m_toolBarDock.SetAudioPreview(true);
}

void CAudioOnlyPresenter::showStopped()
{
    // Also runs after a failed connection, when the pane may never have been shown, so nothing
    // here relies on an earlier showStarted().
    m_pPane->hide();
    m_surface.VideoWidget()->show();
    m_menu.SetAudioRecordState(false);
    m_surface.StateBar()->RemoveState(CStreamPlayStateBar::SoundOpen);
    m_surface.Title()->ClearTitle();
    m_toolBarDock.SetAudioPreview(false);
}

// The pane's own notifications carry no input; they come while the input that started last plays.
void CAudioOnlyPresenter::emitState(int state, const CAudioPreviewObserver::Param& param)
{
    // A GUID in the notification wins over the remembered one. If both are empty, as before the
    // first start, nothing is sent, since receivers could not tell which input is meant.
    const std::string& inputGuid = param.text.empty() ? m_strInputGuid : param.text;
    if (!inputGuid.empty())
        emit SignalUpdateLiveViewState({state, inputGuid, {}, param.errorModule, param.errorCode});
}
