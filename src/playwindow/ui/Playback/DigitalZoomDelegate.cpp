/*
 * Turns left-button drags and wheel steps over the watched widget into a region of the picture and
 * announces it by SignalDigitalZoomRegion; the scaling itself is left to the receiver. A press
 * saves the current region, each move maps the drag into that saved region, and the release either
 * announces the result or goes back to the saved one. The wheel grows or shrinks the region in
 * small steps under the same size check. The dragged frame goes out as a shape by signal and is
 * also painted by Draw, so its corners and the widget's rectangle are guarded by m_mutex.
 */
#include "DigitalZoomDelegate.h"

#include "MouseDrag.h"

#include <resources/SkinColor.h>

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace OvixPlayWindow {
namespace {

const QPointF kNone{-1, -1};
/// A wheel step grows or shrinks the region by this part of itself.
constexpr float kWheelStep = 50;
/// A region must be wider and higher than this on the widget to be shown.
constexpr float kSmallestZoom = 32;
/// Fractions carry a rounding error of some millionths of a pixel, which must not let a part exactly 32 pixels
/// wide pass in one place of the widget and not in another.
constexpr float kRoundingError = 0.001F;
/// Closer than this to an edge of the picture counts as touching it.
constexpr float kBorder = 0.001F;
/// A left edge above this, less one, is a region in force; all of its corners are -1 otherwise.
constexpr float kInForce = 0.01F;

const char* const kZoomCursor = ":/OvixZentor/PTZ/Images/Public/Component/PTZ/EZoom.png";
constexpr QPoint kZoomCursorHotSpot{11, 11};

// Comparing exactly is sound here, because -1 is assigned from kNone and a float or double holds
// it without rounding.
bool lacksCorner(const QPointF& corner)
{
    return corner.x() == -1 || corner.y() == -1;
}

float clampedToPicture(double fraction)
{
    return std::clamp(static_cast<float>(fraction), 0.F, 1.F);
}

/// Where the wheel anchors a shrinking region that touches an edge: that edge stays where it is.
float borderAnchor(float low, float high)
{
    if (low < kBorder)
        return 0;
    if (high > 1 - kBorder)
        return 1;
    if (high == 0)
        return 0;
    return std::clamp(low / high, 0.F, 1.F);
}

} // namespace

CDigitalZoomDelegate::CDigitalZoomDelegate(QObject* parent)
    : CAbstractDrawDelegate(parent), m_ptTopLeft(kNone), m_ptBottomRight(kNone), m_ptLastTopLeft(kNone),
      m_ptLastBottomRight(kNone), m_ptDragStart(kNone), m_ptDragEnd(kNone)
{
    ClearDraw();
}

bool CDigitalZoomDelegate::OpenDraw(QWidget* widget)
{
    if (!watchWidget(m_pWidget, widget))
        return false;
    filterWidget(widget, m_rcWidget, m_mutex);
    emit SignalDigitalZoomChanged(true);
    return true;
}

void CDigitalZoomDelegate::CloseDraw()
{
    if (!unwatchWidget(m_pWidget, m_rcWidget, m_mutex))
        return;
    emit SignalDigitalZoomRegion(-1, -1, -1, -1);
    emit SignalDigitalZoomChanged(false);
    ClearDraw();
}

// Takes the mutex itself, so a caller must not hold it.
void CDigitalZoomDelegate::ClearDraw()
{
    const std::lock_guard lock(m_mutex);
    m_ptDragStart = m_ptDragEnd = m_ptTopLeft = m_ptBottomRight = kNone;
}

void CDigitalZoomDelegate::Draw(long /*port*/, QPainter& painter, const QSize& /*size*/)
{
    DrawZoomRect(painter);
}

bool CDigitalZoomDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_pWidget || watched != m_pWidget)
        return false;
    if (routeMouseDrag(*event, *m_pWidget, *this, &CDigitalZoomDelegate::onPress, &CDigitalZoomDelegate::onMove,
                       &CDigitalZoomDelegate::onRelease))
        return false;
    switch (event->type()) {
    case QEvent::Wheel:
        onWheel(static_cast<const QWheelEvent&>(*event));
        break;
    case QEvent::Enter:
        m_pWidget->setCursor(QCursor(QPixmap(kZoomCursor), kZoomCursorHotSpot.x(), kZoomCursorHotSpot.y()));
        break;
    // Drawing uses this stored rectangle instead of asking the widget, so it has to follow each
    // resize. The widget already has its new size when the event arrives.
    case QEvent::Resize: {
        const std::lock_guard lock(m_mutex);
        m_rcWidget = m_pWidget->rect();
        break;
    }
    default:
        break;
    }
    return false;
}

