// One cell of a split grid that shows, in the same place, a camera's live view, that camera's instant playback, the
// live view of an analysis task or the playback of the task's records. The camera side is the core that it shares
// with the camera play window; the task side is two picture modes of its own, each with its presenter, which the core
// switches, closes and hovers like its own.
#pragma once

#include <DewarpPane/FisheyeStateInfo.h>
#include <LiveCore/PreviewObserver.h>
#include <ReplayCore/PlaybackObserver.h>
#include <ovixzentor/AlarmType.h>
#include <ovixzentor/Guid.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/controller/LiveView/LiveViewEvent.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <playwindow/ui/LiveView/TaskMenuMgr.h>
#include <playwindow/ui/PTZ/PTZControlWnd.h>
#include <playwindow/ui/Playback/PlaybackMenuParam.h>

#include <QFrame>

#include <memory>
#include <string>
#include <vector>

class CCameraWindowCore;
class CLiveManualThermometryData;
class CLiveViewControllerPlugin;
class CLiveViewPlaybackPlugin;
class COnScreenPtzController;
class CTaskLiveViewPresenter;
class CTaskPlaybackPresenter;
class QDropEvent;
class TaskLiveViewController;
struct tagKB3DPTZCONTROL;

namespace ovixzentor {
class ICamera;
class IElement;
class ITask;
} // namespace ovixzentor

namespace OvixPlayWindow {
class AccessDevicePlaybackController;
class TaskPlaybackController;
} // namespace OvixPlayWindow

class CStreamPlayWindowWithTask : public QFrame {
    Q_OBJECT

public:
    // The camera's menu offers those of the listed live-view actions that the window can carry out, the playback menu
    // those of the playback actions. The element source finds cameras and tasks by their ids. The playback plug-in,
    // which may be null, gives the span that a playback covers. With the instant-playback flag the window can play a
    // camera's latest records in place of its live picture; with the task flag the task's menu offers the same for
    // the task.
    CStreamPlayWindowWithTask(QList<CLiveViewMenuMgr::LiveViewActionType>& liveActions,
                              QList<OvixPlayWindow::PlaybackMenuParam::PlaybackActionType>& playbackActions,
                              CLiveViewControllerPlugin* controllerPlugin, CLiveViewPlaybackPlugin* playbackPlugin,
                              QWidget* parent, bool withInstantPlayback, int wndNum, bool taskWithInstantPlayback);
    ~CStreamPlayWindowWithTask() override;

    // --- The window as a cell of the grid ---
    void SetPlayWindowSelected(bool selected);
    bool IsSelected() const;
    // A window of another drag group does not swap places with this one.
    void SetDragGroup(qint64 group);
    void SetWndIndex(int index);
    int GetWindowIndex() const;
    // Whose drags are accepted besides those of other play windows.
    void SetDragSources(const QList<QObject*>& sources);
    bool IsDragSourceAccepted(QObject* source) const;
    // Ends every menu with an action of the owner; null takes it away.
    void SetExtraAction(QAction* action);
    void SetToolBarEnabled(bool enabled);
    bool CanShowToolBar() const;
    // For good: the close button no longer shows.
    void HideCloseButton();
    void SetPTZControlWidget(CPTZControlWnd* panel);
    void SetLiveManualThermometryData(CLiveManualThermometryData* data);
    CLiveManualThermometryData* GetLiveManualThermometryData() const;
    // Forgets both plug-ins; from then on no element is found and the device's time bounds a playback.
    void ClearPlugins();
    static bool IsAlarmTypeShown(int alarmType);

    // --- What the window shows ---
    // The camera of a running camera preview, else null.
    ovixzentor::ICamera* GetPreviewCamera() const;
    // The task of a running task preview, else null.
    ovixzentor::ITask* GetPreviewTask() const;
    bool IsInstantPlaybacking() const;
    bool IsStreamKeyWindowHidden() const;
    QRect GetPlayRect() const;

