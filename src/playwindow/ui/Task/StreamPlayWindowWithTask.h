// One cell of a split grid that shows, in the same place, a camera's live view, that camera's instant playback, the
// live view of an analysis task or the playback of the task's records. The camera side is its base's, which it shares
// with the camera play window; the task side is two picture modes of its own, each with its presenter, which the core
// switches, closes and hovers like its own.
#pragma once

#include <LiveCore/PreviewObserver.h>
#include <ReplayCore/PlaybackObserver.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/controller/LiveView/LiveViewEvent.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <playwindow/ui/LiveView/TaskMenuMgr.h>
#include <playwindow/ui/Playback/PlaybackMenuParam.h>
#include <playwindow/ui/Window/PlayWindowBase.h>

#include <memory>
#include <string>
#include <vector>

class CLiveViewControllerPlugin;
class CLiveViewPlaybackPlugin;
class CTaskLiveViewPresenter;
class CTaskPlaybackPresenter;
class TaskLiveViewController;

namespace ovixzentor {
class ICamera;
class IElement;
class ITask;
} // namespace ovixzentor

namespace OvixPlayWindow {
class AccessDevicePlaybackController;
class TaskPlaybackController;
} // namespace OvixPlayWindow

class CStreamPlayWindowWithTask : public CPlayWindowBase {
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
    // A window of another drag group does not swap places with this one.
    void SetDragGroup(qint64 group);
    void SetWndIndex(int index);
    // Whose drags are accepted besides those of other play windows.
    void SetDragSources(const QList<QObject*>& sources);
    bool IsDragSourceAccepted(QObject* source) const;
    // Ends every menu with an action of the owner; null takes it away.
    void SetExtraAction(QAction* action);
    void SetToolBarEnabled(bool enabled);
    bool CanShowToolBar() const;
    // For good: the close button no longer shows.
    void HideCloseButton();
    // The name by which the task window's owners hand it the page's PTZ panel (SetPtzControlWnd).
    void SetPTZControlWidget(CPTZControlWnd* panel);
    void SetLiveManualThermometryData(CLiveManualThermometryData* data);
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
    bool GotoPlayback();
    bool StartPlayback();
    void StartInstantPlayback(ovixzentor::IElement* element, int seconds);
    void DoInstantPlayback(ovixzentor::IElement* element, int seconds, const QDateTime& referenceTime);
    void OnShowErrorInfo(int module, int code);
    void OnShowErrorString(const QString& errorText, const QString& objectName, const QString& headline);
    void OnCloseShow();
    void OnRestoreMouseCursor();
    void OnUpdateVoiceTalkState(bool talking);
    std::string GetLumoSession() const;

    // --- Device controls ---
    void UnlockDoor(int lockNumber, int command);
    void ElecLockControl(bool on);
    void SirenControl(bool on);
    void UpdateBallLinkageMenu();
    void OpenCondora();
    void CloseCondora();
    static float ScaleCondoraSpeed(int mode, int level);
    void SetThermometryRegionShow(bool on);
    void AudioDection(int channel = 1);
    bool StopVoiceTalk();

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
    // The name by which the task window's owners ask isFisheyeShow.
    bool IsFisheyeExpansionOpen() const;
    void RequestFisheyeInfo(dewarppane::FisheyeStateInfo& state);
    void SaveFisheyeInfo();
    void processPTZOpt(ovixzentor::ICamera* camera, int option);
    void UpdateTitle();
    bool TriggerLiveViewAction(int type);
    // The play button restarts the camera by itself; this continues a preview for a caller.
    void onLumoContinuePlay();
    void onDetectorSilence();

    // --- Input and events ---
    void onResizeTitle();

signals:
    void SignalOpenManualTrack(bool bOpened);
    void SignalUpdateSingalCycleState(CLiveViewController::CycleState enumCycleState);
    void SignalFishEyeSoftSnapshot();
    void SignalShowData(QPoint& pt);
    void SignalUnlockDoor(const std::string& strCameraGuid);
    void signalEmailSnapshot();
    void signalPlayEmailSnapshot();
    void signalBtnToPlay();
    void signalPlaybackResult(bool bSucceed);
    void signalPlaybackRecordStateChange(bool bRecording);

private:
    void connectCore();
    void connectTaskSide();

    // --- Camera live view and instant playback, device controls, menus (private) ---
    void connectCameraSide();
    // Emits the request with the shown camera's GUID; nothing without a camera.
    void askPage(void (CPlayWindowBase::*request)(const std::string&));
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

    // --- The window's task side ---
    std::unique_ptr<CTaskLiveViewPresenter> m_pTaskLiveView;
    std::unique_ptr<CTaskPlaybackPresenter> m_pTaskPlayback;
    std::unique_ptr<OvixPlayWindow::AccessDevicePlaybackController> m_pAccessDevicePlaybackController;
    CLiveViewControllerPlugin* m_pControllerPlugin;
    CLiveViewPlaybackPlugin* m_pPlaybackPlugin;
    bool m_bToolBarEnabled = true;
    // A failing playback goes back to the live view that it came from.
    bool m_bBackToLiveView = true;
};
