#include "StreamProtocol.h"

#include <ovixzentor/StreamKinds.h>

namespace LiveCore {

// Every device offers every stream over both of the transports that the player speaks.
int GetMatchProtocolTypeExp(int /*streamType*/, int protocolType, const std::string& /*serialNumber*/,
                            const std::string& /*version*/, int /*userId*/)
{
    using namespace ovixzentor::Stream;
    return protocolType == Udp ? Udp : Tcp;
}

} // namespace LiveCore
