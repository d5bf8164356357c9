/*
 * Passes the calls of a page on to the parts of one CCameraWindowCore and sends their signals back
 * out as the window's own. Recorded playback, an audio input and the camera's live view share the
 * cell, and the core's Mode() together with IsAudioPreview() tells which of them a sound call
 * concerns. Selection, window index, cycle and recording are read from the parts at each call and
 * not kept here. The core is missing while it is being built and while it is being destroyed,
 * which event() allows for.
 */
#include "StreamPlayWindow.h"

#include "Alarm/CameraStateDisplay.h"
#include "Audio/AudioOnlyPresenter.h"
#include "Audio/AudioStreamPlayWnd.h"
#include "CameraWindowCore.h"
#include "Fisheye/FisheyeExpansion.h"
#include "LiveView/LiveViewCommands.h"
#include "LiveView/LiveViewPresenter.h"
#include "PTZ/WindowPtz.h"
#include "Playback/InstantPlaybackDisplayWnd.h"
#include "Playback/InstantPlaybackPresenter.h"
#include "Toolbar/PlayWindowToolBarDock.h"
#include "Window/PlayWindowDrag.h"
#include "Window/PlayWindowSurface.h"

#include <LiveCore/PreviewICamera.h>
#include <playwindow/controller/LiveView/LiveViewController.h>

// Builds the core before anything else, since the toolbar dock and the signal sources that
// connectCore() joins are parts of it.
CStreamPlayWindow::CStreamPlayWindow(QList<CLiveViewMenuMgr::LiveViewActionType>& listLiveViewActions,
                                     QList<OvixPlayWindow::PlaybackMenuParam::PlaybackActionType>& listPlaybackActions,
                                     CLiveViewControllerPlugin* pElementSource,
                                     CLiveViewPlaybackPlugin* /*pPlaybackPlugin*/, QWidget* pParent,
                                     bool bInstantPlayback, int iClientType)
    : QFrame(pParent)
{
    // The pointer stays null until the core is whole, for the events that its widgets send the window meanwhile.
    m_pCore =
        std::make_unique<CCameraWindowCore>(*this, listLiveViewActions, pElementSource, iClientType, bInstantPlayback);
    setObjectName("m_pStreamPlayWindow_NotSelected");
    setFocusPolicy(Qt::StrongFocus);
    // With this policy Qt emits customContextMenuRequested() and does not call contextMenuEvent().
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Without this Qt sends the window no drag or drop events, so none would reach the core
    // through event().
    setAcceptDrops(true);
    m_pCore->ToolBarDock().SetPlaybackActions(listPlaybackActions);
    connectCore();
}

// Before the child widgets go, so that the stream has stopped by the time its widget is deleted; and the pointer is
// null before the core goes, so that no event reaches it on its way.
CStreamPlayWindow::~CStreamPlayWindow()
{
    m_pCore.reset();
}

