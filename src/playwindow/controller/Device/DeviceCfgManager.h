// Runs a play window's door, lock, tracking and voice-talk requests off the GUI thread, on the device-configuration
// pool, and reports each outcome by a signal.
#pragma once

#include <Bedrock/Noncopyable.h>
#include <Bedrock/Singleton.h>
#include <ovixzentor/Records.h>

#include <QObject>
#include <QPointer>
#include <QString>

#include <string>

class CLiveViewController;

namespace ovixzentor {
class ICamera;
}

namespace OvixPlayWindow {

/// Made on the GUI thread, by the first window, and lives as long as the process. The posts are for the GUI thread;
/// the signals are emitted on the pool's threads, so receivers connect automatically or queued.
class CDeviceCfgManager : public QObject, public Bedrock::CSingleton<CDeviceCfgManager>, Bedrock::CNoncopyable {
    Q_OBJECT

public:
    /// The commands of doors and locks, by the number that a lock request gives.
    enum LockCommand : int { LockClose = 0, LockOpen = 1, LockAlwaysOpen = 2, LockAlwaysClose = 3 };

    // The voice-talk controller is for the GUI thread alone, so these tasks hand their calls back to it; a window
    // that has gone by then is passed over.
    bool PostAnalogVoiceTalkTask(CLiveViewController* controller);
    bool PostIPVoiceTalkTask(CLiveViewController* controller, bool voiceToDevice);
    bool PostVoiceTalkTask(CLiveViewController* controller, int voiceChannel);

    /// Sends the command to the door that the record links; the text of the outcome comes by SignalDoorOperateFinished.
    void PostDoorOperateTask(const std::string& command, const ovixzentor::CameraDoorInfo& door, const QString& action);
    /// Switches a lock of the camera's door station; the camera is read here, so the task takes only values.
    bool PostUnlockDoorTask(ovixzentor::ICamera* camera, int lock, int command);
    /// Whether the device counts the traffic of its clients; the answer comes by SignalGetNetAppAbilityFinished.
    void PostGetNetAppAbilityTask(int login);
    /// Switches the automatic tracking of the window's camera over; the state that the device then reports comes by
    /// SignalTrackEnableFinished.
    bool PostTrackEnableTask(CLiveViewController* controller);

    /// What the pool runs.
    void DoorOperate(const std::string& command, const ovixzentor::CameraDoorInfo& door, const QString& action);
    void UnlockDoor(int login, const ovixzentor::CameraDeviceData& device, const std::string& deviceGuid, int lock,
                    int command);
    void GetNetAppAbility(int login);
    /// Nothing for a controller that has gone; the controller itself is asked only on the GUI thread.
    void TrackEnable(const QPointer<CLiveViewController>& controller);

    /// The text of a door's outcome: the door, the action and what its result code says; an empty code, of a
    /// request that brought no result, reads as a failure.
    static QString DoorOperateText(const ovixzentor::CameraDoorInfo& door, const QString& action,
                                   const std::string& code);
    /// "CLOSE", "OPEN", "ALWAYSOPEN", "ALWAYSCLOSE"; any other number opens.
    static const char* LockCommandText(int command);

signals:
    void SignalUnlockDoorFinished(QString strTipInfo);
    void SignalDoorOperateFinished(QString strTipInfo);
    void SignalTrackEnableFinished(int iResult);
    void SignalGetNetAppAbilityFinished(bool bShow);

private:
    friend class Bedrock::CSingleton<CDeviceCfgManager>;
    CDeviceCfgManager() = default;
};

} // namespace OvixPlayWindow
