// The camera side of the task window: the camera's live view and instant playback, the device controls, and the
// menus and their actions. Each is the core's, or one of its collaborators'; the window adds the checks and the
// small differences of its own.
#include "StreamPlayWindowWithTask.h"

#include "TaskLiveViewPresenter.h"

#include <LiveCore/PreviewICamera.h>
#include <LiveCore/PreviewITask.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/PermissionManager.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/controller/LiveView/TaskLiveViewController.h>
#include <playwindow/ui/Alarm/CameraStateDisplay.h>
#include <playwindow/ui/Audio/AudioOnlyPresenter.h>
#include <playwindow/ui/Device/WindowDoors.h>
#include <playwindow/ui/LiveView/LiveViewCommands.h>
#include <playwindow/ui/LiveView/LiveViewPresenter.h>
#include <playwindow/ui/LiveView/PanoramicView.h>
#include <playwindow/ui/LiveView/StreamKeyConfigWindow.h>
#include <playwindow/ui/LiveView/StreamPlayStateBar.h>
#include <playwindow/ui/LiveView/WindowThermometry.h>
#include <playwindow/ui/PTZ/WindowPtz.h>
#include <playwindow/ui/Playback/InstantPlaybackPresenter.h>
#include <playwindow/ui/Toolbar/PlayWindowToolBarDock.h>
#include <playwindow/ui/Window/CameraWindowCore.h>
#include <playwindow/ui/WindowParts/PlayWindowSurface.h>

using ovixzentor::ICamera;
using ScreenModelKit::CPermissionManager;
using ScreenModelKit::Refusal;
namespace Right = ScreenModelKit::Right;

namespace {

// What the PTZ panel reports of a dome that its device links to a panoramic camera.

ICamera* cameraOf(ovixzentor::IElement* element)
{
    return element && element->getElementType() == ovixzentor::IElement::Camera ? dynamic_cast<ICamera*>(element)
                                                                                : nullptr;
}

bool isZeroChannel(const ICamera& camera)
{
    return camera.getCameraChannelData().channelKind == ovixzentor::Channel::ZeroChannel;
}

} // namespace

void CStreamPlayWindowWithTask::connectCameraSide()
{
    // The panoramic view is the stream's, and a new stream starts with the camera's own picture.
    connect(&Core().LiveView(), &CLiveViewPresenter::SignalLiveViewStopping, this,
            &CStreamPlayWindowWithTask::CloseCondora);
    CInstantPlaybackPresenter* playback = Core().InstantPlayback();
    if (!playback)
        return;
    playback->SetPlaybackPlugin(m_pPlaybackPlugin);
    // Whatever keeps the device's clock from being read, this window goes back from this machine's clock.
    playback->SetOfflineClockStopsPlayback(false);
    // The prompt asks for the key of the live stream, which the recorded picture now replaces.
    connect(playback, &CInstantPlaybackPresenter::SignalPlayTypeChanged, this, [this](bool playingBack) {
        if (playingBack)
            Core().Surface().StreamKeyPrompt()->hide();
    });
}

// --- Camera live view and instant playback ---

bool CStreamPlayWindowWithTask::StartLiveView(const std::string& cameraGuid, int streamType, bool flag)
{
    Core().Surface().ClearTip();
    Core().Menu().SetFireActionsChecked(true);
    if (Core().Controller().IsPreviewing())
        StopLiveView();
    // The page checks the right before it starts a camera window; this window is started by its owner directly.
    if (!CPermissionManager::Instance()->verityResPermission(Right::LiveView, cameraGuid, this, Refusal::Shown)) {
        Core().Surface().ShowTip(tr("TheUserHasNoPermission"));
        return false;
    }
    return Core().StartLiveView(cameraGuid, streamType, flag);
}

// A playback that the owner asked for goes on without the live view; one of the live view's own goes with it.
void CStreamPlayWindowWithTask::StopLiveView()
{
    CInstantPlaybackPresenter* playback = Core().InstantPlayback();
    if (playback && m_strPlaybackElementGuid.empty())
        playback->Close();
    m_strPlaybackElementGuid.clear();
    Core().AudioOnly().Close();
    Core().LiveView().StopLiveView();
}

