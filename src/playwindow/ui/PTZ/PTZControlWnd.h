// The PTZ panel of a live-view page: the direction disc, speed and lens rows, function buttons and the preset,
// pattern and patrol tabs, bound to the camera of the selected play window. It is a facade: it keeps the form, the
// binding, the capabilities and the road of every movement command, and each other feature is a collaborator
// (PTZPanelPart.h says how one attaches).
#pragma once

#include <playwindow/ui/PTZ/BasicPTZWnd.h>
#include <playwindow/ui/PTZ/PTZAbilities.h>
#include <playwindow/ui/PTZ/PTZPanelPart.h>

#include <LiveCore/KB3DPTZControl.h>

#include <QPointer>

#include <memory>
#include <string>
#include <vector>

class QKeyEvent;
class QPushButton;
class QMouseEvent;
class QTimer;
class CPtzPopupWatch;
class Ui_CPTZControlClass;

namespace OvixPlayWindow {
struct PTZTaskOrigin;
}

class CPTZControlWnd : public OvixPlayWindow::CBasicPTZWnd {
    Q_OBJECT

public:
    /// What the play window, the joystick and on-screen PTZ ask the panel to do.
    enum PtzControlType {
        NoCommand = 0,
        FocusNear = 1,
        FocusFar = 2,
        ZoomIn = 3,
        ZoomOut = 4,
        IrisOpen = 5,
        IrisClose = 6,
        Light = 7,
        Wiper = 8,
        AutoScan = 9,
        Up = 10,
        UpRight = 11,
        Right = 12,
        DownRight = 13,
        Down = 14,
        DownLeft = 15,
        Left = 16,
        UpLeft = 17,
        OneKeyFocus = 18,
        ResetPosition = 19,
        CallPreset = 20,
        RunPatrol = 21,
        RunSelectedPattern = 22,
        RunPatternByNumber = 36,
    };
    Q_ENUM(PtzControlType)

    /// The states that every panel of a camera shows alike, relayed through CPTZPanelRegistry.
    enum SyncKind {
        SyncAutoScan = 1,
        SyncLight = 3,
        SyncWiper = 4,
        SyncPresetName = 5,
        SyncLensDeicing = 6,
        SyncPanTiltDeicing = 7,
    };

    /// The device's command numbers that the panel sends itself.
    enum DeviceCommand {
        CmdLight = 2,
        CmdWiper = 3,
        CmdZoomIn = 11,
        CmdZoomOut = 12,
        CmdFocusNear = 13,
        CmdFocusFar = 14,
        CmdIrisOpen = 15,
        CmdIrisClose = 16,
        CmdUp = 21,
        CmdDown = 22,
        CmdLeft = 23,
        CmdRight = 24,
        CmdUpLeft = 25,
        CmdUpRight = 26,
        CmdDownLeft = 27,
        CmdDownRight = 28,
        CmdAutoScan = 29,
        CmdRunPattern = 36,
        CmdRunPatrol = 37,
        CmdStopPatrol = 38,
        CmdCallPreset = 39,
    };

    /// The first flag has no effect. The page passes false, false, true.
    CPTZControlWnd(QWidget* parent, bool, bool bFishEye, bool bUseAbilityCache);
    ~CPTZControlWnd() override;

    // Display modes.
    void SetPTZPanelExpanded(bool bExpanded);
    bool IsPanelExpanded() const { return m_bPanelExpanded; }
    void SetFishEyeMode(bool bOn);
    bool IsFishEyeMode() const { return m_bFishEyeMode; }
    /// Without the PTZ right for the bound camera nothing that moves or changes it is sent.
    void SetPTZEnable(bool bEnable);
    void SetPatrolFrameVisible(bool bApply, bool bVisible);
    void SetBtn3DSelected(bool bSelected);
    void SetBtnManualTrackSelected(bool bSelected);
    void SetBtnRegionalExposureSelected(bool bSelected);
    void SetBtnRegionalFocusSelected(bool bSelected);
    void SetBtnManualPersonTrackSelected(bool bSelected);
    bool Is3DSelected() const { return m_b3DPosSelected; }
    bool IsManualTrackSelected() const { return m_bManualTrackSelected; }
    bool IsManualPersonTrackSelected() const { return m_bManualPersonTrackSelected; }
    bool IsRegionalExposureSelected() const { return m_bRegionalExposureSelected; }
    bool IsRegionalFocusSelected() const { return m_bRegionalFocusSelected; }
    void SetLinkageStatus(bool bOn);
    int GetLinkageStatus() const;
    /// In fisheye mode the disc shows whether the selected dewarped view turns by itself.
    void RestoreFishEyePTZ(bool bAutoScan);
    void StepSpeed(bool bFaster);
    int Speed() const;

