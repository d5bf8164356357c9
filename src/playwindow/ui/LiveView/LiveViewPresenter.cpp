#include "LiveViewPresenter.h"

#include "LiveViewMenuMgr.h"
#include "LiveViewWndTitle.h"
#include "StreamKeyConfigWindow.h"
#include "StreamPlayStateBar.h"

#include <LiveCore/PreviewICamera.h>
#include <MessageBus/GetChannelInfoComm.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/controller/LiveView/LiveViewControllerPlugin.h>
#include <playwindow/controller/Voice/VoiceIntercom.h>
#include <playwindow/ui/Alarm/CameraStateDisplay.h>
#include <playwindow/ui/WindowParts/PlayWindowSurface.h>

#include <algorithm>

using Bedrock::Error::ErrorCode;
using OvixPlayWindow::CLiveViewEvent;
using ovixzentor::ICamera;
using ScreenModelKit::CInformationMgr;
using ScreenModelKit::NoticeSubject;

namespace {

constexpr int kTimeLimitMinutes = 5;
constexpr ErrorCode kStreamInterrupted{Bedrock::Error::kClientModule, 1633};

QString nameOf(const ICamera& camera)
{
    return QString::fromStdString(camera.getName());
}

QString textOf(ErrorCode error)
{
    return ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(error);
}

bool isChannelRemoved(const ICamera& camera)
{
    protocol::ChannelInfoData answer;
    return !msgbus::CGetChannelInfoComm::request(answer, camera.getDeviceGUID(), camera.getElementGUID())
           && Bedrock::Error::GetLastError() == Bedrock::Error::kChannelRemoved;
}

// A device that reports more than 100 talk channels offers two.
constexpr int kMostTalkChannels = 100;
constexpr unsigned kTalkChannelsBeyondTheMost = 2;

unsigned talkChannelsOf(const ovixzentor::CameraDeviceData& device)
{
    if (device.talkChannelCount > kMostTalkChannels)
        return kTalkChannelsBeyondTheMost;
    return static_cast<unsigned>(std::max(device.talkChannelCount, 0));
}

} // namespace

CLiveViewPresenter::CLiveViewPresenter(QWidget& window, CPlayWindowSurface& surface, CCameraStateDisplay& cameraStates,
                                       CLiveViewMenuMgr& menu, CLiveViewController& controller,
                                       const CLiveViewControllerPlugin* elementSource)
    : m_window(window), m_surface(surface), m_cameraStates(cameraStates), m_menu(menu), m_controller(controller),
      m_pElementSource(elementSource)
{
    // Queued, so that a reaction never runs inside the call that started or stopped the preview.
    connect(&controller, &CLiveViewController::SignalUpdateLiveViewState, this,
            &CLiveViewPresenter::OnUpdateLiveViewState, Qt::QueuedConnection);
    connect(&controller, &CLiveViewController::SignalShowErrorInfo, this, &CLiveViewPresenter::OnShowErrorInfo);
    connect(&controller, &CLiveViewController::SignalShowErrorString, this, &CLiveViewPresenter::OnShowErrorString);
    connect(&controller, &CLiveViewController::SignalUpdateVoiceTalkState, this, [this](bool talking) {
        if (talking)
            m_surface.StateBar()->AddState(CStreamPlayStateBar::TwoWayTalk);
        else
            m_surface.StateBar()->RemoveState(CStreamPlayStateBar::TwoWayTalk);
    });
    connect(&surface, &CPlayWindowSurface::signalBtnToPlay, this, &CLiveViewPresenter::replay);
    connect(surface.StreamKeyPrompt(), &OvixPlayWindow::CStreamKeyConfigWindow::SignalStreamKeyCorrect, this,
            &CLiveViewPresenter::OnStreamKeyCorrect);
}

bool CLiveViewPresenter::HasPicture() const
{
    return m_controller.IsPreviewing();
}

void CLiveViewPresenter::OpenMenu(const QPoint& globalPosition)
{
    if (!m_controller.IsPreviewing() || m_controller.IsErrorReported() || !m_surface.StreamKeyPrompt()->isHidden())
        return;

    // The tree or another window may have changed the camera's settings.
    m_menu.UpdateStreamChecked();
    m_menu.UpdateSmartRuleText();
    UpdateVoiceTalkChannelMenu();
    m_menu.SetRemoteConfigMenu(false);
    m_menu.ShowPopupMenu(globalPosition);
}

