/*
 * Carries out device requests that name a camera by its ID. The menu handlers first pass through
 * permittedCamera, which finds the camera and checks the operator's right, and the configuration
 * handlers then fill a RemoteConfigInfo and hand it to the shared controller. Time synchronization
 * runs in two steps, a request to CDeviceCfgMgr and a result signal that is matched by screen
 * number. Other methods log a device in on the thread pool, or gather cameras and stop live views
 * by comparing devices.
 */
#include "DeviceActions.h"

#include <Bedrock/ErrorPairs.h>
#include <Bedrock/Logger.h>
#include <DeskSharedCore/CloudP2PManager.h>
#include <DeskSharedCore/DeviceUserIDManager.h>
#include <JSONStruct/HTTP/HTTPCommonJSONStruct.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/LocalLogManager.h>
#include <ScreenModelKit/PermissionManager.h>
#include <ScreenModelKit/RemoteConfigController.h>
#include <WatchDeckPlugin/controller/LiveView/MWController.h>
#include <WatchDeckPlugin/controller/LiveView/MainViewController.h>
#include <WatchDeckPlugin/logical/Device/DeviceCfgMgr.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>
#include <utility_kit/ThreadPoolStealModel.h>
#include <viewmodels/MainViewGroupModel.h>

#include <WatchDeckPlugin/ui/Tree/MVResourceView.h>
#include <map>

using namespace ovixzentor;
using namespace ScreenModelKit;

namespace WatchDeckPlugin {
namespace {

// The parsed reply is compared with this whole value, module and code together, and anything that
// differs is reported as a failure.
constexpr Bedrock::Error::ErrorCode kTimeSynchronized{Bedrock::Error::kPlatformModule, 0};
// Replaces the stored user name for cloud-linked devices in OnGroupMenuShowConfig; the other
// fields from configInfoOf stay as they are.
constexpr char kCloudUserName[] = "admin";

// Holds its own copy of the device GUID and no camera pointer, because the camera may be removed
// before a pool thread gets to the task.
class CLoginTask : public utility_kit::CInnerTask {
public:
    explicit CLoginTask(StrGUID deviceGuid) : m_deviceGuid(std::move(deviceGuid)) {}

