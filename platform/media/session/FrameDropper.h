// Keeps a live picture live on a machine that cannot decode all of it.
#pragma once

#include "../Interrupt.h"

#include <optional>

namespace media {

/// Adds up how much longer the frames took to handle than they last. When that is too much, frames are skipped
/// until the time is made up and a key frame comes. No two clocks are compared, so a camera's drift is harmless.
class FrameDropper {
public:
    struct Frame {
        std::optional<std::chrono::microseconds> time;
        bool isKey = false;
        Clock::duration waitedFor{}; // how long the thread waited for it
    };

    bool shouldDecode(const Frame& frame);
    void addWork(Clock::duration work);

private:
    Clock::duration m_lag{};
    std::optional<std::chrono::microseconds> m_latestTime;
    bool m_skipping = false;
};

} // namespace media
