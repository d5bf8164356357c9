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
#include <playwindow/ui/CameraWindowCore.h>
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
#include <playwindow/ui/Window/PlayWindowSurface.h>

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
    RelayPageRequests(m_pCore->Commands(), *this);
    // The panoramic view is the stream's, and a new stream starts with the camera's own picture.
    connect(&m_pCore->LiveView(), &CLiveViewPresenter::SignalLiveViewStopping, this,
            &CStreamPlayWindowWithTask::CloseCondora);
    CInstantPlaybackPresenter* playback = m_pCore->InstantPlayback();
    if (!playback)
        return;
    playback->SetPlaybackPlugin(m_pPlaybackPlugin);
    // Whatever keeps the device's clock from being read, this window goes back from this machine's clock.
    playback->SetOfflineClockStopsPlayback(false);
    // The prompt asks for the key of the live stream, which the recorded picture now replaces.
    connect(playback, &CInstantPlaybackPresenter::SignalPlayTypeChanged, this, [this](bool playingBack) {
        if (playingBack)
            m_pCore->Surface().StreamKeyPrompt()->hide();
    });
}

// --- Camera live view and instant playback ---

bool CStreamPlayWindowWithTask::StartLiveView(const std::string& cameraGuid, int streamType, bool flag)
{
    m_pCore->Surface().ClearTip();
    m_pCore->Menu().SetFireActionsChecked(true);
    if (m_pCore->Controller().IsPreviewing())
        StopLiveView();
    // The page checks the right before it starts a camera window; this window is started by its owner directly.
    if (!CPermissionManager::Instance()->verityResPermission(Right::LiveView, cameraGuid, this, Refusal::Shown)) {
        m_pCore->Surface().ShowTip(tr("TheUserHasNoPermission"));
        return false;
    }
    return m_pCore->StartLiveView(cameraGuid, streamType, flag);
}

// A playback that the owner asked for goes on without the live view; one of the live view's own goes with it.
void CStreamPlayWindowWithTask::StopLiveView()
{
    CInstantPlaybackPresenter* playback = m_pCore->InstantPlayback();
    if (playback && m_strPlaybackElementGuid.empty())
        playback->Close();
    m_strPlaybackElementGuid.clear();
    m_pCore->AudioOnly().Close();
    m_pCore->LiveView().StopLiveView();
}

void CStreamPlayWindowWithTask::StopPlay()
{
    m_pCore->Surface().ClearTip();
    m_strPlaybackElementGuid.clear();
    StopLiveView();
}

// Stops the stream at once, leaving the window's overlays as they are.
void CStreamPlayWindowWithTask::ForceStopLiveView()
{
    GotoLiveView(true);
    m_strPlaybackElementGuid.clear();
    m_pCore->Ptz().OnLiveViewStopping();
    m_pCore->Controller().StopLiveView();
}

void CStreamPlayWindowWithTask::ExitPlayback()
{
    if (m_strPlaybackElementGuid.empty())
        GotoLiveView(true);
    m_strPlaybackElementGuid.clear();
}

void CStreamPlayWindowWithTask::RemoveCamera(const std::string& elementId)
{
    if (m_pCore->Mode() == PictureMode::InstantPlayback)
        m_pCore->SwitchTo(PictureMode::LiveView);
    if (m_pCore->Controller().IsStreamCycling())
        m_pCore->Controller().RemoveCamera(elementId);
    else
        m_pCore->LiveView().RemoveCamera(elementId);
    m_pCore->Surface().ClearTip();
}

bool CStreamPlayWindowWithTask::StartCycle(const QStringList& cameraGuids, const std::vector<int>& streamTypes,
                                           unsigned cycleTime)
{
    return m_pCore->StartCycle(cameraGuids, streamTypes, cycleTime);
}

