/*
 * Keeps one search rule in two forms, corner fractions in m_polygon and a pixel shape in
 * m_vecShapes, and updates both while the operator drags. OpenDraw lays down the starting rule,
 * places the search button and has the widget's events filtered; eventFilter then leads the mouse
 * to onPress, onMove and onRelease, and a new size to onResize. Changed shapes go out through
 * SignalDrawDigitalZoom, while Draw paints the same fractions with a QPainter. m_mutex guards the
 * corners and the widget's rectangle, which the draw callback reads too.
 */
#include "RuleSearchDelegate.h"

#include "MouseDrag.h"

#include <OvixGUIToolkit/core/SharedIcon.h>
#include <resources/SkinColor.h>

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace OvixPlayWindow {
namespace {

/// A press closer than this to a corner or to the line, in pixels, takes it.
constexpr double kGrabDistance = 5.0;
/// The button keeps this far from the rule and from the widget's edges.
constexpr int kButtonGap = 5;
constexpr int kButtonSize = 48;
/// The radius of the round handle at each corner.
constexpr int kHandleRadius = 5;
constexpr int kRuleLineWidth = 3;
const char* const kSearchIcon = ":/OvixZentor/Icon/Images/Public/Icon/TroviSearchBtn.png";

// The corners run round the outline: top left, bottom left, bottom right, top right. DrawRule
// joins neighbours in this order, so swapping two of them would cross the sides.
const QPolygonF kAreaAtOpening(QVector<QPointF>{{0.25, 0.25}, {0.25, 0.75}, {0.75, 0.75}, {0.75, 0.25}});
const QPolygonF kLineAtOpening(QVector<QPointF>{{0.25, 0.25}, {0.75, 0.75}});

// Cuts the fraction of a pixel off: 0.25 of a width of 1001 gives 250.
AvBridge::SharpPoint pixelOf(const QPointF& vertex, double width, double height)
{
    return {static_cast<int32_t>(vertex.x() * width), static_cast<int32_t>(vertex.y() * height)};
}

double clampedToWidget(double fraction)
{
    return std::clamp(fraction, 0.0, 1.0);
}

/// How far a shape may move on one axis without a corner leaving the widget: what brings the farthest corner
/// back to the edge.
void correctTowardsWidget(double moved, double& correction)
{
    // The caller starts at 0 and passes the corners one after another, so the largest overshoot
    // wins. Corners at -0.1 and then -0.3 give corrections of 0.1 and then 0.3; a corner at 1.2
    // gives -0.2, and a later one at 1.1 leaves that as it is.
    if (moved <= 0 && moved <= correction) {
        if (correction == 0)
            correction = -moved;
        correction = std::max(-moved, correction);
    } else if (moved >= 1 && moved >= correction) {
        if (correction == 0)
            correction = 1 - moved;
        correction = std::min(correction, 1 - moved);
    }
}

} // namespace

CRuleSearchDelegate::CRuleSearchDelegate(QObject* parent) : CAbstractDrawDelegate(parent)
{
    ClearDraw();
}

// Returns false, with nothing changed here, when watchWidget turns the widget down. The button is
// made at the first opening and reused by later ones, which only move it to the new widget's
// parent.
bool CRuleSearchDelegate::OpenDraw(QWidget* widget)
{
    if (!watchWidget(m_pWidget, widget))
        return false;
    if (!m_pSearchButton) {
        m_pSearchButton = new QToolButton(widget);
        m_pSearchButton->setFixedSize(kButtonSize, kButtonSize);
        m_pSearchButton->setIconSize(QSize(kButtonSize, kButtonSize));
        m_pSearchButton->setIcon(OvixGUIToolkit::SharedIcon(kSearchIcon));
        m_pSearchButton->setToolTip(tr("Search"));
        connect(m_pSearchButton, &QToolButton::clicked, this, &CRuleSearchDelegate::SignalClickedSearchBtn);
    }
    // Over the surface rather than in it, so that the player's picture never covers it.
    if (QWidget* above = widget->parentWidget())
        m_pSearchButton->setParent(above);

    const int width = widget->width();
    const int height = widget->height();
    // A rule type other than Area and Line lays down no new rule, and m_polygon stays as it was.
    const QPolygonF* vertices = m_nRuleType == Area ? &kAreaAtOpening : m_nRuleType == Line ? &kLineAtOpening : nullptr;
    if (vertices) {
        AvBridge::Sharp shape;
        shape.kind = m_nRuleType == Area ? AvBridge::Sharp::Polygon : AvBridge::Sharp::Line;
        shape.fill = 0;
        shape.colour = ShapeColour(m_nRuleType == Area ? OvixGUIToolkit::SkinColor::kRuleArea
                                                       : OvixGUIToolkit::SkinColor::kRuleLine);
        shape.lineWidth = kRuleLineWidth;
        shape.visible = 1;
        m_vecShapes = {shapeOf(shape, *vertices, width, height)};
        emit SignalDrawDigitalZoom(m_vecShapes);
        // Taken only after the signal has gone out. The mutex is not recursive, so a directly
        // connected slot that calls GetPolygon would block itself if the lock were already held.
        const std::lock_guard lock(m_mutex);
        m_polygon = *vertices;
    }

    QRectF bounds;
    {
        const std::lock_guard lock(m_mutex);
        bounds = m_polygon.boundingRect();
    }
    // ClearDraw hides the button and a change of parent hides a widget as well, so it has to be
    // shown again at each opening.
    m_pSearchButton->show();
    m_pSearchButton->raise();
    // On a widget of 800 by 600 the opening area ends at (0.75, 0.75), which puts the button at
    // (605, 450) in the widget's pixels, then mapped to the button's parent. An empty polygon has
    // an empty bounding box and puts it at (5, 0).
    m_pSearchButton->move(
        widget->mapTo(m_pSearchButton->parentWidget(), QPoint(static_cast<int>(bounds.right() * width + kButtonGap),
                                                              static_cast<int>(bounds.bottom() * height))));
    filterWidget(widget, m_rcWidget, m_mutex);
    emit SignalDigitalZoomChanged(true);
    return true;
}

void CRuleSearchDelegate::CloseDraw()
{
    // When unwatchWidget returns false the close ends here: no signal goes out and the rule stays.
    if (!unwatchWidget(m_pWidget, m_rcWidget, m_mutex))
        return;
    emit SignalDigitalZoomRegion(-1, -1, -1, -1);
    emit SignalDigitalZoomChanged(false);
    ClearDraw();
}

// Leaves m_pWidget alone, so the delegate still counts as opened afterwards. The button is hidden
// rather than deleted, ready for the next OpenDraw, and the empty polygon makes DrawRule return
// early.
void CRuleSearchDelegate::ClearDraw()
{
    emit SignalDrawDigitalZoom({});
    if (m_pSearchButton)
        m_pSearchButton->hide();
    const std::lock_guard lock(m_mutex);
    m_polygon.clear();
}

// The port and the size passed in are ignored; DrawRule scales by m_rcWidget, so that rectangle
// has to follow the widget, which onResize sees to.
void CRuleSearchDelegate::Draw(long /*port*/, QPainter& painter, const QSize& /*size*/)
{
    DrawRule(painter);
}

// Hands out a copy made under the lock, so the caller can work on it without holding anything.
// Calling this with m_mutex already held would deadlock.
QPolygonF CRuleSearchDelegate::GetPolygon() const
{
    const std::lock_guard lock(m_mutex);
    return m_polygon;
}

// Returns false on every path, so the widget still gets the events that the drag has used.
bool CRuleSearchDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_pWidget || watched != m_pWidget)
        return false;
    if (routeMouseDrag(*event, *m_pWidget, *this, &CRuleSearchDelegate::onPress, &CRuleSearchDelegate::onMove,
                       &CRuleSearchDelegate::onRelease))
        return false;
    if (event->type() == QEvent::Resize)
        onResize();
    return false;
}

