// The task window's fisheye view and device slots, and its pointer, wheel, drag and drop. The core does for this
// window what it does for the camera window; what is here is what the task window adds or names otherwise.
#include "StreamPlayWindowWithTask.h"

#include <playwindow/ui/Fisheye/FisheyeExpansion.h>
#include <playwindow/ui/LiveView/LiveViewPresenter.h>
#include <playwindow/ui/LiveView/LiveViewWndTitle.h>
#include <playwindow/ui/PTZ/WindowPtz.h>
#include <playwindow/ui/Playback/InstantPlaybackPresenter.h>
#include <playwindow/ui/Window/CameraWindowCore.h>
#include <playwindow/ui/WindowParts/PlayWindowDrag.h>
#include <playwindow/ui/WindowParts/PlayWindowSurface.h>

namespace {

// Snapshot and local recording, as the page's shortcuts name them.
constexpr int kCaptureAction = 4;
constexpr int kRecordAction = 9;

} // namespace

void CStreamPlayWindowWithTask::connectInput()
{
    CPlayWindowDrag& drag = Core().Drag();
    drag.SetDragFromProperty("CStreamPlayWindowWithTaskDragFrom");
    drag.SetPeerTest([this](const QObject& peer) {
        return static_cast<const CStreamPlayWindowWithTask&>(peer).m_nDragGroup == m_nDragGroup;
    });
}

void CStreamPlayWindowWithTask::SetDragGroup(qint64 group)
{
    m_nDragGroup = group;
}

bool CStreamPlayWindowWithTask::IsDragSourceAccepted(QObject* source) const
{
    return Core().Drag().IsDragSourceAccepted(source);
}

bool CStreamPlayWindowWithTask::IsFisheyeExpansionOpen() const
{
    return isFisheyeShow();
}

void CStreamPlayWindowWithTask::RequestFisheyeInfo(dewarppane::FisheyeStateInfo& state)
{
    Core().Fisheye().RequestFisheyeInfo(state);
}

void CStreamPlayWindowWithTask::SaveFisheyeInfo()
{
    Core().Fisheye().SaveFisheyeInfo();
}

void CStreamPlayWindowWithTask::processPTZOpt(ovixzentor::ICamera* camera, int option)
{
    Core().Ptz().processPTZOpt(camera, option);
}

void CStreamPlayWindowWithTask::UpdateTitle()
{
    Core().LiveView().updateTitle();
}

bool CStreamPlayWindowWithTask::TriggerLiveViewAction(int type)
{
    CLiveViewController& controller = Core().Controller();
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

void CStreamPlayWindowWithTask::onLumoContinuePlay()
{
    Core().LiveView().replay();
}

void CStreamPlayWindowWithTask::onDetectorSilence()
{
    Core().Controller().SetDetectorSilence();
}

void CStreamPlayWindowWithTask::onResizeTitle()
{
    Core().Surface().onResizeTitle();
}

bool CStreamPlayWindowWithTask::isTaskShown() const
{
    const PictureMode mode = Core().Mode();
    return mode == PictureMode::TaskLiveView || mode == PictureMode::TaskPlayback;
}

// A task's picture has no camera to name.
void CStreamPlayWindowWithTask::enterEvent(QEvent* event)
{
    if (isTaskShown())
        Core().Surface().Title()->hide();
    QFrame::enterEvent(event);
}

void CStreamPlayWindowWithTask::paintEvent(QPaintEvent* event)
{
    if (Core().Mode() == PictureMode::LiveView)
        Core().Controller().RefreshPlay();
    QFrame::paintEvent(event);
}
