#include "DeviceCfgManager.h"

#include <Bedrock/Error.h>
#include <Bedrock/Logger.h>
#include <Bedrock/ThreadPoolDevCfg.h>
#include <FeatureMatrix/Intercom.h>
#include <MessageBus/DialLogComm.h>
#include <MessageBus/DoorControlComm.h>
#include <UtilityKit/Handover.h>
#include <ovixzentor/DeviceKinds.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/controller/LiveView/DeviceTracking.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <utility_kit/SDKError.h>

#include <QPointer>

namespace OvixPlayWindow {
namespace {

constexpr char kDoneCode[] = "17-0";
constexpr char kOfflineCode[] = "50-7";
constexpr char kOnline[] = "online";
constexpr char kOffline[] = "offline";
constexpr int kSecondLock = 1;
constexpr int kGatewayCategory = 15;

constexpr const char* kLockCommands[] = {"CLOSE", "OPEN", "ALWAYSOPEN", "ALWAYSCLOSE"};

std::string codeText(Bedrock::Error::ErrorCode error)
{
    return std::to_string(error.module) + '-' + std::to_string(error.code);
}

/// A window's controller, the camera that it showed when the operator asked, and whether that camera talked then in
/// the kind that the entry switches; made on the GUI thread.
struct TalkTarget {
    TalkTarget(CLiveViewController* window, bool voiceToDevice) : controller(window), voiceToDevice(voiceToDevice)
    {
        if (ovixzentor::ICamera* camera = window->GetPreviewCamera()) {
            cameraGuid = camera->getGUID();
            talking = window->VoiceTalk().IsCameraVoiceTalk(camera, voiceToDevice);
        }
    }