// Only a press with the left button alone starts a drag; with another button held as well it is
// ignored.
void CRuleSearchDelegate::onPress(const QMouseEvent& event)
{
    if (event.buttons() != Qt::LeftButton)
        return;
    const QPointF position = event.localPos();
    const double width = m_pWidget->width();
    const double height = m_pWidget->height();
    // Also stores which corner was hit in m_nSelectedVertex, for onMove.
    m_bDragVertex = pointInVertex(position);

    const QPolygonF polygon = GetPolygon();
    // The inside test works in fractions, while the line test below works in pixels, so that the
    // grab distance is the same on both axes whatever the widget's proportions.
    m_bDragShape = polygon.containsPoint(QPointF(position.x() / width, position.y() / height), Qt::WindingFill);
    m_bDragLine = polygon.size() == 2
                  && pointOnLine(QPointF(polygon[0].x() * width, polygon[0].y() * height),
                                 QPointF(polygon[1].x() * width, polygon[1].y() * height), position);
    // A move of the whole rule is worked out from this snapshot and the press point. Adding up
    // small steps instead would pile up rounding and lose the pointer once the rule had been held
    // at an edge.
    if (m_bDragShape || m_bDragLine) {
        m_polygonAtPress = polygon;
        m_vecShapesAtPress = m_vecShapes;
    }
    m_ptPress = position;
    m_bPressed = true;
}

