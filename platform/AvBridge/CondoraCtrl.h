// The movable view of a panoramic camera's picture: the player shows a part of the panorama, which is turned left
// and right, up and down, and zoomed, as a dome's lens would be.
#pragma once

#include <QRectF>

#include <cstdint>
#include <functional>

namespace AvBridge {

/// One step of the view, in fractions of the picture: a pan, a tilt, a third value that the view does not use, and a
/// zoom step, positive to zoom in.
struct CondoraMove {
    float fX = 0;
    float fY = 0;
    float fZ = 0;
    float fValue = 0;
};

/// What a rotation is handed: the step, and a kind that is always 0.
struct CondoraTransform {
    const CondoraMove* pMove = nullptr;
    int iType = 0;
};

/// The parameter of command `kCondoraViewCommand`: whether the view is on, then four numbers that it keeps.
struct CondoraViewParam {
    uint8_t byEnable = 0;
    int32_t iValues[4] = {0, 1, 0, 1};
};
static_assert(sizeof(CondoraViewParam) == 20, "the linkage's parameter");

inline constexpr int kCondoraViewCommand = 1177;

/// Every operation may be called from any thread. A port is known while its player plays.
class CCondoraCtrl {
public:
    using RegionSetter = std::function<void(const QRectF& region)>;

    /// The player of the port shows the part of its picture that the setter is handed; an empty part is all of it.
    static void RegisterPort(int port, RegionSetter setter);
    /// When this returns the setter is not running and is never called again.
    static void UnregisterPort(int port);

    /// Moves the view of a port whose view is on; false otherwise, with the reason as the last error.
    bool CondoraRotate(int port, const CondoraTransform& transform);
    /// Only `kCondoraViewCommand` with a `CondoraViewParam` is known: it switches the view on at the middle of the
    /// panorama, or off, showing all of it.
    bool CondoraSetParam(int port, int command, const void* value);

    /// The part shown, empty while the view is off or the port unknown.
    static QRectF ViewOf(int port);
};

} // namespace AvBridge
