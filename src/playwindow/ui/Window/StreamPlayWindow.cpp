#include "StreamPlayWindow.h"

#include "CameraWindowCore.h"
#include <OvixGUIToolkit/core/Windows.h>
#include <playwindow/ui/Alarm/CameraStateDisplay.h>
#include <playwindow/ui/Audio/AudioOnlyPresenter.h>
#include <playwindow/ui/Audio/AudioStreamPlayWnd.h>
#include <playwindow/ui/Fisheye/FisheyeExpansion.h>
#include <playwindow/ui/LiveView/LiveViewCommands.h>
#include <playwindow/ui/LiveView/LiveViewPresenter.h>
#include <playwindow/ui/PTZ/WindowPtz.h>
#include <playwindow/ui/Playback/InstantPlaybackDisplayWnd.h>
#include <playwindow/ui/Playback/InstantPlaybackPresenter.h>
#include <playwindow/ui/Toolbar/PlayWindowToolBarDock.h>
#include <playwindow/ui/WindowParts/PlayWindowDrag.h>
#include <playwindow/ui/WindowParts/PlayWindowSurface.h>

#include <LiveCore/PreviewICamera.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/controller/Window/PlayWindowSignals.h>

CStreamPlayWindow::CStreamPlayWindow(QList<CLiveViewMenuMgr::LiveViewActionType>& listLiveViewActions,
                                     QList<OvixPlayWindow::PlaybackMenuParam::PlaybackActionType>& listPlaybackActions,
                                     CLiveViewControllerPlugin* pElementSource,
                                     CLiveViewPlaybackPlugin* /*pPlaybackPlugin*/, QWidget* pParent,
                                     bool bInstantPlayback, int iClientType)
    : CPlayWindowBase(pParent)
{
    AdoptCore(
        std::make_unique<CCameraWindowCore>(*this, listLiveViewActions, pElementSource, iClientType, bInstantPlayback));
    setObjectName("m_pStreamPlayWindow_NotSelected");
    // A pinch zooms the panoramic view; Qt turns the touches that nothing takes into mouse events.
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAcceptDrops(true);
    Core().ToolBarDock().SetPlaybackActions(listPlaybackActions);
    connectCore();
}

// Before the child widgets go, so that the stream has stopped by the time its widget is deleted.
CStreamPlayWindow::~CStreamPlayWindow()
{
    ReleaseCore();
}

void CStreamPlayWindow::connectCore()
{
    RelayCore();
    const CCameraWindowCore* core = &Core();
    connect(&core->AudioOnly(), &CAudioOnlyPresenter::SignalUpdateLiveViewState, this,
            &CStreamPlayWindow::SignalUpdateLiveViewState);
    connect(&core->LiveView(), &CLiveViewPresenter::signalUploadPrevieErrorCode, this,
            &CStreamPlayWindow::signalUploadPrevieErrorCode);
    connect(&core->Commands(), &CLiveViewCommands::signalStreamChangedLiveView, this,
            &CStreamPlayWindow::signalStreamChangedLiveView);
}

// --- The face that the page's controllers hold ---

QWidget* CStreamPlayWindow::GetWidget() const
{
    return const_cast<CStreamPlayWindow*>(this);
}

void CStreamPlayWindow::RelaySignals(OvixPlayWindow::CPlayWindowSignals& relay)
{
    using Relay = OvixPlayWindow::CPlayWindowSignals;
    connect(this, &CStreamPlayWindow::SignalPlayWindowSelected, &relay, &Relay::SignalPlayWindowSelected);
    connect(this, &CStreamPlayWindow::SignalPlayTypeChanged, &relay, &Relay::SignalPlayTypeChanged);
    connect(this, &CStreamPlayWindow::SignalUpdatePlaybackSoundState, &relay, &Relay::SignalUpdatePlaybackSoundState);
    connect(this, &CStreamPlayWindow::signalGetMaximized, &relay, &Relay::signalGetMaximized);
    connect(this, &CStreamPlayWindow::SignalDropEvent, &relay, &Relay::SignalDropEvent);
    connect(this, &CStreamPlayWindow::SignalLiveViewPlayWindowDoubleClick, &relay,
            &Relay::SignalLiveViewPlayWindowDoubleClick);
    connect(this, &CStreamPlayWindow::signalUploadPrevieErrorCode, &relay, &Relay::signalUploadPrevieErrorCode);
    connect(this, &CStreamPlayWindow::SignalExchangePlayWindow, &relay, &Relay::SignalExchangePlayWindow);
    connect(this, &CStreamPlayWindow::SignalUpdateLiveViewState, &relay, &Relay::SignalUpdateLiveViewState);
}