// Joins signals of the core's parts to signals of the window, so that a page can connect to the
// window alone. Some sources share one signal: a double click reported by the core and one
// reported by the fisheye expansion arrive alike, and so do the state changes of the live view and
// of an audio input. It runs once, from the constructor; a second run would deliver the signals
// twice.
void CStreamPlayWindow::connectCore()
{
    const CCameraWindowCore* core = m_pCore.get();
    connect(core, &CCameraWindowCore::SignalSelected, this, &CStreamPlayWindow::SignalPlayWindowSelected);
    connect(core, &CCameraWindowCore::SignalClosedByButton, this, &CStreamPlayWindow::SignalPlayClosedByBtn);
    connect(core, &CCameraWindowCore::SignalDoubleClicked, this,
            &CStreamPlayWindow::SignalLiveViewPlayWindowDoubleClick);

    const CFisheyeExpansion* fisheye = &core->Fisheye();
    connect(fisheye, &CFisheyeExpansion::signalSetFisheyeInfo, this, &CStreamPlayWindow::signalSetFisheyeInfo);
    connect(fisheye, &CFisheyeExpansion::signalGetFisheyeInfo, this, &CStreamPlayWindow::signalGetFisheyeInfo);
    connect(fisheye, &CFisheyeExpansion::signalIsCycle, this, &CStreamPlayWindow::signalIsCycle);
    connect(fisheye, &CFisheyeExpansion::signalGetMaximized, this, &CStreamPlayWindow::signalGetMaximized);
    connect(fisheye, &CFisheyeExpansion::SignalDoubleClick, this,
            &CStreamPlayWindow::SignalLiveViewPlayWindowDoubleClick);

    const CLiveViewPresenter* liveView = &core->LiveView();
    connect(liveView, &CLiveViewPresenter::SignalUpdateLiveViewState, this,
            &CStreamPlayWindow::SignalUpdateLiveViewState);
    connect(&core->AudioOnly(), &CAudioOnlyPresenter::SignalUpdateLiveViewState, this,
            &CStreamPlayWindow::SignalUpdateLiveViewState);
    connect(liveView, &CLiveViewPresenter::signalUploadPrevieErrorCode, this,
            &CStreamPlayWindow::signalUploadPrevieErrorCode);

    const CLiveViewController* controller = &core->Controller();
    connect(controller, &CLiveViewController::signalPlaySucceed, this, &CStreamPlayWindow::signalPlayResult);
    // Queued, so listeners run from the event loop after the controller has returned from the call
    // that emitted the signal, not in the middle of it.
    connect(controller, &CLiveViewController::SignalRecordFinishFileState, this,
            &CStreamPlayWindow::SignalRecordFinishFileState, Qt::QueuedConnection);

    const CLiveViewCommands* commands = &core->Commands();
    RelayPageRequests(*commands, *this);
    connect(commands, &CLiveViewCommands::signalStreamChangedLiveView, this,
            &CStreamPlayWindow::signalStreamChangedLiveView);

    // The presenter is null in a window without instant playback, and there is then nothing to
    // join.
    if (const CInstantPlaybackPresenter* playback = core->InstantPlayback()) {
        connect(playback, &CInstantPlaybackPresenter::SignalPlayTypeChanged, this,
                &CStreamPlayWindow::SignalPlayTypeChanged);
        connect(playback, &CInstantPlaybackPresenter::SignalUpdatePlaybackSoundState, this,
                &CStreamPlayWindow::SignalUpdatePlaybackSoundState);
    }

    const CPlayWindowDrag* drag = &core->Drag();
    connect(drag, &CPlayWindowDrag::SignalExchangePlayWindow, this, &CStreamPlayWindow::SignalExchangePlayWindow);
    connect(drag, &CPlayWindowDrag::SignalDropEvent, this, &CStreamPlayWindow::SignalDropEvent);
}

// The index has two users: the drag keeps it, and GetWindowIndex() reads it back from there, while
// the fisheye expansion gets it as its window number. Both have to be set together, or they would
// disagree.
void CStreamPlayWindow::SetWndIndex(int index)
{
    m_pCore->Drag().SetWndIndex(index);
    m_pCore->Fisheye().SetWindowNumber(index);
}

bool CStreamPlayWindow::isFisheyeShow() const
{
    return m_pCore->Fisheye().isFisheyeShow();
}

void CStreamPlayWindow::getFisheyeInfo()
{
    // Returns nothing despite its name: it tells the expansion to save its state.
    m_pCore->Fisheye().SaveFisheyeInfo();
}

int CStreamPlayWindow::GetWindowIndex() const
{
    return m_pCore->Drag().GetWindowIndex();
}

void CStreamPlayWindow::SetPlayWindowSelected(bool selected)
{
    m_pCore->SetSelected(selected);
}

bool CStreamPlayWindow::IsSelected() const
{
    return m_pCore->IsSelected();
}

void CStreamPlayWindow::SetDragSourceList(const QList<QObject*>& sources)
{
    m_pCore->Drag().SetDragSourceList(sources);
}

void CStreamPlayWindow::SetExtraAction(QAction* action)
{
    // The action, or null, goes to both places that offer it, so that neither keeps one that the
    // other has dropped.
    m_pCore->Menu().SetExtraAction(action);
    m_pCore->ToolBarDock().SetExtraAction(action);
}

void CStreamPlayWindow::SetScaleType(int scaleType)
{
    m_pCore->Surface().SetScaleType(scaleType);
}

void CStreamPlayWindow::UpdateToolBarVisible(bool bShow)
{
    m_pCore->ToolBarDock().UpdateToolBarVisible(bShow);
    // Docking takes room from the picture as well.
    m_pCore->UpdateOnScreenPtzRect();
}

void CStreamPlayWindow::UpdateOnScreenPtzRect()
{
    // The toolbar's own notice of the setting may come later than this one.
    m_pCore->ToolBarDock().Arrange();
    // Has to follow Arrange(), or the rectangle would be worked out from the toolbar's old place.
    m_pCore->UpdateOnScreenPtzRect();
}

void CStreamPlayWindow::SetWndNum(int iCount)
{
    m_pCore->ToolBarDock().SetWndNum(iCount);
}

