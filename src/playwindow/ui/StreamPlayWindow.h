// One cell of the split grid. It is a facade over the camera side that it shares with the analysis-task window:
// the overlays, the live view, the menu's commands, the alarm strip and the pointer each have a class of their own,
// and none of them knows this one.
#pragma once

#include <DewarpPane/FisheyeStateInfo.h>
#include <ScreenModelKit/ItemRoles.h>
#include <ovixzentor/AlarmType.h>
#include <ovixzentor/Guid.h>
#include <playwindow/controller/LiveView/LiveViewEvent.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <playwindow/ui/PTZ/PTZControlWnd.h>
#include <playwindow/ui/Playback/PlaybackMenuParam.h>

#include <QFrame>

#include <memory>

class CCameraWindowCore;
class CLiveManualThermometryData;
class CLiveViewController;
class CLiveViewControllerPlugin;
class CLiveViewPlaybackPlugin;
class COnScreenPtzController;

namespace ovixzentor {
class ICamera;
}

namespace OvixPlayWindow {
class AudioStreamPlayWnd;
class CInstantPlaybackDisplayWnd;
} // namespace OvixPlayWindow

class CStreamPlayWindow : public QFrame {
    Q_OBJECT

public:
    // The menu offers those of the listed live-view actions that the window can carry out, and the playback menu
    // those of the playback actions. With the instant-playback flag the window can play its camera's latest records
    // in place of the live picture. The playback plug-in, which may be null, serves no playback that the window
    // offers, so it does not keep it.
    CStreamPlayWindow(QList<CLiveViewMenuMgr::LiveViewActionType>& listLiveViewActions,
                      QList<OvixPlayWindow::PlaybackMenuParam::PlaybackActionType>& listPlaybackActions,
                      CLiveViewControllerPlugin* pElementSource, CLiveViewPlaybackPlugin* pPlaybackPlugin,
                      QWidget* pParent, bool bInstantPlayback, int iClientType);
    ~CStreamPlayWindow() override;

    void SetWndIndex(int index);
    int GetWindowIndex() const;
    // When it becomes true the window announces it and takes the focus.
    void SetPlayWindowSelected(bool selected);
    bool IsSelected() const;

    // Whose drags are accepted besides those of other play windows.
    void SetDragSourceList(const QList<QObject*>& sources);
    // Ends the menu with an action of the page; null takes it away.
    void SetExtraAction(QAction* action);

    // One of ovixzentor::IVideoSystemConfig::ViewScale.
    void SetScaleType(int scaleType);
    QRect GetPlayRect() const;
    // How many windows the page's division shows; more than nine leave no room for the bottom toolbar.
    void SetWndNum(int iCount);
    void UpdateToolBarVisible(bool bShow);
    // After the host docked its toolbar or switched its bottom bars on or off: the docked toolbar takes its room from
    // the picture, and the on-video tools take presses only above a bar.
    void UpdateOnScreenPtzRect();
    void SetLiveViewUpdatesEnabled(bool enabled);

    // The alarm strip floats above every window of the screen, so it has to hear what happens to the page.
    void SetFullScreen(bool fullScreen);
    void setMainViewHidden(bool hidden);
    void hideCameraStateBar(bool pageVisible);
    void onMainFrameMoved();

    // A failure has been shown to the operator when this returns false.
    bool StartLiveView(const std::string& strCameraGuid, int iStreamType, bool bFlag);
    void StopLiveView();
    void SetStreamType(int streamType, bool flag);
    void ClearAllBuffer();
    // Stops the live view if it shows this camera.
    void RemoveCamera(const std::string& strCameraGuid);

    // What the window shows in place of a picture while it plays an audio input; made when first asked for.
    OvixPlayWindow::AudioStreamPlayWnd* GetAudioStreamPlayWnd();
    bool IsAudioPreview() const;
    // Stops the audio preview if it plays this audio input.
    void RemoveAudioInput(const std::string& strGuid);

    // Plays the camera's records from that many seconds back in place of its live picture; not for a zero channel.
    void StartInstantPlayback(ovixzentor::ICamera* camera, int seconds);
    // Back to the live picture; the playback stops first when asked to.
    void GotoLiveView(bool stopPlayback);
    // Whether the recorded picture shows.
    bool IsInstantPlayback() const;
    // Carries out a playback action given by its id; 28 goes back to the live picture.
    bool TriggerPlaybackAction(int actionId);

    bool IsPreviewing() const;
    // Previewing, and the stream has not failed.
    bool IsLiveViewing() const;
    ovixzentor::ICamera* GetPreviewCamera() const;
    /// For a live zero channel, the device's zoom state; false for any other window.
    bool IsZeroChannelZoomIn() const;
    bool IsZeroChannelZoomOut() const;
    /// Zooms a live zero channel onto the sub-picture at (x, y), fractions of the picture, or back out.
    bool ZeroChannelZoom(float x, float y, bool zoomIn);

    void Capture();
    void StartRecord();
    void StopRecording();
    bool IsRecording() const;
    /// Ends the client's talk when one runs, whichever window started it. False without a live-view controller.
    bool StopChannelVoiceTalk();

