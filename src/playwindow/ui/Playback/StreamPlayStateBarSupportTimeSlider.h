// The bottom bar of a play window: the time slider of the records above the toolbar. What the window shows decides
// whether the slider is there and how tall the bar is. During an instant playback the slider shows the records found,
// follows the playing time and seeks where it is clicked; everything else the bar passes on to the toolbar.
#pragma once

#include <playwindow/ui/Toolbar/StreamPlayToolBar.h>

#include <QFrame>
#include <QPointer>

#include <ctime>
#include <vector>

class CTaskMenuMgrBase;
class QVBoxLayout;

namespace ReplayCore {
class CPlaybackFile;
}

namespace OvixGUIToolkit {
class CMultiTimeSlider;
}

namespace OvixPlayWindow {

class CBasePlayDisplayWnd;
class CInstantPlaybackController;
class CPlaybackMenuManager;

/// What the window knows of its camera for the toolbar. Flags are numbered from 1 as the window counts them; the
/// toolbar counts the last two the other way round.
struct PlayToolBarDeviceState {
    static constexpr int kFlagCount = 22;
    std::string deviceId;
    std::array<bool, kFlagCount> flags{};

    void set(int flag, bool on = true) { flags[flag - 1] = on; }
    bool has(int flag) const { return flags[flag - 1]; }
};

class CStreamPlayStateBarSupportTimeSlider : public QFrame {
    Q_OBJECT

public:
    static constexpr int kToolBarHeight = 24;

    /// The bar follows the instant playback of the display window, if it is given one that plays instantly; the
    /// window's controller is taken once, here.
    CStreamPlayStateBarSupportTimeSlider(CLiveViewMenuMgr* pLiveViewMenu, CPlaybackMenuManager* pPlaybackMenu,
                                         CBasePlayDisplayWnd* pDisplayWnd, QWidget* parent);

    /// The flags go to the toolbar; for camera playback they are the reverse playback and the disabled speeds.
    void SetPlayType(const int& iPlayType, bool bFlag1, bool bFlag2);
    int GetPlayType() const { return m_iPlayType; }
    int GetToolBarHeight() const;
    /// For good: the play type no longer changes.
    void LockPlayType() { m_bPlayTypeLocked = true; }
    void SetTimeRange(const QDate& from, const QDate& to);
    bool IsMouseEnterExtend() const;

    void SetManualThermometryVisible(bool visible);
    void SetCancelAlarmVisible(bool visible);
    void SetElectricLockVisible(bool visible);
    void SetFireSourceInfoVisible(bool visible);
    void SetCustomToolBar(const ovixzentor::ToolbarStruct& toolbar);
    void SetMenuManagers(CLiveViewMenuMgr* pLiveViewMenu, CPlaybackMenuManager* pPlaybackMenu);
    /// The menus of an analysis task's live view and records, whose buttons the toolbar shows for those pictures.
    void SetTaskMenuManagers(CTaskMenuMgrBase* pTaskLiveViewMenu, CTaskMenuMgrBase* pTaskPlaybackMenu);
    void UpdateToolBarForCamera(const PlayToolBarDeviceState& state);

    CStreamPlayToolBar* ToolBar() const { return m_pToolBar; }
    OvixGUIToolkit::CMultiTimeSlider* TimeSlider() const { return m_pTimeSlider; }

signals:
    void SignalChangedToolBarHeight(int iChangedHeight);
    void SignalToolButtonPressed();
    void signalFisheyeModeBtnClicked();
    void signalTaskPlaybackSetTime(time_t tmClicked);
    void SignalHideToolBarAndTopWidget();
    void signalOpenAudio(bool bOpen);
    void signalOpenLight(bool bOpen);
    void signalHideAudio();
    void signalHideLight();

public slots:
    void OnUpdateTimeSlider(time_t tmPlay);
    void OnStopPlayBack();
    /// Seeks the instant playback, if there is one, and tells of the time in any case.
    void OnTimeSliderClicked(time_t tmClicked);
    /// The camera's search has found its records: they go on the slider, and the bar turns to playback.
    void OnPhasePlaybackFile();
    /// An analysis task's search has found these records; the window has turned the bar to the task's playback.
    void onTaskSearchFileSucceed(std::vector<ReplayCore::CPlaybackFile*> vsFiles);
    void OnHideToolBarAndTopWidget();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showRecords(const std::vector<ReplayCore::CPlaybackFile*>& files);

    QVBoxLayout* m_pLayout = nullptr;
    OvixGUIToolkit::CMultiTimeSlider* m_pTimeSlider = nullptr;
    CStreamPlayToolBar* m_pToolBar = nullptr;
    int m_iPlayType = CStreamPlayToolBar::LiveView;
    bool m_bFirstPlayTime = true;
    bool m_bPlayTypeLocked = false;
    QPointer<CInstantPlaybackController> m_pPlaybackController;
};

} // namespace OvixPlayWindow
