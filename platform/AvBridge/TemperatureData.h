// The temperature that a player reads at one place of a thermal camera's picture.
#pragma once

#include <cstdint>

namespace AvBridge {

struct TemperatureData {
    enum Unit : int32_t { Celsius = 0, Fahrenheit = 1, Kelvin = 2 };
    enum RuleType : int32_t { AreaRule = 1, LineRule = 2, PointRule = 3 };

    float maximum = 0;
    float minimum = 0;
    float average = 0;
    float difference = 0;
    /// The reading of a point.
    float current = 0;
    int32_t unit = Celsius;
    /// Non-zero when there is a reading.
    uint8_t show = 0;
    int32_t ruleType = PointRule;
};

} // namespace AvBridge
