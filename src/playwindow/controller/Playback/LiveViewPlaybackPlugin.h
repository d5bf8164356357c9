// Where a play window may learn the times that its instant playback covers. A host need not give one.
#pragma once

#include <cstdint>

class CLiveViewPlaybackPlugin {
public:
    virtual ~CLiveViewPlaybackPlugin() = default;

    // Seconds since 1970.
    virtual std::int64_t GetPlayableStart() const = 0;
    virtual std::int64_t GetPlayableEnd() const = 0;
    virtual std::int64_t GetPlaybackReferenceTime() const = 0;
};
