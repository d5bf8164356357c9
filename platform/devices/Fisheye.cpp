/*
 * Casts a ray for each part of a pixel: its place in the circle gives an angle from the lens axis
 * and a direction round it, and the floor or wall that the ray meets gives the colour.
 * fisheyePointOfFloor goes the other way, from floor to picture, and places the walker, so both
 * must keep to one lens formula. Nothing is kept between calls.
 */
#include "Fisheye.h"

#include <QPainter>

#include <array>
#include <cmath>

namespace devices {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSamplesPerSide = 2; // each pixel is the mean of a few rays, so that thin lines stay smooth

constexpr double kGridSpacing = 1;
constexpr double kGridLineWidth = 0.04;
constexpr double kRedLineWidth = 0.12;
constexpr double kPillarSpacing = 2.5;
constexpr double kPillarWidth = 0.12;
constexpr double kBluePillarWidth = 0.3;
constexpr double kRailHeight = 1;
constexpr double kRailWidth = 0.06;

// The walker goes along a straight line of the floor, and back, in this many seconds.
constexpr double kWalkX = -2.5;
constexpr double kWalkHalfLength = 2.5;
constexpr double kWalkSeconds = 16;
constexpr double kWalkerRadius = 0.25;
constexpr QRgb kWalker = qRgb(40, 110, 60);

constexpr QRgb kTile = qRgb(205, 200, 188);
constexpr QRgb kGridLine = qRgb(70, 70, 76);
constexpr QRgb kRedLine = qRgb(220, 30, 30);
constexpr QRgb kPillar = qRgb(60, 52, 48);
constexpr QRgb kBluePillar = qRgb(30, 60, 220);
constexpr QRgb kRail = qRgb(40, 40, 40);
constexpr std::array<QRgb, 4> kWalls = {qRgb(170, 186, 160), qRgb(186, 170, 150), qRgb(160, 172, 190),
                                        qRgb(190, 182, 140)};

bool near(double value, double spacing, double width)
{
    const double offset = std::remainder(value, spacing);
    return std::abs(offset) < width / 2;
}

QRgb floorAt(double x, double y)
{
    // Tested first because x = 2 is also a grid line, which would otherwise cover the middle of
    // the red one.
    if (std::abs(x - kFisheyeRedLineX) < kRedLineWidth / 2)
        return kRedLine;
    return near(x, kGridSpacing, kGridLineWidth) || near(y, kGridSpacing, kGridLineWidth) ? kGridLine : kTile;
}

// `along` runs along the wall from its middle, `height` up from the floor.
QRgb wallAt(int wall, double along, double height)
{
    // The middle of a wall is also a multiple of the pillar spacing, so a dark pillar would hide
    // this one if tested first.
    if (wall == 0 && std::abs(along) < kBluePillarWidth / 2)
        return kBluePillar;
    if (near(along, kPillarSpacing, kPillarWidth))
        return kPillar;
    if (std::abs(height - kRailHeight) < kRailWidth / 2)
        return kRail;
    return kWalls[static_cast<size_t>(wall)];
}

// What the ray from the camera sees. z points up; the camera looks down.
QRgb sample(double dx, double dy, double dz)
{
    constexpr double h = kFisheyeRoomHalfWidth;
    // Along an axis the floor ends 5 m out, about 59 degrees from straight down; a ray flatter
    // than that passes the bounds check below and goes on to the walls.
    if (dz < 0) {
        const double t = kFisheyeCeilingHeight / -dz;
        const double x = dx * t;
        const double y = dy * t;
        if (std::abs(x) <= h && std::abs(y) <= h)
            return floorAt(x, y);
    }
    // The wall that the ray meets first: +x, +y, -x, -y.
    const double tx = std::abs(dx) > 1e-9 ? h / std::abs(dx) : INFINITY;
    // An axis along which the ray hardly moves counts as infinitely far, so the other axis decides
    // the wall.
    const double ty = std::abs(dy) > 1e-9 ? h / std::abs(dy) : INFINITY;
    const bool acrossX = tx <= ty;
    const double t = acrossX ? tx : ty;
    const double height = kFisheyeCeilingHeight + dz * t;
    if (height > kFisheyeCeilingHeight)
        return kWalls[0];
    const int wall = acrossX ? (dx > 0 ? 0 : 2) : (dy > 0 ? 1 : 3);
    const double along = acrossX ? dy * t : dx * t;
    return wallAt(wall, along, height);
}

} // namespace

QImage paintFisheyeRoom(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const double radius = std::min(size.width(), size.height()) / 2.0;
    const double centreX = size.width() / 2.0;
    const double centreY = size.height() / 2.0;
    const double rimAngle = kFisheyeFieldOfView / 2 * kPi / 180;

    for (int row = 0; row < size.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(row));
        for (int column = 0; column < size.width(); ++column) {
            int red = 0;
            int green = 0;
            int blue = 0;
            for (int i = 0; i < kSamplesPerSide * kSamplesPerSide; ++i) {
                const double u = (column + (i % kSamplesPerSide + 0.5) / kSamplesPerSide - centreX) / radius;
                const double v = (row + (i / kSamplesPerSide + 0.5) / kSamplesPerSide - centreY) / radius;
                const double r = std::hypot(u, v);
                // A ray outside the circle adds no light but still counts in the mean, so pixels
                // on the rim fade into black.
                if (r > 1)
                    continue;
                const double theta = r * rimAngle;
                const double phi = std::atan2(v, u);
                const QRgb colour =
                    sample(std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), -std::cos(theta));
                red += qRed(colour);
                green += qGreen(colour);
                blue += qBlue(colour);
            }
            constexpr int n = kSamplesPerSide * kSamplesPerSide;
            line[column] = qRgb(red / n, green / n, blue / n);
        }
    }
    return picture;
}

// The inverse of the mapping in paintFisheyeRoom. In a 640x360 picture the radius is 180 pixels;
// the point (3, 0) lies 45 degrees from the axis, half of the 90 at the rim, and so lands at (410,
// 180).
QPointF fisheyePointOfFloor(double x, double y, const QSize& size)
{
    const double radius = std::min(size.width(), size.height()) / 2.0;
    const double theta = std::atan2(std::hypot(x, y), kFisheyeCeilingHeight);
    const double r = theta / (kFisheyeFieldOfView / 2 * kPi / 180) * radius;
    const double phi = std::atan2(y, x);
    return {size.width() / 2.0 + r * std::cos(phi), size.height() / 2.0 + r * std::sin(phi)};
}

void paintFisheyeWalker(QPainter& painter, const QSize& size, double seconds)
{
    // There and back, passing the middle of the hall at every whole period.
    const double phase = std::fmod(seconds / kWalkSeconds + 0.25, 1.0);
    // A triangle wave: y is 0 at 0 seconds, 2.5 at 4, 0 at 8, -2.5 at 12 and 0 again at 16.
    const double y = kWalkHalfLength * (phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
    const QPointF centre = fisheyePointOfFloor(kWalkX, y, size);
    const QPointF rim = fisheyePointOfFloor(kWalkX + kWalkerRadius, y, size);
    // The lens shrinks things towards the rim, so the size is measured in the picture, between the
    // walker's centre and a point 0.25 m beside it.
    const double radius = std::max(1.5, std::hypot(rim.x() - centre.x(), rim.y() - centre.y()));
    painter.save();
    // The centre is in picture pixels, so a transform set by the caller must not move it.
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kWalker));
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

} // namespace devices