void CRuleSearchDelegate::onMove(const QMouseEvent& event)
{
    if (!m_bPressed)
        return;
    const QPointF position = event.localPos();
    const int width = m_pWidget->width();
    const int height = m_pWidget->height();
    bool moved = false;
    // The corner comes before the whole rule, because a press near a corner can also count as
    // inside the area or on the line.
    if (m_bDragVertex && !m_vecShapes.isEmpty()) {
        const std::lock_guard lock(m_mutex);
        const AvBridge::Sharp& before = m_vecShapes.first();
        AvBridge::Sharp shape = before;
        shape.points.clear();
        QPolygonF vertices;
        for (int index = 0; index < m_polygon.size(); ++index) {
            if (index == m_nSelectedVertex) {
                // A pointer dragged past the edge leaves the corner on it: x = 840 on a width of
                // 800 is 1.05 and becomes 1.0.
                const QPointF vertex(clampedToWidget(position.x() / width), clampedToWidget(position.y() / height));
                vertices << vertex;
                shape.points.push_back(pixelOf(vertex, width, height));
            } else {
                vertices << m_polygon[index];
                // The corners that are not dragged keep their pixels as they are; they are worked
                // out from the fractions only if the shape has fewer points than the polygon.
                shape.points.push_back(static_cast<size_t>(index) < before.points.size()
                                           ? before.points[static_cast<size_t>(index)]
                                           : pixelOf(m_polygon[index], width, height));
            }
        }
        m_polygon = vertices;
        m_vecShapes = {shape};
        moved = true;
    } else if ((m_bDragShape || m_bDragLine) && !m_vecShapesAtPress.isEmpty()) {
        // Whole pixels, so that the rule moves as the pointer does.
        const auto dx = static_cast<int>(m_ptPress.x() - position.x());
        // Measured from the pointer back to the press, hence the subtraction below. With a press
        // at 100 and the pointer at 140 on a width of 400, dx is -40 and the fraction -0.1, so a
        // corner at 0.25 goes to 0.35.
        const auto dy = static_cast<int>(m_ptPress.y() - position.y());
        const float fractionX = static_cast<float>(dx) / static_cast<float>(width);
        const float fractionY = static_cast<float>(dy) / static_cast<float>(height);
        double correctionX = 0;
        double correctionY = 0;
        // One correction per axis is gathered over all corners before any is moved, which keeps
        // the rule's form at an edge. An area from 0.25 to 0.75 dragged right by 0.4 would reach
        // 1.15; the correction of -0.15 leaves it from 0.5 to 1.0.
        for (const QPointF& vertex : m_polygonAtPress) {
            correctTowardsWidget(vertex.x() - fractionX, correctionX);
            correctTowardsWidget(vertex.y() - fractionY, correctionY);
        }
        QPolygonF vertices;
        for (const QPointF& vertex : m_polygonAtPress)
            vertices << QPointF(vertex.x() - fractionX + correctionX, vertex.y() - fractionY + correctionY);
        const std::lock_guard lock(m_mutex);
        m_polygon = vertices;
        m_vecShapes = {shapeOf(m_vecShapesAtPress.first(), vertices, width, height)};
        moved = true;
    }
    if (moved)
        emit SignalDrawDigitalZoom(m_vecShapes);
    // Has to stay outside the locked blocks above, since it takes the mutex itself through
    // GetPolygon.
    placeSearchButton(true);
}

void CRuleSearchDelegate::onRelease(const QMouseEvent& event)
{
    if (!m_bPressed)
        return;
    // The three drag flags may stay set: onMove does nothing until the next press, and onPress
    // sets them anew first.
    m_bPressed = false;
    const QPointF release = event.localPos();
    // Sent unless the release lies to the right of the press and not above it. After a press at
    // (100, 100), a release at (100, 150) sends it and one at (150, 100) does not.
    if (release.x() <= m_ptPress.x() || release.y() < m_ptPress.y())
        emit SignalDigitalZoomRegion(-1, -1, -1, -1);
}

void CRuleSearchDelegate::onResize()
{
    const int width = m_pWidget->width();
    const int height = m_pWidget->height();
    bool rebuilt = false;
    {
        const std::lock_guard lock(m_mutex);
        m_rcWidget = m_pWidget->rect();
        // The rule keeps its kind and colour; only its pixels follow the new size.
        if (!m_polygon.isEmpty() && !m_vecShapes.isEmpty()) {
            // The fractions are the lasting form: a corner at 0.25 goes from pixel 200 to pixel
            // 100 when the width shrinks from 800 to 400.
            m_vecShapes = {shapeOf(m_vecShapes.first(), m_polygon, width, height)};
            rebuilt = true;
        }
    }
    if (rebuilt)
        emit SignalDrawDigitalZoom(m_vecShapes);
    placeSearchButton(false);
}

