#include "CloudP2PManager.h"

#include <Bedrock/ErrorPairs.h>
#include <devices/DeviceRegistry.h>

namespace desksharedcore {

ovixzentor::UserID CCloudP2PManager::getOpenSDKUserID(const std::string& serialNumber) const
{
    if (!isTarnConnectLogin()) {
        Bedrock::Error::SetLastError(Bedrock::Error::kNotLoggedIn);
        return ovixzentor::kInvalidUserID;
    }
    // A simulated device's serial number is its GUID.
    return devices::CDeviceRegistry::Instance()->login(serialNumber);
}

} // namespace desksharedcore
