/*
 * Counts bytes and video frames over a period that one video packet opens and a later one closes,
 * and divides them by its length.
 */
#include "StreamMeter.h"

#include <algorithm>
#include <cmath>

namespace media {

std::optional<StreamInfo> StreamMeter::add(const InputPacket& packet)
{
    if (m_period)
        m_period->bytes += packet.data->size;
    if (packet.track != Track::Video)
        return std::nullopt;

    // AV_NOPTS_VALUE is the lowest int64_t, so a missing time never wins.
    m_latestTime = std::max(m_latestTime, packet.data->pts);
    const Period next{packet.arrival, packet.data->pts};
    if (!m_period) {
        m_period = next;
        return std::nullopt;
    }

    // The opening packet is not counted, the closing one is: 25 more packets, 40 ms apart, make 25
    // frames in 1 s.
    ++m_period->frames;
    if (packet.arrival - m_period->begin < m_interval)
        return std::nullopt;

    // The stream's own times are free of the network's jitter, so they are used unless they are far off.
    double seconds = std::chrono::duration<double>(packet.arrival - m_period->begin).count();
    // Subtracted as doubles, since a missing time could overflow int64_t.
    const double streamSeconds = (double(m_latestTime) - double(m_period->firstTime)) / AV_TIME_BASE;
    if (streamSeconds > seconds / 2 && streamSeconds < seconds * 2)
        seconds = streamSeconds;

    const StreamInfo info{{}, static_cast<int>(std::lround(m_period->bytes / seconds)), m_period->frames / seconds};
    m_period = next;
    m_latestTime = next.firstTime;
    return info;
}

} // namespace media
