// The one object through which a PTZ panel steers its camera: commands with their notice and log, the camera's
// shared run state, and the worker that reads and writes presets and patrols.
#pragma once

#include "PTZInfoConfig.h"
#include "PTZRecords.h"
#include "PTZSteering.h"

#include <LiveCore/KB3DPTZControl.h>
#include <ovixzentor/Records.h>

#include <QObject>
#include <QPointer>
#include <QThread>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class QWidget;

namespace ovixzentor {
class ICamera;
class IPTZInfo;
} // namespace ovixzentor

namespace OvixPlayWindow {

/// Lives on the GUI thread and sends commands there, synchronously. A failed command tells the operator once; a
/// started one is logged. Presets and patrols are read on the worker thread; their answers come back queued, each
/// with the camera that it was asked for.
class CPTZControl : public QObject {
    Q_OBJECT

public:
    /// The command numbers of the device that the controller treats apart.
    enum Command : int {
        kLight = 2,
        kWiper = 3,
        kUp = 21,
        kDownRight = 28,
        kAutoScan = 29,
        kRecordPattern = 34,
        kRunPattern = 36,
        kRunPatrol = 37,
        kSetPatrolPoint = 30,
    };
    /// An action of 1 stops a continuous command; any other starts it.
    static constexpr int kStopAction = 1;

    /// `parentWidget` parents the notices; `panel` is disabled while a preset or patrol request runs.
    CPTZControl(QWidget* parentWidget, bool fishEyeMode, QWidget* panel);
    ~CPTZControl() override;

    bool SetStream(ovixzentor::ICamera* camera);
    /// Whether every start and stop given has been answered by the device.
    bool IsSteeringIdle() const { return m_steering->isIdle(); }
    static bool IsCameraValid(const ovixzentor::ICamera* camera);
    static bool IsZeroChannel(const ovixzentor::ICamera* camera);
    ovixzentor::CameraDeviceData GetCameraDeviceData() const { return m_stDeviceData; }
    ovixzentor::ICamera* GetCamera() const { return m_pCamera; }

    void SetFishEyeMode(bool fishEyeMode);
    bool IsFishEyeMode() const { return m_bFishEyeMode; }

    /// Starts and stops go out on a thread of their own, in order; true when there is a camera to send them to. A
    /// failure is told when the device has answered. The other commands go out after them.
    /// The light, the wiper and the auto scan are switched in the camera's state only once the device has taken the
    /// command, which signalSwitchTaken then tells; a refused switch leaves the state as it was.
    bool ControlPtz(int command, int action, int speed, const std::string& session = {});
    /// Whether the light, the wiper or the auto scan is on as last asked of the device, while the device has not
    /// answered yet, or else as the camera's state says.
    bool IsSwitchedOn(int command);
    /// The device ends the auto scan by itself when a movement starts: what it answers to a switch given before is
    /// no longer what it does.
    void ForgetSwitch(int command);
    /// Returns once the device has answered every switch given for the bound camera, with what it took stored and
    /// told; at once when none waits. For a panel that turns away from the camera or goes, so that the camera's other
    /// panels still hear of it.
    void SettleSwitches();
    bool Control3DPtz(const tagKB3DPTZCONTROL& record, uint8_t action);
    /// Stops what this controller has started and not stopped, the joystick's movement too, on the camera that it was
    /// started on.
    void StopMovements();
    /// Whether this controller has started the movement of the continuous command, such as a turn in any direction,
    /// on its camera and not stopped it since.
    bool IsMoving(int command) const;
    bool Preset(int command, int presetNo);
    bool PresetLumo(int command, int& presetId);
    bool Cruise(int command, uint8_t patrol, uint8_t point, uint16_t value);
    bool Track(int command);
    bool TrackEx(int command, int patternNo);
    bool ManualTrack(float left, float top, float right, float bottom, int mode);
    bool SelZoomIn(const QDEV_POINT_FRAME& frame);
    bool RegionalExposure(int left, int top, int right, int bottom);
    bool RegionalFocus(int left, int top, int right, int bottom);
    bool SetPresetName(const QDEV_PRESET_NAME* records, int count);
    bool GetPresetName(QDEV_PRESET_NAME* records, int count);

