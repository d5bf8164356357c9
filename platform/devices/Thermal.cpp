/*
 * Computes the heat of a made-up scene from place and time, and lets pictures and rule readings
 * draw on the same functions so that they agree. stillCelsius adds two fixed spots to a background
 * that warms downwards, and sceneCelsius adds the walker. A caller paints the still scene first
 * and then the walker over it, while measure averages the scene over sample points. The last
 * functions edit the list of manual rules, where addPointRule hands its work to putManualRule.
 */
#include "Thermal.h"

#include <Bedrock/ErrorPairs.h>

#include <QColor>

#include <algorithm>
#include <cmath>

namespace devices {
namespace {

constexpr double kRoomCelsius = 21;
/// The floor is this much warmer than the ceiling.
constexpr double kFloorWarmth = 4;

struct Spot {
    QPointF centre;
    double radiusX;
    double radiusY;
    double peakCelsius;
};

// A hot machine in the middle and a cold store at the bottom left, where the camera also marks its fire and its
// hottest region.
constexpr Spot kHotSpot{{0.50, 0.49}, 0.09, 0.12, 86};
constexpr Spot kColdSpot{{0.20, 0.74}, 0.10, 0.12, -12};

// Someone warm walks along the bottom, once across in this many seconds.
constexpr Spot kWalker{{0, 0.86}, 0.025, 0.08, 34};
constexpr double kWalkSeconds = 20;
constexpr double kWalkFrom = 0.1;
constexpr double kWalkTo = 0.9;

constexpr double kPaletteColdest = -15;
constexpr double kPaletteHottest = 90;
// Black through blue, purple, red and yellow to white.
constexpr QRgb kPalette[] = {0x000000, 0x1c0a6b, 0x6a1b9a, 0xc2185b, 0xf4511e, 0xffb300, 0xffee58, 0xffffff};

/// How far a rule is sampled in each direction.
constexpr int kSamples = 24;

// What a spot adds to the heat around it: the whole difference at its centre, fading smoothly to
// nothing at the rim of the ellipse, and negative for a spot colder than its surroundings. Half a
// radius out, fall is 0.75 and 0.5625 of the difference is left.
double spotHeat(const Spot& spot, QPointF at, double around)
{
    const double dx = (at.x() - spot.centre.x()) / spot.radiusX;
    const double dy = (at.y() - spot.centre.y()) / spot.radiusY;
    // Beyond the rim the term turns negative, and squaring it would bring the heat back; the lower
    // limit of 0 prevents that.
    const double fall = std::max(0.0, 1 - (dx * dx + dy * dy));
    return (spot.peakCelsius - around) * fall * fall;
}

QRgb blend(QRgb a, QRgb b, double t)
{
    const auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return qRgb(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
}

QRgb falseColour(double celsius)
{
    // Heat beyond the palette's ends takes the end colour. 37.5 degrees gives t = 52.5 / 105 = 0.5
    // and position 3.5, halfway between entries 3 and 4.
    const double t = std::clamp((celsius - kPaletteColdest) / (kPaletteHottest - kPaletteColdest), 0.0, 1.0);
    const double position = t * (std::size(kPalette) - 1);
    const auto low = static_cast<std::size_t>(std::floor(position));
    // At t = 1 low is already the last entry, and low + 1 would read past the palette.
    const std::size_t high = std::min(low + 1, std::size(kPalette) - 1);
    return blend(kPalette[low], kPalette[high], position - static_cast<double>(low));
}

std::vector<QPointF> samplesOf(RuleShape shape, const std::vector<QPointF>& outline)
{
    if (outline.empty())
        return {};
    if (shape == RuleShape::Point)
        return {outline.front()};
    std::vector<QPointF> samples;
    if (shape == RuleShape::Line) {
        // Each segment is sampled at both its ends, so an inner corner weighs twice in the
        // average. A line of a single point yields no samples, and measure then returns zeroes.
        for (std::size_t i = 1; i < outline.size(); ++i) {
            for (int step = 0; step <= kSamples; ++step)
                samples.push_back(outline[i - 1] + (outline[i] - outline[i - 1]) * step / kSamples);
        }
        return samples;
    }
    QPolygonF polygon;
    for (const QPointF& point : outline)
        polygon << point;
    // The grid spans the bounding box, and only places inside the outline count. Fewer than three
    // points enclose nothing, so then the whole box is sampled.
    const QRectF box = polygon.boundingRect();
    for (int row = 0; row <= kSamples; ++row) {
        for (int column = 0; column <= kSamples; ++column) {
            const QPointF at(box.left() + box.width() * column / kSamples, box.top() + box.height() * row / kSamples);
            if (polygon.containsPoint(at, Qt::OddEvenFill) || polygon.size() < 3)
                samples.push_back(at);
        }
    }
    return samples;
}

std::vector<QPointF> corners(const QRectF& area)
{
    return {area.topLeft(), area.topRight(), area.bottomRight(), area.bottomLeft()};
}

double backgroundCelsius(QPointF at)
{
    return kRoomCelsius + kFloorWarmth * std::clamp(at.y(), 0.0, 1.0);
}

double stillCelsius(QPointF at)
{
    const double around = backgroundCelsius(at);
    // Both spots are reckoned against the same background, so a centre reads exactly its peak: at
    // the hot spot the background is 21 + 4 * 0.49 = 22.96, the spot adds 63.04, and the sum is
    // 86.
    return around + spotHeat(kHotSpot, at, around) + spotHeat(kColdSpot, at, around);
}

Spot walkerAt(double seconds)
{
    // One phase unit is one crossing, and the second half of the cycle runs backwards. At 30
    // seconds phase is 1.5 and across 0.5, so the walker is in the middle on the way back.
    const double phase = std::fmod(seconds / kWalkSeconds, 2.0);
    const double across = phase < 1 ? phase : 2 - phase;
    Spot walker = kWalker;
    walker.centre.setX(kWalkFrom + (kWalkTo - kWalkFrom) * across);
    return walker;
}

} // namespace

double sceneCelsius(QPointF at, double seconds)
{
    const double still = stillCelsius(at);
    // The walker's peak is reckoned from the still heat beneath, so its centre reads 34 even in
    // front of the cold spot. The maximum keeps the walker from cooling a place that is warmer.
    return still + std::max(0.0, spotHeat(walkerAt(seconds), at, still));
}

QPointF hottestPlace()
{
    return kHotSpot.centre;
}

QPointF coldestPlace()
{
    return kColdSpot.centre;
}

QImage paintThermalScene(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = falseColour(stillCelsius({(x + 0.5) / size.width(), (y + 0.5) / size.height()}));
    }
    return picture;
}

// Recomputes only the box around the walker; its corners lie outside the ellipse and get the
// colours of the still picture again. A walker painted earlier is not erased elsewhere, so each
// moment needs a picture that holds only the still scene.
void paintThermalWalker(QImage& picture, double seconds)
{
    const Spot walker = walkerAt(seconds);
    const int width = picture.width();
    const int height = picture.height();
    const int left = std::max(0, static_cast<int>((walker.centre.x() - walker.radiusX) * width));
    // The cast cuts off the fraction, so one more pixel is taken at the right and the bottom
    // before the box is clipped to the picture.
    const int right = std::min(width - 1, static_cast<int>((walker.centre.x() + walker.radiusX) * width) + 1);
    const int top = std::max(0, static_cast<int>((walker.centre.y() - walker.radiusY) * height));
    const int bottom = std::min(height - 1, static_cast<int>((walker.centre.y() + walker.radiusY) * height) + 1);
    for (int y = top; y <= bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = left; x <= right; ++x)
            line[x] = falseColour(sceneCelsius({(x + 0.5) / width, (y + 0.5) / height}, seconds));
    }
}

