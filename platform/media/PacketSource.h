// Lets other code supply the encoded stream behind an address scheme of its own.
#pragma once

#include "Error.h"
#include "Interrupt.h"
#include "Packet.h"

#include <functional>
#include <memory>
#include <string>

namespace media {

struct SourceFormat {
    VideoCodec codec = VideoCodec::H264;
    bool hasSound = false;
};

/// One connection. It is made, used and destroyed on the player's thread, anew for every retry, and may
/// outlive `Player::stop` for a moment. An error of any category reaches the player's listener unchanged.
class PacketSource {
public:
    virtual ~PacketSource() = default;

    virtual std::error_code open(SourceFormat& format, const Interrupt& interrupt) = 0;

    /// Waits, through `interrupt`, until the next packet is due. Returns `Error::Cancelled` when that wait
    /// is cut short; the player knows whether this means a stop or a silent stream.
    virtual std::error_code read(Packet& packet, const Interrupt& interrupt) = 0;
};

/// Gets the whole address; null means `Error::NotFound`.
using SourceFactory = std::function<std::unique_ptr<PacketSource>(const std::string& address)>;

/// Serves every address that begins with "<scheme>://". An empty factory removes the scheme.
void registerScheme(const std::string& scheme, SourceFactory factory);

} // namespace media
