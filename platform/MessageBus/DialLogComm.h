// Requests to the gateway of a door station: its locks, and the door commands that it accepts.
#pragma once

#include <JSONStruct/Doors/GatewayControlMessages.h>

#include <string>

namespace msgbus {

/// Each call waits for the device, so it is not for the GUI thread; false leaves the reason as the last error.
class DialLogComm {
public:
    /// Switches the lock "resourceNo" of the device.
    static bool resourceControlGateway(const protocol::ResourceControl& request, const std::string& deviceGuid);
    /// The same for a device that is registered with the platform, which reaches it for the client.
    static bool orbiskNorvoControlGateway(const protocol::ResourceControl& request, const std::string& deviceGuid);
    /// The door numbers and the commands that the device's gateway accepts; "opt" lists the commands, joined by ",".
    static bool getNorvoControlGatewayCap(protocol::RemoteControlDoor& capability, const std::string& deviceGuid);
};

} // namespace msgbus
