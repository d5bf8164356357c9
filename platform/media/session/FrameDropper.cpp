#include "FrameDropper.h"

#include <algorithm>

namespace media {
namespace {

constexpr std::chrono::milliseconds kLargestLag{500};
constexpr std::chrono::seconds kLargestReordering{1};

} // namespace

bool FrameDropper::shouldDecode(const Frame& frame)
{
    // The wait stands in for times that are missing or stand still.
    Clock::duration gained = frame.waitedFor;
    if (frame.time) {
        const auto step = *frame.time - m_latestTime.value_or(*frame.time);
        gained =
            std::max<Clock::duration>(gained, std::clamp<std::chrono::microseconds>(step, {}, std::chrono::hours(1)));
        if (step.count() >= 0 || step < -kLargestReordering)
            m_latestTime = frame.time;
    }
    m_lag = std::max(m_lag - gained, Clock::duration::zero());

    if (m_lag > kLargestLag)
        m_skipping = true;
    else if (frame.isKey)
        m_skipping = false;
    return !m_skipping;
}

void FrameDropper::addWork(Clock::duration work)
{
    // An eighth more for the reading, whose cost cannot be told apart from waiting.
    m_lag += work + work / 8;
}

} // namespace media
