/*
 * Collects record segments in order of their start and, for each painting, flattens those in view
 * into runs of pixel columns. Adding keeps two arrays in step, the segments and the latest end
 * reached so far, and the lookup relies on both. Fills are stored once and referred to by index,
 * and the runs handed out point into that store.
 */
#include "TimeTrack.h"

#include <algorithm>
#include <cmath>

namespace OvixGUIToolkit {

namespace {

constexpr int kNoFill = -1;

} // namespace

int CTimeTrack::fillOf(const QBrush& brush)
{
    // A day's records use a handful of fills, so a look through them beats hashing brushes.
    const auto known = std::find(m_fills.begin(), m_fills.end(), brush);
    if (known != m_fills.end())
        return int(known - m_fills.begin());
    m_fills.push_back(brush);
    return int(m_fills.size()) - 1;
}

void CTimeTrack::Add(const TimeSegmentList& segments)
{
    // Marks where the sorted old segments end and the new ones begin, for the merge below.
    const auto oldCount = std::ptrdiff_t(m_segments.size());
    m_segments.reserve(m_segments.size() + std::size_t(segments.size()));
    for (const auto& segment : segments) {
        if (!segment.dtStart.isValid() || !segment.dtEnd.isValid())
            continue;
        const std::int64_t start = segment.dtStart.toSecsSinceEpoch();
        const std::int64_t end = segment.dtEnd.toSecsSinceEpoch();
        if (end > start)
            m_segments.push_back({start, end, fillOf(segment.brush)});
    }
    const auto byStart = [](const Segment& a, const Segment& b) { return a.start < b.start; };
    // A stable order keeps segments that start together in the order they were given, so the last one is on top.
    std::stable_sort(m_segments.begin() + oldCount, m_segments.end(), byStart);
    // The merge is stable too: at equal starts, segments from earlier calls stay before the new
    // ones.
    std::inplace_merge(m_segments.begin(), m_segments.begin() + oldCount, m_segments.end(), byStart);

    m_reach.resize(m_segments.size());
    std::int64_t reach = INT64_MIN;
    // Rebuilt whole, since merged segments may land anywhere. Ends of 10, 50, 30 give 10, 50, 50.
    for (std::size_t index = 0; index < m_segments.size(); ++index)
        m_reach[index] = reach = std::max(reach, m_segments[index].end);
}

void CTimeTrack::Clear()
{
    m_segments.clear();
    m_reach.clear();
    m_fills.clear();
}

// The brush pointers in the result lead into m_fills, so they hold only until the next Add or
// Clear.
std::vector<CTimeTrack::Run> CTimeTrack::Runs(double viewBegin, double secondsPerPixel, int width) const
{
    std::vector<Run> runs;
    if (width <= 0 || secondsPerPixel <= 0 || m_segments.empty())
        return runs;
    const double viewEnd = viewBegin + width * secondsPerPixel;

    // A scratch buffer kept between calls to spare an allocation; this const method writes to it,
    // so calls on one track must not overlap.
    m_columns.assign(std::size_t(width), Column{kNoFill, 0});
    auto segment =
        m_segments.begin()
        + (std::upper_bound(m_reach.begin(), m_reach.end(), std::int64_t(std::floor(viewBegin))) - m_reach.begin());
    for (; segment != m_segments.end() && double(segment->start) < viewEnd; ++segment) {
        // The search finds the first segment that reaches into the view; shorter ones after it may
        // still have ended before.
        if (double(segment->end) <= viewBegin)
            continue;
        // A segment narrower than a pixel still shows as one column.
        const double left = (double(segment->start) - viewBegin) / secondsPerPixel;
        const double right = (double(segment->end) - viewBegin) / secondsPerPixel;
        const int x0 = std::clamp(int(std::floor(left)), 0, width - 1);
        // At 10 seconds a pixel, a segment from 25 to 28 seconds into the view gives x0 = 2 and x1
        // = 3.
        const int x1 = std::clamp(int(std::ceil(right)), x0 + 1, width);
        const std::int64_t length = segment->end - segment->start;
        for (auto column = m_columns.begin() + x0; column != m_columns.begin() + x1; ++column) {
            // Compares whole lengths, not the parts in view.
            if (column->fill == kNoFill || length <= column->length)
                *column = {segment->fill, length};
        }
    }

    for (int x = 0; x < width;) {
        const int fill = m_columns[std::size_t(x)].fill;
        int end = x + 1;
        // Neighbouring columns join by fill, even across different segments.
        while (end < width && m_columns[std::size_t(end)].fill == fill)
            ++end;
        if (fill != kNoFill)
            runs.push_back({x, end, &m_fills[std::size_t(fill)]});
        x = end;
    }
    return runs;
}

} // namespace OvixGUIToolkit
