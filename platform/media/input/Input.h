// One connection to a stream, or one open file, as a sequence of encoded packets.
#pragma once

#include "../Interrupt.h"
#include "../PlayerTypes.h"
#include "../ffmpeg/Ffmpeg.h"

namespace media {

struct InputPacket {
    PacketPtr data{av_packet_alloc()}; // times in microseconds; they may be missing, and they may jump
    Track track = Track::Video;
    Clock::time_point arrival{};

    bool isKeyFrame() const { return track == Track::Video && (data->flags & AV_PKT_FLAG_KEY); }
    InputPacket share() const { return {PacketPtr(av_packet_clone(data.get())), track, arrival}; }
};

class Input {
public:
    virtual ~Input() = default;

    virtual std::error_code open() = 0;
    virtual std::error_code read(InputPacket& packet) = 0;

    /// Known after `open`; a stream's picture size only shows when it is decoded.
    virtual const AVCodecParameters& video() const = 0;
    /// Null without sound.
    virtual const AVCodecParameters* sound() const = 0;
};

/// Every wait of the input ends when `interrupt` is raised, which must outlive it.
std::unique_ptr<Input> makeInput(const std::string& address, Transport transport, const Interrupt& interrupt);

} // namespace media
