#include "DialLogComm.h"

#include <Bedrock/ErrorPairs.h>
#include <JSONStruct/JSONItem.h>
#include <devices/DeviceRegistry.h>

namespace msgbus {
namespace {

using namespace Bedrock::Error;

bool controlLock(const protocol::ResourceControl& request, const std::string& deviceGuid)
{
    const auto device = devices::CDeviceRegistry::Instance()->find(deviceGuid);
    if (!device)
        return Fail(kCameraNotFound);
    const protocol::JSONTree document(request.toJSON());
    if (const devices::Refusal refusal = devices::serveLockRequest(*device, protocol::printJSON(document.get())))
        return Fail(*refusal);
    return true;
}

std::string joined(const std::vector<std::string>& texts)
{
    std::string list;
    for (const std::string& text : texts)
        list += (list.empty() ? "" : ",") + text;
    return list;
}

} // namespace

bool DialLogComm::resourceControlGateway(const protocol::ResourceControl& request, const std::string& deviceGuid)
{
    return controlLock(request, deviceGuid);
}

bool DialLogComm::orbiskNorvoControlGateway(const protocol::ResourceControl& request, const std::string& deviceGuid)
{
    return controlLock(request, deviceGuid);
}

bool DialLogComm::getNorvoControlGatewayCap(protocol::RemoteControlDoor& capability, const std::string& deviceGuid)
{
    const auto device = devices::CDeviceRegistry::Instance()->find(deviceGuid);
    if (!device)
        return Fail(kCameraNotFound);
    devices::Doors doors;
    if (const devices::Refusal refusal = device->doors().fetch(doors))
        return Fail(*refusal);
    if (doors.gatewayCommands.empty())
        return Fail(kNotSupported);
    capability.doorNo.min = 1;
    capability.doorNo.max = static_cast<int32_t>(doors.locks.size());
    capability.cmd.opt = joined(doors.gatewayCommands);
    return true;
}

} // namespace msgbus