void CDigitalZoomDelegate::onPress(const QMouseEvent& event)
{
    // The left button must be the only one held; a press that adds it to another button starts no
    // drag.
    if (event.buttons() != Qt::LeftButton)
        return;
    m_ptPress = event.localPos();
    m_bPressed = true;
    // Moves are worked out from this copy and not from the region they change, so successive moves
    // do not add up. It is also what a refused drag returns to.
    m_ptLastTopLeft = m_ptTopLeft;
    m_ptLastBottomRight = m_ptBottomRight;
}

void CDigitalZoomDelegate::onMove(const QMouseEvent& event)
{
    if (!m_bPressed)
        return;
    // Filled under the lock but sent after it is released, since a directly connected slot that
    // came back for the mutex would block for ever.
    QVector<AvBridge::Sharp> frame;
    {
        const std::lock_guard lock(m_mutex);
        const double width = m_pWidget->width();
        const double height = m_pWidget->height();
        const double startX = m_ptPress.x() / width;
        const double startY = m_ptPress.y() / height;
        m_ptDragStart = QPointF(startX, startY);
        const double endX = event.localPos().x() / width;
        const double endY = event.localPos().y() / height;
        // Only the frame to be drawn is clamped here. The region below uses the raw end point, and
        // AdjustRightBottom cuts it back at the release.
        m_ptDragEnd = QPointF(clampedToPicture(endX), clampedToPicture(endY));

        // While zoomed, the widget shows the last region stretched over it.
        const double left = m_ptLastTopLeft.x();
        const double top = m_ptLastTopLeft.y();
        const double right = m_ptLastBottomRight.x();
        const double bottom = m_ptLastBottomRight.y();
        // With a last region from 0.2 to 0.6, a press a quarter of the way across the widget gives
        // 0.2 + 0.4 * 0.25 = 0.3, and an end at three quarters gives 0.6 - 0.4 * 0.25 = 0.5.
        // Without a last region the fractions of the widget are those of the picture.
        m_ptTopLeft = lacksCorner(m_ptLastTopLeft)
                          ? QPointF(startX, startY)
                          : QPointF(left + (right - left) * startX, top + (bottom - top) * startY);
        m_ptBottomRight = lacksCorner(m_ptLastBottomRight)
                              ? QPointF(endX, endY)
                              : QPointF(right - (right - left) * (1 - endX), bottom - (bottom - top) * (1 - endY));

        QPoint first;
        QPoint second;
        if (frameCornersLocked(first, second)) {
            AvBridge::Sharp shape;
            shape.kind = AvBridge::Sharp::Rectangle;
            shape.fill = 0;
            shape.colour = ShapeColour(OvixGUIToolkit::SkinColor::kZoomBand);
            shape.points = {{first.x(), first.y()}, {second.x(), second.y()}};
            frame << shape;
        }
    }
    if (!frame.isEmpty())
        emit SignalDrawDigitalZoom(frame);
}

