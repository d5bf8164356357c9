// What every report of a playback, a search or a download holds.
#pragma once

#include <Bedrock/ErrorPairs.h>

namespace ReplayCore {

struct Notification {
    /// One of the codes that stand beside the observer's interface; the library may also send others.
    int code = 0;
    int errorModule = Bedrock::Error::kClientModule;
    int errorCode = 0;
};

} // namespace ReplayCore
