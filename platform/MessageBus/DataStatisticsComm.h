// Passes a request of a device's own HTTP API through to the device, and hands its answer back.
#pragma once

#include <JSONStruct/PassThrough/NorvoPassThrough.h>

#include <string>

namespace msgbus {

class CDataStatisticsComm {
public:
    /// Only the request's `requestUrl` (method, path and query, CR LF) and `inBuffer` reach the device. The answer's
    /// body is in `answer.norvoPassThroughRsp.outBuffer`. False leaves the reason as the last error. It waits for the
    /// device, so it is not for the GUI thread unless the caller can wait.
    static bool norvoRequest(const std::string& deviceId, protocol::NorvoPassThroughRspData& answer,
                             const protocol::NorvoPassThroughReq& request);
};

} // namespace msgbus
