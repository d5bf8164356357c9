// What a fisheye camera on the ceiling of a hall films: the room below it through a lens that sees half of all
// directions, drawn into a circle.
#pragma once

#include <QImage>

class QPainter;

namespace devices {

/// The lens is equidistant: a point's distance from the centre of the circle grows with its angle from the axis,
/// and the rim is 90 degrees from it. The circle fills the picture's height and lies in its middle.
inline constexpr double kFisheyeFieldOfView = 180;

/// The room, in metres, seen from the middle of its ceiling. The floor has a grid of one metre, and a red line
/// runs across it at `kFisheyeRedLineX`; each wall has dark pillars and a rail along it, and the wall at +x a blue
/// pillar in its middle. All of them are straight, so a correct dewarping shows them straight.
inline constexpr double kFisheyeRoomHalfWidth = 5;
inline constexpr double kFisheyeCeilingHeight = 3;
inline constexpr double kFisheyeRedLineX = 2;

/// The picture without captions, black outside the circle.
QImage paintFisheyeRoom(const QSize& size);

/// Where a point of the floor, in metres, lies in a picture of that size.
QPointF fisheyePointOfFloor(double x, double y, const QSize& size);

/// Someone who walks to and fro across the hall, away from the red line, at that moment.
void paintFisheyeWalker(QPainter& painter, const QSize& size, double seconds);

} // namespace devices
