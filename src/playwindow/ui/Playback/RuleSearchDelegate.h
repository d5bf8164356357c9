// A rule laid over a playback's picture to search its records with: an area of four corners or a line of two ends.
// The operator drags a corner or the whole rule, and asks for the search with a button that floats beside it. The
// corners are kept as fractions of the widget; the player draws the rule as a shape too.
#pragma once

#include "AbstractDrawDelegate.h"

#include <QPointF>
#include <QPointer>
#include <QPolygonF>
#include <QRect>

#include <mutex>

class QMouseEvent;
class QToolButton;

namespace OvixPlayWindow {

class CRuleSearchDelegate : public CAbstractDrawDelegate {
    Q_OBJECT

public:
    enum RuleType { Area = 0, Line = 1 };

    explicit CRuleSearchDelegate(QObject* parent);

    int GetType() const override { return RuleSearch; }
    bool OpenDraw(QWidget* widget) override;
    void CloseDraw() override;
    bool IsOpened() const override { return !m_pWidget.isNull(); }
    void FlushDraw() override {}
    /// Takes the rule away, and the player's shape of it.
    void ClearDraw() override;
    void Draw(long port, QPainter& painter, const QSize& size) override;

    /// The rule of the next opening.
    void SetRuleType(int type) { m_nRuleType = type; }
    /// The rule's corners or ends, in fractions of the widget.
    QPolygonF GetPolygon() const;

signals:
    void SignalDigitalZoomChanged(bool bOpened);
    void SignalDigitalZoomRegion(float fLefPer, float fTopPer, float fRightPer, float fBottomPer);
    void SignalClickedSearchBtn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onPress(const QMouseEvent& event);
    void onMove(const QMouseEvent& event);
    void onRelease(const QMouseEvent& event);
    void onResize();

    void DrawRule(QPainter& painter);
    bool pointInVertex(const QPointF& position);
    static bool pointOnLine(const QPointF& first, const QPointF& second, const QPointF& position);
    /// A copy of the shape with the corners in pixels of a widget of that size.
    static AvBridge::Sharp shapeOf(AvBridge::Sharp shape, const QPolygonF& vertices, int width, int height);
    /// Beside the rightmost corner, in the widget's pixels; kept inside the widget when asked.
    void placeSearchButton(bool insideWidget);

    QPointer<QWidget> m_pWidget;
    bool m_bPressed = false;
    QPointF m_ptPress;
    QRect m_rcWidget;
    /// The draw callback reads the widget's rectangle and the corners.
    mutable std::mutex m_mutex;
    QPolygonF m_polygon;
    QPolygonF m_polygonAtPress;
    int m_nSelectedVertex = -1;
    bool m_bDragVertex = false;
    bool m_bDragShape = false;
    bool m_bDragLine = false;
    int m_nRuleType = Area;
    /// Floats over the widget, as a child of the widget's parent.
    QPointer<QToolButton> m_pSearchButton;
    QVector<AvBridge::Sharp> m_vecShapes;
    QVector<AvBridge::Sharp> m_vecShapesAtPress;
};

} // namespace OvixPlayWindow
