// What the menus of the tree and of the play windows ask of a camera's device: its configuration and its clock.
#pragma once

#include <WatchDeckPlugin/ui/PageContext.h>

#include <QObject>

#include <vector>

class CMVResourceView;
class CStreamPlayWindow;

namespace WatchDeckPlugin {

/// Cameras are named by their GUID; one that is gone is ignored.
class CDeviceActions : public QObject {
    Q_OBJECT

public:
    /// The widgets of the page's form that it works with.
    struct Widgets {
        CMVResourceView* m_pResource;
    };

    CDeviceActions(const PageContext& context, const Widgets& widgets);

    void AttachPlayWindow(CStreamPlayWindow& window);

    /// Logs the camera's device in on the pool, so that the first live view need not wait for it.
    static void LoginDevice(const ovixzentor::ICamera& camera);

    /// The cameras of the same device by ascending channel number, one for each channel.
    std::vector<ovixzentor::ICamera*> CollectDeviceCameras(const std::string& idCamera) const;
    void StopDeviceCamerasLiveView(const std::string& idCamera);

private:
    void OnGroupMenuShowConfig(const std::string& idCamera);
    void OnGroupMenuShowProxyWebConfig(const std::string& idCamera);
    void OnGroupMenuShowMoreRemConfig(const std::string& idCamera);
    void OnGroupMenuCheckTime(const std::string& idCamera);
    void onCheckTimeFinished(const std::string& strCameraID, const std::string& strRet, int iRequester);

    const PageContext& m_context;
    const Widgets m_ui;
};

} // namespace WatchDeckPlugin
