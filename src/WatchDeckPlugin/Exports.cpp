// Start-up, shut-down and the host's notices. The exports that reach a page are in PageExports.cpp.
#include "Exports.h"

#include "StartUpJob.h"
#include "WatchDeckPlugin.h"
#include "logical/Host/MainViewSystemConfigManager.h"
#include "logical/Host/SwitchUserUpdateMgr.h"
#include "logical/PTZ/JoysticKeyboardCtrlMgr.h"
#include "logical/Views/ViewManager.h"
#include "logical/Views/ViewManagerDelegate.h"
#include "logical/WorkState/MainViewWorkStateMgr.h"

#include <Bedrock/Logger.h>
#include <playwindow/controller/AudioDection/AlarmAudioDection.h>
#include <playwindow/controller/Download/DownloadInterface.h>
#include <playwindow/controller/Voice/CameraVoiceTalkController.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <utility_kit/ThreadPoolStealModel.h>

#include <QDebug>

using namespace WatchDeckPlugin;

namespace {

// False when either job threw.
bool runStartUpJobs(int clientType)
{
    CStartUpJob views("fInitViewManager", [] {
        CViewManager::Instance()->Init();
        LOG_INFO("Init CViewManager Manager Success.");
    });
    CStartUpJob logic("fInitLogical", [clientType] {
        CWatchDeckPlugin::Instance()->InitLogical(clientType);
        LOG_INFO("Init MainView Logical Success.");
    });
    const bool viewsLoaded = views.Wait();
    return logic.Wait() && viewsLoaded;
}

} // namespace

bool InitPreview(std::shared_ptr<ovixzentor::IGroupManager> groupManager,
                 std::shared_ptr<ovixzentor::IAbstractDeviceManager> deviceManager,
                 std::shared_ptr<ovixzentor::IVideoSystemConfig> videoSystemConfig,
                 std::shared_ptr<ovixzentor::ILocalDataManager> localDataManager, int systemConfigWindowId,
                 int clientType, NotifyCallback callback, int& initialised)
{
    CWatchDeckPlugin* plugin = CWatchDeckPlugin::Instance();
    plugin->SetGroupManager(groupManager);
    plugin->SetDeviceManager(std::move(deviceManager));
    plugin->SetVideoSystemConfig(videoSystemConfig.get());
    plugin->SetSystemConfigWidgetWndID(systemConfigWindowId);
    plugin->SetLocalDataManager(localDataManager.get());
    plugin->SetViewManager(Bedrock::CSingleton<CViewManagerDelegate>::Instance());
    SetNotifyCallback(callback);

    InitPlayWindowLogical(groupManager.get(), localDataManager.get());
    LOG_INFO("Init OvixPlaybackWindow Logical Success.");
    InitCameraVoiceTalkController();
    // Made here, so that the job that fills it only fills it.
    CMainViewWorkStateMgr::Instance();

    const bool loaded = runStartUpJobs(clientType);
    plugin->InitUI();
    if (!loaded)
        return false;

    LOG_INFO("Init MainView UI Success.");
    initialised = 1;
    return true;
}

bool UninitPreview(int /*reserved*/)
{
    // Downloads stop first: they report to the host and read its cameras and settings.
    OvixPlayWindow::DownloadInterface::DestroyInstance();
    // A running talk ends with the controller, and the windows hear of it while they are still there.
    ReleaseCameraVoiceTalkController();
    CAlarmAudioDection::DestroyInstance();
    // The pool goes next: its jobs use the callback and the host's cameras.
    utility_kit::CThreadPoolStealModel::Instance()->Uninit();
    CWatchDeckPlugin::Instance()->ResetContext();
    CWatchDeckPlugin::Instance()->UninitLogical();
    return true;
}

bool SetNotifyCallback(NotifyCallback callback)
{
    if (auto* manager = CMainViewSystemConfigManager::Instance())
        manager->SetNotifyCallback(callback);
    CWatchDeckPlugin::Instance()->SetNotifyCallback(callback);
    return true;
}

bool SetPreviewSystemConfigWidgetWndID(int windowId)
{
    CWatchDeckPlugin::Instance()->SetSystemConfigWidgetWndID(windowId);
    return true;
}

void switchUserStopMainViewWorking()
{
    CSwitchUserUpdateMgr::Instance()->NotifyStopWorking();
}

void setTreeClickMsg(std::string itemGuid, unsigned int itemType, bool expand)
{
    TreeClickRecord click{std::move(itemGuid), itemType, expand};
    if (auto* manager = CMainViewSystemConfigManager::Instance())
        manager->ReceiveHostMessage(HostRequests::kTreeClicked.path, &click);
}

void HideMainViewShadeWindow()
{
    if (auto* manager = CMainViewSystemConfigManager::Instance())
        manager->HideShadeWindow();
}

void CustomLayoutConfigChanged(void* message)
{
    auto* manager = CMainViewSystemConfigManager::Instance();
    if (manager && message)
        manager->NotifyCustomLayoutChanged(message);
}

void postMainViewAlarmMessage(const ClientAlarmEventData* alarm)
{
    CWatchDeckPlugin::Instance()->PostAlarmMessage(alarm);
}

void ctrlJoysticKeyboard(int windowType, int windowIndex, int controlType, bool stop, int index, int speed,
                         bool judge3DPtzAbility)
{
    CJoysticKeyboardCtrlMgr::Instance()->CtrlJoysticKeyboard(windowType, windowIndex, controlType, stop, index, speed,
                                                             judge3DPtzAbility);
    qDebug() << "-----------" << windowType << "---" << windowIndex << "----" << controlType << "--" << stop << index
             << speed << judge3DPtzAbility;
}

void ctrlJoysticKeyboard3DPtzCtrl(int windowType, int windowIndex, int panDirection, int panSpeed, int tiltDirection,
                                  int tiltSpeed, int zoomDirection, int zoomSpeed, std::string text, bool stop)
{
    CJoysticKeyboardCtrlMgr::Instance()->CtrlJoysticKeyboard3DPtzCtrl(windowType, windowIndex, panDirection, panSpeed,
                                                                      tiltDirection, tiltSpeed, zoomDirection,
                                                                      zoomSpeed, text, stop);
}
