/*
 * Converts between seconds and pixels from a range, a width, a zoom level and the start of the
 * view. The visible span and the seconds per pixel are computed anew on each call, so they follow
 * changes of the other values. ScrollTo is the one function that assigns m_viewBegin; SetRange and
 * SetLevel finish with it, which keeps the view inside the range.
 */
#include "TimeAxis.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace OvixGUIToolkit {

namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

struct ZoomLevel {
    int level;
    std::int64_t span;
};

// Ordered from widest to narrowest: WidestLevel and NarrowestLevel take the two ends, and a level
// equally near to two entries gets the earlier, wider one.
constexpr ZoomLevel kZoomLevels[] = {
    {TimeSliderOneScale1Week, 7 * kDay},
    {TimeSliderOneScale3Days, 3 * kDay},
    {TimeSliderOneScale24Hours, kDay},
    {TimeSliderOneScale12Hours, 12 * kHour},
    {TimeSliderOneScale6Hours, 6 * kHour},
    {TimeSliderOneScale2Hours, 2 * kHour},
    {TimeSliderOneScale1Hour, kHour},
    {TimeSliderOneScale30Minutes, 30 * kMinute},
    {TimeSliderOneScale10Minutes, 10 * kMinute},
    {TimeSliderOneScale1Minute, kMinute},
};

// Steps between ticks, each dividing a day, so that ticks fall on the same clock times every day.
constexpr std::int64_t kTickSteps[] = {1,           5,           10,           15,           30,           kMinute,
                                       2 * kMinute, 5 * kMinute, 10 * kMinute, 15 * kMinute, 30 * kMinute, kHour,
                                       2 * kHour,   3 * kHour,   6 * kHour,    12 * kHour,   kDay};

constexpr double kMinorTickPixels = 6;

const ZoomLevel& zoomLevel(int level)
{
    const auto nearest = std::min_element(std::begin(kZoomLevels), std::end(kZoomLevels),
                                          [level](const ZoomLevel& a, const ZoomLevel& b) {
                                              return std::abs(a.level - level) < std::abs(b.level - level);
                                          });
    return *nearest;
}

// Rounds up to a listed step, such as 7 to 10 seconds; above a day it takes whole days, so 100000
// becomes 172800.
std::int64_t stepOfAtLeast(double seconds)
{
    for (const std::int64_t step : kTickSteps) {
        if (static_cast<double>(step) >= seconds)
            return step;
    }
    return std::int64_t(std::ceil(seconds / double(kDay))) * kDay;
}

} // namespace

std::int64_t CTimeAxis::LevelSpan(int level)
{
    return zoomLevel(level).span;
}

int CTimeAxis::ClampLevel(int level)
{
    return zoomLevel(level).level;
}

int CTimeAxis::WidestLevel()
{
    return std::begin(kZoomLevels)->level;
}

int CTimeAxis::NarrowestLevel()
{
    return std::prev(std::end(kZoomLevels))->level;
}

void CTimeAxis::SetRange(std::int64_t begin, std::int64_t end)
{
    m_rangeBegin = begin;
    // A range of at least one second keeps Span() above zero, and with it the divisor in X().
    m_rangeEnd = std::max(end, begin + 1);
    ScrollTo(m_viewBegin);
}

void CTimeAxis::SetWidth(int pixels)
{
    m_width = std::max(pixels, 1);
}

void CTimeAxis::SetLevel(int level, double anchor)
{
    // The pixel must be taken before the level changes. With 864 pixels, a view from 0 and a
    // change from 24 to 12 hours, an anchor at 43200 stays at pixel 432 and the view begins at
    // 43200 - 432 * 50 = 21600.
    const double anchorX = X(anchor);
    m_level = ClampLevel(level);
    ScrollTo(anchor - anchorX * SecondsPerPixel());
}

double CTimeAxis::Span() const
{
    return double(std::min(LevelSpan(m_level), m_rangeEnd - m_rangeBegin));
}

void CTimeAxis::ScrollTo(double viewBegin)
{
    // Span() is never longer than the range, so the upper bound cannot fall below the lower one,
    // as std::clamp requires.
    m_viewBegin = std::clamp(viewBegin, double(m_rangeBegin), double(m_rangeEnd) - Span());
}

double CTimeAxis::SecondsPerPixel() const
{
    return Span() / m_width;
}

double CTimeAxis::X(double time) const
{
    return (time - m_viewBegin) / SecondsPerPixel();
}

std::int64_t CTimeAxis::TimeAt(double x) const
{
    const double time = std::floor(m_viewBegin + x * SecondsPerPixel());
    return std::clamp(std::int64_t(time), m_rangeBegin, m_rangeEnd);
}

std::vector<CTimeAxis::Tick> CTimeAxis::Ticks(double labelPixels, std::int64_t* majorStep) const
{
    const std::int64_t major = stepOfAtLeast(labelPixels * SecondsPerPixel());
    std::int64_t minor = stepOfAtLeast(kMinorTickPixels * SecondsPerPixel());
    // Minor ticks divide the major step evenly, or there are none.
    while (minor < major && major % minor != 0)
        minor = stepOfAtLeast(double(minor + 1));
    if (majorStep)
        *majorStep = major;

    std::vector<Tick> ticks;
    // Ticks are counted from the start of the range, not from the epoch. With a range from 0, a
    // view from 1000 and a minor step of 600, the first tick is number 2, at 1200.
    const auto first = std::int64_t(std::ceil((m_viewBegin - double(m_rangeBegin)) / double(minor)));
    for (std::int64_t time = m_rangeBegin + first * minor; double(time) <= ViewEnd(); time += minor)
        ticks.push_back({time, (time - m_rangeBegin) % major == 0});
    return ticks;
}

} // namespace OvixGUIToolkit
