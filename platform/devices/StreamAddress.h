// Where the media engine finds a channel's stream.
#pragma once

#include <string>

namespace devices {

/// There is an address for everything: an unknown device, channel or stream refuses when it is opened, as a real
/// one would. The address may hold a password.
std::string streamAddress(const std::string& deviceGuid, int channel, int streamType);

} // namespace devices
