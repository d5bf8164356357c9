// Gives the packets of one track times that a file can hold, whatever the camera's clock does.
#pragma once

#include "../input/Input.h"

#include <optional>

namespace media {

/// The camera's own times are followed while they are plausible, and the time of arrival where they are not.
class Timeline {
public:
    /// `begin` is the arrival of the file's first packet.
    explicit Timeline(Clock::time_point begin = {}) : m_begin(begin) {}

    /// The next packet comes from a new connection, whose times have nothing to do with the old ones.
    void restart() { m_offset.reset(); }

    void place(InputPacket& packet);

private:
    Clock::time_point m_begin;
    std::optional<int64_t> m_offset;
    int64_t m_latest = -1;
    int64_t m_latestArrival = 0;
};

} // namespace media
