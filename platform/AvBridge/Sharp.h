// A shape that a player draws over its picture, in the pixels of the window that shows it.
#pragma once

#include <QMetaType>
#include <QVector>

#include <cstdint>
#include <string>
#include <vector>

class QPainter;

namespace AvBridge {

struct SharpPoint {
    int32_t x = 0;
    int32_t y = 0;
};

struct Sharp {
    enum Kind : int32_t {
        Line = 0,      // through its first two points
        Rectangle = 1, // between two opposite corners
        Polygon = 2,   // closed through all its points
        Dot = 3,       // a filled dot in the box of its two points, or a small one at its only point
        Text = 7,      // the text, at the top of the box of its two points, or from its only point
        PointMark = 9, // a small cross at each point
    };

    int32_t kind = Line;
    /// Non-zero fills a rectangle, polygon or dot.
    uint8_t fill = 0;
    /// 0x00BBGGRR.
    uint32_t colour = 0x0000FF00;
    std::vector<SharpPoint> points;
    /// UTF-8.
    std::string text;
    int32_t lineWidth = 1;
    /// Zero leaves the shape out.
    uint8_t visible = 1;
};

/// Paints the shapes in the order given, with the painter of the window that they were given for.
void DrawSharps(QPainter& painter, const std::vector<Sharp>& shapes);

} // namespace AvBridge

Q_DECLARE_METATYPE(AvBridge::Sharp)
Q_DECLARE_METATYPE(QVector<AvBridge::Sharp>)