QRect CStreamPlayWindow::GetPlayRect() const
{
    // The rectangle is in the coordinates of the video widget's parent, not of the screen, so a
    // caller has to map it before comparing it with global positions.
    return m_pCore->Surface().VideoWidget()->geometry();
}

void CStreamPlayWindow::SetLiveViewUpdatesEnabled(bool enabled)
{
    // While updates are off Qt does not repaint the widget. StopPreviewCycle() turns them on
    // again, whatever was set here.
    m_pCore->Surface().VideoWidget()->setUpdatesEnabled(enabled);
}

void CStreamPlayWindow::SetFullScreen(bool fullScreen)
{
    m_pCore->CameraStates().SetFullScreen(fullScreen);
}

void CStreamPlayWindow::setMainViewHidden(bool hidden)
{
    m_pCore->CameraStates().SetMainViewHidden(hidden);
}

void CStreamPlayWindow::hideCameraStateBar(bool pageVisible)
{
    // The argument is the page's visibility, not a wish to hide the bar: true reports a visible
    // page.
    m_pCore->CameraStates().SetPageVisible(pageVisible);
}

void CStreamPlayWindow::onMainFrameMoved()
{
    m_pCore->CameraStates().OnFrameMoved();
}

bool CStreamPlayWindow::StartLiveView(const std::string& strCameraGuid, int iStreamType, bool bFlag)
{
    return m_pCore->StartLiveView(strCameraGuid, iStreamType, bFlag);
}

// An instant playback of the camera goes with its live view.
void CStreamPlayWindow::StopLiveView()
{
    // Leaves the records first, then ends an audio input, then the live view, so that each thing
    // the cell can show is dealt with. The three steps run whatever was playing; the mode is not
    // tested beforehand.
    m_pCore->SwitchTo(PictureMode::LiveView);
    m_pCore->AudioOnly().Close();
    m_pCore->LiveView().StopLiveView();
}

void CStreamPlayWindow::SetStreamType(int streamType, bool flag)
{
    m_pCore->Controller().SetStreamType(streamType, flag);
}

void CStreamPlayWindow::ClearAllBuffer()
{
    m_pCore->Controller().ClearAllBuffer();
}

void CStreamPlayWindow::RemoveCamera(const std::string& strCameraGuid)
{
    // During a cycle the camera is one of a round, so the controller takes it out, and the code
    // below, meant for a single camera, is skipped.
    if (IsStreamCycling()) {
        m_pCore->Controller().RemoveCamera(strCameraGuid);
        return;
    }
    const ovixzentor::ICamera* camera = GetPreviewCamera();
    // Records of this camera have to leave the window before its live view does. The GUIDs are
    // compared for that alone: the presenter below gets the call even when they differ or no
    // camera is set.
    if (camera && camera->getGUID() == strCameraGuid)
        m_pCore->SwitchTo(PictureMode::LiveView);
    m_pCore->LiveView().RemoveCamera(strCameraGuid);
}

OvixPlayWindow::AudioStreamPlayWnd* CStreamPlayWindow::GetAudioStreamPlayWnd()
{
    return m_pCore->AudioOnly().Pane();
}

bool CStreamPlayWindow::IsAudioPreview() const
{
    return m_pCore->AudioOnly().IsAudioPreview();
}

void CStreamPlayWindow::RemoveAudioInput(const std::string& strGuid)
{
    // ExistingPane() is used because GetAudioStreamPlayWnd() would make a pane merely to find no
    // input in it. No pane, or a pane without an input, means that there is nothing to remove.
    const OvixPlayWindow::AudioStreamPlayWnd* pane = m_pCore->AudioOnly().ExistingPane();
    const ovixzentor::IAudioInput* input = pane ? pane->GetAudioInput() : nullptr;
    if (input && input->getGUID() == strGuid)
        m_pCore->AudioOnly().Close();
}

// The live view goes on under an instant playback.
bool CStreamPlayWindow::IsPreviewing() const
{
    return m_pCore->Controller().IsPreviewing();
}

bool CStreamPlayWindow::IsLiveViewing() const
{
    // Stricter than IsPreviewing(): a preview for which the controller has reported an error gives
    // true there and false here.
    return IsPreviewing() && !m_pCore->Controller().IsErrorReported();
}

ovixzentor::ICamera* CStreamPlayWindow::GetPreviewCamera() const
{
    return m_pCore->Controller().GetPreviewCamera();
}

bool CStreamPlayWindow::IsZeroChannelZoomIn() const
{
    return m_pCore->Controller().IsZeroChannelZoomIn();
}

