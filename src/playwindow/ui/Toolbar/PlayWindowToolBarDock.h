// Brings the bottom bar to a play window: it makes the bar and the playback menu when the window first shows a
// picture, keeps the bar at the bottom edge, shows it under the pointer, follows the host's toolbar settings and
// tells the toolbar what the camera offers.
#pragma once

#include <playwindow/ui/Playback/PlaybackMenuParam.h>

#include <ovixzentor/IToolbarConfig.h>

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

class CLiveViewController;
class CLiveViewMenuMgr;
class CPlayWindowSurface;
class CTaskMenuMgrBase;
class QAction;
class QWidget;

namespace ovixzentor {
class ICamera;
}
namespace OvixPlayWindow {
class CBasePlayDisplayWnd;
class CPlaybackMenuManager;
class CStreamPlayStateBarSupportTimeSlider;
struct PlayToolBarDeviceState;
} // namespace OvixPlayWindow

class CPlayWindowToolBarDock : public QObject {
    Q_OBJECT

public:
    CPlayWindowToolBarDock(QWidget& window, CPlayWindowSurface& surface, CLiveViewMenuMgr& menu,
                           CLiveViewController& controller);
    ~CPlayWindowToolBarDock() override;

    /// The playback actions that the window offers, for the menu that is made when the bar first is.
    void SetPlaybackActions(const QList<OvixPlayWindow::PlaybackMenuParam::PlaybackActionType>& actions);
    /// Ends the playback menu with the page's action; null takes it away.
    void SetExtraAction(QAction* action);
    /// Gives the surface of the window's instant playback, making it if need be. The bar takes it when it is made,
    /// and follows its records, its time and its seeking on its own from then on.
    void SetPlaybackDisplayWndSource(std::function<OvixPlayWindow::CBasePlayDisplayWnd*()> source);
    /// For good: the bar keeps the play type that it has, also a bar that is made later.
    void FixTimeSlider();

    /// Null until the window has first shown a picture or prepared its menus.
    OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider* Bar() const { return m_pBar; }
    /// Made when first asked for.
    OvixPlayWindow::CPlaybackMenuManager* PlaybackMenu();
    /// Makes the playback menu and the bar, if they are not there yet.
    void PrepareMenus();
    /// Lays the bar out as the host's toolbar configuration says, if there are both.
    void ApplyCustomToolBar();

    /// What the window knows of the camera for its toolbar.
    static OvixPlayWindow::PlayToolBarDeviceState DeviceStateOf(const ovixzentor::ICamera& camera);
    /// Flags that the window's doors learnt of the camera's device, which the toolbar shows while it shows that
    /// camera.
    void SetDoorFlags(const std::string& cameraGuid, std::vector<int> flags);
    /// Whether the camera is linked to a door, which shows the bar's fire-source button; kept for a bar made later.
    void SetFireSourceInfoVisible(bool visible);

    /// How many windows the page's division shows. A division of more than nine windows has no toolbar, and a
    /// window that has not been told one has none either.
    void SetWndNum(int count);
    /// Whether the window may have a toolbar at all.
    void SetToolBarAllowed(bool allowed);
    bool IsToolBarAllowed() const { return m_bToolBarAllowed; }
    /// The host has begun or ceased to dock the toolbar: a docked bar shows under a running picture.
    void UpdateToolBarVisible(bool show);

    void OnPointerEntered();
    void OnPointerLeft();
    void Arrange();
    /// While the window plays an audio input the bar offers the audio recording, and shows as for a live view.
    void SetAudioPreview(bool audioPreview);
    /// The analysis-task window's menus, whose buttons the bar shows for the task's pictures.
    void SetTaskMenuManagers(CTaskMenuMgrBase* liveView, CTaskMenuMgrBase* playback);
    /// While a task's live view or records play the bar shows as for a picture, laid out for that play type; the
    /// camera's live view type gives the bar back to the camera.
    void SetTaskPlayType(int playType);
    /// The tip or the play button may have come or gone, and the bar is to give way to them or come back.
    void Refresh();

signals:
    /// The operator pressed a button of the toolbar, which selects the window as a press on it does.
    void SignalToolButtonPressed();
    /// The alarm-output panel switched the device's audible warning, or its light.
    void SignalOpenAudio(bool bOpen);
    void SignalOpenLight(bool bOpen);

private:
    void createBar();
    void OnStateHandled(int state, const ovixzentor::ICamera* camera);
    /// The entries and buttons of the camera's thermal functions, as the camera that starts has them.
    void showThermalItems();
    void OnChangedCustomPlayWindowToolBar(const ovixzentor::ToolbarStruct& toolbar);
    void OnChangedToolBarHeight(int height);
    void onHideTopWidgetAndToolBar();
    /// While the host docks the toolbar, the picture gives it room at the bottom and it stays there; otherwise
    /// the picture has the whole window and the bar lies over it.
    void UpdateToolBarLayout();
    bool isDocked() const;
    /// A camera's live view or an audio input plays.
    bool isPlaying() const;
    /// The type of picture that the window shows besides a camera's.
    int ownPlayType() const;
    void UpdateToolBarDeviceState();
    bool toolBarEnabled() const;
    bool mayShow() const;
    void showIfWanted();

    QWidget& m_window;
    CPlayWindowSurface& m_surface;
    CLiveViewMenuMgr& m_menu;
    CLiveViewController& m_controller;
    QList<OvixPlayWindow::PlaybackMenuParam::PlaybackActionType> m_listPlaybackActions;
    QPointer<QAction> m_pExtraAction;
    std::function<OvixPlayWindow::CBasePlayDisplayWnd*()> m_displayWndSource;
    bool m_bAudioPreview = false;
    int m_iTaskPlayType = 0;
    CTaskMenuMgrBase* m_pTaskLiveViewMenu = nullptr;
    CTaskMenuMgrBase* m_pTaskPlaybackMenu = nullptr;
    OvixPlayWindow::CPlaybackMenuManager* m_pPlaybackMenu = nullptr;
    OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider* m_pBar = nullptr;
    bool m_bToolBarAllowed = false;
    // The camera's functions reach a bar that may not show only once it may.
    bool m_bDeviceStatePending = false;
    bool m_bTimeSliderFixed = false;
    bool m_bFireSourceInfoVisible = false;
    std::string m_doorFlagsCamera;
    std::vector<int> m_doorFlags;
};