void CLiveViewPresenter::UpdateVoiceTalkChannelMenu()
{
    if (const ovixzentor::ICamera* camera = m_controller.GetPreviewCamera())
        m_menu.SetVoiceTalkChannels(talkChannelsOf(camera->getCameraDeviceData()));
}

bool CLiveViewPresenter::StartLiveView(const std::string& cameraGuid, int streamType, bool flag)
{
    m_surface.HidePlayButton();
    clearTip();
    m_menu.SetBallLinkState(CLiveViewMenuMgr::BallLinkNone);
    if (m_controller.IsPreviewing())
        StopLiveView();

    if (!m_controller.StartLiveView(cameraGuid, streamType, flag))
        return false;

    updateTitle();
    m_menu.updateStreamTypeMenu(m_controller.GetPreviewCamera());
    m_menu.UpdateStreamChecked();
    m_menu.UpdateSmartRuleText();
    return true;
}

void CLiveViewPresenter::StopLiveView()
{
    if (m_controller.IsPreviewing())
        emit SignalLiveViewStopping();
    m_cameraStates.Clear();
    m_menu.updateStreamTypeMenu(nullptr);
    ShowStreamKeyPrompt(false, nullptr);
    m_controller.StopLiveView();

    clearTip();
    m_surface.HidePlayButton();
    m_surface.Title()->ClearTitle();
    m_surface.Title()->SetAnalyzeResultVisible(false);
    m_surface.Title()->hide();
    emit SignalLiveViewStopped();
}

void CLiveViewPresenter::Close()
{
    m_strReplayCameraGuid.clear();
    m_strKeyCameraGuid.clear();
    m_surface.StreamKeyPrompt()->SetCamera(nullptr);
    StopLiveView();
    resetToStopped();
}

void CLiveViewPresenter::RemoveCamera(const std::string& cameraGuid)
{
    const ICamera* shown = m_controller.GetPreviewCamera();
    if (cameraGuid != (shown ? shown->getGUID() : m_strReplayCameraGuid))
        return;
    if (m_controller.IsPreviewing())
        emit SignalLiveViewStopping();
    m_controller.RemoveCamera(cameraGuid);
    Close();
}

void CLiveViewPresenter::OnUpdateLiveViewState(const CLiveViewEvent& event)
{
    auto* camera =
        m_pElementSource ? dynamic_cast<ICamera*>(m_pElementSource->GetCameraByID(event.GetCameraID())) : nullptr;
    if (camera) {
        showState(event, *camera);
        emit SignalUpdateLiveViewState(event);
    } else if (event.GetState() != LiveCore::StreamInfoChanged) {
        resetToStopped();
    }
}

void CLiveViewPresenter::OnShowErrorInfo(int module, int code)
{
    m_startError = textOf({module, code});
    showStartError();
    emit signalUploadPrevieErrorCode(module, code);
}

void CLiveViewPresenter::OnShowErrorString(const QString& errorText, const QString& objectName, const QString& headline)
{
    CInformationMgr::Instance()->ShowLastErrorInfo(errorText, NoticeSubject(objectName), headline, &m_window);
}

