// The device SDK's records of the device functions of a play window, laid out byte for byte as the device takes them.
#pragma once

#include <cstddef>
#include <cstdint>

enum QDEV_DEVICE_FUNCTION_COMMAND : uint32_t {
    QDEV_SET_LENS_MULTIPLIER = 292,
    QDEV_GET_LENS_MULTIPLIER = 293,
    QDEV_SET_ZERO_ZOOM_CFG = 1106,
    QDEV_GET_ZERO_ZOOM_CFG = 1107,
    QDEV_GET_TRACK_CFG = 3228,
    QDEV_SET_TRACK_CFG = 3229,
    QDEV_GET_THERMAL_STD_CFG = 6771,
    QDEV_SET_THERMAL_STD_CFG = 6772,
};

/// Whether a dome follows a moving target by itself. A client sends back what it does not change.
struct QDEV_TRACK_CFG {
    uint32_t size;
    uint8_t enable;
    uint8_t reserved[63];
};
static_assert(sizeof(QDEV_TRACK_CFG) == 68 && offsetof(QDEV_TRACK_CFG, enable) == 4);

/// The lens multiplier that a dome needs set to 1 before it may track.
struct QDEV_LENS_MULTIPLIER {
    uint8_t reserved[6];
    uint16_t multiplier;
};
static_assert(sizeof(QDEV_LENS_MULTIPLIER) == 8 && offsetof(QDEV_LENS_MULTIPLIER, multiplier) == 6);

/// The zoom of a recorder's zero channel onto one of its sub-pictures. The point is a fraction of the picture.
struct QDEV_ZERO_ZOOM_CFG {
    enum ZoomState : uint8_t { ShowsGrid = 0, ZoomedIn = 1 };

    uint32_t head;
    float x;
    float y;
    uint8_t state;
    /// How many sub-pictures the channel previews; 0 for none.
    uint8_t previewNumber;
    uint8_t reserved[62];
};
static_assert(sizeof(QDEV_ZERO_ZOOM_CFG) == 76);
static_assert(offsetof(QDEV_ZERO_ZOOM_CFG, x) == 4 && offsetof(QDEV_ZERO_ZOOM_CFG, y) == 8);
static_assert(offsetof(QDEV_ZERO_ZOOM_CFG, state) == 12 && offsetof(QDEV_ZERO_ZOOM_CFG, previewNumber) == 13);

/// The buffers of a standard configuration or control request; what a command does not use stays null and 0.
struct QDEV_STD_CONFIG {
    const void* lpCondBuffer;
    uint32_t dwCondSize;
    const void* lpInBuffer;
    uint32_t dwInSize;
    void* lpOutBuffer;
    uint32_t dwOutSize;
    void* lpStatusBuffer;
    uint32_t dwStatusSize;
    uint8_t reserved[32];
};

/// The thermal configuration of a channel, as the device keeps it; the condition is the channel number.
inline constexpr uint32_t kThermalStdConfigSize = 1044;

bool QDEV_GetSTDConfig(int login, uint32_t command, QDEV_STD_CONFIG* config);
/// 6772 writes the thermal configuration back. 6708: the condition is the channel (4 bytes), the input one
/// `QKIT_MANUAL_THERMOMETRY`; a record whose enable byte is 0 deletes its rule.
bool QDEV_SetSTDConfig(int login, uint32_t command, QDEV_STD_CONFIG* config);
