// What the fisheye windows exchange with the play window and its PTZ panel.
#pragma once

#include <cstdint>

namespace dewarppane {

struct MountType {
    /// How the lens is mounted: looking down from a ceiling, out from a wall, or up from a desk.
    enum Type { Ceiling = 0, Wall = 1, Desktop = 2 };
};

struct PTZCtrlCmd {
    /// The PTZ panel's movement codes that a dewarped view follows.
    enum Cmd {
        ZoomIn = 11,
        ZoomOut = 12,
        Up = 21,
        Down = 22,
        Left = 23,
        Right = 24,
        UpLeft = 25,
        UpRight = 26,
        DownLeft = 27,
        DownRight = 28,
    };
};

/// Where a dewarped view looks: x the pan and y the tilt in degrees, z the zoom (1 without).
struct WndCtrlParam {
    float x = 0;
    float y = 0;
    float z = 1;
};

/// A point of a patrol of dewarped views.
struct FisheyeCruiseInfo {
    float x = 0;
    float y = 0;
    float z = 1;
    uint8_t speed = 0;
    uint8_t dwell = 0; // seconds; 0 takes the default
};
static_assert(sizeof(FisheyeCruiseInfo) == 16, "a patrol point");

/// The expansion modes: 0 to 3 show the circle and panoramas, 7 to 16 add PTZ views, which patrols need.
inline constexpr int kFirstCruiseMode = 7;
inline constexpr int kLastCruiseMode = 16;
inline bool isCruiseMode(int expandType)
{
    return expandType >= kFirstCruiseMode && expandType <= kLastCruiseMode;
}

} // namespace dewarppane
