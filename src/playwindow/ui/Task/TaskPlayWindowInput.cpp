// The task window's fisheye view and device slots, and its pointer, wheel, drag and drop. The core does for this
// window what it does for the camera window; what is here is what the task window adds or names otherwise.
#include "StreamPlayWindowWithTask.h"

#include <playwindow/ui/CameraWindowCore.h>
#include <playwindow/ui/Fisheye/FisheyeExpansion.h>
#include <playwindow/ui/LiveView/LiveViewPresenter.h>
#include <playwindow/ui/LiveView/LiveViewWndTitle.h>
#include <playwindow/ui/PTZ/WindowPtz.h>
#include <playwindow/ui/Playback/InstantPlaybackPresenter.h>
#include <playwindow/ui/Window/PlayWindowDrag.h>
#include <playwindow/ui/Window/PlayWindowSurface.h>

namespace {

// Snapshot and local recording, as the page's shortcuts name them.
constexpr int kCaptureAction = 4;
constexpr int kRecordAction = 9;

} // namespace

void CStreamPlayWindowWithTask::connectInput()
{
    CPlayWindowDrag& drag = m_pCore->Drag();
    drag.SetDragFromProperty("CStreamPlayWindowWithTaskDragFrom");
    drag.SetPeerTest([this](const QObject& peer) {
        return static_cast<const CStreamPlayWindowWithTask&>(peer).m_nDragGroup == m_nDragGroup;
    });
    connect(&drag, &CPlayWindowDrag::SignalExchangePlayWindow, this,
            &CStreamPlayWindowWithTask::SignalExchangePlayWindow);
    connect(&drag, &CPlayWindowDrag::SignalDropEvent, this, &CStreamPlayWindowWithTask::SignalDropEvent);
    connect(m_pCore.get(), &CCameraWindowCore::SignalDoubleClicked, this,
            &CStreamPlayWindowWithTask::SignalLiveViewPlayWindowDoubleClick);

    const CFisheyeExpansion* fisheye = &m_pCore->Fisheye();
    connect(fisheye, &CFisheyeExpansion::signalSetFisheyeInfo, this, &CStreamPlayWindowWithTask::signalSetFisheyeInfo);
    connect(fisheye, &CFisheyeExpansion::signalGetFisheyeInfo, this, &CStreamPlayWindowWithTask::signalGetFisheyeInfo);
    connect(fisheye, &CFisheyeExpansion::signalIsCycle, this, &CStreamPlayWindowWithTask::signalIsCycle);
    connect(fisheye, &CFisheyeExpansion::signalGetMaximized, this, &CStreamPlayWindowWithTask::signalGetMaximized);
    connect(fisheye, &CFisheyeExpansion::SignalDoubleClick, this,
            &CStreamPlayWindowWithTask::SignalLiveViewPlayWindowDoubleClick);
}

void CStreamPlayWindowWithTask::SetDragGroup(qint64 group)
{
    m_nDragGroup = group;
}

bool CStreamPlayWindowWithTask::IsDragSourceAccepted(QObject* source) const
{
    return m_pCore->Drag().IsDragSourceAccepted(source);
}

bool CStreamPlayWindowWithTask::IsFisheyeExpansionOpen() const
{
    return m_pCore->Fisheye().isFisheyeShow();
}

void CStreamPlayWindowWithTask::RequestFisheyeInfo(dewarppane::FisheyeStateInfo& state)
{
    m_pCore->Fisheye().RequestFisheyeInfo(state);
}

void CStreamPlayWindowWithTask::SaveFisheyeInfo()
{
    m_pCore->Fisheye().SaveFisheyeInfo();
}

void CStreamPlayWindowWithTask::processPTZOpt(ovixzentor::ICamera* camera, int option)
{
    m_pCore->Ptz().processPTZOpt(camera, option);
}

void CStreamPlayWindowWithTask::UpdateTitle()
{
    m_pCore->LiveView().updateTitle();
}

bool CStreamPlayWindowWithTask::TriggerLiveViewAction(int type)
{
    CLiveViewController& controller = m_pCore->Controller();
    switch (type) {
    case kCaptureAction:
        return controller.StartCapture();
    case kRecordAction:
        if (!controller.IsRecord())
            return controller.StartRecord();
        controller.StopRecording();
        return true;
    default:
        return true;
    }
}

// Back to the live picture is one of the playback's actions.
bool CStreamPlayWindowWithTask::TriggerPlaybackAction(int type)
{
    CInstantPlaybackPresenter* playback = m_pCore->InstantPlayback();
    return !playback || playback->TriggerPlaybackAction(type);
}

void CStreamPlayWindowWithTask::onLumoContinuePlay()
{
    m_pCore->LiveView().replay();
}

void CStreamPlayWindowWithTask::onDetectorSilence()
{
    m_pCore->Controller().SetDetectorSilence();
}

void CStreamPlayWindowWithTask::onResizeTitle()
{
    m_pCore->Surface().onResizeTitle();
}

bool CStreamPlayWindowWithTask::isTaskShown() const
{
    const PictureMode mode = m_pCore->Mode();
    return mode == PictureMode::TaskLiveView || mode == PictureMode::TaskPlayback;
}

// A task's picture has no camera to name.
void CStreamPlayWindowWithTask::enterEvent(QEvent* event)
{
    if (isTaskShown())
        m_pCore->Surface().Title()->hide();
    QFrame::enterEvent(event);
}

void CStreamPlayWindowWithTask::paintEvent(QPaintEvent* event)
{
    if (m_pCore->Mode() == PictureMode::LiveView)
        m_pCore->Controller().RefreshPlay();
    QFrame::paintEvent(event);
}