void CLiveViewPresenter::showState(const CLiveViewEvent& event, ICamera& camera)
{
    const ErrorCode error = event.GetError();
    switch (event.GetState()) {
    case LiveCore::PreviewStarted:
        return SetLiveViewStartState(camera);
    case LiveCore::PreviewStopped:
        return resetToStopped();
    case LiveCore::RecordStarted:
    case LiveCore::RecordStopped:
        return SetRecordState();
    case LiveCore::StreamConnected:
        return showConnected(camera);
    case LiveCore::StreamException:
        return showStreamException(camera, error);
    case LiveCore::Connecting:
        return showConnecting(camera, error);
    case LiveCore::SoundOpened:
        return m_surface.StateBar()->AddState(CStreamPlayStateBar::SoundOpen);
    case LiveCore::SoundClosed:
        return m_surface.StateBar()->RemoveState(CStreamPlayStateBar::SoundOpen);
    case LiveCore::PlaySucceeded:
    case LiveCore::ErrorCleared:
        return updatePictureSize();
    case LiveCore::StreamKeyRejected:
        return showStreamKeyRejected(camera);
    case LiveCore::StreamKeyNeeded:
        return ShowStreamKeyPrompt(true, &camera);
    case LiveCore::StreamInfoChanged:
        return showStreamInfo(camera, event.GetStreamInfo());
    case LiveCore::TwoWayAudioError:
        StopCameraVoiceTalk();
        return notify(tr("Two-wayAudioError") + textOf(error));
    case LiveCore::TalkException:
        // The cloud tells of the end of a talk that went over the stream's session after that stream had ended. It may
        // tell so after the operator has begun a talk with another camera, which that report does not end.
        if (error.code == 0 && !m_controller.IsPreviewing()
            && (m_controller.VoiceTalk().IsCameraVoiceTalk(&camera, true)
                || m_controller.VoiceTalk().IsCameraVoiceTalk(&camera, false)))
            m_controller.VoiceTalk().NotifyVoiceTalkException(OvixPlayWindow::CVoiceIntercom::kVoiceTalkException, 0);
        return;
    case LiveCore::PtzException:
        return notify(tr("PTZException") + textOf(error));
    case LiveCore::PtzControlFailed:
        return notify(tr("ControllingPTZFailed") + textOf(error));
    case LiveCore::RestartRequested:
        if (event.GetFlag())
            StartLiveView(camera.getGUID(), ovixzentor::Stream::StoredStream, false);
        return;
    case LiveCore::LiveViewTimedOut:
        return showTimedOut(camera);
    default:
        return;
    }
}

void CLiveViewPresenter::SetLiveViewStartState(ICamera& camera)
{
    updateTitle();
    m_surface.OnPlayStarted();
    m_cameraStates.Watch(camera);
}

void CLiveViewPresenter::resetToStopped()
{
    m_cameraStates.Clear();
    ShowStreamKeyPrompt(false, nullptr);
    m_surface.OnPlayStopped();
    if (!m_controller.GetPreviewCamera())
        m_surface.VideoWidget()->setUpdatesEnabled(true);
    // The previous camera reports its stop only after the start that replaced it has failed.
    showStartError();
}

void CLiveViewPresenter::showStartError()
{
    if (!m_startError.isEmpty())
        m_surface.ShowTip(m_startError);
}

void CLiveViewPresenter::clearTip()
{
    m_startError.clear();
    m_surface.ClearTip();
}

void CLiveViewPresenter::showConnected(const ICamera& camera)
{
    // The picture paints the widget from here on; its surface switches the painting on with the first frame.
    m_surface.VideoWidget()->setUpdatesEnabled(false);
    // The host may hand out more than one object for a camera.
    const ICamera* previewed = m_controller.GetPreviewCamera();
    if (previewed && previewed->getGUID() == camera.getGUID())
        m_surface.ClearTip();
}

bool CLiveViewPresenter::StopCameraVoiceTalk()
{
    ovixzentor::ICamera* camera = m_controller.GetPreviewCamera();
    if (!camera)
        return false;
    m_controller.VoiceTalk().StopCameraTalk(camera);
    return true;
}

void CLiveViewPresenter::showStreamException(ICamera& camera, ErrorCode error)
{
    const QString prefix = error == kStreamInterrupted ? tr("Ovix-Zentor_Client.8e2cadb8763f48229e0844fb85515672.msg")
                                                       : tr("Reconnecting");
    showFailure(camera, prefix, error);
    // A talk with a device reached through the consumer cloud rides the stream's session, so it ends with the stream.
    if (camera.getCameraDeviceData().linkKind == ovixzentor::Device::CloudLink)
        StopCameraVoiceTalk();
    emit signalUploadPrevieErrorCode(error.module, error.code);
}

void CLiveViewPresenter::showConnecting(ICamera& camera, ErrorCode error)
{
    showFailure(camera, tr("ConnectingToTheDevice"), error);
    if (m_controller.GetPreviewCamera() == &camera && isChannelRemoved(camera))
        emit SignalChannelRemoved();
}

// A wrong key is asked for by the prompt, not told in the tip; any other failure takes the prompt away.
void CLiveViewPresenter::showFailure(ICamera& camera, const QString& prefix, ErrorCode error)
{
    const bool keyError = error == Bedrock::Error::kWrongStreamKey;
    ShowStreamKeyPrompt(keyError, &camera);
    m_surface.ShowStreamState(nameOf(camera), prefix, error, !keyError);
}

