// The page's PTZ area below the resource tree: the PTZ panel, bound to the selected play window, and the two arrow
// buttons that move the area between three heights.
#pragma once

#include <WatchDeckPlugin/ui/PageContext.h>
#include <playwindow/ui/PTZ/PTZControlWnd.h>

#include <QObject>
#include <QPointer>

#include <memory>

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

    CPTZArea(const PageContext& context, const Widgets& widgets);
    ~CPTZArea() override;

    CPTZControlWnd* Panel() const { return m_pPTZControlWnd; }
    int State() const { return m_nPTZPanelState; }
    void SetPlayWindows(const QList<CStreamPlayWindow*>& windows);
    /// The camera leaves the page's model; the panel lets go of it first.
    void ForgetCamera(const ovixzentor::ICamera* camera);

    void onPTZUp();
    void onPTZDown();
    /// The panel needs capabilities that only the device can tell.
    void OnPTZNeedGetAbilityFromDevice();

private:
    void FetchPTZAbilityWithWait();
    void bounceUpButton();

    const PageContext& m_context;
    const Widgets m_ui;
    QPointer<CPTZControlWnd> m_pPTZControlWnd;
    CPlayWindowsPtzMgr* m_pPtzMgr;
    int m_nPTZPanelState = Collapsed;
};

} // namespace WatchDeckPlugin