void CStreamPlayWindowWithTask::StopPlay()
{
    Core().Surface().ClearTip();
    m_strPlaybackElementGuid.clear();
    StopLiveView();
}

// Stops the stream at once, leaving the window's overlays as they are.
void CStreamPlayWindowWithTask::ForceStopLiveView()
{
    GotoLiveView(true);
    m_strPlaybackElementGuid.clear();
    Core().Ptz().OnLiveViewStopping();
    Core().Controller().StopLiveView();
}

void CStreamPlayWindowWithTask::ExitPlayback()
{
    if (m_strPlaybackElementGuid.empty())
        GotoLiveView(true);
    m_strPlaybackElementGuid.clear();
}

void CStreamPlayWindowWithTask::RemoveCamera(const std::string& elementId)
{
    if (Core().Mode() == PictureMode::InstantPlayback)
        Core().SwitchTo(PictureMode::LiveView);
    if (Core().Controller().IsStreamCycling())
        Core().Controller().RemoveCamera(elementId);
    else
        Core().LiveView().RemoveCamera(elementId);
    Core().Surface().ClearTip();
}

bool CStreamPlayWindowWithTask::GotoPlayback()
{
    CInstantPlaybackPresenter* playback = Core().InstantPlayback();
    return playback && playback->GotoPlayback();
}

bool CStreamPlayWindowWithTask::StartPlayback()
{
    CInstantPlaybackPresenter* playback = Core().InstantPlayback();
    return playback && playback->StartPlayback();
}

void CStreamPlayWindowWithTask::StartInstantPlayback(ovixzentor::IElement* element, int seconds)
{
    if (element
        && !CPermissionManager::Instance()->verityResPermission(Right::Playback, element->getGUID(), this,
                                                                Refusal::Shown)) {
        Core().Surface().ShowTip(tr("TheUserHasNoPermission"));
        return;
    }
    ICamera* camera = cameraOf(element);
    if (element && (!camera || isZeroChannel(*camera)))
        return;
    if (camera)
        m_strPlaybackElementGuid = camera->getGUID();
    // Without a camera the core tells that none was found.
    Core().StartInstantPlayback(camera, seconds);
}

void CStreamPlayWindowWithTask::DoInstantPlayback(ovixzentor::IElement* element, int seconds,
                                                  const QDateTime& referenceTime)
{
    ICamera* camera = cameraOf(element);
    CInstantPlaybackPresenter* playback = Core().InstantPlayback();
    if (!camera || isZeroChannel(*camera) || !playback)
        return;
    m_strPlaybackElementGuid = camera->getGUID();
    playback->DoInstantPlayback(*camera, seconds, referenceTime);
}

void CStreamPlayWindowWithTask::OnShowErrorInfo(int module, int code)
{
    Core().LiveView().OnShowErrorInfo(module, code);
}

void CStreamPlayWindowWithTask::OnShowErrorString(const QString& errorText, const QString& objectName,
                                                  const QString& headline)
{
    Core().LiveView().OnShowErrorString(errorText, objectName, headline);
}

void CStreamPlayWindowWithTask::OnCloseShow()
{
    Core().Thermometry().OnCloseShow();
}

void CStreamPlayWindowWithTask::OnRestoreMouseCursor()
{
    Core().Ptz().OnRestoreMouseCursor();
}

void CStreamPlayWindowWithTask::OnUpdateVoiceTalkState(bool talking)
{
    CStreamPlayStateBar* states = Core().Surface().StateBar();
    if (talking)
        states->AddState(CStreamPlayStateBar::TwoWayTalk);
    else
        states->RemoveState(CStreamPlayStateBar::TwoWayTalk);
}

// --- Device controls ---

void CStreamPlayWindowWithTask::UnlockDoor(int lockNumber, int command)
{
    Core().Doors().UnlockDoor(lockNumber, command);
}

void CStreamPlayWindowWithTask::ElecLockControl(bool on)
{
    Core().Doors().OnLiveViewActionToggled(CLiveViewMenuMgr::ActionElecLock, on);
}

void CStreamPlayWindowWithTask::SirenControl(bool on)
{
    Core().Doors().OnLiveViewActionToggled(CLiveViewMenuMgr::ActionAlarmLamp, on);
}

