// A manual thermometry rule as the device network SDK reports it: a point, a region or a line on the picture, with
// its temperatures. Positions are fractions of the picture's width and height.
#pragma once

#include <cstddef>
#include <cstdint>

struct QKIT_POINT {
    float fX;
    float fY;
};

typedef struct tagQKIT_MANUAL_THERMOMETRY {
    static constexpr int kMaxPoints = 140;
    enum RuleType : uint8_t { PointRule = 0, RegionRule = 1, LineRule = 2 };
    enum Unit : uint8_t { Celsius = 0, Fahrenheit = 1, Kelvin = 2 };

    /// Zero in a record that carries nothing.
    uint32_t dwSize;
    uint32_t dwChannel;
    uint8_t byRes1[8];
    uint8_t byThermometryUnit;
    /// 2 on the last record of a batch.
    uint8_t byBatchMarker;
    uint8_t byRes2[6];
    uint8_t byRuleID;
    uint8_t byEnable;
    uint8_t byRes3[34];
    uint8_t byRuleType;
    uint8_t byRes4[3];
    float fPointTemperature;
    QKIT_POINT struPoint;
    uint8_t byRes5[20];
    float fRegionTemperature;
    uint8_t byRes6[12];
    uint32_t dwPointNum;
    QKIT_POINT struPoints[kMaxPoints];
    uint8_t byRes7[4];
} QKIT_MANUAL_THERMOMETRY;

static_assert(sizeof(QKIT_MANUAL_THERMOMETRY) == 1240);
static_assert(offsetof(QKIT_MANUAL_THERMOMETRY, dwChannel) == 4);
static_assert(offsetof(QKIT_MANUAL_THERMOMETRY, byThermometryUnit) == 16);
static_assert(offsetof(QKIT_MANUAL_THERMOMETRY, byEnable) == 25);
static_assert(offsetof(QKIT_MANUAL_THERMOMETRY, byBatchMarker) == 17);
static_assert(offsetof(QKIT_MANUAL_THERMOMETRY, byRuleID) == 24);
static_assert(offsetof(QKIT_MANUAL_THERMOMETRY, byRuleType) == 60);
static_assert(offsetof(QKIT_MANUAL_THERMOMETRY, fPointTemperature) == 64);
static_assert(offsetof(QKIT_MANUAL_THERMOMETRY, struPoint) == 68);
static_assert(offsetof(QKIT_MANUAL_THERMOMETRY, fRegionTemperature) == 96);
static_assert(offsetof(QKIT_MANUAL_THERMOMETRY, dwPointNum) == 112);
static_assert(offsetof(QKIT_MANUAL_THERMOMETRY, struPoints) == 116);