void CStreamPlayWindow::SetPlayWindowSelected(bool selected)
{
    CPlayWindowBase::SetPlayWindowSelected(selected);
}

int CStreamPlayWindow::GetWindowIndex() const
{
    return CPlayWindowBase::GetWindowIndex();
}

QRect CStreamPlayWindow::GetPlayRect() const
{
    return CPlayWindowBase::GetPlayRect();
}

CLiveViewController* CStreamPlayWindow::GetLiveViewController() const
{
    return CPlayWindowBase::GetLiveViewController();
}

void CStreamPlayWindow::ClearAllBuffer()
{
    CPlayWindowBase::ClearAllBuffer();
}

bool CStreamPlayWindow::IsZeroChannelZoomIn() const
{
    return CPlayWindowBase::IsZeroChannelZoomIn();
}

bool CStreamPlayWindow::IsZeroChannelZoomOut() const
{
    return CPlayWindowBase::IsZeroChannelZoomOut();
}

bool CStreamPlayWindow::StartCycle(const QStringList& cameraGuids, const std::vector<int>& streamTypes,
                                   unsigned cycleTime)
{
    return CPlayWindowBase::StartCycle(cameraGuids, streamTypes, cycleTime);
}

void CStreamPlayWindow::StopPreviewCycle()
{
    CPlayWindowBase::StopPreviewCycle();
}

std::vector<ovixzentor::ICamera*> CStreamPlayWindow::GetCycleCameraQueue() const
{
    return CPlayWindowBase::GetCycleCameraQueue();
}

bool CStreamPlayWindow::isFisheyeShow() const
{
    return CPlayWindowBase::isFisheyeShow();
}

void CStreamPlayWindow::SetWndIndex(int index)
{
    Core().Drag().SetWndIndex(index);
    Core().Fisheye().SetWindowNumber(index);
}

void CStreamPlayWindow::getFisheyeInfo()
{
    Core().Fisheye().SaveFisheyeInfo();
}

void CStreamPlayWindow::SetDragSourceList(const QList<QObject*>& sources)
{
    Core().Drag().SetDragSourceList(sources);
}

void CStreamPlayWindow::SetExtraAction(QAction* action)
{
    Core().Menu().SetExtraAction(action);
    Core().ToolBarDock().SetExtraAction(action);
}

void CStreamPlayWindow::UpdateToolBarVisible(bool bShow)
{
    Core().ToolBarDock().UpdateToolBarVisible(bShow);
    // Docking takes room from the picture as well.
    Core().UpdateOnScreenPtzRect();
}

void CStreamPlayWindow::UpdateOnScreenPtzRect()
{
    // The toolbar's own notice of the setting may come later than this one.
    Core().ToolBarDock().Arrange();
    Core().UpdateOnScreenPtzRect();
}

void CStreamPlayWindow::SetWndNum(int iCount)
{
    Core().ToolBarDock().SetWndNum(iCount);
}

void CStreamPlayWindow::SetLiveViewUpdatesEnabled(bool enabled)
{
    Core().Surface().VideoWidget()->setUpdatesEnabled(enabled);
}

void CStreamPlayWindow::SetFullScreen(bool fullScreen)
{
    Core().CameraStates().SetFullScreen(fullScreen);
}

void CStreamPlayWindow::setMainViewHidden(bool hidden)
{
    Core().CameraStates().SetMainViewHidden(hidden);
}

void CStreamPlayWindow::hideCameraStateBar(bool pageVisible)
{
    Core().CameraStates().SetPageVisible(pageVisible);
}

