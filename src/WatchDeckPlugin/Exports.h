// The functions through which a host drives the plug-in. All are called on the host's GUI thread, except where
// noted, and all are harmless before InitPreview and after UninitPreview.
#pragma once

#include "ClientAlarmEventData.h"
#include "HostRequests.h"

#include <memory>
#include <string>

namespace ovixzentor {
class IAbstractDeviceManager;
class IGroupManager;
class ILocalDataManager;
class IVideoSystemConfig;
} // namespace ovixzentor

#pragma GCC visibility push(default)
extern "C" {

/// Sets `initialised` to 1. False, with `initialised` untouched, when loading the stored views or work threw.
/// The host keeps the configuration and the local data manager alive while the plug-in is loaded.
bool InitPreview(std::shared_ptr<ovixzentor::IGroupManager> groupManager,
                 std::shared_ptr<ovixzentor::IAbstractDeviceManager> deviceManager,
                 std::shared_ptr<ovixzentor::IVideoSystemConfig> videoSystemConfig,
                 std::shared_ptr<ovixzentor::ILocalDataManager> localDataManager, int systemConfigWindowId,
                 int clientType, WatchDeckPlugin::NotifyCallback callback, int& initialised);
bool UninitPreview(int reserved);
bool SetNotifyCallback(WatchDeckPlugin::NotifyCallback callback);
bool SetPreviewSystemConfigWidgetWndID(int windowId);

/// Screens are named "MainView", "SecondLiveView", "ThirdLiveView" and "FourthLiveView", and numbered 0 to 3.
bool createMainViewWidget(const std::string& screenName);
bool closeWnd(std::string screenName);
bool moveFrameWorkWnd(std::string screenName, int x, int y);
bool mainViewVisible(bool visible);
bool GetMainViewWndId(int reserved, int* windowId);
bool GetAssistScreenWndId(int* windowId, const std::string& screenName);
/// Describes the first free auxiliary screen; false, with four empty texts, when there is none.
bool getAuxiliaryScreenAppId(std::string* appId, std::string* displayName, std::string* iconPath,
                             std::string* selectedIconPath);

/// `start` restores the saved work of `screen`; otherwise `stop` saves the work of all screens.
void setMainviewWorkState(bool start, bool stop, int screen);
void switchUserStopMainViewWorking();
void saveMainviewFisheyeWorkState();
void stopVoiceTalk();

void setTreeClickMsg(std::string itemGuid, unsigned int itemType, bool expand);
void HideMainViewShadeWindow();
void CustomLayoutConfigChanged(void* message);
/// May be called on any thread.
void postMainViewAlarmMessage(const WatchDeckPlugin::ClientAlarmEventData* alarm);

void ctrlJoysticKeyboard(int windowType, int windowIndex, int controlType, bool stop, int index, int speed,
                         bool judge3DPtzAbility);
void ctrlJoysticKeyboard3DPtzCtrl(int windowType, int windowIndex, int panDirection, int panSpeed, int tiltDirection,
                                  int tiltSpeed, int zoomDirection, int zoomSpeed, std::string text, bool stop);

} // extern "C"
#pragma GCC visibility pop
