// The mapping between times and pixels of the time slider: its day range, zoom level and visible window.
#pragma once

#include <OvixGUIToolkit/timeslider/TimeSliderData.h>

#include <cstdint>
#include <vector>

namespace OvixGUIToolkit {

/// Times are seconds since the epoch. The visible window always lies inside the range; the view moves rather than
/// showing time outside it.
class CTimeAxis {
public:
    struct Tick {
        std::int64_t time;
        bool major;
    };

    /// The visible seconds of a zoom level, after the nearest level has been taken.
    static std::int64_t LevelSpan(int level);
    /// The level that a span type stands for: the nearest one of the list.
    static int ClampLevel(int level);
    static int WidestLevel();
    static int NarrowestLevel();

    void SetRange(std::int64_t begin, std::int64_t end);
    std::int64_t RangeBegin() const { return m_rangeBegin; }
    std::int64_t RangeEnd() const { return m_rangeEnd; }

    void SetWidth(int pixels);
    int Width() const { return m_width; }

    /// Sets the zoom level and keeps `anchor` at the pixel where it was; the view is then moved back into the range.
    void SetLevel(int level, double anchor);
    int Level() const { return m_level; }

    double ViewBegin() const { return m_viewBegin; }
    /// The visible seconds: the level's span, or the whole range when it is shorter.
    double Span() const;
    double ViewEnd() const { return m_viewBegin + Span(); }

    void ScrollTo(double viewBegin);
    void CentreOn(double time) { ScrollTo(time - Span() / 2); }
    /// Moves the view by pixels: a positive count shows later times.
    void PanBy(double pixels) { ScrollTo(m_viewBegin + pixels * SecondsPerPixel()); }

    double SecondsPerPixel() const;
    double X(double time) const;
    /// The time under a pixel, within the range.
    std::int64_t TimeAt(double x) const;
    bool IsVisible(double time) const { return time >= m_viewBegin && time <= ViewEnd(); }

    /// Ticks of the visible window, with major ticks at least `labelPixels` apart so that their labels fit.
    std::vector<Tick> Ticks(double labelPixels, std::int64_t* majorStep) const;

private:
    std::int64_t m_rangeBegin = 0;
    std::int64_t m_rangeEnd = 86'400;
    int m_width = 1;
    int m_level = TimeSliderOneScale24Hours;
    double m_viewBegin = 0;
};

} // namespace OvixGUIToolkit
