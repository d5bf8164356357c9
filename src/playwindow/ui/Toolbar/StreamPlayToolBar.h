// The row of buttons at the bottom of a play window. Nearly every button is an action of the window's live-view or
// playback menu, so that a button and its menu entry are one command; the toolbar only decides which actions get a
// button, where, for which kind of picture and for which camera.
#pragma once

#include <OvixGUIToolkit/widgets/PlayWndToolBar.h>
#include <ovixzentor/IToolbarConfig.h>

#include <QPointer>

#include <array>
#include <string>

class CLiveViewMenuMgr;
class CTaskMenuMgrBase;
class QToolButton;

namespace OvixGUIToolkit {
class CMenu;
}
namespace OvixPlayWindow {
class CAlarmIOControlWidget;
class CPlaybackMenuManager;
} // namespace OvixPlayWindow

/// What the shown camera offers the toolbar. Flags are numbered from 1; 10, 12, 13, 15, 16 and 17 are carried only.
struct ToolbarCameraInfo {
    enum Flag : int {
        FisheyeExpansion = 1,
        Tracking = 2,
        PanoramicView = 3,
        ManualThermometry = 4,
        CancelAlarm = 5,
        ShieldedArea = 6,
        ExhaustGas = 7,
        FireSource = 8,
        AccessControlPoint = 9,
        LockOperations = 11,
        TwoLocks = 14,
        DoorAlwaysOpen = 18,
        DoorResume = 19,
        AlarmOutput = 20,
        AudibleWarningOutput = 21,
        LightOutput = 22,
    };
    static constexpr int kFlagCount = 22;

    std::string deviceId;
    std::array<bool, kFlagCount> flags{};

    bool has(int flag) const { return flag >= 1 && flag <= kFlagCount && flags[flag - 1]; }
    void set(int flag, bool on = true) { flags[flag - 1] = on; }
};

class CStreamPlayToolBar : public OvixGUIToolkit::CPlayWndToolBar {
    Q_OBJECT

public:
    /// What the window shows; the toolbar is laid out for one of these.
    enum PlayType : int {
        LiveView = 0,
        CameraPlayback = 1,
        FisheyeView = 2,
        TaskLiveView = 3,
        TaskPlayback = 4,
        AudioPreview = 5,
    };

    /// The numbers of the buttons in the host's configuration.
    enum ButtonCode : int {
        StopButton = 0,
        ScreenshotButton = 1,
        RecordButton = 2,
        PtzButton = 3,
        AudioButton = 4,
        DigitalZoomButton = 5,
        InstantPlaybackButton = 6,
        FisheyeButton = 7,
        PlaybackScreenshotButton = 8,
        PlaybackClipButton = 9,
        PlaybackZoomButton = 10,
        PlaybackDownloadButton = 11,
        StreamButton = 15,
        TrackingButton = 16,
        FireSourceButton = 17,
        PanoramicButton = 18,
        ThermometryButton = 19,
        CancelAlarmButton = 20,
        AccessControlPointButton = 21,
        ShieldedAreaButton = 22,
        ExhaustGasButton = 23,
        LockButton = 24,
        AlarmOutputButton = 25,
    };
    static constexpr int kCodeCount = 26;

    /// Either menu may be null; the buttons of its actions are then missing.
    CStreamPlayToolBar(CLiveViewMenuMgr* pLiveViewMenu, OvixPlayWindow::CPlaybackMenuManager* pPlaybackMenu,
                       QWidget* parent);
    ~CStreamPlayToolBar() override;

    /// Builds the buttons again; the next layout places them.
    void setLiveViewMenuMgr(CLiveViewMenuMgr* pLiveViewMenu, OvixPlayWindow::CPlaybackMenuManager* pPlaybackMenu);
    /// Builds the buttons again; the next layout places them.
    void SetToolbarStruct(const ovixzentor::ToolbarStruct& toolbar);
    /// The menus of an analysis task's live view and records, whose own buttons the task layouts place.
    void setTaskMenuManagers(CTaskMenuMgrBase* pTaskLiveViewMenu, CTaskMenuMgrBase* pTaskPlaybackMenu);
    /// The two flags count for camera playback only.
    void SetPlayType(int iPlayType, bool bReversePlayback, bool bSpeedControlDisabled);
    int GetPlayType() const { return m_iPlayType; }
    void SetCameraDeviceData(const ToolbarCameraInfo& info);

    void SetManualThermometryVisible(bool visible);
    void SetCancelAlarmVisible(bool visible);
    void SetOpenLockVisible(bool visible);
    /// The fire-source button shows for a camera that is linked to a door.
    void SetFireSourceInfoVisible(bool visible);

