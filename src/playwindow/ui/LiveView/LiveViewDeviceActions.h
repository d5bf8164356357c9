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

    /// Switches the tracking over on a worker; the entry shows the new state once the device has taken it.
    void ToggleTracking();
    void SilenceDetector();

signals:
    /// The device has switched its tracking: 1 off, 2 on, 0 when it could not be read afterwards.
    void SignalTrackEnableFinished(int result);

private:
    void onPlaySucceeded(bool succeeded);
    void showTrackMenuState(bool supported, int state);
    void onShowTrackEnableResult(int result);

    CLiveViewMenuMgr& m_menu;
    QPointer<CLiveViewController> m_pController;
};