void CStreamPlayWindowWithTask::StopPreviewCycle()
{
    if (m_pCore->Mode() == PictureMode::InstantPlayback)
        m_pCore->SwitchTo(PictureMode::LiveView);
    m_pCore->Controller().StopCycle();
    m_pCore->Surface().VideoWidget()->setUpdatesEnabled(true);
}

bool CStreamPlayWindowWithTask::GotoPlayback()
{
    CInstantPlaybackPresenter* playback = m_pCore->InstantPlayback();
    return playback && playback->GotoPlayback();
}

bool CStreamPlayWindowWithTask::StartPlayback()
{
    CInstantPlaybackPresenter* playback = m_pCore->InstantPlayback();
    return playback && playback->StartPlayback();
}

void CStreamPlayWindowWithTask::StartInstantPlayback(ovixzentor::IElement* element, int seconds)
{
    if (element
        && !CPermissionManager::Instance()->verityResPermission(Right::Playback, element->getGUID(), this,
                                                                Refusal::Shown)) {
        m_pCore->Surface().ShowTip(tr("TheUserHasNoPermission"));
        return;
    }
    ICamera* camera = cameraOf(element);
    if (element && (!camera || isZeroChannel(*camera)))
        return;
    if (camera)
        m_strPlaybackElementGuid = camera->getGUID();
    // Without a camera the core tells that none was found.
    m_pCore->StartInstantPlayback(camera, seconds);
}

void CStreamPlayWindowWithTask::DoInstantPlayback(ovixzentor::IElement* element, int seconds,
                                                  const QDateTime& referenceTime)
{
    ICamera* camera = cameraOf(element);
    CInstantPlaybackPresenter* playback = m_pCore->InstantPlayback();
    if (!camera || isZeroChannel(*camera) || !playback)
        return;
    m_strPlaybackElementGuid = camera->getGUID();
    playback->DoInstantPlayback(*camera, seconds, referenceTime);
}

void CStreamPlayWindowWithTask::GotoLiveView(bool stopPlayback)
{
    if (CInstantPlaybackPresenter* playback = m_pCore->InstantPlayback())
        playback->GotoLiveView(stopPlayback);
}

void CStreamPlayWindowWithTask::OnShowErrorInfo(int module, int code)
{
    m_pCore->LiveView().OnShowErrorInfo(module, code);
}

void CStreamPlayWindowWithTask::OnShowErrorString(const QString& errorText, const QString& objectName,
                                                  const QString& headline)
{
    m_pCore->LiveView().OnShowErrorString(errorText, objectName, headline);
}

void CStreamPlayWindowWithTask::OnCloseShow()
{
    m_pCore->Thermometry().OnCloseShow();
}

void CStreamPlayWindowWithTask::OnRestoreMouseCursor()
{
    m_pCore->Ptz().OnRestoreMouseCursor();
}

void CStreamPlayWindowWithTask::OnUpdateVoiceTalkState(bool talking)
{
    CStreamPlayStateBar* states = m_pCore->Surface().StateBar();
    if (talking)
        states->AddState(CStreamPlayStateBar::TwoWayTalk);
    else
        states->RemoveState(CStreamPlayStateBar::TwoWayTalk);
}

// --- Device controls ---

void CStreamPlayWindowWithTask::UnlockDoor(int lockNumber, int command)
{
    m_pCore->Doors().UnlockDoor(lockNumber, command);
}

void CStreamPlayWindowWithTask::ElecLockControl(bool on)
{
    m_pCore->Doors().OnLiveViewActionToggled(CLiveViewMenuMgr::ActionElecLock, on);
}

void CStreamPlayWindowWithTask::SirenControl(bool on)
{
    m_pCore->Doors().OnLiveViewActionToggled(CLiveViewMenuMgr::ActionAlarmLamp, on);
}

bool CStreamPlayWindowWithTask::PtzControlByJoystick(CPTZControlWnd::PtzControlType enumCommand, bool bStop, int iParam,
                                                     int iSpeed, bool bNeedJudge3DPTZAbility)
{
    return m_pCore->Ptz().PtzControlByJoystick(enumCommand, bStop, iParam, iSpeed, bNeedJudge3DPTZAbility);
}