    void run() override
    {
        desksharedcore::CDeviceUserIDManager::Instance()->getDeviceUserID(m_deviceGuid);
        LOG_ERROR("Logged in to the first device ahead of live view. [%s]", m_deviceGuid.c_str());
    }

private:
    const StrGUID m_deviceGuid;
};

// Null when the camera is gone or the operator lacks the right over its device; the latter they are told.
ICamera* permittedCamera(const PageContext& context, const std::string& idCamera, ResourceRight right)
{
    // A missing camera gives null without a message, and the permission check is then skipped by
    // the short circuit. Callers can simply return on null, since a refusal has already been
    // shown.
    ICamera* camera = context.GetCameraByID(idCamera);
    const bool permitted = camera
                           && CPermissionManager::Instance()->verityResPermission(right, camera->getDeviceGUID(),
                                                                                  &context.page, Refusal::Shown);
    return permitted ? camera : nullptr;
}

// All but the login handle, whose source depends on the link.
RemoteConfigInfo configInfoOf(const ICamera& camera)
{
    // The device data is fetched once and reused for the fields below. The caller has to set
    // loginHandle before passing the result on.
    const CameraDeviceData device = camera.getCameraDeviceData();
    RemoteConfigInfo info;
    info.deviceCategory = device.deviceCategory;
    info.userName = device.userName;
    info.password = device.password;
    info.streamKey = camera.getCameraChannelData().streamKey;
    info.remoteConfigFlag = device.remoteConfigFlag;
    info.linkKind = device.linkKind;
    return info;
}

// Both the device GUID and the category must agree; the same GUID under another category counts as
// a different device.
bool onSameDevice(const ICamera& a, const ICamera& b)
{
    return a.getDeviceGUID() == b.getDeviceGUID()
           && a.getCameraDeviceData().deviceCategory == b.getCameraDeviceData().deviceCategory;
}

} // namespace

CDeviceActions::CDeviceActions(const PageContext& context, const Widgets& widgets) : m_context(context), m_ui(widgets)
{
    // Play windows are not connected here; each one has to go through AttachPlayWindow.
    const CMVResourceView* tree = widgets.m_pResource;
    connect(tree, &CMVResourceView::SignalMenuShowConfig, this, &CDeviceActions::OnGroupMenuShowConfig);
    connect(tree, &CMVResourceView::SignalMenuProxyWebConfig, this, &CDeviceActions::OnGroupMenuShowProxyWebConfig);
    connect(tree, &CMVResourceView::SignalMenuMoreRemConfig, this, &CDeviceActions::OnGroupMenuShowMoreRemConfig);
    connect(tree, &CMVResourceView::SignalMenuCheckTime, this, &CDeviceActions::OnGroupMenuCheckTime);
    connect(CDeviceCfgMgr::Instance(), &CDeviceCfgMgr::signalCheckTimeFinished, this,
            &CDeviceActions::onCheckTimeFinished);
}

// Every call adds new connections, so attaching the same window twice would run each menu handler
// twice.
void CDeviceActions::AttachPlayWindow(CStreamPlayWindow& window)
{
    connect(&window, &CStreamPlayWindow::SignalShowStreamConfig, this, &CDeviceActions::OnGroupMenuShowConfig);
    connect(&window, &CStreamPlayWindow::SignalProxyWebConfig, this, &CDeviceActions::OnGroupMenuShowProxyWebConfig);
    connect(&window, &CStreamPlayWindow::SignalMoreRemConfig, this, &CDeviceActions::OnGroupMenuShowMoreRemConfig);
    connect(&window, &CStreamPlayWindow::signalCheckTime, this, &CDeviceActions::OnGroupMenuCheckTime);
}

void CDeviceActions::LoginDevice(const ICamera& camera)
{
    // The pool takes ownership of the task and the caller gets no result, so this returns without
    // waiting for the device.
    utility_kit::CThreadPoolStealModel::Instance()->AddTask(std::make_unique<CLoginTask>(camera.getDeviceGUID()));
}

std::vector<ICamera*> CDeviceActions::CollectDeviceCameras(const std::string& idCamera) const
{
    const ICamera* camera = m_context.GetCameraByID(idCamera);
    if (!camera)
        return {};

    // The map both sorts by channel and removes duplicates, the later camera replacing the earlier
    // one. Cameras met with channels 3, 1, 3 give two entries: channel 1, then the second camera
    // of channel 3.
    std::map<int, ICamera*> byChannel;
    for (ICamera* other : m_context.groupModel()->GetAllCameras()) {
        if (onSameDevice(*camera, *other))
            byChannel[other->getChannelNo()] = other;
    }
    std::vector<ICamera*> cameras;
    for (const auto& channel : byChannel)
        cameras.push_back(channel.second);
    return cameras;
}

// The named camera matches itself, so its own windows stop too. An unknown ID stops nothing.
void CDeviceActions::StopDeviceCamerasLiveView(const std::string& idCamera)
{
    const ICamera* camera = m_context.GetCameraByID(idCamera);
    if (!camera)
        return;
    for (OvixPlayWindow::IPlayWindow* window : m_context.area.GetPlayWindows()) {
        // A window may have no preview camera, so the pointer is tested before onSameDevice
        // dereferences it.
        const ICamera* shown = window->GetPreviewCamera();
        if (window->IsPreviewing() && shown && onSameDevice(*camera, *shown))
            m_context.currentController().StopPlayWindow(window);
    }
}

void CDeviceActions::OnGroupMenuShowConfig(const std::string& idCamera)
{
    const ICamera* camera = permittedCamera(m_context, idCamera, Right::RemoteConfiguration);
    if (!camera)
        return;

    RemoteConfigInfo info = configInfoOf(*camera);
    // A cloud link gets its handle by serial number, other links get it from the camera itself. If
    // the cloud gives no valid handle, the operator is notified and the configuration does not
    // open.
    if (info.linkKind == Device::CloudLink) {
        const std::string serialNumber = camera->getCameraDeviceData().serialNumber;
        info.loginHandle = desksharedcore::CCloudP2PManager::Instance()->getOpenSDKUserID(serialNumber);
        info.userName = kCloudUserName;
        if (info.loginHandle == kInvalidUserID) {
            m_context.notify(tr("RemoteConfigOperationFailedDeviceNotSupportOrNetworkBroken"));
            return;
        }
    } else {
        info.loginHandle = camera->getUserID(0);
    }
    // The page is passed along with a scope; OnGroupMenuShowMoreRemConfig makes the same call with
    // Advanced instead of Ordinary.
    CRemoteConfigController::Instance()->ShowRemoteConfig(info, &m_context.page,
                                                          CRemoteConfigController::Scope::Ordinary);
}

void CDeviceActions::OnGroupMenuShowProxyWebConfig(const std::string& idCamera)
{
    const ICamera* camera = permittedCamera(m_context, idCamera, Right::RemoteConfiguration);
    if (!camera)
        return;

    const CameraDeviceData device = camera->getCameraDeviceData();
    RemoteConfigInfo info = configInfoOf(*camera);
    // The web configuration also takes the device GUID and the two web fields, which configInfoOf
    // leaves unset.
    info.deviceGuid = camera->getDeviceGUID();
    info.loginHandle = camera->getUserID(0);
    info.webConfigFlag = device.webConfigFlag;
    info.webConfigText = device.webConfigText;
    CRemoteConfigController::Instance()->ShowWebRemoteConfig(info, &m_context.page);
}

void CDeviceActions::OnGroupMenuShowMoreRemConfig(const std::string& idCamera)
{
    const ICamera* camera = permittedCamera(m_context, idCamera, Right::RemoteConfiguration);
    if (!camera)
        return;

    RemoteConfigInfo info = configInfoOf(*camera);
    info.loginHandle = camera->getUserID(0);
    CRemoteConfigController::Instance()->ShowRemoteConfig(info, &m_context.page,
                                                          CRemoteConfigController::Scope::Advanced);
}

void CDeviceActions::OnGroupMenuCheckTime(const std::string& idCamera)
{
    // This asks for the time synchronization right, so an operator may be allowed to set the clock
    // without being allowed to configure the device. The outcome comes later in
    // onCheckTimeFinished, to which the screen number is returned as iRequester.
    if (const ICamera* camera = permittedCamera(m_context, idCamera, Right::TimeSynchronization))
        CDeviceCfgMgr::Instance()->CheckTime(idCamera, camera->getDeviceGUID(), m_context.screen);
}

void CDeviceActions::onCheckTimeFinished(const std::string& strCameraID, const std::string& strRet, int iRequester)
{
    // Looked up again because the camera may have gone since the request. The screen check keeps a
    // page from announcing a result that another page asked for.
    const ICamera* camera = m_context.GetCameraByID(strCameraID);
    if (iRequester != m_context.screen || !camera)
        return;

    const Bedrock::Error::ErrorCode result = protocol::Str2ErrorCode(strRet);
    if (result != kTimeSynchronized) {
        // The code is stored as the last error before ShowLastErrorInfo is called, and the
        // matching text is fetched by code.
        Bedrock::Error::SetLastError(result);
        CInformationMgr::Instance()->ShowLastErrorInfo(CErrorInfoMgr::Instance()->GetErrorInfoByCode(result),
                                                       NoticeSubject::ofCamera(*camera), tr("AdjustingTimeFailed"),
                                                       &m_context.page);
        // Leaving here means that the operation log and the completion notice below are reached
        // only after success.
        return;
    }
    const CameraDeviceData device = camera->getCameraDeviceData();
    CLocalLogManager::Instance()->writeOperationLog(OperationLog::SynchronizeTime,
                                                    {device.deviceName, device.deviceCategory});
    m_context.notify(tr("SynchronizationCompleted"));
}

} // namespace WatchDeckPlugin
