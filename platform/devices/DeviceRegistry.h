// The devices of the site, found by GUID or by login handle.
#pragma once

#include "Device.h"

#include <Bedrock/Singleton.h>

#include <map>
#include <memory>
#include <unordered_map>

namespace devices {

inline constexpr int kNoLogin = -1;

/// Every operation may be called from any thread. A device costs no thread until it is streamed.
class CDeviceRegistry : public Bedrock::CSingleton<CDeviceRegistry> {
public:
    /// Takes the place of a device with the same GUID.
    std::shared_ptr<CDevice> add(DeviceSpec spec);
    /// Whoever still streams from the device finds it offline.
    void remove(const std::string& guid);

    std::shared_ptr<CDevice> find(const std::string& guid) const;
    /// In the order in which they were added.
    std::vector<std::shared_ptr<CDevice>> all() const;

    /// The device's login handle, the same each time; `kNoLogin` and the last error on failure.
    int login(const std::string& guid) const;
    std::shared_ptr<CDevice> findByLogin(int handle) const;

private:
    struct Entry {
        int handle;
        std::shared_ptr<CDevice> device;
    };

    void removeLocked(const std::string& guid);

    mutable std::mutex m_mutex;
    std::map<int, std::shared_ptr<CDevice>> m_devicesByHandle;
    std::unordered_map<std::string, Entry> m_entriesByGuid;
    int m_nextHandle = 0;
};

} // namespace devices
