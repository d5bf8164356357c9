#include "Timeline.h"

#include <algorithm>

namespace media {
namespace {

// In microseconds.
constexpr int64_t kLargestReordering = 1'000'000;
constexpr int64_t kLargestLeap = 3'000'000;
constexpr int64_t kSmallestStep = 1'000;

} // namespace

void Timeline::place(InputPacket& packet)
{
    AVPacket& data = *packet.data;
    const int64_t arrival = std::chrono::duration_cast<std::chrono::microseconds>(packet.arrival - m_begin).count();
    const int64_t expected = std::max(arrival, m_latest + kSmallestStep);
    const int64_t given = data.pts != AV_NOPTS_VALUE ? data.pts : data.dts;

    int64_t time = expected;
    if (given != AV_NOPTS_VALUE) {
        const int64_t step = m_offset ? given + *m_offset - m_latest : 0;
        if (!m_offset || step < -kLargestReordering || step > arrival - m_latestArrival + kLargestLeap)
            m_offset = expected - given;
        time = std::max<int64_t>(0, given + *m_offset);
    }
    m_latest = std::max(m_latest, time);
    m_latestArrival = arrival;

    // Only the presentation time is stored; the decoding time just has to rise and stay below it.
    data.pts = time;
    data.dts = std::max<int64_t>(0, m_latest - kLargestReordering);
}

} // namespace media
