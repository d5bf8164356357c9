// Digital zoom over a playback: the operator drags a frame over the picture, or turns the wheel, and the part of the
// picture chosen fills the surface. Regions are fractions of the whole picture, (-1, -1) for none; a drag made while
// zoomed chooses a part of the region shown.
#pragma once

#include "AbstractDrawDelegate.h"

#include <QPointF>
#include <QPointer>
#include <QRect>

#include <mutex>

class QMouseEvent;
class QWheelEvent;

namespace OvixPlayWindow {

class CDigitalZoomDelegate : public CAbstractDrawDelegate {
    Q_OBJECT

public:
    explicit CDigitalZoomDelegate(QObject* parent);

    int GetType() const override { return DigitalZoom; }
    bool OpenDraw(QWidget* widget) override;
    /// Turns the zoom off, and tells so, before it tells that it has closed.
    void CloseDraw() override;
    bool IsOpened() const override { return !m_pWidget.isNull(); }
    void FlushDraw() override {}
    /// Forgets the frame and the region being built, but not the one that the gesture began with.
    void ClearDraw() override;
    /// The frame being dragged.
    void Draw(long port, QPainter& painter, const QSize& size) override;

signals:
    void SignalDigitalZoomChanged(bool bOpened);
    /// All four -1: the whole picture.
    void SignalDigitalZoomRegion(float fLefPer, float fTopPer, float fRightPer, float fBottomPer);

protected:
    /// Watches the widget it is open on and lets every event through.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onPress(const QMouseEvent& event);
    void onMove(const QMouseEvent& event);
    void onRelease(const QMouseEvent& event);
    void onWheel(const QWheelEvent& event);
    void emitRegion(float left, float top, float right, float bottom);

    void AdjustRightBottom();
    bool IsValidZoom(float left, float top, float right, float bottom) const;
    bool IsTouchBorder() const;
    void DrawZoomRect(QPainter& painter);
    /// The frame's corners in widget pixels, stopped at the widget's edges; false without a frame.
    bool frameCornersLocked(QPoint& first, QPoint& second) const;

    QPointer<QWidget> m_pWidget;
    QPointF m_ptTopLeft;
    QPointF m_ptBottomRight;
    QPointF m_ptLastTopLeft;
    QPointF m_ptLastBottomRight;
    bool m_bPressed = false;
    QPointF m_ptPress;
    QRect m_rcWidget;
    /// The draw callback reads the widget's rectangle and the frame.
    mutable std::mutex m_mutex;
    QPointF m_ptDragStart;
    QPointF m_ptDragEnd;
};

} // namespace OvixPlayWindow
