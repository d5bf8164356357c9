// The still picture that a channel gives on request, as JPEG.
#pragma once

#include "Feature.h"

#include <string>

namespace devices {

class CDevice;

/// A channel's record of the pictures it was asked for, for tests.
struct StillPictures {
    unsigned requests = 0;
};

/// What the channel films at this moment, at 640 x 360. A real camera, which is only a stream address, gives none.
Refusal takeChannelPicture(CDevice& device, int channel, std::string& jpeg);

} // namespace devices
