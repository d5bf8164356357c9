// Hands out the one login that the whole client shares for each device.
#pragma once

#include <Bedrock/Singleton.h>
#include <ovixzentor/Guid.h>
#include <ovixzentor/UserID.h>

namespace desksharedcore {

class CDeviceUserIDManager : public Bedrock::CSingleton<CDeviceUserIDManager> {
public:
    /// Logs in with what the site holds for the device; kInvalidUserID, with the last error set, on failure.
    /// May be called from any thread.
    ovixzentor::UserID getDeviceUserID(const ovixzentor::StrGUID& deviceGuid) const;
};

} // namespace desksharedcore
