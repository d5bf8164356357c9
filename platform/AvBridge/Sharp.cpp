#include "Sharp.h"

#include <QPainter>
#include <QPolygon>

namespace AvBridge {

namespace {

constexpr int kSmallDotRadius = 3;

QColor toColour(uint32_t value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QPolygon toPolygon(const std::vector<SharpPoint>& points)
{
    QPolygon polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const SharpPoint& point : points)
        polygon.append(QPoint(point.x, point.y));
    return polygon;
}

void drawOne(QPainter& painter, const Sharp& shape)
{
    const QColor colour = toColour(shape.colour);
    painter.setPen(QPen(colour, std::max(1, shape.lineWidth)));
    painter.setBrush(shape.fill ? QBrush(colour) : Qt::NoBrush);
    const QPolygon points = toPolygon(shape.points);
    switch (shape.kind) {
    case Sharp::Line:
        if (points.size() >= 2)
            painter.drawLine(points[0], points[1]);
        break;
    case Sharp::Rectangle:
        if (points.size() >= 2)
            painter.drawRect(QRect(points[0], points[1]).normalized());
        break;
    case Sharp::Polygon:
        if (!points.isEmpty())
            painter.drawPolygon(points);
        break;
    case Sharp::Dot:
        painter.setBrush(colour);
        if (points.size() >= 2)
            painter.drawEllipse(QRect(points[0], points[1]).normalized());
        else if (!points.isEmpty())
            painter.drawEllipse(points[0], kSmallDotRadius, kSmallDotRadius);
        break;
    case Sharp::Text:
        if (points.size() >= 2)
            painter.drawText(QRect(points[0], points[1]).normalized(),
                             Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, QString::fromStdString(shape.text));
        else if (!points.isEmpty())
            painter.drawText(points[0], QString::fromStdString(shape.text));
        break;
    case Sharp::PointMark:
        for (const QPoint& point : points) {
            painter.drawLine(point - QPoint(4, 0), point + QPoint(4, 0));
            painter.drawLine(point - QPoint(0, 4), point + QPoint(0, 4));
        }
        break;
    default:
        break;
    }
}

} // namespace

void DrawSharps(QPainter& painter, const std::vector<Sharp>& shapes)
{
    painter.save();
    for (const Sharp& shape : shapes) {
        // Straight lines one pixel wide stay on their pixels, crisp and at full strength; smoothed, they would spread
        // over two at half strength and all but vanish on a bright picture.
        painter.setRenderHint(QPainter::Antialiasing, shape.kind == Sharp::Dot || shape.kind == Sharp::Text);
        if (shape.visible)
            drawOne(painter, shape);
    }
    painter.restore();
}

} // namespace AvBridge
