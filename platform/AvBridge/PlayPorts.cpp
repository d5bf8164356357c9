#include "PlayPorts.h"

#include <atomic>

namespace AvBridge {

int NextPlayPort()
{
    static std::atomic_int next{0};
    return next++;
}

} // namespace AvBridge
