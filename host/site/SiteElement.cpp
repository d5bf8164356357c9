/*
 * Answers what an element tells about its device by asking the registry anew on each call, with
 * the element's device GUID as the key. Nothing is remembered, so a device that leaves the
 * registry shows at the next call as offline and nameless.
 */
#include "SiteElement.h"

#include <devices/DeviceRegistry.h>
#include <ovixzentor/IAudioInput.h>
#include <ovixzentor/IBroadcast.h>
#include <ovixzentor/ITask.h>

namespace host {

template <class Interface> bool CSiteElement<Interface>::isDeviceOnline() const
{
    const auto device = devices::CDeviceRegistry::Instance()->find(m_keys.device);
    return device && device->isOnline();
}

template <class Interface> ovixzentor::UserID CSiteElement<Interface>::getUserID(int /*loginKind*/) const
{
    return devices::CDeviceRegistry::Instance()->login(m_keys.device);
}

template <class Interface> ovixzentor::CameraDeviceData CSiteElement<Interface>::getDeviceParam() const
{
    ovixzentor::CameraDeviceData data;
    // Only the name is filled in; it is empty for a device that the registry does not know.
    data.deviceName = device().first;
    return data;
}

template <class Interface> std::pair<std::string, int> CSiteElement<Interface>::device() const
{
    if (const auto registered = devices::CDeviceRegistry::Instance()->find(m_keys.device))
        return {registered->spec().name, registered->spec().category};
    return {};
}

// The bodies above are visible in this file alone, so an interface needs a line here before a
// class elsewhere can derive from CSiteElement of it.
template class CSiteElement<ovixzentor::IAudioInput>;
template class CSiteElement<ovixzentor::IBroadcast>;
template class CSiteElement<ovixzentor::ITask>;
template class CSiteElement<ovixzentor::IAnalyzeChannel>;

} // namespace host
