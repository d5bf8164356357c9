/*
 * Logs a device in through the registry and returns the handle as it comes.
 */
#include "DeviceUserIDManager.h"

#include <devices/DeviceRegistry.h>

namespace desksharedcore {

// The handle is passed on unconverted, so both failure values must agree.
static_assert(devices::kNoLogin == ovixzentor::kInvalidUserID);

ovixzentor::UserID CDeviceUserIDManager::getDeviceUserID(const ovixzentor::StrGUID& deviceGuid) const
{
    return devices::CDeviceRegistry::Instance()->login(deviceGuid);
}

} // namespace desksharedcore
