// The host's list of devices.
#pragma once

#include <ovixzentor/Guid.h>

#include <memory>

namespace ovixzentor {

class IAbstractDevice {
public:
    virtual ~IAbstractDevice() = default;

    virtual StrGUID getGUID() const = 0;
    virtual std::string getName() const = 0;
    virtual std::string getIPAddress() const = 0;
    virtual bool isOnline() const = 0;
};

// May be used from any thread.
class IAbstractDeviceManager {
public:
    virtual ~IAbstractDeviceManager() = default;

    // Null when there is no such device.
    virtual std::shared_ptr<IAbstractDevice> createDeviceCopy(const StrGUID& deviceGUID) const = 0;
};

} // namespace ovixzentor