bool CStreamPlayWindow::IsZeroChannelZoomOut() const
{
    return m_pCore->Controller().IsZeroChannelZoomOut();
}

bool CStreamPlayWindow::ZeroChannelZoom(float x, float y, bool zoomIn)
{
    // Without a preview the && stops at once, so the controller is not asked and the answer is
    // false.
    return IsPreviewing() && m_pCore->Controller().ZeroChannelZoom(x, y, zoomIn);
}

void CStreamPlayWindow::Capture()
{
    m_pCore->Controller().StartCapture();
}

void CStreamPlayWindow::StartRecord()
{
    m_pCore->Controller().StartRecord();
}

void CStreamPlayWindow::StopRecording()
{
    m_pCore->Controller().StopRecording();
}

bool CStreamPlayWindow::IsRecording() const
{
    return m_pCore->Controller().IsRecord();
}

// The sound is that of what the window shows: the instant playback, else an audio input that plays, else the live
// view.
bool CStreamPlayWindow::OpenSound()
{
    // The live view keeps running under the records, so it has to be the last choice; asked first,
    // its sound would be opened while the operator watches the playback. The other sound methods
    // choose in the same order, so that they act on the same source as this one.
    if (OvixPlayWindow::CInstantPlaybackDisplayWnd* playback = shownInstantPlayback())
        return playback->OpenSound();
    if (IsAudioPreview())
        return GetAudioStreamPlayWnd()->OpenSound();
    return m_pCore->Controller().OpenSound();
}

void CStreamPlayWindow::CloseSound()
{
    if (OvixPlayWindow::CInstantPlaybackDisplayWnd* playback = shownInstantPlayback())
        return playback->CloseSound();
    if (IsAudioPreview())
        return GetAudioStreamPlayWnd()->CloseSound();
    m_pCore->Controller().GetPreview().CloseSound();
}

bool CStreamPlayWindow::IsOpenSound() const
{
    if (const OvixPlayWindow::CInstantPlaybackDisplayWnd* playback = shownInstantPlayback())
        return playback->IsOpenSound();
    // ExistingPane() suits a query, as it makes nothing. The pane is used without a null test,
    // which relies on one being there whenever IsAudioPreview() is true.
    if (IsAudioPreview())
        return m_pCore->AudioOnly().ExistingPane()->IsOpenSound();
    return m_pCore->Controller().GetPreview().IsOpenSound();
}

unsigned short CStreamPlayWindow::GetVolume() const
{
    if (const OvixPlayWindow::CInstantPlaybackDisplayWnd* playback = shownInstantPlayback())
        return playback->GetVolume();
    if (IsAudioPreview())
        return static_cast<unsigned short>(m_pCore->AudioOnly().ExistingPane()->GetVolume());
    return m_pCore->Controller().GetPreview().GetVolume();
}

void CStreamPlayWindow::SetVolume(unsigned short volume)
{
    // The volume goes to one source alone, the one that GetVolume() would read at this moment.
    // This method does not carry it over to the others, so after a change of picture GetVolume()
    // may answer differently.
    if (OvixPlayWindow::CInstantPlaybackDisplayWnd* playback = shownInstantPlayback()) {
        playback->SetVolume(volume);
        return;
    }
    if (IsAudioPreview()) {
        GetAudioStreamPlayWnd()->SetVolume(volume);
        return;
    }
    m_pCore->Controller().GetPreview().SetVolume(volume);
}

OvixPlayWindow::CInstantPlaybackDisplayWnd* CStreamPlayWindow::shownInstantPlayback() const
{
    // Gives null when the window has no presenter, when another mode is on, or when the presenter
    // has no display. The sound methods then go on to the audio input or the live view.
    const CInstantPlaybackPresenter* playback = m_pCore->InstantPlayback();
    return playback && IsInstantPlayback() ? playback->Display() : nullptr;
}

void CStreamPlayWindow::UpdateAlarmState(const ovixzentor::StrGUID& strGuid, const std::string& /*strAlarmPID*/,
                                         ovixzentor::Alarm::AlarmType iAlarmType, bool bStart,
                                         const QString& strAlarmName)
{
    // The strAlarmPID argument is not used, so two alarms that differ in it alone look the same to
    // the strip.
    m_pCore->CameraStates().OnUpdateAlarmState(strGuid, iAlarmType, bStart, strAlarmName);
}

CLiveViewController* CStreamPlayWindow::GetLiveViewController() const
{
    return &m_pCore->Controller();
}

