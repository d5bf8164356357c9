// Measures the data rate and the frame rate of a stream.
#pragma once

#include "../input/Input.h"

#include <optional>

namespace media {

class StreamMeter {
public:
    explicit StreamMeter(Clock::duration interval) : m_interval(interval) {}

    /// Gives the rates, without the picture size, once in each interval.
    std::optional<StreamInfo> add(const InputPacket& packet);

private:
    struct Period {
        Clock::time_point begin;
        int64_t firstTime = AV_NOPTS_VALUE;
        int64_t bytes = 0;
        int frames = 0;
    };

    const Clock::duration m_interval;
    std::optional<Period> m_period;
    int64_t m_latestTime = AV_NOPTS_VALUE;
};

} // namespace media
