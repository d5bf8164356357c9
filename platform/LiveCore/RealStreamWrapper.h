// Tells a converter in which form a preview's stream is recorded.
#pragma once

#include <AvBridge/StreamHeader.h>

namespace LiveCore {

class CRealStreamWrapper {
public:
    const char* GetHeader() const { return AvBridge::kRecordingHeader; }
};

} // namespace LiveCore