    // --- Task live view and task playback ---
    // False when the id names no task (or no analysis channel), the operator may not see it, or it does not start.
    bool StartTaskLiveView(const std::string& taskId);
    bool StartAnalyzeChannelLiveView(const std::string& channelId);
    void StopTaskLiveView();
    // Plays the task's records from that many seconds back in place of its live picture.
    bool StartTaskPlayback(ovixzentor::ITask* task, int seconds);
    void StopTaskPlayback();
    // Whether a failing playback goes back to the live view it came from.
    void SetBackToLiveView(bool back);
    void UpdateTaskRecordState();
    void ShowTaskStateTip(ovixzentor::ITask* task, const QString& text, int errorModule, int errorCode);
    // Both hand the argument to the download of what plays back; the owner names the requester with it.
    void DownloadInstantPlaybackRecord(const std::string& component);
    void DownloadTaskVideo(const std::string& component);
    // Plays the camera's records of the span from the access device it is linked to, on the surface now shown.
    bool StartAccessDevicePlayback(const ovixzentor::ICamera* camera, const qint64& begin, const qint64& end);
    void StopAccessDevicePlayback();
    void onTaskPreviewMenuTriggered(TaskLiveviewMenu enMenu);
    void onTaskPlaybackMenuTriggered(TaskPlaybackMenu enMenu);
    void onUpdateTaskPreview(LiveCore::CPreviewObserver::Param param);
    void onUpdateTaskPlayback(ReplayCore::CPlaybackObserver::Param param);
    void onTaskPlaybackFailed(std::string strTaskGuid, bool bLiveview = false);

    // --- Live-view states and layout ---
    void OnUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& event);
    void ShowStreamKeyWindow(bool show, ovixzentor::ICamera* camera);
    void ShowPlayButton();
    void UpdateVideoLayout(bool live, bool playback);
    // One of ovixzentor::IVideoSystemConfig::ViewScale.
    void SetScaleType(int scaleType);
    void OnChangedToolBarHeight(int height);
    void ShowCloseButton(bool show);
    QRect GetOperableRect() const;

    // --- Camera live view and instant playback ---
    // A failure has been shown to the operator when this returns false.
    bool StartLiveView(const std::string& cameraGuid, int streamType, bool flag);
    void StopLiveView();
    void StopPlay();
    void ForceStopLiveView();
    void ExitPlayback();
    void RemoveCamera(const std::string& elementId);
    bool StartCycle(const QStringList& cameraGuids, const std::vector<int>& streamTypes, unsigned cycleTime);
    void StopPreviewCycle();
    bool GotoPlayback();
    bool StartPlayback();
    void StartInstantPlayback(ovixzentor::IElement* element, int seconds);
    void DoInstantPlayback(ovixzentor::IElement* element, int seconds, const QDateTime& referenceTime);
    void GotoLiveView(bool stopPlayback);
    void OnShowErrorInfo(int module, int code);
    void OnShowErrorString(const QString& errorText, const QString& objectName, const QString& headline);
    void OnCloseShow();
    void OnRestoreMouseCursor();
    void OnUpdateVoiceTalkState(bool talking);
    void ClearAllBuffer();
    std::vector<ovixzentor::ICamera*> GetCycleCameraQueue() const;
    std::string GetLumoSession() const;
    CLiveViewController* GetLiveViewController() const;

    // --- Device controls ---
    void UnlockDoor(int lockNumber, int command);
    void ElecLockControl(bool on);
    void SirenControl(bool on);
    bool PtzControlByJoystick(CPTZControlWnd::PtzControlType enumCommand, bool bStop, int iParam, int iSpeed,
                              bool bNeedJudge3DPTZAbility);
    bool Ptz3DControlByJoystick(tagKB3DPTZCONTROL* pData, bool bStop);
    void UpdateBallLinkageMenu();
    void OpenCondora();
    void CloseCondora();
    static float ScaleCondoraSpeed(int mode, int level);
    void SetThermometryRegionShow(bool on);
    void AudioDection(int channel = 1);
    bool StopVoiceTalk();
    bool StopChannelVoiceTalk();
    void UpdateAlarmState(const ovixzentor::StrGUID& strGuid, const std::string& strAlarmPID,
                          ovixzentor::Alarm::AlarmType iAlarmType, bool bStart, const QString& strAlarmName);
    bool IsZeroChannelZoomIn() const;
    bool IsZeroChannelZoomOut() const;
    COnScreenPtzController* GetOnScreenPtzController() const;

    // --- Menus and actions ---
    void SetActionText(CLiveViewMenuMgr::LiveViewActionType type, const QString& text);
    void UpdateLiveViewMenuState();
    void UpdateRemoteConfigMenu();
    void UpdateVoiceTalkChannelMenu();
    void SyncCameraTime();
    void ShowStreamState();
    void ShowStreamConfig();
    void ShowStreamVCAConfig();
    void ShowProxyWebConfig();
    void ShowMoreRemoteConfig();
    void CloseSound();
    void CloseTaskSound();
    void UpdateCustomToolBar();

    // --- Fisheye view and device slots ---
    bool IsFisheyeExpansionOpen() const;
    void RequestFisheyeInfo(dewarppane::FisheyeStateInfo& state);
    void SaveFisheyeInfo();
    void processPTZOpt(ovixzentor::ICamera* camera, int option);
    void UpdateTitle();
    bool TriggerLiveViewAction(int type);
    bool TriggerPlaybackAction(int type);
    // The play button restarts the camera by itself; this continues a preview for a caller.
    void onLumoContinuePlay();
    void onDetectorSilence();

    // --- Input and events ---
    void onResizeTitle();

