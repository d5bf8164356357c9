// The device SDK's records of presets, patrols and frames, laid out byte for byte as the device takes them.
#pragma once

#include <cstddef>
#include <cstdint>

/// One preset's name. The name is in the local code page and need not end in a zero byte.
struct QDEV_PRESET_NAME {
    static constexpr std::size_t kNameLength = 32;

    uint32_t dwSize;
    uint16_t wPresetNum;
    uint8_t byRes1[2];
    char byName[kNameLength];
    uint8_t byRes[64];
};
static_assert(sizeof(QDEV_PRESET_NAME) == 104 && offsetof(QDEV_PRESET_NAME, byName) == 8);

/// One key point of a patrol. A point whose preset is 0 is kept only when it is marked.
struct QDEV_CRUISEPOINT_PARAM {
    uint16_t wPresetNo;
    uint16_t wDwell;
    uint8_t bySpeed;
    uint8_t bySupport256PresetNo;
    uint8_t byRes[6];
};
static_assert(sizeof(QDEV_CRUISEPOINT_PARAM) == 12);

/// A whole patrol: its size, then its key points in order.
struct QDEV_CRUISEPOINT_V50 {
    static constexpr std::size_t kMaxPoints = 256;
    static constexpr uint32_t kSize = 3140;

    uint32_t dwSize;
    QDEV_CRUISEPOINT_PARAM struCruisePoint[kMaxPoints];
    uint8_t byRes[64];
};
static_assert(sizeof(QDEV_CRUISEPOINT_V50) == QDEV_CRUISEPOINT_V50::kSize
              && offsetof(QDEV_CRUISEPOINT_V50, struCruisePoint) == 4);

/// A box on the picture, by two corners in the device's coordinates.
struct QDEV_POINT_FRAME {
    int32_t xTop;
    int32_t yTop;
    int32_t xBottom;
    int32_t yBottom;
    int32_t bCounter;
};
static_assert(sizeof(QDEV_POINT_FRAME) == 20);
