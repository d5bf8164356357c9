#include "AlarmoutputComm.h"

#include <Bedrock/ErrorPairs.h>
#include <JSONStruct/JSONItem.h>
#include <devices/DeviceRegistry.h>

namespace msgbus {

using namespace Bedrock::Error;

bool CAlarmoutputComm::requestSingleDeviceAlarmoutput(protocol::AlarmOutputInfoData& answer,
                                                      const std::string& deviceGuid)
{
    const auto device = devices::CDeviceRegistry::Instance()->find(deviceGuid);
    if (!device)
        return Fail(kNotLoggedIn);
    std::vector<devices::AlarmOutputPort> ports;
    if (const devices::Refusal refusal = devices::serveAlarmOutputList(*device, ports))
        return Fail(*refusal);

    const std::string address = devices::addressOf(device->spec());
    std::vector<protocol::AlarmOutputParam>& list = answer.alarmOutputInfo.alarmOutputParamList;
    list.clear();
    for (const devices::AlarmOutputPort& port : ports) {
        protocol::AlarmOutputParam& param = list.emplace_back();
        param.id = port.number;
        param.guid = port.guid;
        param.name = port.name;
        param.state = port.on;
        param.deviceGuid = deviceGuid;
        param.deviceIp = address;
    }
    return true;
}

bool CAlarmoutputComm::requestControl(const std::string& deviceGuid, const std::string& alarmOutputGuid,
                                      const protocol::AlarmOutputControl& control)
{
    const auto device = devices::CDeviceRegistry::Instance()->find(deviceGuid);
    if (!device)
        return Fail(kNotLoggedIn);
    const protocol::JSONTree body(control.toJSON());
    if (const devices::Refusal refusal =
            devices::serveAlarmOutputControl(*device, alarmOutputGuid, protocol::printJSON(body.get())))
        return Fail(*refusal);
    return true;
}

} // namespace msgbus
