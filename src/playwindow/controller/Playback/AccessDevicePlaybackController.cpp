/*
 * Passes starts and stops on to a library player that is created with the controller and lives as
 * long as it does.
 */
#include "AccessDevicePlaybackController.h"

#include <ReplayCore/AccessDevicePlayback.h>

namespace OvixPlayWindow {

AccessDevicePlaybackController::AccessDevicePlaybackController(QObject* parent)
    : QObject(parent), m_pPlayer(std::make_unique<ReplayCore::CAccessDevicePlaybackCamera>())
{
}

// Defined here, where the player's type is complete: the header only declares it, and the
// unique_ptr cannot delete an incomplete type.
AccessDevicePlaybackController::~AccessDevicePlaybackController() = default;

bool AccessDevicePlaybackController::StartPlayback(const ovixzentor::ICamera* camera, const time_t& begin,
                                                   const time_t& end, WId window)
{
    return m_pPlayer && m_pPlayer->startPlaybackForAccessDeviceByTime(camera, begin, end, window);
}

void AccessDevicePlaybackController::StopPlayback()
{
    if (m_pPlayer)
        m_pPlayer->stopPlaybackForAccessDevice();
}

} // namespace OvixPlayWindow
