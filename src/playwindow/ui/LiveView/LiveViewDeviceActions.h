// The menu entries of a play window that work on the camera's device: automatic tracking and the silencing of its
// detector.
#pragma once

#include <QObject>
#include <QPointer>

class CLiveViewController;
class CLiveViewMenuMgr;

class CLiveViewDeviceActions : public QObject {
    Q_OBJECT

public:
    CLiveViewDeviceActions(CLiveViewMenuMgr& menu, CLiveViewController& controller);

    /// Switches the tracking over on the device pool; the entry shows the new state once the device has taken it.
    void ToggleTracking();
    void SilenceDetector();

private:
    void onPlaySucceeded(bool succeeded);
    void showTrackMenuState(bool supported, int state);
    void onTrackEnableFinished(int result);
    void onShowTrackEnableResult(int result);

    CLiveViewMenuMgr& m_menu;
    QPointer<CLiveViewController> m_pController;
    // Every window hears every tracking answer; a window takes only as many as it asked for.
    int m_iPendingTrackResults = 0;
};
