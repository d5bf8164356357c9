/*
 * Hands widgets small copies of devices and alarm outputs looked up in the device registry, and
 * carries device notices to observers. A device copy shares ownership of the registry's object and
 * asks it on each call, while an alarm output copy holds the port as it was read. Observers sit in
 * one table for the whole process, keyed by device GUID and guarded by one mutex. Registering
 * through one copy and notifying through notifyDevice therefore meet there, even after that copy
 * has gone.
 */
#include "DeviceManagerDelegate.h"

#include <devices/DeviceRegistry.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace desksharedcore {
namespace {

using ovixzentor::IAbstractDeviceObserver;

// Holds plain pointers and owns none of them, so an observer must unregister before it is
// destroyed. Update runs with the mutex held and the mutex does not recurse, so an observer must
// not register or unregister from inside Update.
class CDeviceObservers {
public:
    void add(const ovixzentor::StrGUID& device, IAbstractDeviceObserver* observer)
    {
        const std::lock_guard lock(m_mutex);
        auto& list = m_observers[device];
        // Registering twice keeps one entry, so a notice reaches the observer once and a single
        // remove is enough.
        if (std::find(list.begin(), list.end(), observer) == list.end())
            list.push_back(observer);
    }

    void remove(const ovixzentor::StrGUID& device, IAbstractDeviceObserver* observer)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_observers.find(device);
        if (found == m_observers.end())
            return;
        found->second.erase(std::remove(found->second.begin(), found->second.end(), observer), found->second.end());
        // Dropping the empty list keeps the map from growing with devices that nobody observes any
        // more.
        if (found->second.empty())
            m_observers.erase(found);
    }

    // Under the lock, so that an observer that has unregistered is never called.
    void notify(const IAbstractDeviceObserver::Param& param)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_observers.find(param.deviceGUID);
        if (found == m_observers.end())
            return;
        for (IAbstractDeviceObserver* observer : found->second)
            observer->Update(param);
    }

private:
    std::mutex m_mutex;
    std::map<ovixzentor::StrGUID, std::vector<IAbstractDeviceObserver*>> m_observers;
};

CDeviceObservers& observers()
{
    static CDeviceObservers instance;
    return instance;
}

class CDeviceCopy : public ovixzentor::IAbstractDevice {
public:
    // The shared pointer keeps the device object alive for as long as the copy exists, whatever
    // the registry does.
    explicit CDeviceCopy(std::shared_ptr<devices::CDevice> device) : m_device(std::move(device)) {}

    ovixzentor::StrGUID getGUID() const override { return m_device->spec().guid; }
    std::string getName() const override { return m_device->spec().name; }
    std::string getIPAddress() const override { return devices::addressOf(m_device->spec()); }
    bool isOnline() const override { return m_device->isOnline(); }

    void registerObserver(IAbstractDeviceObserver* observer) override { observers().add(getGUID(), observer); }
    void unregisterObserver(IAbstractDeviceObserver* observer) override { observers().remove(getGUID(), observer); }

private:
    const std::shared_ptr<devices::CDevice> m_device;
};

class CAlarmOutputCopy : public ovixzentor::IAbstractAlarmOutput {
public:
    CAlarmOutputCopy(ovixzentor::StrGUID device, devices::AlarmOutputPort port)
        : m_device(std::move(device)), m_port(std::move(port))
    {
    }

    ovixzentor::StrGUID getGUID() const override { return m_port.guid; }
    std::string getName() const override { return m_port.name; }
    ovixzentor::StrGUID getDeviceGUID() const override { return m_device; }

private:
    const ovixzentor::StrGUID m_device;
    const devices::AlarmOutputPort m_port;
};

} // namespace

std::shared_ptr<ovixzentor::IAbstractDevice>
CDeviceManagerDelegate::createDeviceCopy(const ovixzentor::StrGUID& deviceGUID) const
{
    auto device = devices::CDeviceRegistry::Instance()->find(deviceGUID);
    // An unknown GUID yields null, so callers test the pointer before use.
    return device ? std::make_shared<CDeviceCopy>(std::move(device)) : nullptr;
}

// The host's list knows the outputs whatever the device answers at present, so the state is read, not fetched.
bool CDeviceManagerDelegate::createAllAlarmOutputCopys(
    std::vector<std::shared_ptr<ovixzentor::IAbstractAlarmOutput>>& outputs,
    const ovixzentor::StrGUID& deviceGUID) const
{
    const auto device = devices::CDeviceRegistry::Instance()->find(deviceGUID);
    if (!device)
        return false;
    // Appends to what the caller's vector already holds. A known device without outputs adds
    // nothing and still counts as success; false means only that the device is unknown.
    for (devices::AlarmOutputPort& port : device->alarmOutputs().state().ports)
        outputs.push_back(std::make_shared<CAlarmOutputCopy>(deviceGUID, std::move(port)));
    return true;
}

std::shared_ptr<ovixzentor::IAbstractAlarmOutput> CDeviceManagerDelegate::createAlarmOutputCopy(
    const ovixzentor::StrGUID& deviceGUID, const ovixzentor::StrGUID& outputGUID, const std::string& resourceType) const
{
    const auto device = devices::CDeviceRegistry::Instance()->find(deviceGUID);
    // Another resource type gets null even if its GUID would match an output.
    if (!device || resourceType != kAlarmOutputType)
        return nullptr;
    for (devices::AlarmOutputPort& port : device->alarmOutputs().state().ports) {
        if (port.guid == outputGUID)
            return std::make_shared<CAlarmOutputCopy>(deviceGUID, std::move(port));
    }
    return nullptr;
}

void CDeviceManagerDelegate::notifyDevice(const ovixzentor::IAbstractDeviceObserver::Param& param)
{
    // Without observers for param.deviceGUID this does nothing.
    observers().notify(param);
}

} // namespace desksharedcore
