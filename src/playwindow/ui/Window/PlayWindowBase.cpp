/*
 * Forwards a play window's public operations to the camera core that it owns, and hands the core's
 * signals on as the window's own. Control goes down through one pointer to the core's parts, and
 * news comes back up through the connections that RelayCore makes. Events go to the core first and
 * reach QFrame only if the core does not take them. Apart from event handling, adoption and
 * release, the methods dereference the core without a check, so they may run only between
 * AdoptCore and ReleaseCore.
 */
#include "PlayWindowBase.h"

#include <playwindow/ui/WindowParts/PlayWindowDrag.h>
#include <playwindow/ui/WindowParts/PlayWindowSurface.h>

#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/ui/Alarm/CameraStateDisplay.h>
#include <playwindow/ui/Fisheye/FisheyeExpansion.h>
#include <playwindow/ui/LiveView/LiveViewCommands.h>
#include <playwindow/ui/LiveView/LiveViewPresenter.h>
#include <playwindow/ui/LiveView/WindowThermometry.h>
#include <playwindow/ui/PTZ/WindowPtz.h>
#include <playwindow/ui/Playback/InstantPlaybackPresenter.h>
#include <playwindow/ui/Window/CameraWindowCore.h>

CPlayWindowBase::CPlayWindowBase(QWidget* parent) : QFrame(parent) {}

CPlayWindowBase::~CPlayWindowBase()
{
    // A window that has already released its core arrives here with a null pointer, and resetting
    // that does nothing.
    ReleaseCore();
}

void CPlayWindowBase::AdoptCore(std::unique_ptr<CCameraWindowCore> core)
{
    // Taking over a core connects nothing; RelayCore does that separately and needs the pointer
    // set here. A core held before would be destroyed by the assignment.
    m_pCore = std::move(core);
}

void CPlayWindowBase::ReleaseCore()
{
    m_pCore.reset();
}

bool CPlayWindowBase::event(QEvent* event)
{
    // The null test covers events that arrive before adoption or after release; they go straight
    // to QFrame. If the core returns true, the short circuit skips QFrame::event, so none of Qt's
    // default handling, including the dispatch to the specific event handlers, runs for that
    // event.
    return (m_pCore && m_pCore->HandleEvent(event)) || QFrame::event(event);
}

