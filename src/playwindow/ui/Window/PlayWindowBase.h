// What the two play windows of the grid have in common: the camera side that each owns, the operations that only hand
// on to it, and the signals in which a window tells its page what happened. The camera play window adds its own
// public operations on top, the analysis-task window its tasks.
#pragma once

#include <DewarpPane/FisheyeStateInfo.h>
#include <ovixzentor/AlarmType.h>
#include <ovixzentor/Guid.h>
#include <playwindow/ui/PTZ/PTZControlWnd.h>

#include <QFrame>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class CCameraWindowCore;
class CLiveManualThermometryData;
class CLiveViewController;
class COnScreenPtzController;
class QDropEvent;
struct tagKB3DPTZCONTROL;

namespace ovixzentor {
class ICamera;
}

namespace OvixPlayWindow {
class CLiveViewEvent;
}

class CPlayWindowBase : public QFrame {
    Q_OBJECT

public:
    ~CPlayWindowBase() override;

    // --- The window as a cell of the grid ---
    // When it becomes true the window announces it and takes the focus.
    void SetPlayWindowSelected(bool selected);
    bool IsSelected() const;
    int GetWindowIndex() const;
    // One of ovixzentor::IVideoSystemConfig::ViewScale.
    void SetScaleType(int scaleType);
    QRect GetPlayRect() const;

    // --- The camera's live view, its cycle and its instant playback ---
    CLiveViewController* GetLiveViewController() const;
    // Previewing, and the stream has not failed.
    bool IsLiveViewing() const;
    void ClearAllBuffer();
    // The window's own camera cycle: the cameras take turns in this window, one each dwell time.
    bool StartCycle(const QStringList& cameraGuids, const std::vector<int>& streamTypes, unsigned cycleTime);
    void StopPreviewCycle();
    // Null entries keep the places of cameras that could not be found.
    std::vector<ovixzentor::ICamera*> GetCycleCameraQueue() const;
    // Back to the live picture; the playback stops first when asked to.
    void GotoLiveView(bool stopPlayback);
    // Carries out a playback action given by its id; 28 goes back to the live picture.
    bool TriggerPlaybackAction(int actionId);
    /// For a live zero channel, the device's zoom state; false for any other window.
    bool IsZeroChannelZoomIn() const;
    bool IsZeroChannelZoomOut() const;
    /// Ends the client's talk when one runs, whichever window started it.
    bool StopChannelVoiceTalk();
    // The alarm itself is kept once for all windows by the page's alarm listener; the window only shows it.
    void UpdateAlarmState(const ovixzentor::StrGUID& strGuid, const std::string& strAlarmPID,
                          ovixzentor::Alarm::AlarmType iAlarmType, bool bStart, const QString& strAlarmName);

    // --- PTZ, fisheye and thermometry ---
    // The page's PTZ panel, which commands of the keyboard and joystick that address this window steer, and the
    // views of its fisheye expansion while that is open; null takes it away. The panel stays the page's.
    void SetPtzControlWnd(CPTZControlWnd* panel);
    // Only while the window plays its camera live and the operator may steer it.
    bool PtzControlByJoystick(CPTZControlWnd::PtzControlType enumCommand, bool bStop, int iParam, int iSpeed,
                              bool bNeedJudge3DPTZAbility);
    bool Ptz3DControlByJoystick(tagKB3DPTZCONTROL* pData, bool bStop);
    // What the mouse does on the picture while an on-video mode is on.
    COnScreenPtzController* GetOnScreenPtzController() const;
    // The manual thermometry rules of the window's camera.
    CLiveManualThermometryData* GetLiveManualThermometryData() const;
    // Whether the fisheye expansion shows.
    bool isFisheyeShow() const;

signals:
    void SignalPlayWindowSelected();
    void SignalPlayClosedByBtn();
    void SignalExchangePlayWindow(int iPlayWindowFrom, int iPlayWindowTo);
    void SignalDropEvent(QDropEvent* pEvent);
    // Comes after the window's own reaction, and only for a camera that still exists.
    void SignalUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& eventLiveView);
    // The position is relative to the picture.
    void SignalLiveViewPlayWindowDoubleClick(int iClickX, int iClickY, bool bZeroChannelDisplayCtrl);
    void SignalShowStreamState(const std::string& strCameraGuid);
    void SignalShowStreamConfig(const std::string& strCameraGuid);
    void SignalProxyWebConfig(const std::string& strCameraGuid);
    void SignalMoreRemConfig(const std::string& strCameraGuid);
    void SignalShowStreamVCAConfig(const std::string& strCameraGuid);
    void SignalRecordFinishFileState();
    void signalCheckTime(const std::string& strCameraGuid);
    // The window's cycle buttons, which the page answers.
    void signalCycle();
    void signalCyclePre();
    void signalCycleNext();
    void signalCycleTime();
    void signalCycleTimePre();
    void signalCycleTimeNext();
    void signalPlayResult(bool bSucceed);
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
    explicit CPlayWindowBase(QWidget* parent);

    // The window hands its core over once the core is whole; until then the events of its widgets pass it by.
    void AdoptCore(std::unique_ptr<CCameraWindowCore> core);
    // First thing in the window's destructor, so that the streams stop before the widgets that they draw on go; the
    // pointer is null before the core goes, so that no event reaches it on its way.
    void ReleaseCore();
    CCameraWindowCore& Core() const { return *m_pCore; }
    // Hands on what the core and its collaborators tell as the window's own signals.
    void RelayCore();

    bool event(QEvent* event) override;

private:
    std::unique_ptr<CCameraWindowCore> m_pCore;
};