    // Binding and capabilities.
    /// Always true. The session is the consumer-cloud session of the window's live view, empty for direct devices.
    bool SetCamera(ovixzentor::ICamera* pCamera, const std::string& strLumoSession);
    ovixzentor::ICamera* Camera() const;
    /// Empty while no usable camera is bound.
    std::string CameraGuid() const;
    bool NeedGetAbilityFromDevice(ovixzentor::ICamera* pCamera) const;
    /// Reads the capabilities on the calling thread and applies them; true when nothing failed.
    bool GetAbilityFromDevice(ovixzentor::ICamera* pCamera);
    /// Applies what FetchAbilities read for the camera, unless the panel has been bound elsewhere meanwhile.
    void ApplyAbilities(const std::string& cameraGuid, const PTZAbilityFetch& fetch);
    const PTZAbilities& Abilities() const { return m_abilities; }
    bool IsLumoDevice() const { return m_bLumoDevice; }
    const std::string& LumoSession() const { return m_strLumoSession; }
    bool IsCondora() const { return m_bIsCondora; }
    int GetPatrolCount() const;
    OvixPlayWindow::CPTZControl& Control() const { return *m_pPTZControl; }
    /// The operator holds the PTZ right for the bound camera.
    bool MayControlCamera() const;
    /// Counts the bindings of the panel, to a camera or to none, and its changes into and out of fisheye mode: what
    /// waited for the operator tells by it whether the panel still steers what they were asked about.
    int SteeringSerial() const { return m_iSteeringSerial; }
    /// Asks in a modal box; true when the operator confirmed while the panel kept the binding that the question is
    /// about, as a cycle or the joystick may move it on to the next camera meanwhile.
    bool ConfirmForBoundCamera(const QString& title, const QString& text);

    // Commands.
    bool PtzControl(PtzControlType enumCommand, bool bStop, int iParam, int iSpeed, bool bNeedJudge3DPTZAbility,
                    const std::string& strLumoSession);
    /// A set flag is the joystick's stop.
    bool Joystick3DPtzControl(tagKB3DPTZCONTROL* pData, bool bFlag);
    bool SelZoomIn(int iXStart, int iYStart, int iXEnd, int iYEnd);
    bool ManualTrack(float fX1, float fY1, float fX2, float fY2, int iType);
    bool RegionalExposure(int iXStart, int iYStart, int iXEnd, int iYEnd);
    bool RegionalFocus(int iXStart, int iYStart, int iXEnd, int iYEnd);
    bool ExecutePtzCommand(int iCommand, int iParam, int iSpeed);
    bool ExecutePtzCommand(int iCommand, int iParam, int iSpeed, const std::string& strLumoSession);
    bool ContinuousPtzControl(int iCommand, bool bStop, int iSpeed);
    bool ContinuousPtzControl(int iCommand, bool bStop, int iSpeed, const std::string& strLumoSession);
    bool ToggleAutoScan(const std::string& strLumoSession);
    bool ToggleLight(const std::string& strLumoSession);
    bool ToggleWiper(const std::string& strLumoSession);
    void StopRunningActions(bool bAutoScan, bool bPattern, bool bPatrol, bool bLeave3D);
    /// Stops the movement that a press, a key or the joystick started and that has not been released yet.
    void StopActiveMovement();
    int ButtonToPtzCommand(QObject* object) const;
    static int SectionToPtzCommand(int section);

    // Keeping the panels of one camera in step.
    void SyncPanelsOfCamera(int kind, int value);
    void SyncPanelState(int kind, int value);
    void UpdateAutoScanSection();
    void UpdateLightState();
    void UpdateWiperState();

    /// For the collaborators' factories and the tests.
    Ui_CPTZControlClass& Form() const { return *m_ui; }
    /// The collaborator of that class, or null; the play window reaches the fisheye presets and patrols this way.
    template <class Part> Part* FindPart() const
    {
        for (const auto& part : m_parts) {
            if (auto* found = dynamic_cast<Part*>(part.get()))
                return found;
        }
        return nullptr;
    }

public slots:
    void OnTabChanged(int index);
    void OnUpdateBtnsState();
    void OnUpdateAfterGetAbility();
    void OnClickBtnSynchronizeFOV();
    void OnClickBtnLight();
    void OnClickBtnWiper();
    /// While the function runs, its button's icon alternates.
    void OnUpdateLightIcon();
    void OnUpdateWiperIcon();
    void onPressSection(QMouseEvent* event, int section);
    void onReleaseSection(QMouseEvent* event, int section);
    void OnShowLastErrorInfoGetAbilityFailed(QString strErrorInfo, QString strUiInfo);
    /// A device task's failure, told only to the panel that posted it while it still shows that camera.
    void onShowLastErrorInfo(QString strErrorInfo, OvixPlayWindow::PTZTaskOrigin origin);

    void onSetCruiseFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode) override;
    void onGetCruiseFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                           const std::vector<OvixPlayWindow::CruisePathStruct>& vecCruisePath) override;
    void onGetCruiseByNoFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                               const OvixPlayWindow::CruisePathStruct& struCruisePath) override;
    void onGetPresetFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                           const std::vector<OvixPlayWindow::PresetStruct>& vecPreset) override;
    void onDelCruiseByNoFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode) override;
    void onGetAllDevicePresetFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                                    std::shared_ptr<QDEV_PRESET_NAME> pPresets) override;
    void onGetAllFishEyePresetFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                                     std::vector<LiveCore::FishEyePresetInfo> vsFishEye) override;