signals:
    void SignalOpenManualTrack(bool bOpened);
    void SignalPlayWindowSelected();
    // True while a recorded picture shows in place of the live one.
    void SignalPlayTypeChanged(bool bPlayback);
    void SignalExchangePlayWindow(int iPlayWindowFrom, int iPlayWindowTo);
    void SignalDropEvent(QDropEvent* pEvent);
    void SignalUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& eventLiveView);
    void SignalUpdateSingalCycleState(CLiveViewController::CycleState enumCycleState);
    void SignalUpdatePlaybackSoundState();
    // The position is relative to the picture.
    void SignalLiveViewPlayWindowDoubleClick(int iClickX, int iClickY, bool bZeroChannelDisplayCtrl);
    void SignalShowStreamState(const std::string& strCameraGuid);
    void SignalShowStreamConfig(const std::string& strCameraGuid);
    void SignalProxyWebConfig(const std::string& strCameraGuid);
    void SignalMoreRemConfig(const std::string& strCameraGuid);
    void SignalShowStreamVCAConfig(const std::string& strCameraGuid);
    void SignalFishEyeSoftSnapshot();
    void SignalShowData(QPoint& pt);
    void SignalUnlockDoor(const std::string& strCameraGuid);
    void SignalRecordFinishFileState();
    void SignalPlayClosedByBtn();
    void signalEmailSnapshot();
    void signalPlayEmailSnapshot();
    void signalCheckTime(const std::string& strCameraGuid);
    void signalBtnToPlay();
    // The window's cycle buttons, which the owner answers.
    void signalCycle();
    void signalCyclePre();
    void signalCycleNext();
    void signalCycleTime();
    void signalCycleTimePre();
    void signalCycleTimeNext();
    // The owner answers whether a cycle forbids the fisheye expansion, and keeps the expansion's state of a window
    // and camera; the window reads the record after the call.
    void signalIsCycle(bool* cycling);
    void signalSetFisheyeInfo(dewarppane::FisheyeStateInfo& state);
    void signalGetFisheyeInfo(dewarppane::FisheyeStateInfo& state);
    void signalGetMaximized(bool* maximized, bool* fullScreen);
    void signalPlaybackResult(bool bSucceed);
    void signalPlayResult(bool bSucceed);
    void signalPlaybackRecordStateChange(bool bRecording);

protected:
    bool event(QEvent* event) override;

private:
    void connectCore();
    void connectTaskSide();

    // --- Camera live view and instant playback, device controls, menus (private) ---
    void connectCameraSide();
    // Emits the request with the shown camera's GUID; nothing without a camera.
    void askPage(void (CStreamPlayWindowWithTask::*request)(const std::string&));
    // The camera of a playback that the owner asked for, which plays on when the live view stops.
    std::string m_strPlaybackElementGuid;

    // --- Fisheye view, device slots and input (private) ---
    void connectInput();
    // What the window adds to the core's pointer: the title stays away from a task's picture, and a live picture is
    // drawn again with the window.
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool isTaskShown() const;
    // Windows swap places only within one drag group.
    qint64 m_nDragGroup = 0;

    // --- The window's parts ---
    std::unique_ptr<CCameraWindowCore> m_pCore;
    std::unique_ptr<CTaskLiveViewPresenter> m_pTaskLiveView;
    std::unique_ptr<CTaskPlaybackPresenter> m_pTaskPlayback;
    std::unique_ptr<OvixPlayWindow::AccessDevicePlaybackController> m_pAccessDevicePlaybackController;
    CLiveViewControllerPlugin* m_pControllerPlugin;
    CLiveViewPlaybackPlugin* m_pPlaybackPlugin;
    bool m_bToolBarEnabled = true;
    // A failing playback goes back to the live view that it came from.
    bool m_bBackToLiveView = true;
};