    QPointer<CLiveViewController> controller;
    std::string cameraGuid;
    bool voiceToDevice;
    bool talking = false;
};

/// Hands `call` to the GUI thread with the controller, if it is still there by then, still shows the camera and the
/// camera's talk is as it was: a slow device may hold the pool until the window has gone on to another, which the
/// operator did not ask to talk to, or until a second click on the entry, which still offered what the first asked for.
template <class Call> void callOnGuiThread(const TalkTarget& target, Call call)
{
    utilkitlib::PostToGuiThread([target, call] {
        ovixzentor::ICamera* camera = target.controller ? target.controller->GetPreviewCamera() : nullptr;
        if (camera && camera->getGUID() == target.cameraGuid
            && target.controller->VoiceTalk().IsCameraVoiceTalk(camera, target.voiceToDevice) == target.talking)
            call(*target.controller);
    });
}

class CAnalogVoiceTalkTask final : public Bedrock::CTask {
public:
    // The analog channel's talk is one to the device itself.
    explicit CAnalogVoiceTalkTask(CLiveViewController* controller) : m_target(controller, true) {}
    void Run() override
    {
        callOnGuiThread(m_target, [](CLiveViewController& c) { c.VoiceTalk().AnalogChannelVoiceTalk(); });
    }

private:
    const TalkTarget m_target;
};

class CDoorOperateTask final : public Bedrock::CTask {
public:
    CDoorOperateTask(std::string command, ovixzentor::CameraDoorInfo door, QString action)
        : m_command(std::move(command)), m_door(std::move(door)), m_action(std::move(action))
    {
    }
    void Run() override { CDeviceCfgManager::Instance()->DoorOperate(m_command, m_door, m_action); }

private:
    const std::string m_command;
    const ovixzentor::CameraDoorInfo m_door;
    const QString m_action;
};

class CIPVoiceTalkTask final : public Bedrock::CTask {
public:
    CIPVoiceTalkTask(CLiveViewController* controller, bool voiceToDevice)
        : m_target(controller, voiceToDevice), m_bVoiceToDevice(voiceToDevice)
    {
    }
    void Run() override
    {
        callOnGuiThread(m_target,
                        [toDevice = m_bVoiceToDevice](CLiveViewController& c) { c.VoiceTalk().VoiceTalk(toDevice); });
    }

private:
    const TalkTarget m_target;
    const bool m_bVoiceToDevice;
};

class CNetAppAbilityTask final : public Bedrock::CTask {
public:
    explicit CNetAppAbilityTask(int login) : m_login(login) {}
    void Run() override { CDeviceCfgManager::Instance()->GetNetAppAbility(m_login); }

private:
    const int m_login;
};

class CTrackEnableTask final : public Bedrock::CTask {
public:
    explicit CTrackEnableTask(CLiveViewController* controller) : m_controller(controller) {}
    void Run() override { CDeviceCfgManager::Instance()->TrackEnable(m_controller); }

private:
    const QPointer<CLiveViewController> m_controller;
};

/// Takes the camera's login, device record and device GUID when it is posted, for the host may remove the camera.
class CUnlockDoorTask final : public Bedrock::CTask {
public:
    CUnlockDoorTask(const ovixzentor::ICamera& camera, int lock, int command)
        : m_login(camera.getUserID(0)), m_device(camera.getCameraDeviceData()), m_deviceGuid(camera.getDeviceGUID()),
          m_lock(lock), m_command(command)
    {
    }
    void Run() override
    {
        CDeviceCfgManager::Instance()->UnlockDoor(m_login, m_device, m_deviceGuid, m_lock, m_command);
    }

private:
    const int m_login;
    const ovixzentor::CameraDeviceData m_device;
    const std::string m_deviceGuid;
    const int m_lock;
    const int m_command;
};

class CVoiceTalkTask final : public Bedrock::CTask {
public:
    CVoiceTalkTask(CLiveViewController* controller, int voiceChannel)
        : m_target(controller, true), m_iVoiceChannel(voiceChannel)
    {
    }
    void Run() override
    {
        callOnGuiThread(m_target, [channel = m_iVoiceChannel](CLiveViewController& c) {
            c.VoiceTalk().SetVoiceTalkChannel(channel);
            c.VoiceTalk().VoiceTalk(true);
        });
    }

private:
    const TalkTarget m_target;
    const int m_iVoiceChannel;
};

bool post(std::unique_ptr<Bedrock::CTask> task)
{
    return Bedrock::CThreadPoolDevCfg::Instance()->PostTask(std::move(task));
}

// A door or lock command goes out once the device has answered those before it, or a device that takes its time over
// an opening could take the closing that follows first and leave the door open.
bool postInTurn(const std::string& device, std::unique_ptr<Bedrock::CTask> task)
{
    return Bedrock::CThreadPoolDevCfg::Instance()->PostTaskInTurn("doors of " + device, std::move(task));
}

// There is one talk at a time and a request switches it, so the requests of all windows reach the GUI thread in the
// order that the operator gave them, or two windows asked in quick succession could leave the first one talking.
bool postTalkInTurn(std::unique_ptr<Bedrock::CTask> task)
{
    return Bedrock::CThreadPoolDevCfg::Instance()->PostTaskInTurn("voice talk", std::move(task));
}

} // namespace

// The guarded pointers of the voice-talk tasks are made here, on the GUI thread, which alone deletes a controller.
bool CDeviceCfgManager::PostAnalogVoiceTalkTask(CLiveViewController* controller)
{
    return controller && postTalkInTurn(std::make_unique<CAnalogVoiceTalkTask>(controller));
}

bool CDeviceCfgManager::PostIPVoiceTalkTask(CLiveViewController* controller, bool voiceToDevice)
{
    return controller && postTalkInTurn(std::make_unique<CIPVoiceTalkTask>(controller, voiceToDevice));
}

bool CDeviceCfgManager::PostVoiceTalkTask(CLiveViewController* controller, int voiceChannel)
{
    return controller && postTalkInTurn(std::make_unique<CVoiceTalkTask>(controller, voiceChannel));
}

void CDeviceCfgManager::PostDoorOperateTask(const std::string& command, const ovixzentor::CameraDoorInfo& door,
                                            const QString& action)
{
    postInTurn(door.doorGroupGuid, std::make_unique<CDoorOperateTask>(command, door, action));
}

bool CDeviceCfgManager::PostUnlockDoorTask(ovixzentor::ICamera* camera, int lock, int command)
{
    return camera && postInTurn(camera->getDeviceGUID(), std::make_unique<CUnlockDoorTask>(*camera, lock, command));
}

void CDeviceCfgManager::PostGetNetAppAbilityTask(int login)
{
    post(std::make_unique<CNetAppAbilityTask>(login));
}

bool CDeviceCfgManager::PostTrackEnableTask(CLiveViewController* controller)
{
    return controller && post(std::make_unique<CTrackEnableTask>(controller));
}

void CDeviceCfgManager::DoorOperate(const std::string& command, const ovixzentor::CameraDoorInfo& door,
                                    const QString& action)
{
    protocol::DoorControl request;
    request.cmd = command;
    request.guidList = {door.doorGuid};
    protocol::DoorControlRspData response;
    const bool sent = msgbus::CDoorControlComm::request(response, request, door.doorGroupGuid);
    const auto& results = response.doorControlRsp.doorControlResultList;
    std::string code;
    if (!results.empty()) {
        code = results.front().code;
    } else {
        // Without a result nothing is known to have happened; the request's own reason, if any, stands for it.
        const Bedrock::Error::ErrorCode reason = Bedrock::Error::GetLastError();
        LOG_ERROR("The door request brought no result, [%d]-[%d].", reason.module, reason.code);
        if (!sent)
            code = codeText(reason);
    }
    emit SignalDoorOperateFinished(DoorOperateText(door, action, code));
}

QString CDeviceCfgManager::DoorOperateText(const ovixzentor::CameraDoorInfo& door, const QString& action,
                                           const std::string& code)
{
    // A blank parts the door's name, the action and the outcome, which otherwise would run together.
    QString text = tr("AccessControlPointsInTheGroup%1").arg(QString::fromStdString(door.groupName));
    text += tr(door.doorName.c_str()) + QLatin1Char(' ') + tr(action.toUtf8().constData()) + QLatin1Char(' ');
    if (code == kDoneCode)
        text += tr("Succeed");
    else if (code == kOfflineCode)
        text += tr("OperationFailed") + QLatin1Char(':') + tr("DeviceOfflineOrConnectionTimeout");
    else if (code.empty())
        text += tr("OperationFailed");
    else
        text += tr("OperationFailed") + tr("ErrorCode%1").arg(QString::fromStdString(code));
    return text;
}

const char* CDeviceCfgManager::LockCommandText(int command)
{
    return command >= LockClose && command <= LockAlwaysClose ? kLockCommands[command] : kLockCommands[LockOpen];
}

void CDeviceCfgManager::UnlockDoor(int login, const ovixzentor::CameraDeviceData& device, const std::string& deviceGuid,
                                   int lock, int command)
{
    if (login < 0)
        return;
    if (lock == kSecondLock) {
        FeatureMatrix::IntercomDeviceWorkStatus status{std::string()};
        int error = 0;
        if (FeatureMatrix::IntercomDeviceWorkStatus::GetIntercomDeviceWorkStatus(status, error, login, 0)
            && status.lockStatus.size() > 1 && status.lockStatus[kSecondLock] != kOnline) {
            emit SignalUnlockDoorFinished(status.lockStatus[kSecondLock] == kOffline ? tr("TheLockIsOffline")
                                                                                     : tr("OperationFailed"));
            return;
        }
    }

    protocol::ResourceControl request;
    request.resourceNo = lock;
    request.command = LockCommandText(command);
    if (device.deviceCategory == kGatewayCategory && device.registerProtocol == ovixzentor::Device::PlatformProtocol) {
        request.resourceNo = 1;
        const bool done = msgbus::DialLogComm::orbiskNorvoControlGateway(request, deviceGuid);
        emit SignalUnlockDoorFinished(done ? tr("OperatingCompleted") : tr("OperationFailed"));
        return;
    }
    if (msgbus::DialLogComm::resourceControlGateway(request, deviceGuid)) {
        emit SignalUnlockDoorFinished(tr("OperatingCompleted"));
        return;
    }
    // The gateway's reason, which the calls above leave as the last error, goes to the log.
    const Bedrock::Error::ErrorCode reason = Bedrock::Error::GetLastError();
    LOG_ERROR("The lock request failed, [%d]-[%d].", reason.module, reason.code);
    emit SignalUnlockDoorFinished(tr("OperationFailed"));
    int module = 0;
    int code = 0;
    utility_kit::getLastSDKError(module, code, true);
    LOG_ERROR("QDEV_GetLastErrorModelCode failed, [%d]-[%d].", module, code);
    Bedrock::Error::SetLastError({module, code});
}

void CDeviceCfgManager::TrackEnable(const QPointer<CLiveViewController>& controller)
{
    // The device is switched here with the login and channel that the controller's camera has on the GUI thread,
    // for the window may close meanwhile.
    bool present = false;
    bool previewing = false;
    int login = ovixzentor::kInvalidUserID;
    int channel = 0;
    utilkitlib::RunOnGuiThread([&] {
        present = controller;
        if (const ovixzentor::ICamera* camera = present ? controller->GetPreviewCamera() : nullptr) {
            previewing = true;
            login = camera->getUserID(0);
            channel = camera->getChannelNo();
        }
    });
    if (!present)
        return;
    const auto confirmMultiplier = [&controller] {
        bool confirmed = false;
        utilkitlib::RunOnGuiThread([&] { confirmed = controller && controller->AskToSetMultiplier(); });
        return confirmed;
    };
    const int result = previewing ? ToggleTracking(login, channel, confirmMultiplier) : TrackUnknown;
    LOG_INFO("Track Enable Result is %d", result);
    emit SignalTrackEnableFinished(previewing ? ReadTrackState(login, channel) : TrackUnknown);
}

void CDeviceCfgManager::GetNetAppAbility(int login)
{
    if (login == ovixzentor::kInvalidUserID) {
        emit SignalGetNetAppAbilityFinished(false);
        return;
    }
    FeatureMatrix::NetAppAbility ability{std::string()};
    int error = 0;
    const bool read = FeatureMatrix::NetAppAbility::GetNetAppAbility(ability, error, login, std::string());
    emit SignalGetNetAppAbilityFinished(read && ability.supported && ability.trafficStatistics);
}

} // namespace OvixPlayWindow
