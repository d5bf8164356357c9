// Which entries the resource tree's menu has for a camera; that depends on its channel and its device.
#pragma once

namespace ovixzentor {
class ICamera;
}

namespace WatchDeckPlugin {

struct CameraMenuOffer {
    bool status = true;
    bool remoteConfig = true;
    bool timeSync = true;
    bool streamMenu = true;
    bool allStreamTypes = true;
    /// The stream types to list, as a display mask.
    int streamTypes = 0;
    bool videoLevels = false;
    /// The client picks every camera's stream, so the choices are shown but disabled.
    bool streamLocked = false;

    static CameraMenuOffer For(const ovixzentor::ICamera& camera);
};

bool IsStreamChoiceLocked();

} // namespace WatchDeckPlugin
