// The pages of the four screens and their play windows: builds them, opens and closes them, and finds them.
#pragma once

#include <OvixGUIToolkit/layout/AddCustomLayoutWidget.h>
#include <WatchDeckPlugin/Screens.h>
#include <WatchDeckPlugin/controller/LiveView/MainViewLiveViewPlugin.h>
#include <playwindow/ui/Device/CameraStateWindow.h>

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>
#include <unordered_map>

class CMainViewModel;
class CStreamPlayWindow;

namespace OvixPlayWindow {
class CLiveViewEvent;
}

namespace ovixzentor {
class IViewManager;
}

namespace WatchDeckPlugin {

class CMainViewMulit;

/// A window's index, screen * 64 + i, is fixed for its life. Its position code, screen * 1000 + its place in the
/// page's layout order, changes when windows are exchanged. Look-ups give null or -1 for what does not exist.
class CScreenSet : public QObject {
    Q_OBJECT

public:
    using PlayWindows = QList<CStreamPlayWindow*>;

    static constexpr int kWindowsPerScreen = 64;

    CScreenSet(CMainViewGroupModel& groupModel, ovixzentor::IViewManager* viewManager);
    ~CScreenSet() override;

    /// Both do nothing the second time.
    void CreatePage(int screen);
    void CreatePlayWindows(int screen);
    bool HasPlayWindows(int screen) const;
    /// Hands the screen's windows to its page.
    CMainViewMulit* Open(int screen);
    void Close(int screen);

    CMainViewGroupModel& groupModel() const { return m_groupModel; }
    CMainViewModel* viewsModel(int screen) const;

    CMainViewMulit* page(int screen) const;
    CMainViewMulit* openPage(int screen) const;
    /// In the order of their screens.
    QList<CMainViewMulit*> pages() const;
    int GetMainViewIndexByName(std::string_view name) const;
    int IndexOfMainView(const QWidget* widget) const;

    CStreamPlayWindow* window(int windowIndex) const;
    /// In the order of their indexes.
    PlayWindows GetAllPlayWindows() const;
    /// Those that the page holds, in layout order.
    PlayWindows GetPlayWindows(int screen) const;
    int GetScreenOfPlayWindow(int windowIndex) const;
    /// The windows that show the camera of this element GUID, in the order in which they started it.
    PlayWindows GetPlayWindowsShowing(const std::string& cameraElementGuid) const;

    int GetWindowPosition(int windowIndex) const;
    CStreamPlayWindow* GetWindowAtPosition(int positionCode) const;
    static int GetScreenOfPosition(int positionCode);

    /// The camera state dialog that all pages share; it comes with the first page, as its child.
    OvixPlayWindow::CCameraStateWindow* CameraStateWindow() const { return m_pCameraStateWindow; }
    /// Where the dialog shows over the widget, in global coordinates: centred over it, or where the operator has
    /// moved it while it stays open over that widget. (0, 0) for no widget.
    QPoint GetCameraStateWndPos(const QWidget* widget);

    /// Closes the view on every page but the one of this screen.
    void ResetViewInOtherMainViews(const std::string& viewGuid, int screen) const;
    /// Gives every window the picture scale of the host's settings.
    void SetAllScaleType() const;
    void UpdateAllToolBarsVisible(bool show) const;
    void UpdateAllOnScreenPtzRects() const;

signals:
    /// Of any window.
    void SignalUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& eventLiveView);

private:
    // A page is a child of the host's frame and its windows are children of the page, so either may vanish.
    struct Screen {
        std::unique_ptr<CMainViewModel> viewsModel;
        QPointer<CMainViewMulit> page;
        QList<QPointer<CStreamPlayWindow>> windows;

        PlayWindows livingWindows() const;
    };

    // The index of shown cameras follows what each window reports of its live view.
    void OnPlayWindowLiveViewState(CStreamPlayWindow* window, const OvixPlayWindow::CLiveViewEvent& eventLiveView);
    void ForgetShownCamera(const QObject* window);

    void OnMainViewCustomLayoutConfigChanged(int iMainViewIndex,
                                             OvixGUIToolkit::CAddCustomLayoutWidget::ConfigChangedType enumChangedType,
                                             OvixGUIToolkit::SplitTypeData::SplitType enumSplitType);

    CMainViewGroupModel& m_groupModel;
    ovixzentor::IViewManager* const m_pViewManager;
    CMainViewLiveViewPlugin m_liveViewPlugin;
    QPointer<OvixPlayWindow::CCameraStateWindow> m_pCameraStateWindow;
    QPointer<const QWidget> m_pCameraStateAnchor;
    std::array<Screen, kScreenCount> m_screens;

    struct ShownCamera {
        std::string elementGuid;
        CStreamPlayWindow* window;
    };
    // A destroyed window is known only as a QObject, so the window's own pointer is kept beside its camera.
    std::unordered_map<const QObject*, ShownCamera> m_shownCameras;
    std::unordered_map<std::string, PlayWindows> m_windowsShowing;
};

} // namespace WatchDeckPlugin
