// Door commands to the access points of an access-control device, through the platform.
#pragma once

#include <JSONStruct/Doors/DoorControlMessages.h>

#include <string>
#include <vector>

namespace msgbus {

class CDoorControlComm {
public:
    /// Sends the command for the listed doors to the device `target`, and hands back the result of each door. The
    /// request goes as it is: a record built in code lacks the keys that validate() asks to be present. False, with
    /// the reason as the last error and no result, when the device is not known or does not answer. It waits for
    /// the device, so it is not for the GUI thread.
    static bool request(protocol::DoorControlRspData& answer, const protocol::DoorControl& request,
                        const std::string& target);

    struct AccessPoint {
        std::string guid;
        std::string name;
    };
    /// The access points of an access-control device, in its order; false for a device that is not known.
    static bool accessPoints(const std::string& deviceGuid, std::vector<AccessPoint>& points);
};

} // namespace msgbus