    int GetLinkageStatus();
    bool SetLinkageStatus(bool on);
    bool GetManualDeicingStatus(unsigned& value);
    int SetManualDeicingStatus(bool on);
    bool GetManualPTDeicingStatus(unsigned& value);
    bool SetManualPTDeicingStatus(unsigned& errorCode, bool on);
    bool IsManualFaceSnapOn();
    bool GetFishEyeCruisePaths(std::vector<LiveCore::FishEyeCruisePathInfo>& paths);

    bool IsLightOn();
    bool SetLightOn(bool on);
    bool IsWiperOn();
    bool SetWiperOn(bool on);
    bool IsAutoScanOn();
    bool SetAutoScanOn(bool on, int speed);
    bool IsPatternRecording();
    bool IsPatternRunning();
    bool IsPatrolRunning();
    bool SetPatternRecording(bool on, int number);
    bool SetPatternRunning(bool on, int number);
    bool SetPatrolRunning(bool on, int number);
    QString GetCameraPresetName(int presetNo);
    bool SetCameraPresetName(const QString& name, int presetNo);
    /// The presets of a consumer-cloud device by name, as the host keeps them; without a valid camera that has PTZ
    /// information they answer 0 and false.
    int GetPresetIdByName(const QString& name);
    bool TestPresetName(const QString& name);
    bool SetPresetNameWithId(const QString& name, unsigned presetNo, unsigned id);

    void GetDevicePreset(ovixzentor::ICamera* camera, const FeatureMatrix::Preset& struCap, int iType);
    void GetDevicePatrol(ovixzentor::ICamera* camera, int iCruiseCount, const FeatureMatrix::Patrol& struCap);
    void GetDevicePatrolByNo(ovixzentor::ICamera* camera, int iCruiseNo, const FeatureMatrix::Patrol& struCap);
    void SetDevicePatrol(ovixzentor::ICamera* camera, int iPatrolPresetCap, const CruisePathStruct& struCruisePath);
    void DelDevicePatrolByNo(ovixzentor::ICamera* camera, int iCruiseNo, const FeatureMatrix::Patrol& struCap);

