#include "InstantPlaybackDisplayWnd.h"

#include "AbstractDrawDelegate.h"
#include "DigitalZoomDelegate.h"
#include "PlaybackMenuManager.h"

#include <ovixzentor/ICamera.h>
#include <ovixzentor/ITask.h>
#include <playwindow/controller/Download/DownloadInterface.h>
#include <playwindow/controller/Playback/InstantPlaybackController.h>

namespace OvixPlayWindow {
namespace {

using Action = PlaybackMenuParam::PlaybackActionType;

} // namespace

CInstantPlaybackDisplayWnd::CInstantPlaybackDisplayWnd(CPlaybackMenuManager* pMenu, QWidget* parent)
    : CBasePlaybackDisplayWnd(pMenu, parent)
{
    auto* controller = new CInstantPlaybackController(pMenu, this);
    SetPlaybackController(controller);
    using C = CInstantPlaybackController;
    using S = CInstantPlaybackDisplayWnd;
    connect(controller, &C::SignalPlaySpeedChanged, this, &S::SignalPlaySpeedChanged);
    connect(controller, &C::SignalPlaybackStopped, this, &S::SignalPlaybackStopped);
    connect(controller, &C::SignalPlaybackStarted, this, &S::SignalPlaybackStarted);
    connect(controller, &C::SignalRecordChanged, this, &S::SignalRecordChanged);
    connect(controller, &C::signalInputStreamKey, this, &S::signalInputStreamKey);
    connect(controller, &C::SignalSignalStartPlaybackFailed, this, &S::SignalStartPlaybackFailed);
    connect(controller, &C::SignalSearchCameraFileFailed, this, &S::SignalStartPlaybackFailed);
    connect(controller, &C::SignalPictureSizeChanged, this, &S::SignalScaleTypeChanged);
    connect(controller, &C::SignalPlaybackEvent, this, &S::OnPlaybackEvent);
    connect(controller, &C::SignalInitPlayState, this, &S::OnHideAllAction);
    if (auto* zoom = qobject_cast<CDigitalZoomDelegate*>(GetDrawDelegate(CAbstractDrawDelegate::DigitalZoom)))
        connect(zoom, &CAbstractDrawDelegate::SignalDrawDigitalZoom, controller, &C::OnDrawDigitalZoom);
}

CInstantPlaybackDisplayWnd::~CInstantPlaybackDisplayWnd()
{
    // Its window, which may be going too, hears nothing of the stop.
    if (CInstantPlaybackController* instant = GetInstantController()) {
        instant->disconnect(this);
        instant->StopInstantPlayback();
    }
    releaseFiles();
}

CInstantPlaybackController* CInstantPlaybackDisplayWnd::GetInstantController() const
{
    return qobject_cast<CInstantPlaybackController*>(GetPlaybackController());
}

void CInstantPlaybackDisplayWnd::DownloadPlaybackRecord(const ovixzentor::IElement* element, std::time_t start,
                                                        std::time_t end, const std::string& component)
{
    CInstantPlaybackController* instant = GetInstantController();
    if (!instant)
        return;
    DownloadInterface::Instance()->addDownloadVideoTask(dynamic_cast<const ovixzentor::ICamera*>(element), start, end,
                                                        component, {}, instant->GetSearchController(), true, {});
}

void CInstantPlaybackDisplayWnd::DownloadTaskVideo(const ovixzentor::IElement* element, std::time_t start,
                                                   std::time_t end, const std::string& component,
                                                   TaskPlaybackController* taskPlayback)
{
    if (!taskPlayback)
        return;
    DownloadInterface::Instance()->addTaskVideoDownloadTask(dynamic_cast<const ovixzentor::ITask*>(element), start, end,
                                                            component, {}, taskPlayback);
}

bool CInstantPlaybackDisplayWnd::StartInstantPlayback(const ovixzentor::IElement* element, std::time_t searchBegin,
                                                      std::time_t searchEnd, std::time_t playFrom)
{
    CInstantPlaybackController* instant = GetInstantController();
    if (!instant || !instant->StartInstantPlayback(this, element, searchBegin, searchEnd, playFrom)) {
        emit SignalStartPlaybackFailed();
        return false;
    }
    return true;
}

bool CInstantPlaybackDisplayWnd::StartInstantPlaybackByTimes(const ovixzentor::IElement* element,
                                                             const std::vector<PlaybackTimeRange>& ranges,
                                                             std::time_t playFrom)
{
    CInstantPlaybackController* instant = GetInstantController();
    if (!instant) {
        emit SignalStartPlaybackFailed();
        return false;
    }
    releaseFiles();
    bool started = false;
    if (element && element->getElementType() == ovixzentor::IElement::Camera) {
        // Without a span there is nothing to search.
        started = !ranges.empty()
                  && instant->StartInstantPlayback(this, element, ranges.front().dtBegin.toSecsSinceEpoch(),
                                                   ranges.back().dtEnd.toSecsSinceEpoch(), playFrom);
    } else {
        std::vector<ReplayCore::CPlaybackFile*> files;
        if (element && element->getElementType() == ovixzentor::IElement::AudioInput) {
            for (std::size_t i = 0; i < ranges.size(); ++i) {
                m_files.push_back(std::make_unique<ReplayCore::CAudioContinuousFile>(
                    static_cast<int>(i), std::string(), ReplayCore::DVRContinuousKind,
                    ranges[i].dtBegin.toSecsSinceEpoch(), ranges[i].dtEnd.toSecsSinceEpoch()));
                files.push_back(m_files.back().get());
            }
        }
        started = instant->StartInstantPlaybackByFiles(this, element, files, playFrom);
    }
    if (!started)
        emit SignalStartPlaybackFailed();
    return started;
}

void CInstantPlaybackDisplayWnd::releaseFiles()
{
    if (m_files.empty())
        return;
    if (CInstantPlaybackController* instant = GetInstantController())
        instant->StopInstantPlayback();
    m_files.clear();
}

void CInstantPlaybackDisplayWnd::StopInstantPlayback()
{
    if (CInstantPlaybackController* instant = GetInstantController())
        instant->StopInstantPlayback();
}

void CInstantPlaybackDisplayWnd::ClearPlaybackCamera()
{
    if (CInstantPlaybackController* instant = GetInstantController())
        instant->ClearPlaybackCamera();
}

bool CInstantPlaybackDisplayWnd::TriggerPlaybackAction(int iActionId)
{
    CBaseCameraPlaybackController* controller = camera();
    if (!controller)
        return false;
    switch (iActionId) {
    case Action::ActionCapture:
        return controller->Snapshot(true, nullptr);
    case Action::ActionClip:
        if (controller->IsClips()) {
            controller->StopClips();
            return true;
        }
        return controller->StartClips();
    default:
        return true;
    }
}

void CInstantPlaybackDisplayWnd::OnPlaybackEvent(const CPlaybackRemoteEvent& event)
{
    switch (event.GetState()) {
    case PlaybackState::Started:
        if (CInstantPlaybackController* instant = GetInstantController(); instant && instant->IsAudioChannel())
            OpenDraw(CAbstractDrawDelegate::AudioLevel);
        break;
    case PlaybackState::Completed:
        emit SignalAutoStopPlay();
        break;
    case PlaybackState::SoundOpened:
        emit SignalSoundChanged(true);
        break;
    case PlaybackState::SoundClosed:
        emit SignalSoundChanged(false);
        break;
    case PlaybackState::VolumeChanged:
        emit SignalSoundValueChanged(GetVolume());
        break;
    case PlaybackState::SoundEnableChanged:
        emit SignalSoundEnable(event.IsSoundEnable());
        break;
    default:
        break;
    }
}

void CInstantPlaybackDisplayWnd::OnHideAllAction()
{
    if (CPlaybackMenuManager* menu = GetPlaybackMenu())
        menu->SetAllActionsVisible(false);
}

void CInstantPlaybackDisplayWnd::CloseSound()
{
    if (CBaseCameraPlaybackController* controller = camera())
        controller->CloseSound();
}

bool CInstantPlaybackDisplayWnd::OpenSound()
{
    CBaseCameraPlaybackController* controller = camera();
    return controller && controller->OpenSound();
}

bool CInstantPlaybackDisplayWnd::IsOpenSound() const
{
    CBaseCameraPlaybackController* controller = camera();
    return controller && controller->IsOpenSound();
}

bool CInstantPlaybackDisplayWnd::GetPictureSize(unsigned& width, unsigned& height) const
{
    CBaseCameraPlaybackController* controller = camera();
    return controller && controller->GetPictureSize(width, height);
}

int CInstantPlaybackDisplayWnd::GetPlaybackSpeed() const
{
    CBaseCameraPlaybackController* controller = camera();
    return controller ? controller->GetPlaybackSpeed() : 0;
}

uint16_t CInstantPlaybackDisplayWnd::GetVolume() const
{
    CBaseCameraPlaybackController* controller = camera();
    return controller ? controller->GetVolume() : 0;
}

bool CInstantPlaybackDisplayWnd::SetVolume(uint16_t volume)
{
    CBaseCameraPlaybackController* controller = camera();
    return controller && controller->SetVolume(volume);
}

bool CInstantPlaybackDisplayWnd::IsClips() const
{
    CBaseCameraPlaybackController* controller = camera();
    return controller && controller->IsClips();
}

bool CInstantPlaybackDisplayWnd::IsSequencePlaybacking() const
{
    CInstantPlaybackController* instant = GetInstantController();
    return instant && instant->IsSequencePlaybacking();
}

bool CInstantPlaybackDisplayWnd::GetAbilityFlag() const
{
    CInstantPlaybackController* instant = GetInstantController();
    return instant && instant->IsSupportReversePlayback();
}

bool CInstantPlaybackDisplayWnd::SetPlaybackTime(std::time_t time)
{
    CInstantPlaybackController* instant = GetInstantController();
    return instant && instant->SetPlaybackTime(time);
}

void CInstantPlaybackDisplayWnd::SetSmartPlayOption(bool bSmart, int iSpeed)
{
    if (CInstantPlaybackController* instant = GetInstantController())
        instant->SetSmartPlayOption(bSmart, iSpeed);
}

bool CInstantPlaybackDisplayWnd::Snapshot()
{
    CBaseCameraPlaybackController* controller = camera();
    return controller && controller->Snapshot(true, nullptr);
}

} // namespace OvixPlayWindow