void CDigitalZoomDelegate::onRelease(const QMouseEvent& event)
{
    if (!m_bPressed)
        return;
    m_bPressed = false;
    const QPointF release = event.localPos();
    // The release point decides only the direction; the corners are those of the last move. A drag
    // exactly to the right is not caught here, but its region has no height and is refused below.
    if (release.x() <= m_ptPress.x() || release.y() < m_ptPress.y()) {
        // Leftwards, upwards or a plain click: the whole picture again.
        m_ptTopLeft = m_ptBottomRight = m_ptLastTopLeft = m_ptLastBottomRight = kNone;
        emit SignalDigitalZoomRegion(-1, -1, -1, -1);
    } else {
        // Has to come before the size check, or the part of a drag that lies beyond the picture
        // would count towards the size.
        AdjustRightBottom();
        const auto left = static_cast<float>(m_ptTopLeft.x());
        const auto top = static_cast<float>(m_ptTopLeft.y());
        const auto right = static_cast<float>(m_ptBottomRight.x());
        const auto bottom = static_cast<float>(m_ptBottomRight.y());
        if (IsValidZoom(left, top, right, bottom)) {
            emit SignalDigitalZoomRegion(left, top, right, bottom);
        } else {
            // Too small a drag is dropped without a region signal, so the receiver keeps the
            // region it has.
            m_ptTopLeft = m_ptLastTopLeft;
            m_ptBottomRight = m_ptLastBottomRight;
        }
    }
    {
        // Without corners Draw paints no frame, and the empty list sent below takes back the shape
        // sent by signal.
        const std::lock_guard lock(m_mutex);
        m_ptDragStart = m_ptDragEnd = kNone;
    }
    emit SignalDrawDigitalZoom({});
}

void CDigitalZoomDelegate::onWheel(const QWheelEvent& event)
{
    const QPoint delta = event.angleDelta();
    // A step without a direction, such as the start or end of a touchpad's scroll, changes nothing.
    if (std::abs(delta.x()) > std::abs(delta.y()) || delta.y() == 0)
        return;
    QRect widget;
    {
        const std::lock_guard lock(m_mutex);
        widget = m_rcWidget;
    }
    const QPoint position = event.position().toPoint();
    if (!widget.contains(position))
        return;

    const float mouseX = static_cast<float>(position.x() - widget.left()) / static_cast<float>(widget.width());
    const float mouseY = static_cast<float>(position.y() - widget.top()) / static_cast<float>(widget.height());
    auto left = static_cast<float>(m_ptTopLeft.x());
    auto top = static_cast<float>(m_ptTopLeft.y());
    auto right = static_cast<float>(m_ptBottomRight.x());
    auto bottom = static_cast<float>(m_ptBottomRight.y());
    // Left is -1 without a region, which gives 0 here, while a left edge in the picture gives 1 or
    // more.
    const bool inForce = left + 1 >= kInForce;
    if (delta.y() > 0) {
        if (!inForce) {
            left = top = 0;
            right = bottom = 1;
        }
        const float width = right - left;
        const float height = bottom - top;
        // Each side gives way in proportion to its distance from the pointer, which keeps the
        // point under the pointer in place. From the whole picture with the pointer at 0.25, left
        // becomes 0.005 and right 0.985, and 0.005 + 0.98 * 0.25 is 0.25 again.
        left += width * mouseX / kWheelStep;
        top += height * mouseY / kWheelStep;
        right -= width * (1 - mouseX) / kWheelStep;
        bottom -= height * (1 - mouseY) / kWheelStep;
    } else {
        // Without a region the whole picture is shown already, and there is nothing to grow.
        if (!inForce)
            return;
        // Touching one edge switches both axes from the pointer to borderAnchor. A region from 0
        // to 0.5 then grows to 0.51 on its free side only.
        const bool border = IsTouchBorder();
        const float anchorX = border ? borderAnchor(left, right) : mouseX;
        const float anchorY = border ? borderAnchor(top, bottom) : mouseY;
        const float width = right - left;
        const float height = bottom - top;
        left -= width * anchorX / kWheelStep;
        top -= height * anchorY / kWheelStep;
        right += width * (1 - anchorX) / kWheelStep;
        bottom += height * (1 - anchorY) / kWheelStep;
        // Snapped, so that zooming out ends at the whole picture.
        if (left < kBorder)
            left = 0;
        if (top < kBorder)
            top = 0;
        // At the whole picture the region is 0, 0, 1, 1 and not four times -1, so it still counts
        // as in force. Further steps outwards are snapped back to the same values.
        if (right > 1 - kBorder)
            right = 1;
        if (bottom > 1 - kBorder)
            bottom = 1;
    }

    m_ptTopLeft = QPointF(left, top);
    m_ptBottomRight = QPointF(right, bottom);
    if (IsValidZoom(left, top, right, bottom)) {
        emit SignalDigitalZoomRegion(left, top, right, bottom);
        // An accepted step becomes the region to which a later refused step returns, so zooming in
        // stops at the smallest size instead of going below it.
        m_ptLastTopLeft = m_ptTopLeft;
        m_ptLastBottomRight = m_ptBottomRight;
    } else {
        m_ptTopLeft = m_ptLastTopLeft;
        m_ptBottomRight = m_ptLastBottomRight;
    }
}

