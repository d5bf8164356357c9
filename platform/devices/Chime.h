// The sound of a simulated channel: a soft bell that strikes every other second.
#pragma once

#include <cstdint>
#include <vector>

namespace devices {

/// `count` samples at the rate of a packet source, from sample `first` on, counted from a strike.
std::vector<int16_t> chime(int64_t first, int count);

} // namespace devices