signals:
    bool UpdateBtnsStateSig();
    bool UpdateTableSig();
    bool SetDefaultTableSig();
    void SignalOpen3DPos(bool bOpen);
    void SignalOpenRegionalExposure(bool bOpen);
    void SignalOpenRegionalFocus(bool bOpen);
    void SignalOpenManualTrack(bool bOpen);
    void signalOpenManualPersonTrack(bool bOpen);
    void ClosePresetDlg();
    void SignalNeedGetAbilityFromDevice();
    void SignalUpdateAbility();
    void SignalShowLastErrorInfoGetAbilityFailed(QString strErrorInfo, QString strUiInfo);
    void SignalPTZControlStart(int iCommand, int iSpeed);
    void SignalPTZControlStop();
    void SignalPTZAutoScanClicked(int iSpeed);
    void SignalSetPreset(int iPresetNum);
    void SignalCallPreset(int iPresetNum);
    void SignalRunPratrol();
    void SinalStopPratrol();
    void SignalCondoraControl(int iCommand, int iSpeed);
    void SignalCondoraControlStop();
    void SignalCondoraAutoScanClicked(int iSpeed);
    /// The panel was folded up or taken out of sight by the page. What the video was steering by it ends.
    void SignalPTZWndClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Where a movement goes: the window's fisheye view, the linkage partner, or the device.
    enum class Route { FishEye, Partner, Device };
    // A continuous command that was started and not yet stopped.
    struct ActiveMovement {
        Route route = Route::Device;
        int command = 0;
        std::string session;
        bool active = false;
    };

    void connectForm();
    void onHoldLost();
    /// Draws the disc and the lens buttons as nothing holds them.
    void showUnpressed();
    /// Starts the movement of a press on the disc or a lens button, whose release is to stop it.
    void holdByMouse(int command);
    void applyFunctionTips();
    void refreshExpanded();
    void selectStyle(QWidget* button, bool selected) const;
    // A running function's icon alternates between its two images.
    void blink(QPushButton* button, const char* first, const char* second);
    void OnAutoTurn();
    /// A toggled function shows its new state once the device has taken the switch.
    void onSwitchTaken(int command);
    /// Shows the auto scan off, and forgets what the device may still answer to a switch of it given before.
    void endAutoScanShown();
    void onFunctionClicked(PTZFunction function);
    void OnSectionMouseEvent(QMouseEvent* event, int section, bool press);
    void onLensMouse(QObject* button, QEvent* event);
    void startMovement(int command);
    /// Stops the movement that was started; on the device with the stop of `released` when one is given, such as the
    /// disc section or the lens button that the pointer was let go over, and then also when another road ended the
    /// record of the movement while the controller still has it going.
    void stopMovement(int released = 0);
    /// Stops a movement that went to the device, as when the keyboard focus leaves the panel during it.
    void stopDeviceMovement();
    Route route() const;
    bool GetAbilityFromCache(ovixzentor::ICamera* pCamera);
    void startChannelInfoQuery(ovixzentor::ICamera* pCamera);
    void updateCondoraFlags(ovixzentor::ICamera* pCamera);
    bool judge3DPtz() const;
    bool runPattern(int patternNumber);
    bool runPatrol(int patrol);
    bool runSelectedPattern();
    void stopAutoScanAndPattern();
    template <class Hook> void forEachPart(Hook hook);

    std::unique_ptr<Ui_CPTZControlClass> m_ui;
    QTimer* m_pTimerLight;
    QTimer* m_pTimerWiper;
    PTZAbilities m_abilities;
    bool m_bFishEyeMode = false;
    bool m_b3DPosSelected = false;
    bool m_bRegionalExposureSelected = false;
    bool m_bRegionalFocusSelected = false;
    bool m_bManualTrackSelected = false;
    bool m_bManualPersonTrackSelected = false;
    bool m_bIsCondora = false;
    bool m_bCondoraChannelDirect = false;
    bool m_bUseAbilityCache = false;
    std::string m_strLumoSession;
    bool m_bLumoDevice = false;
    bool m_bPanelExpanded = false;
    // The camera for which the binding found the PTZ right; any other is refused.
    std::string m_strGrantedCamera;
    ActiveMovement m_activeMovement;
    // What a press on the disc, a lens button or an arrow key started and its release has not yet stopped; 0 for none.
    int m_iHeldCommand = 0;
    CPtzPopupWatch* m_pPopupWatch;
    QMetaObject::Connection m_focusWatch;
    // Answers of channel-info queries that were started for an earlier binding are dropped.
    int m_iBindingSerial = 0;
    // Bindings and changes of fisheye mode, which a box that the operator answers may outlast.
    int m_iSteeringSerial = 0;
    std::vector<std::unique_ptr<CPTZPanelPart>> m_parts;
};
