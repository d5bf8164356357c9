// The records of one track of the time slider, kept in the form that painting needs.
#pragma once

#include <OvixGUIToolkit/timeslider/TimeSliderData.h>

#include <cstdint>
#include <vector>

namespace OvixGUIToolkit {

/// Segments are kept sorted by their start, so that the visible ones are found by a binary search however many a day
/// holds, and painting turns them into at most one rectangle for each pixel column.
class CTimeTrack {
public:
    /// A run of pixel columns [x0, x1) that one fill covers.
    struct Run {
        int x0;
        int x1;
        const QBrush* brush;
    };

    void Add(const TimeSegmentList& segments);
    void Clear();
    bool IsEmpty() const { return m_segments.empty(); }

    /// The columns of `width` pixels, beginning at `viewBegin` with `secondsPerPixel`, that the segments cover. Where
    /// segments share a column, the shorter one shows, and of two as long the later one: an event stays visible inside
    /// long continuous recording, and at any zoom level.
    std::vector<Run> Runs(double viewBegin, double secondsPerPixel, int width) const;

private:
    struct Segment {
        std::int64_t start;
        std::int64_t end;
        int fill;
    };

    int fillOf(const QBrush& brush);

    std::vector<Segment> m_segments;
    // The latest end among the segments up to each one: it only grows, so the first segment that can reach into the
    // view is found by a binary search too.
    std::vector<std::int64_t> m_reach;
    std::vector<QBrush> m_fills;
    struct Column {
        int fill;
        std::int64_t length;
    };
    mutable std::vector<Column> m_columns;
};

} // namespace OvixGUIToolkit
