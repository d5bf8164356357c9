// The panel with the resource tree: its tabs, and the narrow button that folds it away.
#pragma once

#include <WatchDeckPlugin/ui/PageContext.h>

#include <QObject>

class CMVResourceView;
class QPushButton;
class QTabWidget;
class QWidget;

namespace OvixGUIToolkit {
class CLikeTabBar;
class CLocationViewWidget;
} // namespace OvixGUIToolkit

namespace WatchDeckPlugin {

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
    };

    CLeftPanel(const PageContext& context, const Widgets& widgets);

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

    const PageContext& m_context;
    const Widgets m_ui;
    QPushButton* m_pBtnShrink;
    bool m_bLeftPanelShrunk = false;
    int m_cycleTab = -1;
};

} // namespace WatchDeckPlugin
