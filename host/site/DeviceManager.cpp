#include "DeviceManager.h"

#include "CameraRecords.h"

#include <devices/DeviceRegistry.h>

namespace host {
namespace {

class CDeviceCopy : public ovixzentor::IAbstractDevice {
public:
    explicit CDeviceCopy(std::shared_ptr<devices::CDevice> device) : m_device(std::move(device)) {}

    ovixzentor::StrGUID getGUID() const override { return m_device->spec().guid; }
    std::string getName() const override { return m_device->spec().name; }
    bool isOnline() const override { return m_device->isOnline(); }

    std::string getIPAddress() const override
    {
        const auto& channels = m_device->spec().channels;
        return channels.empty() ? std::string() : recordsOf(channels.front(), getGUID()).device.address;
    }

private:
    const std::shared_ptr<devices::CDevice> m_device;
};

} // namespace

std::shared_ptr<ovixzentor::IAbstractDevice>
CDeviceManager::createDeviceCopy(const ovixzentor::StrGUID& deviceGUID) const
{
    auto device = devices::CDeviceRegistry::Instance()->find(deviceGUID);
    return device ? std::make_shared<CDeviceCopy>(std::move(device)) : nullptr;
}

} // namespace host
