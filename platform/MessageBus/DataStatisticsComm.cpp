#include "DataStatisticsComm.h"

#include <Bedrock/ErrorPairs.h>
#include <devices/DeviceRegistry.h>

namespace msgbus {

using namespace Bedrock::Error;

bool CDataStatisticsComm::norvoRequest(const std::string& deviceId, protocol::NorvoPassThroughRspData& answer,
                                       const protocol::NorvoPassThroughReq& request)
{
    const auto device = devices::CDeviceRegistry::Instance()->find(deviceId);
    if (!device)
        return Fail(kNotLoggedIn);
    std::string body;
    if (const devices::Refusal refusal = devices::serveHttpRequest(*device, request.requestUrl, request.inBuffer, body))
        return Fail(*refusal);
    answer.norvoPassThroughRsp.outBuffer = std::move(body);
    return true;
}

} // namespace msgbus
