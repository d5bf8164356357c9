// What the on-screen PTZ controller paints over the picture, and the thermometry rules that it keeps for it.
#include "OnScreenPtzController.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Coordinates are fractions of the picture, so this tolerance is far below a pixel: on a picture
// 1920 wide it is about 0.02 of one.
constexpr float kNoCoordinate = 0.00001F;
constexpr int kCrossArm = 15;
constexpr int kLabelWidth = 100;
constexpr int kLabelReach = 50;
constexpr int kLabelHeight = 30;
constexpr int kPlayerLabelWidth = 50;
constexpr int kPlayerLabelHeight = 17;
constexpr int kLabelFontHeight = 20;
constexpr int kLabelFontWidth = 10; // the average width of a character
// What a font's stretch may be, in hundredths of its own width.
constexpr int kLeastStretch = 1;
constexpr int kMostStretch = 4000;
const QColor kLabelColour(0, 255, 0);

constexpr uint32_t kRuleColour = 0x000000FF; // RGB(255, 0, 0)

// Both coordinates must be near zero before a point counts as empty. A point on the left edge, say
// 0 and 0.5, is a real one and is kept.
bool isNoPoint(const QKIT_POINT& point)
{
    return std::fabs(point.fX) <= kNoCoordinate && std::fabs(point.fY) <= kNoCoordinate;
}

// The label's font is as narrow as its width asks, whatever the family's own proportions.
QFont LabelFont(QFont font)
{
    font.setPixelSize(kLabelFontHeight);
    // The stretch is taken off before measuring, because DrawLabel leaves the narrowed font in the
    // painter and the next label starts from it; measuring that one would give a wrong ratio. With
    // a natural average of 12 pixels the stretch becomes 1000 / 12, rounded to 83.
    font.setStretch(QFont::Unstretched);
    const int natural = QFontMetrics(font).averageCharWidth();
    // A font that reports no average width stays unstretched, which also keeps the division from
    // meeting a zero.
    if (natural > 0)
        font.setStretch(qBound(kLeastStretch, qRound(100.0 * kLabelFontWidth / natural), kMostStretch));
    return font;
}

} // namespace

// One rule ready to paint: its corners in video pixels and the finished text, so that painting
// needs neither the records nor the lock.
struct COnScreenPtzController::RuleLabel {
    QPolygon polygon;
    QString text;
};

// The state that overlaySnapshot copies in one go, so that DrawOverlay works on values that belong
// together even while other calls change the members.
struct COnScreenPtzController::Overlay {
    int mode = NoMode;
    bool dragging = false;
    QPoint dragStart;
    QPoint dragEnd;
    QPoint markStart;
    QPoint markEnd;
    QRect markBox;
    int videoWidth = 0;
    int videoHeight = 0;
    std::vector<RuleLabel> rules; // in ascending rule id
};

// AddRulePolygon multiplies by this size when records arrive, so the size has to be set before
// them. Polygons that are already stored keep their pixels.
void COnScreenPtzController::SetVideoSize(int width, int height)
{
    const std::lock_guard lock(m_mutex);
    m_iVideoWidth = width;
    m_iVideoHeight = height;
}

// Only the flag changes here. UpdateThermometryShapes reads it on its next run and then sends
// either the shapes or an empty list.
void COnScreenPtzController::SetDrawByPlayer(bool byPlayer)
{
    const std::lock_guard lock(m_mutex);
    m_bDrawByPlayer = byPlayer;
}

// Replaces the polygons but not the records, so the label texts still come from the last
// SetManualThermometryData, looked up by rule id.
void COnScreenPtzController::SetRulePolygons(const QMap<int, QPolygon>& polygons)
{
    const std::lock_guard lock(m_mutex);
    m_rulePolygons = polygons;
}

