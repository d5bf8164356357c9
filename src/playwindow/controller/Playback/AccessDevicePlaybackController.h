// Plays a camera's records of a span into a window, as the access-control device that the camera is linked to asks.
#pragma once

#include <QObject>
#include <qwindowdefs.h>

#include <ctime>
#include <memory>

namespace ReplayCore {
class CAccessDevicePlaybackCamera;
}

namespace ovixzentor {
class ICamera;
}

namespace OvixPlayWindow {

/// For the GUI thread.
class AccessDevicePlaybackController : public QObject {
    Q_OBJECT

public:
    explicit AccessDevicePlaybackController(QObject* parent);
    ~AccessDevicePlaybackController() override;

    /// False without a player, or when the library refuses the start.
    bool StartPlayback(const ovixzentor::ICamera* camera, const time_t& begin, const time_t& end, WId window);
    void StopPlayback();

private:
    std::unique_ptr<ReplayCore::CAccessDevicePlaybackCamera> m_pPlayer;
};

} // namespace OvixPlayWindow
