// What a thermal channel measures: the heat of its scene, the rules that the device measures by itself, and the
// rules that an operator sets on it by hand. The picture is painted from the same heat, so that what a rule reads
// can be checked against where it lies in the picture.
#pragma once

#include "Feature.h"

#include <QImage>
#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <vector>

namespace devices {

/// In degrees Celsius, at a place given in fractions of the picture, that many seconds into the epoch. A warm
/// person walks to and fro along the bottom; the rest stands still.
double sceneCelsius(QPointF at, double seconds);
/// The warmest and the coldest places of the scene.
QPointF hottestPlace();
QPointF coldestPlace();
/// What stands still of the scene's heat, in false colours, black coldest and white hottest, at that size.
QImage paintThermalScene(QSize size);
/// Paints the walker into a picture of what stands still.
void paintThermalWalker(QImage& picture, double seconds);

/// What a rule measured, in degrees Celsius.
struct RuleReading {
    float minimum = 0;
    float maximum = 0;
    float average = 0;
    /// Maximum less minimum.
    float difference = 0;
};

enum class RuleShape : uint8_t { Area = 1, Line = 2, Point = 3 };

/// A rule that the device measures all the time.
struct DeviceRule {
    RuleShape shape;
    /// Fractions of the picture: the corners of an area, the ends of a line, or the one point.
    std::vector<QPointF> outline;
};

/// The rules of the demonstration's thermal cameras: an area round the hot spot, one round the cold spot, a line
/// across the top and a point in the middle.
std::vector<DeviceRule> deviceRules();
/// What the rule reads at that time.
RuleReading measure(RuleShape shape, const std::vector<QPointF>& outline, double seconds);

/// A rule that an operator has set.
struct ManualRule {
    enum Kind : uint8_t { Point = 0, Region = 1, Line = 2 };
    uint8_t id = 0;
    Kind kind = Point;
    std::vector<QPointF> outline;
    bool enabled = true;
};

/// A thermal channel's rules set by hand, and whether its stream carries the temperature of every pixel.
struct ThermalRules {
    static constexpr std::size_t kMaxManualRules = 10;

    std::vector<ManualRule> manual;
    bool pixelTemperatures = true;
    /// How often the channel was asked to add, change or delete a rule, for tests.
    unsigned requests = 0;
};

/// Refused with this when a channel has as many rules as it can measure.
inline constexpr Bedrock::Error::ErrorCode kNoMoreRules{50, 3006};

/// Adds a point rule under the lowest free id. Refuses channels that are not thermal.
Refusal addPointRule(ThermalRules& rules, QPointF at);
/// Changes the rule of that id, or adds one; a rule that is not enabled is deleted. A new rule of id 0 gets the
/// lowest free id.
Refusal putManualRule(ThermalRules& rules, const ManualRule& rule);
Refusal deleteManualRule(ThermalRules& rules, uint8_t id);

} // namespace devices