// Holds the mutex for the whole painting, so a drag cannot change the corners halfway through.
// Nothing is drawn without a rectangle or corners, for an unknown rule type, or for a line with
// fewer than two ends.
void CRuleSearchDelegate::DrawRule(QPainter& painter)
{
    const std::lock_guard lock(m_mutex);
    if (m_rcWidget.isNull() || m_polygon.isEmpty())
        return;
    const bool area = m_nRuleType == Area;
    if (!area && (m_nRuleType != Line || m_polygon.size() < 2))
        return;
    const double width = m_rcWidget.width();
    const double height = m_rcWidget.height();
    const auto pixel = [&](const QPointF& vertex) {
        return QPoint(static_cast<int>(vertex.x() * width), static_cast<int>(vertex.y() * height));
    };

    painter.save();
    painter.setPen(
        QPen(area ? OvixGUIToolkit::SkinColor::kRuleArea : OvixGUIToolkit::SkinColor::kRuleLine, kRuleLineWidth));
    const int corners = area ? m_polygon.size() : 2;
    if (area) {
        // The remainder closes the outline: with four corners, index 3 is joined to index 0.
        for (int index = 0; index < corners; ++index)
            painter.drawLine(pixel(m_polygon[index]), pixel(m_polygon[(index + 1) % corners]));
    } else {
        painter.drawLine(pixel(m_polygon[0]), pixel(m_polygon[1]));
    }
    for (int index = 0; index < corners; ++index) {
        const double x = m_polygon[index].x() * width;
        const double y = m_polygon[index].y() * height;
        const QPoint topLeft(static_cast<int>(x - kHandleRadius), static_cast<int>(y - kHandleRadius));
        const QPoint bottomRight(static_cast<int>(x + kHandleRadius), static_cast<int>(y + kHandleRadius));
        painter.drawEllipse(QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())));
    }
    painter.restore();
}

// The first corner in polygon order wins when two are near. On a miss m_nSelectedVertex keeps its
// old value, so it means something only while m_bDragVertex is set.
bool CRuleSearchDelegate::pointInVertex(const QPointF& position)
{
    const std::lock_guard lock(m_mutex);
    const double width = m_rcWidget.width();
    const double height = m_rcWidget.height();
    for (int index = 0; index < m_polygon.size(); ++index) {
        const QPointF vertex(m_polygon[index].x() * width, m_polygon[index].y() * height);
        if (QLineF(vertex, position).length() < kGrabDistance) {
            m_nSelectedVertex = index;
            return true;
        }
    }
    return false;
}

bool CRuleSearchDelegate::pointOnLine(const QPointF& first, const QPointF& second, const QPointF& position)
{
    const QLineF line(first, second);
    const QLineF towards(first, position);
    const double angle = line.angleTo(towards);
    // The distance at right angles to the line: from (0, 0) to (100, 0), a press at (50, 3) is 3
    // away and takes it, one at (50, 5) does not. Two ends on the same spot make a line of length
    // 0, which no press takes.
    const double distance = towards.length() * std::abs(std::sin(qDegreesToRadians(angle)));
    if (distance >= kGrabDistance)
        return false;
    // Between the ends, not on the line's extension beyond them.
    return line.length() > QLineF(position, second).length() && line.length() > towards.length();
}

AvBridge::Sharp CRuleSearchDelegate::shapeOf(AvBridge::Sharp shape, const QPolygonF& vertices, int width, int height)
{
    shape.points.clear();
    for (const QPointF& vertex : vertices)
        shape.points.push_back(pixelOf(vertex, width, height));
    return shape;
}

void CRuleSearchDelegate::placeSearchButton(bool insideWidget)
{
    if (!m_pSearchButton || !m_pWidget)
        return;
    // On a tie the earlier corner wins, so the untouched area gets its button at the bottom right,
    // where OpenDraw put it.
    QPointF rightmost(0, 0);
    for (const QPointF& vertex : GetPolygon()) {
        if (vertex.x() > rightmost.x())
            rightmost = vertex;
    }
    const int width = m_pWidget->width();
    const int height = m_pWidget->height();
    QPoint position(static_cast<int>(width * rightmost.x() + kButtonGap), static_cast<int>(height * rightmost.y()));
    // With a width of 800 and a corner on the right edge the button would start at 805; it is set
    // to 800 - 48 - 5 = 747 instead and may then cover part of the rule.
    if (insideWidget) {
        if (position.x() + m_pSearchButton->width() > width)
            position.setX(width - m_pSearchButton->width() - kButtonGap);
        if (position.y() + m_pSearchButton->height() > height)
            position.setY(height - m_pSearchButton->height() - kButtonGap);
    }
    m_pSearchButton->show();
    m_pSearchButton->raise();
    // mapTo needs the button's parent to be above m_pWidget, which the setParent in OpenDraw
    // arranges.
    m_pSearchButton->move(m_pWidget->mapTo(m_pSearchButton->parentWidget(), position));
}

} // namespace OvixPlayWindow