std::vector<DeviceRule> deviceRules()
{
    return {
        {RuleShape::Area, corners({0.35, 0.28, 0.30, 0.36})},
        {RuleShape::Area, corners({0.06, 0.58, 0.28, 0.32})},
        {RuleShape::Line, {{0.05, 0.12}, {0.95, 0.12}}},
        {RuleShape::Point, {{0.80, 0.70}}},
    };
}

RuleReading measure(RuleShape shape, const std::vector<QPointF>& outline, double seconds)
{
    const std::vector<QPointF> samples = samplesOf(shape, outline);
    if (samples.empty())
        return {};
    double minimum = sceneCelsius(samples.front(), seconds);
    double maximum = minimum;
    double sum = 0;
    for (const QPointF& at : samples) {
        const double celsius = sceneCelsius(at, seconds);
        minimum = std::min(minimum, celsius);
        maximum = std::max(maximum, celsius);
        sum += celsius;
    }
    RuleReading reading;
    reading.minimum = static_cast<float>(minimum);
    reading.maximum = static_cast<float>(maximum);
    reading.average = static_cast<float>(sum / static_cast<double>(samples.size()));
    reading.difference = reading.maximum - reading.minimum;
    return reading;
}

namespace {

// With ids 1 and 3 taken this gives 2. It is called only while the list is below its maximum, so
// the search ends long before uint8_t runs out.
uint8_t freeId(const ThermalRules& rules)
{
    uint8_t id = 1;
    while (std::any_of(rules.manual.begin(), rules.manual.end(), [id](const ManualRule& r) { return r.id == id; }))
        ++id;
    return id;
}

} // namespace

Refusal addPointRule(ThermalRules& rules, QPointF at)
{
    // A place outside the picture is refused before putManualRule runs, so it does not count among
    // the requests.
    if (at.x() < 0 || at.x() > 1 || at.y() < 0 || at.y() > 1)
        return Bedrock::Error::kInvalidParameter;
    return putManualRule(rules, {0, ManualRule::Point, {at}, true});
}

Refusal putManualRule(ThermalRules& rules, const ManualRule& given)
{
    ++rules.requests;
    ManualRule rule = given;
    // When the list is full the id stays 0. No rule is stored under 0 here, so the new one finds
    // no match and ends in the refusal below.
    if (rule.id == 0 && rule.enabled && rules.manual.size() < ThermalRules::kMaxManualRules)
        rule.id = freeId(rules);
    auto existing =
        std::find_if(rules.manual.begin(), rules.manual.end(), [&](const ManualRule& r) { return r.id == rule.id; });
    // Deleting by way of a disabled rule succeeds even when the id is unknown, whereas
    // deleteManualRule refuses that.
    if (!rule.enabled) {
        if (existing != rules.manual.end())
            rules.manual.erase(existing);
        return {};
    }
    // Replacing comes before the check for room, so the rules of a full list can still be changed.
    if (existing != rules.manual.end()) {
        *existing = rule;
        return {};
    }
    if (rules.manual.size() >= ThermalRules::kMaxManualRules)
        return kNoMoreRules;
    rules.manual.push_back(rule);
    return {};
}

Refusal deleteManualRule(ThermalRules& rules, uint8_t id)
{
    ++rules.requests;
    const auto gone =
        std::remove_if(rules.manual.begin(), rules.manual.end(), [id](const ManualRule& r) { return r.id == id; });
    if (gone == rules.manual.end())
        return Bedrock::Error::kInvalidParameter;
    rules.manual.erase(gone, rules.manual.end());
    return {};
}

} // namespace devices
