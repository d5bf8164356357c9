// What a preview hands its thermometric data callback: the temperatures of the rules that a thermal camera measures,
// and their outlines, as the stream carries them beside each picture.
#pragma once

#include <cstddef>
#include <cstdint>

namespace LiveCore {

struct THERMOMETRY_RULE {
    static constexpr int kMaxPoints = 15;
    enum RuleType : int32_t { AreaRule = 1, LineRule = 2, PointRule = 3 };

    struct Point {
        /// In thousandths of the picture's width and height.
        int32_t x;
        int32_t y;
    };

    uint8_t reserved0[12];
    int32_t type;
    uint8_t reserved1[36];
    float minimum;
    float maximum;
    /// A point rule's temperature.
    float average;
    float difference;
    uint8_t reserved2[16];
    int32_t pointCount;
    Point points[kMaxPoints];
};
static_assert(sizeof(THERMOMETRY_RULE) == 208);
static_assert(offsetof(THERMOMETRY_RULE, type) == 12 && offsetof(THERMOMETRY_RULE, minimum) == 52);
static_assert(offsetof(THERMOMETRY_RULE, pointCount) == 84 && offsetof(THERMOMETRY_RULE, points) == 88);

struct THERMOMETRY_FRAME {
    static constexpr int kMaxRules = 21;
    enum Unit : int32_t { Celsius = 0, Fahrenheit = 1, Kelvin = 2 };

    uint8_t reserved0[40];
    int32_t unit;
    uint8_t reserved1[27];
    uint8_t ruleCount;
    uint8_t reserved2[32];
    THERMOMETRY_RULE rules[kMaxRules];
    uint8_t reserved3[4068];
};
static_assert(sizeof(THERMOMETRY_FRAME) == 8540);
static_assert(offsetof(THERMOMETRY_FRAME, unit) == 40 && offsetof(THERMOMETRY_FRAME, ruleCount) == 71);
static_assert(offsetof(THERMOMETRY_FRAME, rules) == 104);

/// What comes with a picture besides it. Only thermometric data are handed on.
struct AdditionDataInfo {
    uint32_t dataType;
    uint32_t reserved0;
    uint64_t timeStamp;
    char* pData;
    uint32_t dataLength;
    uint32_t reserved1;
};
static_assert(offsetof(AdditionDataInfo, pData) == 16);

/// Runs on a thread of the preview's own; the data lives only for the call.
using ThermometricDataFun = void (*)(long port, AdditionDataInfo* info, void* user);

} // namespace LiveCore