bool CStreamPlayWindowWithTask::Ptz3DControlByJoystick(tagKB3DPTZCONTROL* pData, bool bStop)
{
    return m_pCore->Ptz().Ptz3DControlByJoystick(pData, bStop);
}

void CStreamPlayWindowWithTask::UpdateBallLinkageMenu()
{
    m_pCore->Ptz().UpdateBallLinkageMenu();
}

void CStreamPlayWindowWithTask::OpenCondora()
{
    m_pCore->Panoramic().SetOn(true);
}

void CStreamPlayWindowWithTask::CloseCondora()
{
    if (m_pCore->Panoramic().IsOn())
        m_pCore->Panoramic().SetOn(false);
}

float CStreamPlayWindowWithTask::ScaleCondoraSpeed(int mode, int level)
{
    return CPanoramicView::ScaleSpeed(mode, level);
}

void CStreamPlayWindowWithTask::SetThermometryRegionShow(bool on)
{
    m_pCore->Thermometry().ShowThermometricRegion(on);
}

// The device hears the sound that the detection reports while the operator talks to it; a talk that is already on
// is not taken over.
void CStreamPlayWindowWithTask::AudioDection(int channel)
{
    CLiveViewController& controller = m_pCore->Controller();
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
    return m_pCore->LiveView().StopCameraVoiceTalk();
}

bool CStreamPlayWindowWithTask::StopChannelVoiceTalk()
{
    OvixPlayWindow::CLiveViewVoiceTalk& talk = m_pCore->Controller().VoiceTalk();
    if (talk.IsVoiceTalk())
        talk.StopChannelVoiceTalk(this);
    return true;
}

// The alarm itself is kept once for all windows by the page's alarm listener; the window only shows it.
void CStreamPlayWindowWithTask::UpdateAlarmState(const ovixzentor::StrGUID& strGuid, const std::string& /*strAlarmPID*/,
                                                 ovixzentor::Alarm::AlarmType iAlarmType, bool bStart,
                                                 const QString& strAlarmName)
{
    m_pCore->CameraStates().OnUpdateAlarmState(strGuid, iAlarmType, bStart, strAlarmName);
}

bool CStreamPlayWindowWithTask::IsZeroChannelZoomIn() const
{
    return m_pCore->Controller().IsZeroChannelZoomIn();
}

bool CStreamPlayWindowWithTask::IsZeroChannelZoomOut() const
{
    return m_pCore->Controller().IsZeroChannelZoomOut();
}

COnScreenPtzController* CStreamPlayWindowWithTask::GetOnScreenPtzController() const
{
    return &m_pCore->Ptz().OnScreen();
}

// --- Menus and actions ---

void CStreamPlayWindowWithTask::SetActionText(CLiveViewMenuMgr::LiveViewActionType type, const QString& text)
{
    m_pCore->Menu().SetActionText(type, text);
}

void CStreamPlayWindowWithTask::UpdateLiveViewMenuState()
{
    m_pCore->Ptz().UpdateMenu();
}

void CStreamPlayWindowWithTask::UpdateRemoteConfigMenu()
{
    if (m_pCore->Controller().GetPreviewCamera())
        m_pCore->Menu().SetRemoteConfigMenu(false);
}

void CStreamPlayWindowWithTask::UpdateVoiceTalkChannelMenu()
{
    m_pCore->LiveView().UpdateVoiceTalkChannelMenu();
}

void CStreamPlayWindowWithTask::askPage(void (CStreamPlayWindowWithTask::*request)(const std::string&))
{
    if (const ICamera* camera = m_pCore->Controller().GetPreviewCamera())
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
    LiveCore::CPreviewICamera& preview = m_pCore->Controller().GetPreview();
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
    m_pCore->ToolBarDock().ApplyCustomToolBar();
}
