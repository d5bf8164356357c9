#include "LiveViewVoiceTalk.h"

#include <FeatureMatrix/VideoInput.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/PermissionManager.h>
#include <playwindow/controller/Voice/CameraVoiceTalkController.h>

namespace OvixPlayWindow {
namespace {

CCameraVoiceTalkController* talks()
{
    return CCameraVoiceTalkController::ExistingInstance();
}

} // namespace

CLiveViewVoiceTalk::CLiveViewVoiceTalk(CWindowPreview& preview, QObject* parent) : QObject(parent), m_preview(preview)
{
    CCameraVoiceTalkController* controller = CCameraVoiceTalkController::CreateInstance();
    connect(controller, &CCameraVoiceTalkController::SignalCameraVoiceTalkStateChanged, this,
            &CLiveViewVoiceTalk::OnUpdateVoiceTalkState);
    connect(controller, &CCameraVoiceTalkController::SignalIPCameraVoiceTalkStateChanged, this,
            &CLiveViewVoiceTalk::OnUpdateIPVoiceTalkState);
    connect(controller, &CCameraVoiceTalkController::SignalAnalogChannelVoiceTalkStateChanged, this,
            &CLiveViewVoiceTalk::OnUpdateAnalogChannelTalkState);
    connect(controller, &CCameraVoiceTalkController::SignalVoiceTalkFailed, this,
            &CLiveViewVoiceTalk::SignalShowErrorString);
}

std::string CLiveViewVoiceTalk::session() const
{
    return m_preview.library().GetLumoSession();
}

bool CLiveViewVoiceTalk::VoiceTalk(bool bVoiceToDevice)
{
    ovixzentor::ICamera* camera = m_preview.camera();
    CCameraVoiceTalkController* controller = talks();
    if (!camera || !controller)
        return false;
    QWidget* window = m_preview.window();
    if (controller->IsCameraVoiceTalking(camera, bVoiceToDevice)) {
        controller->StopVoiceTalk(camera, session(), window);
        return true;
    }
    if (controller->IsCameraVoiceTalking(camera, !bVoiceToDevice))
        controller->StopVoiceTalk(camera, session(), window);
    if (!m_preview.permits(ScreenModelKit::Right::VoiceTalk))
        return false;
    controller->SetAnalogChannel(-1, false);
    return controller->StartVoiceTalk(camera, window, session(), bVoiceToDevice);
}

bool CLiveViewVoiceTalk::AnalogChannelVoiceTalk()
{
    ovixzentor::ICamera* camera = m_preview.camera();
    CCameraVoiceTalkController* controller = talks();
    if (!camera || !controller)
        return false;
    QWidget* window = m_preview.window();
    if (controller->IsCameraVoiceTalking(camera, true)) {
        controller->StopVoiceTalk(camera, session(), window);
        return true;
    }

    FeatureMatrix::CSingleVideoInputChannelNode node;
    Bedrock::Error::ErrorCode error{};
    const int videoInput = camera->getCameraChannelData().sdkChannel;
    if (!FeatureMatrix::GetSingleVideoInputCfg(node, error, camera->getUserID(0), videoInput)
        || node.audioChannels.empty()) {
        if (error.module != 0)
            Bedrock::Error::SetLastError(error);
        emit SignalShowErrorString(ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfo(),
                                   QString::fromStdString(camera->getName()), tr("DeviceNotSupportediDbsFCJu"));
        return false;
    }
    // Like the other two kinds, an analog channel talks only with the operator's two-way audio right.
    if (!m_preview.permits(ScreenModelKit::Right::VoiceTalk))
        return false;
    controller->SetAnalogChannel(node.audioChannels.front(), true);
    return controller->StartVoiceTalk(camera, window, session(), true);
}

void CLiveViewVoiceTalk::StopVoiceTalk(ovixzentor::ICamera* camera, const std::string& session, QWidget* parent)
{
    if (CCameraVoiceTalkController* controller = talks())
        controller->StopVoiceTalk(camera, session, parent);
}

void CLiveViewVoiceTalk::StopChannelVoiceTalk(QWidget* parent)
{
    if (CCameraVoiceTalkController* controller = talks())
        controller->StopCurrentVoiceTalk(parent);
}

void CLiveViewVoiceTalk::SetVoiceTalkChannel(int channel)
{
    if (CCameraVoiceTalkController* controller = talks())
        controller->SetVoiceChannel(channel);
}

bool CLiveViewVoiceTalk::IsCameraVoiceTalk(ovixzentor::ICamera* camera, bool bVoiceToDevice) const
{
    const CCameraVoiceTalkController* controller = talks();
    return controller && controller->IsCameraVoiceTalking(camera, bVoiceToDevice);
}

bool CLiveViewVoiceTalk::IsVoiceTalk() const
{
    const CCameraVoiceTalkController* controller = talks();
    return controller && controller->IsVoiceTalking();
}

void CLiveViewVoiceTalk::NotifyVoiceTalkException(int type, int status)
{
    if (CCameraVoiceTalkController* controller = talks())
        controller->OnDeviceException(type, status);
}

void CLiveViewVoiceTalk::StopCameraTalk(ovixzentor::ICamera* camera)
{
    if (IsCameraVoiceTalk(camera, true) || IsCameraVoiceTalk(camera, false))
        StopVoiceTalk(camera, session(), m_preview.window());
}

void CLiveViewVoiceTalk::OnUpdateVoiceTalkState(const std::string& strCameraGuid, bool bTalk)
{
    onTalkState(Kind::Camera, strCameraGuid, bTalk);
}

void CLiveViewVoiceTalk::OnUpdateIPVoiceTalkState(const std::string& strCameraGuid, bool bTalk)
{
    onTalkState(Kind::IpChannel, strCameraGuid, bTalk);
}

void CLiveViewVoiceTalk::OnUpdateAnalogChannelTalkState(const std::string& strCameraGuid, bool bTalk)
{
    onTalkState(Kind::AnalogChannel, strCameraGuid, bTalk);
}

void CLiveViewVoiceTalk::onTalkState(Kind kind, const std::string& cameraGuid, bool bTalk)
{
    const ovixzentor::ICamera* camera = m_preview.camera();
    if (cameraGuid.empty() || !camera || camera->getGUID() != cameraGuid)
        return;
    emit SignalTalkStateChanged(kind, bTalk);
    emit SignalUpdateVoiceTalkState(bTalk);
}

} // namespace OvixPlayWindow
