// The host's list of devices.
#pragma once

#include <ovixzentor/Guid.h>
#include <ovixzentor/IBaseObserver.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ovixzentor {

// Hears of changes to one device and its resources.
class IAbstractDeviceObserver : public IBaseObserver {
public:
    enum Event : int32_t { DeviceOnline = 0, AlarmOutputAdded = 39, AlarmOutputRemoved = 40 };

    struct Param {
        StrGUID deviceGUID;
        int32_t event = DeviceOnline;
        // The changed resource: its kind, as the host names it, and its GUID.
        std::string resourceType;
        StrGUID resourceGUID;
    };

    virtual void Update(const Param& param) = 0;
};

// Hears of devices that are added to the host's list or taken from it.
class IAbstractDeviceManagerObserver : public IBaseObserver {
public:
    enum Kind : int32_t { DeviceAdded = 0, DeviceDeleted = 1 };

    struct Param {
        int32_t kind = DeviceAdded;
        StrGUID deviceGUID;
    };

    virtual void Update(const Param& param) = 0;
};

class IAbstractDevice {
public:
    virtual ~IAbstractDevice() = default;

    virtual StrGUID getGUID() const = 0;
    virtual std::string getName() const = 0;
    virtual std::string getIPAddress() const = 0;
    virtual bool isOnline() const = 0;

    // The observer hears of the device's changes until it unregisters, whichever copy of the device it used.
    virtual void registerObserver(IAbstractDeviceObserver* observer) = 0;
    virtual void unregisterObserver(IAbstractDeviceObserver* observer) = 0;
};

// A switchable output of a device, such as the relay of a siren.
class IAbstractAlarmOutput {
public:
    virtual ~IAbstractAlarmOutput() = default;

    virtual StrGUID getGUID() const = 0;
    virtual std::string getName() const = 0;
    virtual StrGUID getDeviceGUID() const = 0;
};

// May be used from any thread.
class IAbstractDeviceManager {
public:
    virtual ~IAbstractDeviceManager() = default;

    // Null when there is no such device.
    virtual std::shared_ptr<IAbstractDevice> createDeviceCopy(const StrGUID& deviceGUID) const = 0;
    // The device's alarm outputs in its own order; false, with nothing added, when there is no such device.
    virtual bool createAllAlarmOutputCopys(std::vector<std::shared_ptr<IAbstractAlarmOutput>>& outputs,
                                           const StrGUID& deviceGUID) const = 0;
    // One output, found by its GUID among those of the kind; null when there is none.
    virtual std::shared_ptr<IAbstractAlarmOutput> createAlarmOutputCopy(const StrGUID& deviceGUID,
                                                                        const StrGUID& outputGUID,
                                                                        const std::string& resourceType) const = 0;
};

} // namespace ovixzentor