// Meant to run once per core: a second call would double each connection, and the page would then
// hear everything twice. Nothing needs disconnecting, as Qt drops a connection when its sender or
// receiver is destroyed.
void CPlayWindowBase::RelayCore()
{
    const CCameraWindowCore* core = m_pCore.get();
    connect(core, &CCameraWindowCore::SignalSelected, this, &CPlayWindowBase::SignalPlayWindowSelected);
    connect(core, &CCameraWindowCore::SignalClosedByButton, this, &CPlayWindowBase::SignalPlayClosedByBtn);
    connect(core, &CCameraWindowCore::SignalDoubleClicked, this, &CPlayWindowBase::SignalLiveViewPlayWindowDoubleClick);

    const CFisheyeExpansion* fisheye = &core->Fisheye();
    // The page answers these four through the reference or pointer arguments, so the answer is
    // there after the emit only if the slots run within it. The default connection type does that
    // while sender and receiver live in the same thread.
    connect(fisheye, &CFisheyeExpansion::signalSetFisheyeInfo, this, &CPlayWindowBase::signalSetFisheyeInfo);
    connect(fisheye, &CFisheyeExpansion::signalGetFisheyeInfo, this, &CPlayWindowBase::signalGetFisheyeInfo);
    connect(fisheye, &CFisheyeExpansion::signalIsCycle, this, &CPlayWindowBase::signalIsCycle);
    connect(fisheye, &CFisheyeExpansion::signalGetMaximized, this, &CPlayWindowBase::signalGetMaximized);
    // Joins the same signal as the core's own double click above, so the page handles both in one
    // place.
    connect(fisheye, &CFisheyeExpansion::SignalDoubleClick, this,
            &CPlayWindowBase::SignalLiveViewPlayWindowDoubleClick);

    connect(&core->LiveView(), &CLiveViewPresenter::SignalUpdateLiveViewState, this,
            &CPlayWindowBase::SignalUpdateLiveViewState);
    const CLiveViewController* controller = &core->Controller();
    connect(controller, &CLiveViewController::signalPlaySucceed, this, &CPlayWindowBase::signalPlayResult);
    // Queued, unlike the others: the window's signal goes out from the event loop later, not
    // inside the controller's emit.
    connect(controller, &CLiveViewController::SignalRecordFinishFileState, this,
            &CPlayWindowBase::SignalRecordFinishFileState, Qt::QueuedConnection);

    // What the menu asks of the page.
    using C = CLiveViewCommands;
    const C* commands = &core->Commands();
    connect(commands, &C::SignalShowStreamConfig, this, &CPlayWindowBase::SignalShowStreamConfig);
    connect(commands, &C::SignalShowStreamVCAConfig, this, &CPlayWindowBase::SignalShowStreamVCAConfig);
    connect(commands, &C::SignalProxyWebConfig, this, &CPlayWindowBase::SignalProxyWebConfig);
    connect(commands, &C::SignalMoreRemConfig, this, &CPlayWindowBase::SignalMoreRemConfig);
    connect(commands, &C::signalCheckTime, this, &CPlayWindowBase::signalCheckTime);
    connect(commands, &C::SignalShowStreamState, this, &CPlayWindowBase::SignalShowStreamState);
    connect(commands, &C::signalCycle, this, &CPlayWindowBase::signalCycle);
    connect(commands, &C::signalCyclePre, this, &CPlayWindowBase::signalCyclePre);
    connect(commands, &C::signalCycleNext, this, &CPlayWindowBase::signalCycleNext);
    connect(commands, &C::signalCycleTime, this, &CPlayWindowBase::signalCycleTime);
    connect(commands, &C::signalCycleTimePre, this, &CPlayWindowBase::signalCycleTimePre);
    connect(commands, &C::signalCycleTimeNext, this, &CPlayWindowBase::signalCycleTimeNext);

    // Without instant playback the pointer is null and there is no sender to connect, so such a
    // window never emits these two signals from here.
    if (const CInstantPlaybackPresenter* playback = core->InstantPlayback()) {
        connect(playback, &CInstantPlaybackPresenter::SignalPlayTypeChanged, this,
                &CPlayWindowBase::SignalPlayTypeChanged);
        connect(playback, &CInstantPlaybackPresenter::SignalUpdatePlaybackSoundState, this,
                &CPlayWindowBase::SignalUpdatePlaybackSoundState);
    }

    const CPlayWindowDrag* drag = &core->Drag();
    connect(drag, &CPlayWindowDrag::SignalExchangePlayWindow, this, &CPlayWindowBase::SignalExchangePlayWindow);
    connect(drag, &CPlayWindowDrag::SignalDropEvent, this, &CPlayWindowBase::SignalDropEvent);
}

// --- The window as a cell of the grid ---

void CPlayWindowBase::SetPlayWindowSelected(bool selected)
{
    m_pCore->SetSelected(selected);
}

bool CPlayWindowBase::IsSelected() const
{
    return m_pCore->IsSelected();
}

int CPlayWindowBase::GetWindowIndex() const
{
    return m_pCore->Drag().GetWindowIndex();
}

void CPlayWindowBase::SetScaleType(int scaleType)
{
    m_pCore->Surface().SetScaleType(scaleType);
}

QRect CPlayWindowBase::GetPlayRect() const
{
    // geometry() is relative to the video widget's parent, so the rectangle is not in screen
    // coordinates.
    return m_pCore->Surface().VideoWidget()->geometry();
}

// --- The camera's live view, its cycle and its instant playback ---

CLiveViewController* CPlayWindowBase::GetLiveViewController() const
{
    return &m_pCore->Controller();
}

bool CPlayWindowBase::IsLiveViewing() const
{
    const CLiveViewController& controller = m_pCore->Controller();
    // Both flags are needed because a preview can still count as running after its error was
    // reported: previewing true and error true gives false.
    return controller.IsPreviewing() && !controller.IsErrorReported();
}

void CPlayWindowBase::ClearAllBuffer()
{
    m_pCore->Controller().ClearAllBuffer();
}

bool CPlayWindowBase::StartCycle(const QStringList& cameraGuids, const std::vector<int>& streamTypes,
                                 unsigned cycleTime)
{
    return m_pCore->StartCycle(cameraGuids, streamTypes, cycleTime);
}

