// The fisheye expansion of a play window: menu entry 23 lays dewarped views of the camera's circle over the
// picture, the mode chooser over the bottom bar arranges them, and in fisheye mode the PTZ panel steers the selected
// view. The page saves and gives back how the views were arranged, for each window and camera.
#pragma once

#include <DewarpPane/DewarpPane.h>
#include <DewarpPane/FishEyeModeFrame.h>

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class CLiveViewController;
class CLiveViewMenuMgr;
class CPlayWindowSurface;
class CPlayWindowToolBarDock;
class CPTZControlWnd;
class QTimer;

namespace ovixzentor {
class ICamera;
}

class CFisheyeExpansion : public QObject {
    Q_OBJECT

public:
    static constexpr int kPtzStepMs = 30;

    CFisheyeExpansion(QWidget& window, CPlayWindowSurface& surface, CLiveViewMenuMgr& menu,
                      CLiveViewController& controller, CPlayWindowToolBarDock& toolBarDock);
    ~CFisheyeExpansion() override;

    void SetWindowNumber(int number) { m_windowNumber = number; }
    /// Whether a saved preset keeps the zoom's thousandths cut off rather than rounded; the task window cuts them.
    void SetPresetZoomTruncated(bool truncated) { m_bPresetZoomTruncated = truncated; }
    /// The PTZ slots act only in the selected window.
    void SetSelected(bool selected) { m_bSelected = selected; }
    /// The page's PTZ panel, or null.
    void SetPtzControlWnd(CPTZControlWnd* panel);

    bool isFisheyeShow() const { return m_pDewarpPane && m_pModeFrame; }
    dewarppane::DewarpPane* Pane() const { return m_pDewarpPane; }
    dewarppane::FishEyeModeFrame* ModeFrame() const { return m_pModeFrame; }

    void onShowFisheye();
    void onCloseFisheye();
    void onRefreshFisheye();
    void onFisheyeModeBtnClicked();
    void onHideFisheyeMode();
    void onFisheyeFullScreen();
    void onFisheyeSnapshot();
    void onDeviceMountTypeChanged(dewarppane::MountType::Type mountType);
    /// While a camera plays, asks the page for the state that it keeps for this window and camera; a state that the
    /// page does not have stays as it is.
    void RequestFisheyeInfo(dewarppane::FisheyeStateInfo& state);
    /// Asks the page to store the state of the shown expansion.
    void SaveFisheyeInfo();

    // The PTZ panel's commands in fisheye mode.
    void onFishEyePtzControl(int command, int speed);
    void onFishEyePTZ();
    void onFishEyePtzStop();
    void onFishEyePtzAutoScan(int speed);
    void onFishEyeCallPreset(int index);
    void onFishEyeSetPreset(int index);
    void onFishEyeRunPratrol();
    void onFishEyeStopPratrol();
    void onFishRestorePTZ();

    /// Where snapshots go: the snapshot folder, and names that start with the camera's local name and name, which
    /// keep to that folder.
    static QString CapturePrefix(const std::string& localName, const std::string& name);
    /// The text of the notice that lists the modes in which a patrol runs.
    static QString CruiseModesText();

signals:
    void signalSetFisheyeInfo(dewarppane::FisheyeStateInfo& state);
    void signalGetFisheyeInfo(dewarppane::FisheyeStateInfo& state);
    void signalIsCycle(bool* cycling);
    void signalGetMaximized(bool* maximized, bool* fullScreen);
    /// The position is relative to the window.
    void SignalDoubleClick(int x, int y, bool zoomsZeroChannel);
    void SignalSelected();

private:
    bool mayExpand();
    void create(int port, ovixzentor::ICamera& camera);
    void createModeFrame();
    void restack(bool expanded);
    void setBarPlayType(int type);
    bool steers() const { return m_bSelected && isFisheyeShow(); }

    QWidget& m_window;
    CPlayWindowSurface& m_surface;
    CLiveViewController& m_controller;
    CPlayWindowToolBarDock& m_toolBarDock;
    QPointer<CPTZControlWnd> m_pPanel;
    std::vector<QMetaObject::Connection> m_panelConnections;
    QPointer<dewarppane::DewarpPane> m_pDewarpPane;
    QPointer<dewarppane::FishEyeModeFrame> m_pModeFrame;
    QMetaObject::Connection m_modeButton;
    QTimer* m_pFishEyePtzTimer = nullptr;
    int m_nFishEyePtzCmd = 0;
    int m_nPtzSpeed = 0;
    int m_iPort = -1;
    int m_windowNumber = -1;
    bool m_bSelected = false;
    bool m_bPresetZoomTruncated = false;
};