void CStreamPlayWindow::onMainFrameMoved()
{
    Core().CameraStates().OnFrameMoved();
}

bool CStreamPlayWindow::StartLiveView(const std::string& strCameraGuid, int iStreamType, bool bFlag)
{
    return Core().StartLiveView(strCameraGuid, iStreamType, bFlag);
}

// An instant playback of the camera goes with its live view.
void CStreamPlayWindow::StopLiveView()
{
    Core().SwitchTo(PictureMode::LiveView);
    Core().AudioOnly().Close();
    Core().LiveView().StopLiveView();
}

void CStreamPlayWindow::SetStreamType(int streamType, bool flag)
{
    Core().Controller().SetStreamType(streamType, flag);
}

void CStreamPlayWindow::RemoveCamera(const std::string& strCameraGuid)
{
    if (IsStreamCycling()) {
        Core().Controller().RemoveCamera(strCameraGuid);
        return;
    }
    const ovixzentor::ICamera* camera = GetPreviewCamera();
    if (camera && camera->getGUID() == strCameraGuid)
        Core().SwitchTo(PictureMode::LiveView);
    Core().LiveView().RemoveCamera(strCameraGuid);
}

OvixPlayWindow::AudioStreamPlayWnd* CStreamPlayWindow::GetAudioStreamPlayWnd()
{
    return Core().AudioOnly().Pane();
}

bool CStreamPlayWindow::IsAudioPreview() const
{
    return Core().AudioOnly().IsAudioPreview();
}

bool CStreamPlayWindow::StartAudioPreview(ovixzentor::IAudioInput* audioInput)
{
    return GetAudioStreamPlayWnd()->StartAudioPreview(audioInput);
}

ovixzentor::IAudioInput* CStreamPlayWindow::GetAudioInput() const
{
    return IsAudioPreview() ? Core().AudioOnly().ExistingPane()->GetAudioInput() : nullptr;
}

bool CStreamPlayWindow::IsAudioRecord() const
{
    return IsAudioPreview() && Core().AudioOnly().ExistingPane()->IsAudioRecord();
}

bool CStreamPlayWindow::SwitchAudioRecord()
{
    return GetAudioStreamPlayWnd()->SwitchAudioRecord();
}

void CStreamPlayWindow::RemoveAudioInput(const std::string& strGuid)
{
    const OvixPlayWindow::AudioStreamPlayWnd* pane = Core().AudioOnly().ExistingPane();
    const ovixzentor::IAudioInput* input = pane ? pane->GetAudioInput() : nullptr;
    if (input && input->getGUID() == strGuid)
        Core().AudioOnly().Close();
}

// The live view goes on under an instant playback.
bool CStreamPlayWindow::IsPreviewing() const
{
    return Core().Controller().IsPreviewing();
}

ovixzentor::ICamera* CStreamPlayWindow::GetPreviewCamera() const
{
    return Core().Controller().GetPreviewCamera();
}

bool CStreamPlayWindow::ZeroChannelZoom(float x, float y, bool zoomIn)
{
    return IsPreviewing() && Core().Controller().ZeroChannelZoom(x, y, zoomIn);
}

void CStreamPlayWindow::Capture()
{
    Core().Controller().StartCapture();
}

void CStreamPlayWindow::StartRecord()
{
    Core().Controller().StartRecord();
}

void CStreamPlayWindow::StopRecording()
{
    Core().Controller().StopRecording();
}

bool CStreamPlayWindow::IsRecording() const
{
    return Core().Controller().IsRecord();
}

// The sound is that of what the window shows: the instant playback, else an audio input that plays, else the live
// view.
bool CStreamPlayWindow::OpenSound()
{
    if (OvixPlayWindow::CInstantPlaybackDisplayWnd* playback = shownInstantPlayback())
        return playback->OpenSound();
    if (IsAudioPreview())
        return GetAudioStreamPlayWnd()->OpenSound();
    return Core().Controller().OpenSound();
}

