#include "OrbiskCMSComm.h"

#include <Bedrock/ErrorPairs.h>
#include <devices/DeviceRegistry.h>

namespace msgbus {

using namespace Bedrock::Error;

bool COrbiskCMSComm::request(protocol::ChanStatusList& answer, std::string deviceGuid)
{
    answer.ChanStatus.clear();
    const auto device = devices::CDeviceRegistry::Instance()->find(deviceGuid);
    if (!device)
        return Fail(kCameraNotFound);
    if (const devices::Refusal refusal = device->controlFault())
        return Fail(*refusal);
    for (const devices::ChannelSpec& channel : device->spec().channels) {
        if (channel.isSpeaker)
            continue;
        protocol::ChanStatus& entry = answer.ChanStatus.emplace_back();
        entry.chanNo = channel.number;
        entry.strName = channel.name;
        entry.enable = 1;
        entry.online = true;
        entry.signal = true;
        // A simulated channel records all the time; a stream address only when the site says so.
        entry.record = channel.isSimulated() || channel.record;
    }
    return true;
}

} // namespace msgbus