    /// The button of a configured code, or null.
    QToolButton* Button(int code) const;
    QToolButton* PlaybackButton(int playbackAction) const;
    QToolButton* ExpandingModeButton() const { return m_pExpandingModeBtn; }
    QWidget* Separator() const { return m_pSeparator; }
    /// Null until the alarm-output button first opens it.
    OvixPlayWindow::CAlarmIOControlWidget* AlarmOutputPanel() const { return m_pAlarmIOControlDialog; }

signals:
    /// A mouse button went down on a button that triggers its command at once.
    void SignalToolButtonPressed();
    void signalFisheyeModeBtnClicked();
    void signalDetectorSilenceBtnClicked();
    void signalOpenAudio(bool bOpen);
    void signalOpenLight(bool bOpen);
    void signalHideAudio();
    void signalHideLight();

public slots:
    void OnShowPlaybackRelayMenu();
    void onShowStreamTypeMenu();
    void onMenuAboutToHide();
    void onShowAlarmOutPutDialog();
    void onShowClockMenu();
    void onShowFireInfoMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Linked {
        QToolButton* button = nullptr;
        QAction* action = nullptr;
    };

    void buildLiveButtons();
    void buildPlaybackButtons();
    void buildAudioRecordButton();
    QToolButton* makeButton(QAction* action, int icon, bool fixed);
    void deleteButton(Linked& linked);
    void hideEverything();
    void takeAllOut();
    void layOutForCamera();
    void layOutPlayback(bool reversePlayback, bool speedControlDisabled);
    void layOutFisheye();
    void layOutTaskLiveView();
    void layOutTaskPlayback();
    /// The button of a task menu's action, taken into the toolbar; false when the menu has none.
    bool placeTaskButton(CTaskMenuMgrBase* menu, int type, QList<QWidget*>& widgets, QList<QAction*>& actions);
    void place(QList<QWidget*>& widgets, QList<QAction*>& actions, Linked& linked, bool atFront);
    void fillLockMenu();
    void handOver();
    QPoint below(const QWidget* button) const;
    void runMenu(QMenu* menu, const QWidget* button, bool keepFocus);

    int m_iPlayType = LiveView;
    ovixzentor::ToolbarStruct m_struToolbar;
    std::array<Linked, kCodeCount> m_buttons{};
    QToolButton*& m_pGotoPlaybackBtn = m_buttons[InstantPlaybackButton].button;
    QToolButton*& m_pStreamTypeBtn = m_buttons[StreamButton].button;
    QToolButton*& m_pTrackToolBtn = m_buttons[TrackingButton].button;
    QToolButton* m_pExpandingModeBtn = nullptr;
    /// By playback action: the controls and the buttons of codes 8 to 11.
    std::array<Linked, 29> m_playbackButtons{};
    // Guarded as objects: the menus are the live-view menu's and may go first, and the filter sees them going.
    QPointer<QObject> m_pInstantPlaybackMenu;
    QPointer<QObject> m_pStreamTypeMenu;

    QList<QWidget*> m_listLeftWidgets;
    QList<QWidget*> m_listRightWidgets;
    QList<QAction*> m_listLeftActions;
    QList<QAction*> m_listRightActions;

    Linked m_audioRecord;
    QPointer<CLiveViewMenuMgr> m_pLiveViewMenu;
    QPointer<OvixPlayWindow::CPlaybackMenuManager> m_pPlaybackMenu;
    QPointer<CTaskMenuMgrBase> m_pTaskLiveViewMenu;
    QPointer<CTaskMenuMgrBase> m_pTaskPlaybackMenu;
    /// Owned; a window of its own, so that it may reach beyond the play window.
    OvixPlayWindow::CAlarmIOControlWidget* m_pAlarmIOControlDialog = nullptr;
    OvixGUIToolkit::CMenu* m_pLockMenu = nullptr;
    OvixGUIToolkit::CMenu* m_pFireInfoMenu = nullptr;

    bool m_bManualThermometryVisible = false;
    bool m_bCancelAlarmVisible = false;
    bool m_bOpenLockVisible = false;
    bool m_bFireSourceInfoVisible = false;

    std::string m_strDeviceId;
    ToolbarCameraInfo m_struCameraInfo;

    QWidget* const m_pSeparator;
    QAction* const m_pSeparatorAction;
    QAction* const m_pLockOperationsAction;
    Linked m_openLock;
    int m_iCapabilityCount = 0;
};