    /// The streams that this controller's commands go to; the task manager keeps the device one alive.
    std::shared_ptr<LiveCore::CPTZCtrlStream> PTZCtrlStream() const { return m_pPTZCtrlStream; }
    std::shared_ptr<LiveCore::CFishEyePTZCtrlStream> FishPTZCtrlStream() const { return m_pFishPTZCtrlStream; }

signals:
    /// Asks the worker to write the patrol; the panel shows that it saves until the answer comes.
    void signalSetDevicePatrol(ovixzentor::ICamera* camera, int iPatrolPresetCap,
                               OvixPlayWindow::CruisePathStruct struCruisePath);
    void signalSetDevicePatrolFinish(ovixzentor::ICamera* camera, Bedrock::Error::ErrorCode error);
    void signalGetDevicePatrol(ovixzentor::ICamera* camera, int iCruiseCount, FeatureMatrix::Patrol struCap);
    void signalGetDevicePatrolFinish(ovixzentor::ICamera* camera, Bedrock::Error::ErrorCode error,
                                     std::vector<OvixPlayWindow::CruisePathStruct> vecCruisePath);
    void signalGetDevicePatrolByNo(ovixzentor::ICamera* camera, int iCruiseNo, FeatureMatrix::Patrol struCap);
    void signalGetDevicePatrolByNoFinish(ovixzentor::ICamera* camera, Bedrock::Error::ErrorCode error,
                                         OvixPlayWindow::CruisePathStruct struCruisePath);
    void signalGetDevicePreset(ovixzentor::ICamera* camera, FeatureMatrix::Preset struCap, int iType);
    void signalGetDevicePresetFinish(ovixzentor::ICamera* camera, Bedrock::Error::ErrorCode error,
                                     std::vector<OvixPlayWindow::PresetStruct> vecPreset);
    void signalDelDevicePatrolByNo(ovixzentor::ICamera* camera, int iCruiseNo, FeatureMatrix::Patrol struCap);
    void signalDelDevicePatrolByNoFinish(ovixzentor::ICamera* camera, Bedrock::Error::ErrorCode error);
    void signalGetAllDevicePresetFinish(ovixzentor::ICamera* camera, Bedrock::Error::ErrorCode error,
                                        std::shared_ptr<QDEV_PRESET_NAME> pPresets);
    void signalGetAllFishEyePresetFinish(ovixzentor::ICamera* camera, Bedrock::Error::ErrorCode error,
                                         std::vector<LiveCore::FishEyePresetInfo> vsFishEye);
    /// The device has taken a switch of the light, the wiper or the auto scan, and the camera's state says so now;
    /// only while its camera is bound.
    void signalSwitchTaken(int command);

private:
    /// Tells the operator that a command failed, with the error that the failed call left on this thread.
    void notifyFailure(const char* titleKey) const;
    void writeLog();
    /// Who the operation log names for the camera now, its record read afresh.
    ScreenModelKit::OperationSubject logSubject();
    void writeLogFromCamera();
    /// Runs the call on the device stream; on failure tells the operator, on success logs when `log` holds.
    template <class Call> bool command(const char* titleKey, bool log, Call call);
    ovixzentor::IPTZInfo* ptzInfo() const;
    bool startWorker();
    void steer(SteeringCommand command);
    /// Handles the outcomes that the steering thread has left; `tell` lets the panel hear of a switch taken.
    void takeOutcomes(bool tell);
    void onSteered(const SteeringOutcome& outcome, bool tell);
    /// Passes the worker's answer on as this controller's signal, on the GUI thread.
    template <typename... Args>
    void relay(void (CPTZInfoConfig::*answer)(Args...), void (CPTZControl::*signal)(Args...));

    ovixzentor::ICamera* m_pCamera = nullptr;
    QPointer<QWidget> m_pParentWidget;
    QPointer<QWidget> m_pPTZWnd;
    std::shared_ptr<LiveCore::CPTZCtrlStream> m_pPTZCtrlStream;
    std::shared_ptr<LiveCore::CFishEyePTZCtrlStream> m_pFishPTZCtrlStream;
    bool m_bFishEyeMode = false;
    int m_iLastCommand = 0;
    int m_iLastSpeed = -1;
    ovixzentor::CameraInfoRecord m_stInfoRecord;
    ovixzentor::CameraDeviceData m_stDeviceData;
    QThread m_workerThread;
    CPTZInfoConfig m_infoConfig;

    /// Bound to the camera for the steering thread, which may still be sending to it after another is bound.
    std::shared_ptr<LiveCore::CPTZCtrlStream> m_pSteeringStream;
    /// Of each movement, the start given last without its stop; empty while nothing moves.
    std::vector<SteeringCommand> m_moving;
    /// The switches given and not answered yet, by command: whether each asks for on, and its ticket.
    struct AskedSwitch {
        bool on = false;
        std::uint64_t ticket = 0;
    };
    std::map<int, AskedSwitch> m_askedSwitches;
    /// By command, the last ticket whose answer no longer counts.
    std::map<int, std::uint64_t> m_forgottenSwitches;
    std::uint64_t m_lastTicket = 0;
    struct Outcomes {
        std::mutex mutex;
        std::deque<SteeringOutcome> waiting;
    };
    /// Shared with the steering thread's report, which may run while the controller goes.
    const std::shared_ptr<Outcomes> m_outcomes;
    std::unique_ptr<CPTZSteering> m_steering;
};

} // namespace OvixPlayWindow
