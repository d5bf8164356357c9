/*
 * Recomputes the state of a camera or audio input in the tree whenever a window or an alarm
 * reports a change. Signals from the screens, the group model and the alarm listener come in here;
 * the element is looked up by its identifier, the play windows are asked what they do with it now,
 * and the result goes to the model. No state is kept between signals, so a missed one is made good
 * by the next for that element.
 */
#include "ElementStateRouter.h"

#include <algorithm>

#include <WatchDeckPlugin/container/Screens/ScreenSet.h>
#include <WatchDeckPlugin/logical/Alarm/AlarmListener.h>
#include <ovixzentor/IAudioInput.h>
#include <playwindow/ui/Audio/AudioStreamPlayWnd.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>

namespace WatchDeckPlugin {

CElementStateRouter::CElementStateRouter(const CScreenSet& screens) : m_screens(screens), m_model(screens.groupModel())
{
    // The function captures nothing, so the model may hold it longer than this router lives.
    m_model.SetAlarmSource([](ovixzentor::ICamera& camera) {
        QVariantList alarms;
        CAlarmListener::Instance()->GetCameraAlarmInfo(&camera, alarms);
        return alarms;
    });

    connect(&screens, &CScreenSet::SignalUpdateLiveViewState, this, &CElementStateRouter::OnUpdateLiveViewState);
    connect(&m_model, &CMainViewGroupModel::SignalCameraStateChanged, this, &CElementStateRouter::OnCameraStateChanged);
    connect(CAlarmListener::Instance(), &CAlarmListener::SignalUpdateAlarmState, this,
            &CElementStateRouter::OnUpdateAlarmState);
}

namespace {

// The live-view states by which an audio input's window reports its stop and its sound opening and closing.
constexpr int kAudioInputStates[] = {1, 10, 11};

} // namespace

void CElementStateRouter::OnUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& eventLiveView)
{
    // Audio inputs are sorted out first because their windows report by other state numbers; the
    // return keeps those numbers from being read as camera states below.
    if (const auto* input =
            dynamic_cast<const ovixzentor::IAudioInput*>(m_model.FindElement(eventLiveView.GetCameraID()))) {
        if (std::find(std::begin(kAudioInputStates), std::end(kAudioInputStates), eventLiveView.GetState())
            != std::end(kAudioInputStates))
            UpdateElementState(*input);
        return;
    }
    switch (eventLiveView.GetState()) {
    case LiveCore::PreviewStarted:
    case LiveCore::PreviewStopped:
    case LiveCore::RecordStarted:
    case LiveCore::RecordStopped:
    case LiveCore::StreamConnected:
        OnCameraStateChanged(eventLiveView.GetCameraID());
        break;
    default:
        break;
    }
}

void CElementStateRouter::OnCameraStateChanged(const std::string& idCamera)
{
    // An unknown identifier or an element of another kind gives null here, and nothing is updated.
    if (const auto* camera = dynamic_cast<const ovixzentor::ICamera*>(m_model.FindElement(idCamera)))
        UpdateElementState(*camera);
}

void CElementStateRouter::OnUpdateAlarmState(const ovixzentor::StrGUID& guidAlarmChannel,
                                             const std::string& strAlarmPID, ovixzentor::Alarm::AlarmType enumAlarmType,
                                             bool bStart, const QString& strAlarmName)
{
    if (guidAlarmChannel.empty())
        return;
    for (CStreamPlayWindow* window : m_screens.GetPlayWindowsShowing(guidAlarmChannel))
        window->UpdateAlarmState(guidAlarmChannel, strAlarmPID, enumAlarmType, bStart, strAlarmName);

    // One channel may stand in several groups.
    for (const ovixzentor::ICamera* camera : m_model.GetAllCameras()) {
        // The channel is compared by its element GUID, but the tree entry is found by getGUID. A
        // channel in two groups thus matches twice, and each entry gets its own update.
        if (camera->getElementGUID() == guidAlarmChannel)
            UpdateElementState(*camera, CMainViewGroupModel::AlarmChange{{enumAlarmType, strAlarmName}, bStart});
    }
}

void CElementStateRouter::UpdateElementState(const ovixzentor::ICamera& camera,
                                             const std::optional<CMainViewGroupModel::AlarmChange>& alarmChange)
{
    // Starts as idle, so a camera that no window shows any more loses its marks. With one window
    // only showing it and another recording it, both flags end up true.
    CMainViewGroupModel::Activity activity;
    for (const CStreamPlayWindow* window : m_screens.GetAllPlayWindows()) {
        // Compared by address: the entry marked is the very object that the window previews.
        if (window->GetPreviewCamera() == &camera) {
            activity.liveView = true;
            // A camera recorded in any of its windows is recording, not only in the first that shows it.
            activity.recording |= window->IsRecording();
        }
    }
    m_model.UpdateCameraState(m_model.GetElementIndexByElementID(camera.getGUID()), activity, alarmChange);
}

void CElementStateRouter::UpdateElementState(const ovixzentor::IAudioInput& audioInput)
{
    CMainViewGroupModel::Activity activity;
    for (CStreamPlayWindow* window : m_screens.GetAllPlayWindows()) {
        // The kind of preview is tested first, as the audio window is dereferenced straight after.
        if (window->IsAudioPreview() && window->GetAudioStreamPlayWnd()->GetAudioInput() == &audioInput)
            activity.liveView = true;
    }
    m_model.UpdateCameraState(m_model.GetElementIndexByElementID(audioInput.getGUID()), activity, std::nullopt);
}

} // namespace WatchDeckPlugin