// Records and polygons are replaced under one lock, so that no painter or shape update pairs new
// outlines with old temperatures.
void COnScreenPtzController::SetManualThermometryData(const std::vector<QKIT_MANUAL_THERMOMETRY>& records)
{
    const std::lock_guard lock(m_mutex);
    m_ruleRecords.clear();
    m_rulePolygons.clear();
    for (const QKIT_MANUAL_THERMOMETRY& record : records) {
        m_ruleRecords.push_back(record);
        AddRulePolygon(record);
    }
    // The records stay, so that labels still find them.
    if (!m_bThermometryOn || records.empty())
        m_rulePolygons.clear();
}

// The caller holds m_mutex, since this reads the video size and writes m_rulePolygons without
// locking. A record without a usable point adds nothing. For a rule id that is already there, the
// later polygon replaces the earlier one.
void COnScreenPtzController::AddRulePolygon(const QKIT_MANUAL_THERMOMETRY& record)
{
    if (record.dwSize == 0)
        return;
    // The product is cut, not rounded: 0.333 of a width of 704 is 234.4 and gives 234.
    const auto toPixels = [this](const QKIT_POINT& point) {
        return QPoint(static_cast<int>(static_cast<float>(m_iVideoWidth) * point.fX),
                      static_cast<int>(static_cast<float>(m_iVideoHeight) * point.fY));
    };
    QPolygon polygon;
    switch (record.byRuleType) {
    case QKIT_MANUAL_THERMOMETRY::PointRule:
        if (isNoPoint(record.struPoint))
            return;
        polygon.append(toPixels(record.struPoint));
        break;
    case QKIT_MANUAL_THERMOMETRY::RegionRule:
    case QKIT_MANUAL_THERMOMETRY::LineRule: {
        // The device's count is not trusted beyond what the record holds.
        const uint32_t count = std::min<uint32_t>(record.dwPointNum, QKIT_MANUAL_THERMOMETRY::kMaxPoints);
        // Empty slots are left out, so the polygon may have fewer points than the record counts.
        // That matters later, because drawing goes by the number of points: only one or four of
        // them give a shape with a label.
        for (uint32_t i = 0; i < count; ++i) {
            if (!isNoPoint(record.struPoints[i]))
                polygon.append(toPixels(record.struPoints[i]));
        }
        if (polygon.isEmpty())
            return;
        break;
    }
    default:
        return;
    }
    m_rulePolygons.insert(record.byRuleID, polygon);
}

// For callers that do not hold the lock. Code that already holds it calls formatRuleLabelLocked,
// so that one thread does not take the mutex twice.
QString COnScreenPtzController::FormatRuleLabel(int ruleId) const
{
    const std::lock_guard lock(m_mutex);
    return formatRuleLabelLocked(ruleId);
}

QString COnScreenPtzController::formatRuleLabelLocked(int ruleId) const
{
    // The record starts zeroed, so an id that no record carries still gives the code below defined
    // fields.
    QKIT_MANUAL_THERMOMETRY record{};
    const auto found = std::find_if(m_ruleRecords.begin(), m_ruleRecords.end(),
                                    [ruleId](const QKIT_MANUAL_THERMOMETRY& r) { return r.byRuleID == ruleId; });
    if (found != m_ruleRecords.end())
        record = *found;

    // Celsius stands for every unit value other than the two tested here.
    QString unit = tr("DegreeC");
    if (record.byThermometryUnit == QKIT_MANUAL_THERMOMETRY::Fahrenheit)
        unit = tr("DegreeF");
    else if (record.byThermometryUnit == QKIT_MANUAL_THERMOMETRY::Kelvin)
        unit = QStringLiteral("K");

    // One decimal is shown, with the unit directly behind it: 36.56 becomes 36.6. Only points and
    // regions have a temperature to show; a line gives an empty text.
    switch (record.byRuleType) {
    case QKIT_MANUAL_THERMOMETRY::PointRule:
        return QString::number(static_cast<double>(record.fPointTemperature), 'f', 1) + unit;
    case QKIT_MANUAL_THERMOMETRY::RegionRule:
        return QString::number(static_cast<double>(record.fRegionTemperature), 'f', 1) + unit;
    default:
        return {};
    }
}

