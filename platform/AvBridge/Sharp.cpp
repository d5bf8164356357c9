#include "Sharp.h"

#include <QPainter>
#include <QPolygon>

namespace AvBridge {

namespace {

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
        if (!points.isEmpty()) {
            painter.setBrush(colour);
            painter.drawEllipse(points[0], 3, 3);
        }
        break;
    case Sharp::Text:
        if (!points.isEmpty())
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
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Sharp& shape : shapes) {
        if (shape.visible)
            drawOne(painter, shape);
    }
    painter.restore();
}

} // namespace AvBridge