// A key that the host keeps and the device does not refuse may still be right for the device, so the operator is
// asked only when there is no key or the device says it is wrong.
void CLiveViewPresenter::showStreamKeyRejected(ICamera& camera)
{
    if (!camera.getCameraDeviceData().verifyText.empty() && !m_controller.GetCheckInfoCfg(&camera))
        return;
    notify(nameOf(camera) + ' ' + tr("VerificationCodeError"), NoticeSubject::ofCamera(camera));
    ShowStreamKeyPrompt(true, &camera);
}

void CLiveViewPresenter::ShowStreamKeyPrompt(bool show, ICamera* camera)
{
    emit SignalStreamKeyPrompt(show, camera);
    OvixPlayWindow::CStreamKeyConfigWindow* prompt = m_surface.StreamKeyPrompt();
    if (!show || !camera) {
        prompt->hide();
        return;
    }
    m_strKeyCameraGuid = camera->getGUID();
    if (prompt->isHidden()) {
        prompt->SetLiveStream(m_controller.GetLumoStreamGUID());
        m_surface.ShowStreamKeyPrompt();
    }
    prompt->SetCamera(camera);
}

// The stream of a camera is opened with the key that the host keeps, which the prompt has just changed.
void CLiveViewPresenter::OnStreamKeyCorrect()
{
    if (!m_strKeyCameraGuid.empty())
        StartLiveView(std::exchange(m_strKeyCameraGuid, {}), ovixzentor::Stream::StoredStream, false);
}

void CLiveViewPresenter::showStreamInfo(const ICamera& camera, const LiveCore::StreamInfo& info)
{
    // Another stream of the same camera may have another shape.
    updatePictureSize();
    // Under an instant playback the title tells of the records.
    if (!m_surface.Title()->isVisible() || m_surface.VideoWidget()->isHidden())
        return;

    // A camera registered on the platform is named by its sub-stream whatever was asked for; it is its registration
    // that tells, in either kind of window, not its class code.
    const bool viaPlatform = camera.getCameraDeviceData().registerProtocol == ovixzentor::Device::PlatformProtocol;
    const int streamType = viaPlatform ? ovixzentor::Stream::SubStream : m_controller.GetLastStreamTypeOfRealStream();
    m_surface.Title()->SetStreamInfo(info, true, streamType);
}

void CLiveViewPresenter::showTimedOut(const ICamera& camera)
{
    StopLiveView();
    m_strReplayCameraGuid = camera.getGUID();
    m_surface.ShowPlayButton();
    m_surface.Title()->SetTitleText(nameOf(camera));
    notify(nameOf(camera) + ' ' + tr("Ovix-Zentor_Client.35af2e5612ca495d85e468991fe1f653.msg").arg(kTimeLimitMinutes),
           NoticeSubject::ofCamera(camera));
}

void CLiveViewPresenter::SetRecordState()
{
    if (m_controller.IsRecord())
        m_surface.StateBar()->AddState(CStreamPlayStateBar::ManualRecord);
    else
        m_surface.StateBar()->RemoveState(CStreamPlayStateBar::ManualRecord);
}

void CLiveViewPresenter::updateTitle()
{
    const ICamera* camera = m_controller.GetPreviewCamera();
    if (!camera)
        return;
    m_surface.Title()->SetTitleText(nameOf(*camera));
    m_surface.Title()->SetAnalyzeResultVisible(camera->getCameraDeviceData().deviceCategory
                                               != ovixzentor::Device::RestrictedDevice);
}

void CLiveViewPresenter::updatePictureSize()
{
    unsigned width = 0;
    unsigned height = 0;
    if (m_controller.GetPreview().GetPictureSize(width, height))
        m_surface.SetPictureSize({static_cast<int>(width), static_cast<int>(height)});
}

void CLiveViewPresenter::replay()
{
    StartLiveView(std::exchange(m_strReplayCameraGuid, {}), ovixzentor::Stream::StoredStream, false);
}

void CLiveViewPresenter::notify(const QString& text, const NoticeSubject& subject) const
{
    CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, &m_window, subject);
}
