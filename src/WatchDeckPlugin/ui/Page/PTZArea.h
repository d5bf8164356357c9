// The page's PTZ area below the resource tree: two tabs, the PTZ panel, bound to the selected play window, and the
// sensor window of an IoT gateway camera, which follows the selected window's camera; and the two arrow buttons
// that move the area between three heights.
#pragma once

#include <WatchDeckPlugin/ui/PageContext.h>
#include <playwindow/ui/PTZ/PTZControlWnd.h>

#include <QObject>
#include <QPointer>

#include <memory>

class CCameraControlWnd;
class CPlayWindowsPtzMgr;
class CStreamPlayWindow;
class QFrame;
class QTabWidget;
class QToolButton;

namespace OvixGUIToolkit {
class CLabel;
class CLikeTabBar;
} // namespace OvixGUIToolkit

namespace ovixzentor {
class ICamera;
}

namespace WatchDeckPlugin {

class CPTZArea : public QObject {
    Q_OBJECT

public:
    /// The widgets of the page's form that it works with.
    struct Widgets {
        QFrame* m_pFramePTZTab;
        QFrame* m_pFramePTZ;
        QToolButton* m_pBtnUp;
        QToolButton* m_pBtnDown;
        OvixGUIToolkit::CLabel* m_pLabelPTZ;
        OvixGUIToolkit::CLabel* m_pLabelControl;
        QFrame* m_pFrameLabelPTZ;
        QFrame* m_pFrameLabelCotrol;
        QTabWidget* m_widgetTop;
        OvixGUIToolkit::CLikeTabBar* m_pTabBarFrame;
    };

    /// How far the area is open.
    enum PanelState { Collapsed = 0, BelowTree = 1, WholeColumn = 2 };
    /// Which of the two tabs is chosen.
    enum PanelType { PTZTab = 0, CameraControlTab = 1 };

    CPTZArea(const PageContext& context, const Widgets& widgets);
    ~CPTZArea() override;

    CPTZControlWnd* Panel() const { return m_pPTZControlWnd; }
    CCameraControlWnd* CameraControl() const { return m_pCameraControlWnd; }
    int State() const { return m_nPTZPanelState; }
    int Type() const { return m_nPTZPanelType; }
    void SetPlayWindows(const QList<CStreamPlayWindow*>& windows);
    /// The camera leaves the page's model; the panel lets go of it first.
    void ForgetCamera(const ovixzentor::ICamera* camera);

    void onPTZUp();
    void onPTZDown();
    /// The panel needs capabilities that only the device can tell.
    void OnPTZNeedGetAbilityFromDevice();
    /// The operator chose a tab by its label.
    void onBtnClickedPTZType(PanelType type);
    /// A window has been selected; the camera tab is offered while its camera is on an IoT gateway.
    void OnSelectedWindowChanged(ovixzentor::ICamera* iCamera);

private:
    void FetchPTZAbilityWithWait();
    QWidget* waitParent() const;
    bool LoadCameraSensorInfo(ovixzentor::ICamera* camera);
    /// Shows the panel of the chosen tab in the frame and hides the other.
    void showChosenPanel();
    bool cameraTabOffered() const;
    void bounceUpButton();

    const PageContext& m_context;
    const Widgets m_ui;
    QPointer<CPTZControlWnd> m_pPTZControlWnd;
    CCameraControlWnd* m_pCameraControlWnd;
    CPlayWindowsPtzMgr* m_pPtzMgr;
    int m_nPTZPanelState = Collapsed;
    int m_nPTZPanelType = PTZTab;
    // Only compared, never called through: the page forgets it when the camera leaves its model.
    const ovixzentor::ICamera* m_pLastSelectedCamera = nullptr;
};

} // namespace WatchDeckPlugin