void CPlayWindowBase::StopPreviewCycle()
{
    // Records of a camera of the round go with it.
    if (m_pCore->Mode() == PictureMode::InstantPlayback)
        m_pCore->SwitchTo(PictureMode::LiveView);
    // Comes after the switch, which closes the playback and puts the live view back on, so the
    // cycle ends with the live presenter in charge.
    m_pCore->Controller().StopCycle();
    // A widget with updates disabled does not repaint; the call changes nothing if they are
    // already enabled.
    m_pCore->Surface().VideoWidget()->setUpdatesEnabled(true);
}

std::vector<ovixzentor::ICamera*> CPlayWindowBase::GetCycleCameraQueue() const
{
    return m_pCore->Controller().GetCycleCameraQueue();
}

void CPlayWindowBase::GotoLiveView(bool stopPlayback)
{
    // A window without instant playback has nothing to go back from, so the request is dropped.
    if (CInstantPlaybackPresenter* playback = m_pCore->InstantPlayback())
        playback->GotoLiveView(stopPlayback);
}

bool CPlayWindowBase::TriggerPlaybackAction(int actionId)
{
    CInstantPlaybackPresenter* playback = m_pCore->InstantPlayback();
    // Without instant playback the result is true and nothing is carried out: action 28, for
    // example, returns true at once. Otherwise the presenter decides the result.
    return !playback || playback->TriggerPlaybackAction(actionId);
}

bool CPlayWindowBase::IsZeroChannelZoomIn() const
{
    // Not the opposite of IsZeroChannelZoomOut: both are false for a window that shows no live
    // zero channel.
    return m_pCore->Controller().IsZeroChannelZoomIn();
}

bool CPlayWindowBase::IsZeroChannelZoomOut() const
{
    return m_pCore->Controller().IsZeroChannelZoomOut();
}

bool CPlayWindowBase::StopChannelVoiceTalk()
{
    OvixPlayWindow::CLiveViewVoiceTalk& talk = m_pCore->Controller().VoiceTalk();
    if (talk.IsVoiceTalk())
        talk.StopChannelVoiceTalk(this);
    // True whether or not a talk was running, so the result does not tell the caller that one was
    // ended.
    return true;
}

void CPlayWindowBase::UpdateAlarmState(const ovixzentor::StrGUID& strGuid, const std::string& /*strAlarmPID*/,
                                       ovixzentor::Alarm::AlarmType iAlarmType, bool bStart,
                                       const QString& strAlarmName)
{
    // No camera is compared here; the GUID goes along for the display to judge by. The alarm's PID
    // is not used.
    m_pCore->CameraStates().OnUpdateAlarmState(strGuid, iAlarmType, bStart, strAlarmName);
}

// --- PTZ, fisheye and thermometry ---

void CPlayWindowBase::SetPtzControlWnd(CPTZControlWnd* panel)
{
    // Both parts get the same pointer, null included. Clearing only one would leave the other
    // holding a panel that the page owns and may delete.
    m_pCore->Ptz().SetPtzControlWnd(panel);
    m_pCore->Fisheye().SetPtzControlWnd(panel);
}

bool CPlayWindowBase::PtzControlByJoystick(CPTZControlWnd::PtzControlType enumCommand, bool bStop, int iParam,
                                           int iSpeed, bool bNeedJudge3DPTZAbility)
{
    return m_pCore->Ptz().PtzControlByJoystick(enumCommand, bStop, iParam, iSpeed, bNeedJudge3DPTZAbility);
}

bool CPlayWindowBase::Ptz3DControlByJoystick(tagKB3DPTZCONTROL* pData, bool bStop)
{
    return m_pCore->Ptz().Ptz3DControlByJoystick(pData, bStop);
}

COnScreenPtzController* CPlayWindowBase::GetOnScreenPtzController() const
{
    // The address of a part that the core provides: never null, not the caller's to delete, and
    // not to be kept beyond the core's life.
    return &m_pCore->Ptz().OnScreen();
}

CLiveManualThermometryData* CPlayWindowBase::GetLiveManualThermometryData() const
{
    return &m_pCore->Thermometry().ManualData();
}

bool CPlayWindowBase::isFisheyeShow() const
{
    return m_pCore->Fisheye().isFisheyeShow();
}
