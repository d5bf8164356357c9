// A stream made of a clip's packets, in turn and without end.
#pragma once

#include <media/PacketSource.h>
#include <video/Clip.h>

namespace media {

// Hands out a clip's packets as fast as they are read.
class ClipSource final : public PacketSource {
public:
    explicit ClipSource(test::Clip clip) : m_clip(std::move(clip)) {}

    std::error_code open(SourceFormat& format, const Interrupt& /*interrupt*/) override
    {
        format = {m_clip.format.codec, false};
        return {};
    }

    std::error_code read(Packet& packet, const Interrupt& /*interrupt*/) override
    {
        packet = m_clip.packets.at(m_number % m_clip.packets.size());
        packet.time = m_number * std::chrono::microseconds(std::chrono::seconds(1)) / m_clip.format.frameRate;
        ++m_number;
        return {};
    }

private:
    const test::Clip m_clip;
    size_t m_number = 0;
};

} // namespace media
