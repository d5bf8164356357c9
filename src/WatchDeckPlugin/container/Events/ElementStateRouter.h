// Keeps the camera tree's icons true to what the windows of all screens do, and brings alarms to tree and windows.
#pragma once

#include <viewmodels/MainViewGroupModel.h>

namespace OvixPlayWindow {
class CLiveViewEvent;
}

namespace ovixzentor {
class IAudioInput;
}

namespace WatchDeckPlugin {

class CScreenSet;

class CElementStateRouter : public QObject {
public:
    explicit CElementStateRouter(const CScreenSet& screens);

private:
    void OnUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& eventLiveView);
    void OnCameraStateChanged(const std::string& idCamera);
    void OnUpdateAlarmState(const ovixzentor::StrGUID& guidAlarmChannel, const std::string& strAlarmPID,
                            ovixzentor::Alarm::AlarmType enumAlarmType, bool bStart, const QString& strAlarmName);
    void UpdateElementState(const ovixzentor::ICamera& camera,
                            const std::optional<CMainViewGroupModel::AlarmChange>& alarmChange = std::nullopt);
    /// An audio input is never recorded here, and has no alarms in the tree.
    void UpdateElementState(const ovixzentor::IAudioInput& audioInput);

    const CScreenSet& m_screens;
    CMainViewGroupModel& m_model;
};

} // namespace WatchDeckPlugin