WId CStreamPlayWindow::GetVideoWinId() const
{
    CPlayWindowSurface& surface = m_pCore->Surface();
    // Has to come before winId(), which would otherwise make Qt create the missing handle by
    // itself, by default with handles for the parent widgets too.
    surface.CreateNativeHandles();
    return surface.VideoWidget()->winId();
}

CLiveViewMenuMgr* CStreamPlayWindow::GetLiveViewMenuMgr() const
{
    return &m_pCore->Menu();
}

bool CStreamPlayWindow::StopChannelVoiceTalk()
{
    OvixPlayWindow::CLiveViewVoiceTalk& talk = m_pCore->Controller().VoiceTalk();
    // The result is true whether a talk was stopped or none was on, so it tells a caller nothing
    // about which it was.
    if (talk.IsVoiceTalk())
        talk.StopChannelVoiceTalk(this);
    return true;
}

bool CStreamPlayWindow::event(QEvent* event)
{
    // The core sees an event first and ends its way by returning true; otherwise QFrame handles
    // it. With the pointer still or again null, QFrame alone gets the event.
    return (m_pCore && m_pCore->HandleEvent(event)) || QFrame::event(event);
}

void CStreamPlayWindow::SetTimeSliderFixed()
{
    m_pCore->ToolBarDock().FixTimeSlider();
}

void CStreamPlayWindow::StartInstantPlayback(ovixzentor::ICamera* camera, int seconds)
{
    m_pCore->StartInstantPlayback(camera, seconds);
}

void CStreamPlayWindow::GotoLiveView(bool stopPlayback)
{
    // A window without instant playback has no records to leave, so the call does nothing there.
    if (CInstantPlaybackPresenter* playback = m_pCore->InstantPlayback())
        playback->GotoLiveView(stopPlayback);
}

bool CStreamPlayWindow::IsInstantPlayback() const
{
    return m_pCore->Mode() == PictureMode::InstantPlayback;
}

bool CStreamPlayWindow::TriggerPlaybackAction(int actionId)
{
    CInstantPlaybackPresenter* playback = m_pCore->InstantPlayback();
    // Without a presenter the answer is true although no action runs, and a caller cannot tell
    // that from a true given by the presenter.
    return !playback || playback->TriggerPlaybackAction(actionId);
}

bool CStreamPlayWindow::StartCycle(const QStringList& cameraGuids, const std::vector<int>& streamTypes,
                                   unsigned cycleTime)
{
    // Starting goes through the core, as StartLiveView() does, whereas the pause, step and time
    // calls for a running cycle go straight to the controller.
    return m_pCore->StartCycle(cameraGuids, streamTypes, cycleTime);
}

bool CStreamPlayWindow::IsStreamCycling() const
{
    return m_pCore->Controller().IsStreamCycling();
}

bool CStreamPlayWindow::IsCyclePaused() const
{
    return m_pCore->Controller().IsCyclePaused();
}

bool CStreamPlayWindow::PauseCycle()
{
    return m_pCore->Controller().PauseCycle();
}

bool CStreamPlayWindow::StepCycle(bool next)
{
    return m_pCore->Controller().StepCycle(next);
}

void CStreamPlayWindow::StopPreviewCycle()
{
    // Records of a camera of the round go with it.
    if (m_pCore->Mode() == PictureMode::InstantPlayback)
        m_pCore->SwitchTo(PictureMode::LiveView);
    m_pCore->Controller().StopCycle();
    // Undoes an earlier SetLiveViewUpdatesEnabled(false), which would otherwise leave the video
    // widget unpainted after the cycle has ended.
    m_pCore->Surface().VideoWidget()->setUpdatesEnabled(true);
}

unsigned CStreamPlayWindow::GetCycleTime() const
{
    return m_pCore->Controller().GetCycleTime();
}

void CStreamPlayWindow::SetCycleTime(unsigned cycleTime)
{
    m_pCore->Controller().SetCycleTime(cycleTime);
}

std::vector<ovixzentor::ICamera*> CStreamPlayWindow::GetCycleCameraQueue() const
{
    return m_pCore->Controller().GetCycleCameraQueue();
}

bool CStreamPlayWindow::TemporaryCyclePreview(const std::string& cameraGuid, int streamType)
{
    return m_pCore->Controller().TemporaryPreview(cameraGuid, streamType);
}

bool CStreamPlayWindow::InsertCycleCamera(const std::string& cameraGuid, unsigned position)
{
    return m_pCore->Controller().InsertCamera(cameraGuid, position);
}