// Only the right and bottom edges are cut, as an accepted drag runs right and down from a press
// inside the widget. With a last region from 0.2 to 0.6, an end at 1.3 of the widget was mapped to
// 0.72 and comes back to 0.6.
void CDigitalZoomDelegate::AdjustRightBottom()
{
    double right = std::min(m_ptBottomRight.x(), 1.0);
    double bottom = std::min(m_ptBottomRight.y(), 1.0);
    // A drag made while zoomed stays inside the region shown.
    if (m_ptLastBottomRight.x() + 1 >= kInForce) {
        right = std::min(right, m_ptLastBottomRight.x());
        bottom = std::min(bottom, m_ptLastBottomRight.y());
    }
    m_ptBottomRight = QPointF(right, bottom);
}

// Sizes are measured on the widget, so the limit depends on its size: on one 640 pixels wide, a
// region 0.05 wide makes 32 pixels and is refused, while 0.06 makes 38.4 and passes. Both
// directions must pass.
bool CDigitalZoomDelegate::IsValidZoom(float left, float top, float right, float bottom) const
{
    if (!m_pWidget)
        return false;
    const QRect widget = m_pWidget->rect();
    return static_cast<float>(widget.width()) * (right - left) > kSmallestZoom + kRoundingError
           && static_cast<float>(widget.height()) * (bottom - top) > kSmallestZoom + kRoundingError;
}

// Also true without a region, as -1 lies below every limit; onWheel asks only once a region is in
// force.
bool CDigitalZoomDelegate::IsTouchBorder() const
{
    return m_ptTopLeft.x() < kBorder || m_ptTopLeft.y() < kBorder || 1 - m_ptBottomRight.x() < kBorder
           || 1 - m_ptBottomRight.y() < kBorder;
}

// The caller must hold m_mutex, as onMove and DrawZoomRect do. Locking here as well would block,
// since the mutex is not recursive.
bool CDigitalZoomDelegate::frameCornersLocked(QPoint& first, QPoint& second) const
{
    if (m_rcWidget.isNull() || m_ptDragStart == kNone || m_ptDragEnd == kNone)
        return false;
    const double width = m_rcWidget.width();
    const double height = m_rcWidget.height();
    first = QPoint(static_cast<int>(m_ptDragStart.x() * width), static_cast<int>(m_ptDragStart.y() * height));
    // QRect::right() is the last pixel inside, 639 for a width of 640. An end at fraction 1 would
    // fall on 640, just outside, so it is stopped at 639 and the line stays visible.
    second = QPoint(static_cast<int>(std::min(m_ptDragEnd.x() * width, double(m_rcWidget.right()))),
                    static_cast<int>(std::min(m_ptDragEnd.y() * height, double(m_rcWidget.bottom()))));
    return true;
}

void CDigitalZoomDelegate::DrawZoomRect(QPainter& painter)
{
    const std::lock_guard lock(m_mutex);
    QPoint first;
    QPoint second;
    if (!frameCornersLocked(first, second))
        return;
    painter.save();
    painter.setPen(QPen(OvixGUIToolkit::SkinColor::kZoomBand, 1));
    // The other two corners are made from the dragged ones and joined by four lines, so the frame
    // comes out right in whichever direction the drag runs. Saving and restoring the painter keeps
    // the pen from whatever is drawn next.
    const QPoint firstCorner{first.x(), second.y()};
    const QPoint secondCorner{second.x(), first.y()};
    painter.drawLine(first, firstCorner);
    painter.drawLine(first, secondCorner);
    painter.drawLine(second, secondCorner);
    painter.drawLine(second, firstCorner);
    painter.restore();
}

} // namespace OvixPlayWindow
