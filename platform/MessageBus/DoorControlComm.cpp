#include "DoorControlComm.h"

#include <Bedrock/ErrorPairs.h>
#include <JSONStruct/JSONItem.h>
#include <devices/DeviceRegistry.h>

namespace msgbus {

using namespace Bedrock::Error;

bool CDoorControlComm::request(protocol::DoorControlRspData& answer, const protocol::DoorControl& request,
                               const std::string& target)
{
    answer.doorControlRsp.doorControlResultList.clear();
    const auto device = devices::CDeviceRegistry::Instance()->find(target);
    if (!device)
        return Fail(kCameraNotFound);
    const protocol::JSONTree document(request.toJSON());
    std::vector<devices::DoorResult> results;
    if (const devices::Refusal refusal =
            devices::serveDoorRequest(*device, protocol::printJSON(document.get()), results))
        return Fail(*refusal);
    for (const devices::DoorResult& result : results) {
        protocol::DoorControlResult& entry = answer.doorControlRsp.doorControlResultList.emplace_back();
        entry.guid = result.guid;
        entry.code = result.code;
    }
    return true;
}

bool CDoorControlComm::accessPoints(const std::string& deviceGuid, std::vector<AccessPoint>& points)
{
    points.clear();
    const auto device = devices::CDeviceRegistry::Instance()->find(deviceGuid);
    if (!device)
        return Fail(kCameraNotFound);
    for (const devices::AccessPoint& point : device->doors().state().accessPoints)
        points.push_back({point.guid, point.name});
    return true;
}

} // namespace msgbus
