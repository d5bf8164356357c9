// Chooses the transport over which a camera's stream is fetched.
#pragma once

#include <string>

namespace LiveCore {

/// The wanted protocol where the stream can be had over it, else TCP.
int GetMatchProtocolTypeExp(int streamType, int protocolType, const std::string& serialNumber,
                            const std::string& version, int userId);

} // namespace LiveCore