void CStreamPlayWindow::CloseSound()
{
    if (OvixPlayWindow::CInstantPlaybackDisplayWnd* playback = shownInstantPlayback())
        return playback->CloseSound();
    if (IsAudioPreview())
        return GetAudioStreamPlayWnd()->CloseSound();
    Core().Controller().GetPreview().CloseSound();
}

bool CStreamPlayWindow::IsOpenSound() const
{
    if (const OvixPlayWindow::CInstantPlaybackDisplayWnd* playback = shownInstantPlayback())
        return playback->IsOpenSound();
    if (IsAudioPreview())
        return Core().AudioOnly().ExistingPane()->IsOpenSound();
    return Core().Controller().GetPreview().IsOpenSound();
}

unsigned short CStreamPlayWindow::GetVolume() const
{
    if (const OvixPlayWindow::CInstantPlaybackDisplayWnd* playback = shownInstantPlayback())
        return playback->GetVolume();
    if (IsAudioPreview())
        return static_cast<unsigned short>(Core().AudioOnly().ExistingPane()->GetVolume());
    return Core().Controller().GetPreview().GetVolume();
}

void CStreamPlayWindow::SetVolume(unsigned short volume)
{
    if (OvixPlayWindow::CInstantPlaybackDisplayWnd* playback = shownInstantPlayback()) {
        playback->SetVolume(volume);
        return;
    }
    if (IsAudioPreview()) {
        GetAudioStreamPlayWnd()->SetVolume(volume);
        return;
    }
    Core().Controller().GetPreview().SetVolume(volume);
}

OvixPlayWindow::CInstantPlaybackDisplayWnd* CStreamPlayWindow::shownInstantPlayback() const
{
    const CInstantPlaybackPresenter* playback = Core().InstantPlayback();
    return playback && IsInstantPlayback() ? playback->Display() : nullptr;
}

WId CStreamPlayWindow::GetVideoWinId() const
{
    return OvixGUIToolkit::NativeWindowOf(*Core().Surface().VideoWidget());
}

CLiveViewMenuMgr* CStreamPlayWindow::GetLiveViewMenuMgr() const
{
    return &Core().Menu();
}

void CStreamPlayWindow::SetTimeSliderFixed()
{
    Core().ToolBarDock().FixTimeSlider();
}

void CStreamPlayWindow::StartInstantPlayback(ovixzentor::ICamera* camera, int seconds)
{
    Core().StartInstantPlayback(camera, seconds);
}

bool CStreamPlayWindow::IsInstantPlayback() const
{
    return Core().Mode() == PictureMode::InstantPlayback;
}

bool CStreamPlayWindow::IsStreamCycling() const
{
    return Core().Controller().IsStreamCycling();
}

bool CStreamPlayWindow::IsCyclePaused() const
{
    return Core().Controller().IsCyclePaused();
}

bool CStreamPlayWindow::PauseCycle()
{
    return Core().Controller().PauseCycle();
}

bool CStreamPlayWindow::StepCycle(bool next)
{
    return Core().Controller().StepCycle(next);
}

unsigned CStreamPlayWindow::GetCycleTime() const
{
    return Core().Controller().GetCycleTime();
}

void CStreamPlayWindow::SetCycleTime(unsigned cycleTime)
{
    Core().Controller().SetCycleTime(cycleTime);
}

bool CStreamPlayWindow::TemporaryCyclePreview(const std::string& cameraGuid, int streamType)
{
    return Core().Controller().TemporaryPreview(cameraGuid, streamType);
}

bool CStreamPlayWindow::InsertCycleCamera(const std::string& cameraGuid, unsigned position)
{
    return Core().Controller().InsertCamera(cameraGuid, position);
}

CPTZControlWnd* CStreamPlayWindow::GetPtzControlWnd() const
{
    return Core().Ptz().PtzControlWnd();
}

CStreamPlayWindow* StreamPlayWindowOf(OvixPlayWindow::IPlayWindow* window)
{
    return dynamic_cast<CStreamPlayWindow*>(window);
}

const CStreamPlayWindow* StreamPlayWindowOf(const OvixPlayWindow::IPlayWindow* window)
{
    return dynamic_cast<const CStreamPlayWindow*>(window);
}