// Takes two opposite corners in any order. A QRect built from two points contains both, so (130,
// 40) and (30, 10) give left 30, right 130 and a width of 101.
QRect COnScreenPtzController::MakeNormalizedRect(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

// The extra shape goes into a copy, so m_shapes itself does not grow.
QVector<AvBridge::Sharp> COnScreenPtzController::shapesWith(const AvBridge::Sharp& extra) const
{
    QVector<AvBridge::Sharp> shapes = m_shapes;
    shapes.append(extra);
    return shapes;
}

// Rebuilds the list for the player, in which each point or box rule gives its shape and then its
// text. The signal goes out every time, with an empty list when there are no rules or the player
// does not draw them, so that the receiver also learns that nothing is left.
void COnScreenPtzController::UpdateThermometryShapes()
{
    QVector<AvBridge::Sharp> shapes;
    {
        // The lock ends with this block, before the signal, so that a slot which calls back into
        // this object can take it. The slot is given the local copy, not m_shapes.
        const std::lock_guard lock(m_mutex);
        m_shapes.clear();
        if (!m_rulePolygons.isEmpty() && m_bDrawByPlayer) {
            for (auto rule = m_rulePolygons.cbegin(); rule != m_rulePolygons.cend(); ++rule) {
                const QPolygon& polygon = rule.value();
                AvBridge::Sharp shape;
                shape.fill = 0;
                shape.colour = kRuleColour;
                int ax = 0;
                int ay = 0;
                int bx = 0;
                int by = 0;
                // Points 0 and 2 are taken as opposite corners of the box; points 1 and 3 are not
                // read.
                if (polygon.size() == 4) {
                    const QPoint p0 = polygon[0];
                    const QPoint p2 = polygon[2];
                    shape.kind = AvBridge::Sharp::Rectangle;
                    shape.points = {{p0.x(), p0.y()}, {p2.x(), p2.y()}};
                    ax = p2.x();
                    ay = p2.y();
                    bx = p2.x() + kPlayerLabelWidth;
                    // The label starts at p2 and runs right if it fits. On a picture 704 wide, a
                    // box from 600 to 680 would need 730, so the label runs left from 600 to 550.
                    // A box from 20 to 690 has no room on either side, so the label lies inside
                    // it, from 690 back to 640.
                    if (bx > m_iVideoWidth) {
                        if (p0.x() - kPlayerLabelWidth >= 0) {
                            ax = p0.x();
                            bx = p0.x() - kPlayerLabelWidth;
                        } else {
                            bx = p2.x() - kPlayerLabelWidth;
                        }
                    }
                    // The room asked for is 50 pixels, although the label is 17 high. On a picture
                    // 576 high, a box from 400 to 540 fails below (590) but passes above (350), so
                    // the label starts at the top edge and covers 400 to 417.
                    if (p2.y() + kLabelReach <= m_iVideoHeight) {
                        by = p2.y() + kPlayerLabelHeight;
                    } else if (p0.y() - kLabelReach >= 0) {
                        ay = p0.y();
                        by = p0.y() + kPlayerLabelHeight;
                    } else {
                        by = p2.y() - kPlayerLabelHeight;
                    }
                } else if (polygon.size() == 1) {
                    const QPoint p = polygon[0];
                    shape.kind = AvBridge::Sharp::PointMark;
                    shape.points = {{p.x(), p.y()}};
                    ax = p.x();
                    ay = p.y();
                    bx = p.x() + kPlayerLabelWidth <= m_iVideoWidth ? p.x() + kPlayerLabelWidth
                                                                    : p.x() - kPlayerLabelWidth;
                    by =
                        p.y() + kLabelReach <= m_iVideoHeight ? p.y() + kPlayerLabelHeight : p.y() - kPlayerLabelHeight;
                } else {
                    // Lines and other shapes have neither a box nor a mark of their own, so they get no label.
                    continue;
                }
                // The label may run left or up from its anchor, so the corners are sorted before
                // they become its box.
                const QRect box = MakeNormalizedRect(bx, by, ax, ay);
                AvBridge::Sharp text;
                text.kind = AvBridge::Sharp::Text;
                text.fill = 0;
                text.colour = kRuleColour;
                text.visible = 1;
                text.text = formatRuleLabelLocked(rule.key()).toStdString();
                text.points = {{box.left(), box.top()}, {box.right(), box.bottom()}};
                m_shapes.append(shape);
                m_shapes.append(text);
            }
            shapes = m_shapes;
        }
    }
    emit SignalDrawDigitalZoom(shapes);
}

// Takes the lock once for the whole copy, which is why the labels are made with
// formatRuleLabelLocked. Painting then runs without the lock, and a slow paint does not hold up
// the setters.
COnScreenPtzController::Overlay COnScreenPtzController::overlaySnapshot() const
{
    const std::lock_guard lock(m_mutex);
    Overlay overlay;
    overlay.mode = m_iMode;
    overlay.dragging = m_bDragging;
    overlay.dragStart = m_ptDragStart;
    overlay.dragEnd = m_ptDragEnd;
    overlay.markStart = m_ptMarkStart;
    overlay.markEnd = m_ptMarkEnd;
    overlay.markBox = m_rcMark;
    overlay.videoWidth = m_iVideoWidth;
    overlay.videoHeight = m_iVideoHeight;
    // The rules are painted in this mode alone, so the other modes are spared the copying and the
    // formatting.
    if (m_iMode == ManualThermometry) {
        for (auto rule = m_rulePolygons.cbegin(); rule != m_rulePolygons.cend(); ++rule)
            overlay.rules.push_back({rule.value(), formatRuleLabelLocked(rule.key())});
    }
    return overlay;
}

// Paints from one snapshot, between a save and a restore, so the pens, brush, font and background
// mode set by the helpers do not reach what the caller paints next.
void COnScreenPtzController::DrawOverlay(QPainter& painter)
{
    const Overlay overlay = overlaySnapshot();
    painter.save();
    // Lines a pixel wide on their pixels, as the device context draws them; smoothed they fade on a bright picture.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);

    if (overlay.dragging && overlay.dragStart != overlay.dragEnd)
        drawTwoPenBox(painter, overlay.dragStart, overlay.dragEnd);

    if (overlay.mode == ManualTrack || overlay.mode == BallLinkage) {
        // Equal mark points span no box, so a dot is drawn instead. The mark box gives only the
        // size of the dot; its place comes from the mark point.
        if (overlay.markStart == overlay.markEnd) {
            if (!overlay.markBox.isNull()) {
                painter.setPen(m_markPen);
                painter.setBrush(m_markBrush);
                QRect dot = overlay.markBox;
                dot.moveCenter(overlay.markStart);
                painter.drawEllipse(dot);
            }
        } else if (overlay.dragging) {
            drawTwoPenBox(painter, overlay.markStart, overlay.markEnd);
        }
    } else if (overlay.mode == ManualThermometry) {
        if (overlay.markStart == overlay.markEnd)
            drawCross(painter, overlay.markStart);
        else if (overlay.dragging)
            drawTwoPenBox(painter, overlay.markStart, overlay.markEnd);
        for (const RuleLabel& rule : overlay.rules)
            drawRule(painter, rule, overlay.videoWidth, overlay.videoHeight);
    }
    painter.restore();
}

// The two sides that meet at a are light and the two that meet at b are dark, so the shading
// follows the direction of the drag. From (10, 10) to (50, 40) the left and top sides are light;
// dragged the other way, the right and bottom ones are.
void COnScreenPtzController::drawTwoPenBox(QPainter& painter, const QPoint& a, const QPoint& b) const
{
    painter.setPen(m_lightPen);
    painter.drawLine(a, QPoint(a.x(), b.y()));
    painter.drawLine(a, QPoint(b.x(), a.y()));
    painter.setPen(m_darkPen);
    painter.drawLine(b, QPoint(b.x(), a.y()));
    painter.drawLine(b, QPoint(a.x(), b.y()));
}

void COnScreenPtzController::drawCross(QPainter& painter, const QPoint& p) const
{
    painter.setPen(m_markPen);
    painter.drawLine(QPoint(p.x(), p.y() - kCrossArm), QPoint(p.x(), p.y() + kCrossArm));
    painter.drawLine(QPoint(p.x() - kCrossArm, p.y()), QPoint(p.x() + kCrossArm, p.y()));
}

// The label box follows the same placing as in UpdateThermometryShapes, but with this painter's
// larger label of 100 by 30. The sizes come from the snapshot, so they match the polygons' label
// texts taken at the same moment.
void COnScreenPtzController::drawRule(QPainter& painter, const RuleLabel& rule, int videoWidth, int videoHeight) const
{
    const QPolygon& polygon = rule.polygon;
    QRect box;
    if (polygon.size() == 1) {
        const QPoint p = polygon[0];
        drawCross(painter, p);
        const int x2 = p.x() + kLabelWidth > videoWidth ? p.x() - kLabelWidth : p.x() + kLabelWidth;
        int y2 = p.y() + kLabelReach;
        // The text is aligned to the top, so the top of the box decides where it stands. On a
        // picture 576 high, a point at 540 gets a box from 510 to 540, above it; points at 30 and
        // at 200 get boxes that begin at the point.
        if (p.y() + kLabelReach > videoHeight)
            y2 = p.y() - kLabelHeight;
        else if (p.y() < kLabelReach)
            y2 = p.y() + kLabelHeight;
        box = MakeNormalizedRect(p.x(), p.y(), x2, y2);
    } else if (polygon.size() == 4) {
        const QPoint p0 = polygon[0];
        const QPoint p2 = polygon[2];
        painter.setPen(m_markPen);
        // The outline is drawn from the two opposite corners, so it is an upright rectangle even
        // where the device's four points are slightly askew.
        painter.drawLine(p0, QPoint(p2.x(), p0.y()));
        painter.drawLine(QPoint(p2.x(), p0.y()), p2);
        painter.drawLine(p2, QPoint(p0.x(), p2.y()));
        painter.drawLine(QPoint(p0.x(), p2.y()), p0);
        int ax = p2.x();
        int ay = p2.y();
        int bx = p2.x() + kLabelWidth;
        int by = 0;
        if (bx > videoWidth) {
            if (p0.x() - kLabelWidth >= 0) {
                ax = p0.x();
                bx = p0.x() - kLabelWidth;
            } else {
                bx = p2.x() - kLabelWidth;
            }
        }
        if (p2.y() + kLabelReach <= videoHeight) {
            by = p2.y() + kLabelHeight;
        } else if (p0.y() - kLabelReach >= 0) {
            ay = p0.y();
            by = p0.y() + kLabelHeight;
        } else {
            by = p2.y() - kLabelHeight;
        }
        box = MakeNormalizedRect(ax, ay, bx, by);
    } else {
        // A rule of another shape has no box to put its label in.
        return;
    }
    DrawLabel(painter, box, rule.text);
}

// Leaves its font, pen and background mode in the painter; DrawOverlay's restore takes them back.
void COnScreenPtzController::DrawLabel(QPainter& painter, const QRect& box, const QString& text) const
{
    painter.setFont(LabelFont(painter.font()));
    painter.setPen(kLabelColour);
    painter.setBackgroundMode(Qt::TransparentMode);
    // The text may be wider than its box, and without clipping it runs over both sides instead of
    // losing characters.
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, text);
}
