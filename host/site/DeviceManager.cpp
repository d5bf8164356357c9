/*
 * Forwards the three lookup methods of the device manager to one shared delegate and returns its
 * answers unchanged. No device or alarm output is kept here.
 */
#include "DeviceManager.h"

#include <DeskSharedCore/DeviceManagerDelegate.h>

namespace host {
namespace {

// The host and the client's own widgets see the same devices, with the same observers.
const desksharedcore::CDeviceManagerDelegate& registered()
{
    // Built on the first call, which C++ guards against concurrent initialisation, and then reused
    // by each of the three methods.
    static const desksharedcore::CDeviceManagerDelegate delegate;
    return delegate;
}

} // namespace

std::shared_ptr<ovixzentor::IAbstractDevice>
CDeviceManager::createDeviceCopy(const ovixzentor::StrGUID& deviceGUID) const
{
    return registered().createDeviceCopy(deviceGUID);
}

bool CDeviceManager::createAllAlarmOutputCopys(std::vector<std::shared_ptr<ovixzentor::IAbstractAlarmOutput>>& outputs,
                                               const ovixzentor::StrGUID& deviceGUID) const
{
    // The caller's vector goes through by reference, so its contents afterwards are up to the
    // delegate.
    return registered().createAllAlarmOutputCopys(outputs, deviceGUID);
}

std::shared_ptr<ovixzentor::IAbstractAlarmOutput>
CDeviceManager::createAlarmOutputCopy(const ovixzentor::StrGUID& deviceGUID, const ovixzentor::StrGUID& outputGUID,
                                      const std::string& resourceType) const
{
    return registered().createAlarmOutputCopy(deviceGUID, outputGUID, resourceType);
}

} // namespace host
