#include "DeviceRegistry.h"

#include <Bedrock/ErrorPairs.h>

namespace devices {

std::shared_ptr<CDevice> CDeviceRegistry::add(DeviceSpec spec)
{
    auto device = std::make_shared<CDevice>(std::move(spec));

    const std::lock_guard lock(m_mutex);
    removeLocked(device->spec().guid);
    const int handle = m_nextHandle++;
    m_entriesByGuid.emplace(device->spec().guid, Entry{handle, device});
    m_devicesByHandle.emplace(handle, device);
    return device;
}

void CDeviceRegistry::remove(const std::string& guid)
{
    const std::lock_guard lock(m_mutex);
    removeLocked(guid);
}

void CDeviceRegistry::removeLocked(const std::string& guid)
{
    if (const auto entry = m_entriesByGuid.extract(guid)) {
        m_devicesByHandle.erase(entry.mapped().handle);
        entry.mapped().device->setOnline(false);
    }
}

std::shared_ptr<CDevice> CDeviceRegistry::find(const std::string& guid) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_entriesByGuid.find(guid);
    return found == m_entriesByGuid.end() ? nullptr : found->second.device;
}

std::vector<std::shared_ptr<CDevice>> CDeviceRegistry::all() const
{
    const std::lock_guard lock(m_mutex);
    std::vector<std::shared_ptr<CDevice>> devices;
    devices.reserve(m_devicesByHandle.size());
    for (const auto& [handle, device] : m_devicesByHandle)
        devices.push_back(device);
    return devices;
}

int CDeviceRegistry::login(const std::string& guid) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_entriesByGuid.find(guid);
    const Refusal refusal =
        found == m_entriesByGuid.end() ? Bedrock::Error::kDeviceOffline : found->second.device->fault();
    if (refusal) {
        Bedrock::Error::SetLastError(*refusal);
        return kNoLogin;
    }
    return found->second.handle;
}

std::shared_ptr<CDevice> CDeviceRegistry::findByLogin(int handle) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_devicesByHandle.find(handle);
    return found == m_devicesByHandle.end() ? nullptr : found->second;
}

} // namespace devices
