// The time scale of playback: a day range shown at a zoom level, which the operator pans, zooms and clicks to seek.
#pragma once

#include <OvixGUIToolkit/timeslider/TimeAxis.h>

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <ctime>
#include <optional>

class QCalendarWidget;
class QToolButton;

namespace OvixGUIToolkit {

/// The widget is the scale and the pointer's handling; what lies on the scale (records, play marks, cut spans) is
/// painted by a subclass such as CMultiTimeSlider.
///
/// A click on the scale emits SignalMouseClick with the time under the pointer. Dragging pans the view; when a play
/// mark is on screen it stays where it is while the records slide under it, and letting go emits SignalMouseClick
/// with the time that has come under it, so a drag seeks as the operator sees it. Without a mark a drag only pans.
/// The wheel and the zoom buttons step through the zoom levels of TimeSliderOneScale: the buttons keep the time
/// under the play mark in place (or the middle of the view when no mark is shown), the wheel the time under the
/// pointer.
class CTimeSlider : public QWidget {
    Q_OBJECT

public:
    /// `bPaintBackground`: the slider fills itself with the colour of a bar over the video; without it, whatever
    /// lies behind shows through, as in a bar that has a background of its own. The range starts as today.
    explicit CTimeSlider(QWidget* parent = nullptr, bool bPaintBackground = false);
    ~CTimeSlider() override;

    /// The days from `from` to `to`, both whole; the view stays inside them. An invalid start leaves the range as it
    /// is, and an end before the start stands for the start's day alone.
    void SetTimeRange(const QDate& from, const QDate& to);
    /// Sets the zoom level (TimeSliderOneScale), keeping the time in the middle of the view there.
    void SetSpanType(int iSpanType);
    int GetSpanType() const { return m_axis.Level(); }
    /// Puts the time in the middle of the view, as far as the range allows.
    void SetCurrentTime(const QDateTime& dtTime);

    /// The simplified display is the one of a play window's bar: no calendar, the tracks in one band under the scale,
    /// and GetHintHeight 24. Otherwise each track has a row of its own, under the calendar's date at the left.
    void SetShowSimplifyMode(bool bSimplify = true);
    /// Hides the date at the left, which opens a calendar of the range.
    void SetCalendarHide(bool bHide);
    void setZoomBtnVisible(bool bVisible);
    /// The height at which scale and tracks are shown whole.
    int GetHintHeight() const;

    QDateTime GetVisibleBegin() const;
    QDateTime GetVisibleEnd() const;
    /// Where the scale and the tracks are drawn, without the calendar's date and the zoom buttons.
    QRect GetTimeRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void OnSlotZoomIn();
    void OnSlotZoomOut();
    /// Draws the slider again with what it was given since.
    void OnUpdateTimeSlider();

signals:
    /// The operator clicked the scale, or let go of it after a drag that moved the records under the play mark.
    void SignalMouseClick(time_t tmClicked);

protected:
    const CTimeAxis& axis() const { return m_axis; }
    bool isSimplified() const { return m_simplified; }
    /// Below the scale: where the tracks go.
    QRect bandRect() const;
    /// Where a drag holds the play mark while the records move under it, if a drag does.
    std::optional<double> heldMarkX() const;
    /// Shows `level` with the view beginning at the start of the range, and forgets any drag or hover.
    void resetView(int level);

    /// The time that zooming and dragging keep in place, when there is one in view.
    virtual std::optional<double> anchorTime() const { return {}; }
    /// Paints what lies on the scale into `band`, clipped to the time rectangle.
    virtual void paintContent(QPainter& painter, const QRect& band) = 0;
    virtual int contentHintHeight() const = 0;
    /// A press on the tracks that the content takes for itself; it then receives the moves and the release.
    virtual bool pressContent(const QPoint&) { return false; }
    virtual void dragContent(const QPoint&) {}
    virtual void releaseContent(const QPoint&) {}

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Drag {
        QPoint press;
        double viewBegin = 0;
        std::optional<double> markX;
        bool moved = false;
        bool content = false;
    };

    void syncWidth();
    void layOut();
    void zoomTo(int level, double anchor);
    void stepZoom(int step);
    double middleTime() const { return (m_axis.ViewBegin() + m_axis.ViewEnd()) / 2; }
    QRect dateRect() const;
    QRect scaleRect() const;
    /// Leaves out the labels that the time tip, if one is shown, would cover.
    void paintScale(QPainter& painter, const std::optional<QRect>& tip) const;
    QRect timeTipRect(const QFontMetrics& metrics, double x) const;
    QString timeTipText(double x) const;
    void paintTimeTip(QPainter& painter, double x, const QRect& tip) const;
    void openCalendar();
    void showDay(const QDate& day);

    CTimeAxis m_axis;
    bool m_paintBackground;
    bool m_simplified = false;
    bool m_calendarHidden = false;
    bool m_zoomButtonsVisible = false;
    QToolButton* m_zoomIn;
    QToolButton* m_zoomOut;
    QPointer<QCalendarWidget> m_calendar;
    std::optional<Drag> m_drag;
    std::optional<int> m_hoverX;
};

} // namespace OvixGUIToolkit