    /// The sound of what the window shows: its instant playback, an audio input that plays, or the live view.
    bool OpenSound();
    void CloseSound();
    bool IsOpenSound() const;
    unsigned short GetVolume() const;
    void SetVolume(unsigned short volume);

    void UpdateAlarmState(const ovixzentor::StrGUID& strGuid, const std::string& strAlarmPID,
                          ovixzentor::Alarm::AlarmType iAlarmType, bool bStart, const QString& strAlarmName);

    CLiveViewController* GetLiveViewController() const;
    // The handle that the picture is drawn on. Asking for it gives the window and what lies above its picture a
    // handle of their own, as a live start does, but not the other windows of the grid or the rim around the selected
    // one: a rim with a handle of its own would lie over the window that it marks.
    WId GetVideoWinId() const;

    // The window's own camera cycle: the cameras take turns in this window, one each dwell time.
    bool StartCycle(const QStringList& cameraGuids, const std::vector<int>& streamTypes, unsigned cycleTime);
    bool IsStreamCycling() const;
    bool IsCyclePaused() const;
    // Toggles between paused and running.
    bool PauseCycle();
    bool StepCycle(bool next);
    void StopPreviewCycle();
    unsigned GetCycleTime() const;
    void SetCycleTime(unsigned cycleTime);
    // Null entries keep the places of cameras that could not be found.
    std::vector<ovixzentor::ICamera*> GetCycleCameraQueue() const;
    bool InsertCycleCamera(const std::string& cameraGuid, unsigned position);
    // Shows the camera in its turn's place; the cycle goes on with its next camera. False unless the cycle runs.
    bool TemporaryCyclePreview(const std::string& cameraGuid, int streamType);
    CLiveViewMenuMgr* GetLiveViewMenuMgr() const;

    // While the fisheye expansion shows, its state can be saved through the page.
    bool isFisheyeShow() const;
    void getFisheyeInfo();

signals:
    void SignalPlayWindowSelected();
    void SignalExchangePlayWindow(int iPlayWindowFrom, int iPlayWindowTo);
    void SignalDropEvent(QDropEvent* pEvent);
    // Comes after the window's own reaction, and only for a camera that still exists.
    void SignalUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& eventLiveView);
    // The position is relative to the picture.
    void SignalLiveViewPlayWindowDoubleClick(int iClickX, int iClickY, bool bZeroChannelDisplayCtrl);
    void SignalShowStreamConfig(const std::string& strCameraGuid);
    void SignalProxyWebConfig(const std::string& strCameraGuid);
    void SignalMoreRemConfig(const std::string& strCameraGuid);
    void SignalShowStreamVCAConfig(const std::string& strCameraGuid);
    void SignalRecordFinishFileState();
    void SignalPlayClosedByBtn();
    void signalCheckTime(const std::string& strCameraGuid);
    void SignalShowStreamState(const std::string& strCameraGuid);
    // The window's cycle buttons, which the page answers.
    void signalCycle();
    void signalCyclePre();
    void signalCycleNext();
    void signalCycleTime();
    void signalCycleTimePre();
    void signalCycleTimeNext();
    void signalPlayResult(bool bSucceed);
    void signalStreamChangedLiveView(const ovixzentor::StrGUID& strGUID, ScreenModelKit::CItemType enumItemType);
    void signalUploadPrevieErrorCode(int module, int code);
    // True while the recorded picture of an instant playback shows in place of the live one.
    void SignalPlayTypeChanged(bool bPlayback);
    void SignalUpdatePlaybackSoundState();
    // The page stores the fisheye expansion's state of a window and camera, and gives it back; the window reads
    // the record after the call. The page also answers whether a cycle forbids the expansion.
    void signalSetFisheyeInfo(dewarppane::FisheyeStateInfo& state);
    void signalGetFisheyeInfo(dewarppane::FisheyeStateInfo& state);
    void signalIsCycle(bool* cycling);
    void signalGetMaximized(bool* maximized, bool* fullScreen);

protected:
    bool event(QEvent* event) override;

private:
    void connectCore();
    /// Null unless the window shows its instant playback.
    OvixPlayWindow::CInstantPlaybackDisplayWnd* shownInstantPlayback() const;

    std::unique_ptr<CCameraWindowCore> m_pCore;

public:
    /// For good: the bottom bar keeps the play type that it has, whatever the window goes on to show.
    void SetTimeSliderFixed();

    // The page's PTZ panel, which commands of the keyboard and joystick that address this window steer; null takes
    // it away. The panel stays the page's.
    void SetPtzControlWnd(CPTZControlWnd* panel);
    CPTZControlWnd* GetPtzControlWnd() const;
    // Only while the window plays its camera live and the operator may steer it.
    bool PtzControlByJoystick(CPTZControlWnd::PtzControlType enumCommand, bool bStop, int iParam, int iSpeed,
                              bool bNeedJudge3DPTZAbility);
    bool Ptz3DControlByJoystick(tagKB3DPTZCONTROL* pData, bool bStop);
    // What the mouse does on the picture while an on-video mode is on.
    COnScreenPtzController* GetOnScreenPtzController() const;
    // The manual thermometry rules of the window's camera.
    CLiveManualThermometryData* GetLiveManualThermometryData() const;
};