void CStreamPlayWindowWithTask::UpdateBallLinkageMenu()
{
    Core().Ptz().UpdateBallLinkageMenu();
}

void CStreamPlayWindowWithTask::OpenCondora()
{
    Core().Panoramic().SetOn(true);
}

void CStreamPlayWindowWithTask::CloseCondora()
{
    if (Core().Panoramic().IsOn())
        Core().Panoramic().SetOn(false);
}

float CStreamPlayWindowWithTask::ScaleCondoraSpeed(int mode, int level)
{
    return CPanoramicView::ScaleSpeed(mode, level);
}

void CStreamPlayWindowWithTask::SetThermometryRegionShow(bool on)
{
    Core().Thermometry().ShowThermometricRegion(on);
}

// The device hears the sound that the detection reports while the operator talks to it; a talk that is already on
// is not taken over.
void CStreamPlayWindowWithTask::AudioDection(int channel)
{
    CLiveViewController& controller = Core().Controller();
    OvixPlayWindow::CLiveViewVoiceTalk& talk = controller.VoiceTalk();
    if (controller.IsAudioDection()) {
        talk.SetVoiceTalkChannel(channel);
        talk.VoiceTalk(true);
        controller.ChangeAudioDection(true, channel);
        return;
    }
    if (talk.IsVoiceTalk()) {
        ScreenModelKit::CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(
            tr("TheDeviceIsUnderTwo-wayAudio"), this);
        return;
    }
    if (controller.ChangeAudioDection(false, channel)) {
        talk.SetVoiceTalkChannel(channel);
        talk.VoiceTalk(true);
    }
}

bool CStreamPlayWindowWithTask::StopVoiceTalk()
{
    return Core().LiveView().StopCameraVoiceTalk();
}

// --- Menus and actions ---

void CStreamPlayWindowWithTask::SetActionText(CLiveViewMenuMgr::LiveViewActionType type, const QString& text)
{
    Core().Menu().SetActionText(type, text);
}

void CStreamPlayWindowWithTask::UpdateLiveViewMenuState()
{
    Core().Ptz().UpdateMenu();
}

void CStreamPlayWindowWithTask::UpdateRemoteConfigMenu()
{
    if (Core().Controller().GetPreviewCamera())
        Core().Menu().SetRemoteConfigMenu(false);
}

void CStreamPlayWindowWithTask::UpdateVoiceTalkChannelMenu()
{
    Core().LiveView().UpdateVoiceTalkChannelMenu();
}

void CStreamPlayWindowWithTask::askPage(void (CPlayWindowBase::*request)(const std::string&))
{
    if (const ICamera* camera = Core().Controller().GetPreviewCamera())
        emit(this->*request)(camera->getGUID());
}

void CStreamPlayWindowWithTask::SyncCameraTime()
{
    askPage(&CStreamPlayWindowWithTask::signalCheckTime);
}

void CStreamPlayWindowWithTask::ShowStreamState()
{
    askPage(&CStreamPlayWindowWithTask::SignalShowStreamState);
}

void CStreamPlayWindowWithTask::ShowStreamConfig()
{
    askPage(&CStreamPlayWindowWithTask::SignalShowStreamConfig);
}

void CStreamPlayWindowWithTask::ShowStreamVCAConfig()
{
    askPage(&CStreamPlayWindowWithTask::SignalShowStreamVCAConfig);
}

void CStreamPlayWindowWithTask::ShowProxyWebConfig()
{
    askPage(&CStreamPlayWindowWithTask::SignalProxyWebConfig);
}

void CStreamPlayWindowWithTask::ShowMoreRemoteConfig()
{
    askPage(&CStreamPlayWindowWithTask::SignalMoreRemConfig);
}

void CStreamPlayWindowWithTask::CloseSound()
{
    LiveCore::CPreviewICamera& preview = Core().Controller().GetPreview();
    if (preview.IsOpenSound())
        preview.CloseSound();
}

void CStreamPlayWindowWithTask::CloseTaskSound()
{
    LiveCore::CPreviewITask& preview = m_pTaskLiveView->Controller().GetPreview();
    if (preview.IsOpenSound())
        preview.CloseSound();
}

void CStreamPlayWindowWithTask::UpdateCustomToolBar()
{
    Core().ToolBarDock().ApplyCustomToolBar();
}
