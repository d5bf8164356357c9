// Stops the windows that the division does not show, and gives each its camera back when it is shown again.
#pragma once

#include <WatchDeckPlugin/ui/PageContext.h>

#include <QMap>
#include <QObject>

namespace OvixPlayWindow {
class IPlayWindow;
}

namespace WatchDeckPlugin {

/// Only at work while the host's option to hide windows with the map is on.
class CHiddenWindows : public QObject {
    Q_OBJECT

public:
    explicit CHiddenWindows(const PageContext& context);
    ~CHiddenWindows() override;

    /// The window number matters while a window is maximised: it is the one on show.
    void OnDealHideWndDataWithMap(int nWndNoSelected);
    void ForgetHiddenWindowCamera(const ovixzentor::ICamera* camera);

private:
    bool IsWindowShownInLayout(OvixPlayWindow::IPlayWindow* window, int selectedIndex) const;

    const PageContext& m_context;
    /// By the window's position on the page; null for a window that was idle.
    QMap<int, ovixzentor::ICamera*> m_mapHideWndData;
};

} // namespace WatchDeckPlugin
