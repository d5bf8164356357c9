// The panel with the resource tree: its tabs, and the narrow button that folds it away.
#pragma once

#include <WatchDeckPlugin/ui/PageContext.h>

#include <QObject>

class CMVResourceView;
class QFrame;
class QPushButton;
class QTabWidget;
class QWidget;

namespace OvixGUIToolkit {
class CLikeTabBar;
class CLocationViewWidget;
} // namespace OvixGUIToolkit

namespace WatchDeckPlugin {

class CPTZArea;

class CLeftPanel : public QObject {
    Q_OBJECT

public:
    /// The widgets of the page's form that it works with.
    struct Widgets {
        OvixGUIToolkit::CLikeTabBar* m_pTabBarFrame;
        QTabWidget* m_widgetTop;
        OvixGUIToolkit::CLocationViewWidget* m_pSearchEdit;
        CMVResourceView* m_pResource;
        QWidget* widgetGap;
        QFrame* m_pFramePTZTab;
        QFrame* m_pFramePTZ;
    };

    /// The PTZ area below the tabs folds away with them, and decides what comes back.
    CLeftPanel(const PageContext& context, const Widgets& widgets, const CPTZArea& ptz);

    void PlaceShrinkButton();
    /// Shows the cycle tab, whose controller then is the page's current one.
    void SwitchToCycleTab();

signals:
    /// The panel has gone or come back, and the toolbar is in its new place.
    void folded();

private:
    void onButtonToggled(int iId, bool bToggled);
    void OnShrinkBtnClicked();
    void showArrow();
    void fold();
    void unfold();

    const PageContext& m_context;
    const Widgets m_ui;
    const CPTZArea& m_ptz;
    QPushButton* m_pBtnShrink;
    bool m_bLeftPanelShrunk = false;
    int m_cycleTab = -1;
};

} // namespace WatchDeckPlugin
