/*
 * Turns clicks, drags, wheel steps and button presses into changes of one time axis, and paints
 * that axis as a scale above a band that the subclass fills. The rectangles of date, scale and
 * band are worked out from the widget's size and display flags at each use, so the pointer
 * handlers and painting first bring the axis to the current width. A press stores a drag record,
 * moves pan from the values in it, and the release clears it before reporting a time. Painting
 * reads the same drag and hover state to place the time tip.
 */
#include "TimeSlider.h"

#include <resources/SkinColor.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace OvixGUIToolkit {

namespace {

constexpr int kSimplifiedHeight = 24;
constexpr int kScaleHeight = 13;
constexpr int kLabelPixelSize = 10;
constexpr int kMajorTick = 4;
constexpr int kMinorTick = 2;
constexpr int kLabelGap = 10;
constexpr int kButtonSize = 20;
constexpr int kButtonSpacing = 2;
constexpr int kDatePadding = 12;
constexpr int kTipPadding = 3;
/// The room left free beside the time tip, where no label of the scale is drawn.
constexpr int kTipClearance = 2;
constexpr int kBottomMargin = 1;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerDay = 86'400;

QFont labelFont(const QFont& font)
{
    QFont small = font;
    small.setPixelSize(kLabelPixelSize);
    return small;
}

QDateTime localTime(double time)
{
    // Rounds down rather than towards zero, so a time before 1970 stays in its own second: -0.5
    // becomes -1, where a plain cast would give 0.
    return QDateTime::fromSecsSinceEpoch(std::int64_t(std::floor(time)));
}

} // namespace

CTimeSlider::CTimeSlider(QWidget* parent, bool bPaintBackground)
    : QWidget(parent), m_paintBackground(bPaintBackground), m_zoomIn(new QToolButton(this)),
      m_zoomOut(new QToolButton(this))
{
    // Queued connections and signal spies know the type of the click signal only by its name.
    qRegisterMetaType<time_t>("time_t");
    setMouseTracking(true);
    // The attribute promises Qt that painting covers the whole widget. It holds only when
    // paintEvent fills the background; set without that fill, it would leave old pixels behind the
    // date and the labels.
    setAttribute(Qt::WA_OpaquePaintEvent, bPaintBackground);

    const auto setUp = [this](QToolButton* button, const QString& text, const QString& tip,
                              void (CTimeSlider::*zoom)()) {
        button->setText(text);
        button->setToolTip(tip);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        // Hidden until layOut gives the button its place and shows it if zoom buttons are wanted.
        button->hide();
        connect(button, &QToolButton::clicked, this, zoom);
    };
    setUp(m_zoomIn, QStringLiteral("+"), tr("ZoomIn"), &CTimeSlider::OnSlotZoomIn);
    setUp(m_zoomOut, QStringLiteral("\u2212"), tr("ZoomOut"), &CTimeSlider::OnSlotZoomOut);

    const QDate today = QDate::currentDate();
    SetTimeRange(today, today);
}

CTimeSlider::~CTimeSlider() = default;

void CTimeSlider::SetTimeRange(const QDate& from, const QDate& to)
{
    if (!from.isValid())
        return;
    // The range ends where the day after `last` begins, so the last day counts whole: from 1 March
    // to 1 March runs from the start of the 1st to the start of the 2nd.
    const QDate last = to.isValid() && to >= from ? to : from;
    // Where a change of summer time skips midnight, a day starts at its first valid time.
    m_axis.SetRange(from.startOfDay().toSecsSinceEpoch(), last.addDays(1).startOfDay().toSecsSinceEpoch());
    update();
}

void CTimeSlider::SetSpanType(int iSpanType)
{
    zoomTo(iSpanType, middleTime());
}

void CTimeSlider::SetCurrentTime(const QDateTime& dtTime)
{
    if (!dtTime.isValid())
        return;
    m_axis.CentreOn(double(dtTime.toSecsSinceEpoch()));
    update();
}

void CTimeSlider::SetShowSimplifyMode(bool bSimplify)
{
    m_simplified = bSimplify;
    // The date's column comes or goes with the mode, which changes the width of the scale; the
    // height hint changes too, so the parent's layout is told afterwards.
    layOut();
    updateGeometry();
}

void CTimeSlider::SetCalendarHide(bool bHide)
{
    m_calendarHidden = bHide;
    layOut();
}

void CTimeSlider::setZoomBtnVisible(bool bVisible)
{
    m_zoomButtonsVisible = bVisible;
    layOut();
}

int CTimeSlider::GetHintHeight() const
{
    // With content that asks for 20 pixels the full display is 13 + 20 + 1 = 34 high; the
    // simplified one does not ask the content.
    return m_simplified ? kSimplifiedHeight : kScaleHeight + contentHintHeight() + kBottomMargin;
}

QDateTime CTimeSlider::GetVisibleBegin() const
{
    return localTime(m_axis.ViewBegin());
}

QDateTime CTimeSlider::GetVisibleEnd() const
{
    return localTime(m_axis.ViewEnd());
}

QSize CTimeSlider::sizeHint() const
{
    return {400, GetHintHeight()};
}

QSize CTimeSlider::minimumSizeHint() const
{
    return {100, kSimplifiedHeight};
}

void CTimeSlider::OnSlotZoomIn()
{
    stepZoom(+1);
}

void CTimeSlider::OnSlotZoomOut()
{
    stepZoom(-1);
}

void CTimeSlider::OnUpdateTimeSlider()
{
    update();
}

// The playing time stays where it is on the bar; one scrolled out of view comes back to the middle first.
void CTimeSlider::stepZoom(int step)
{
    const std::optional<double> playing = anchorTime();
    if (!playing)
        return zoomTo(m_axis.Level() + step, middleTime());
    if (!m_axis.IsVisible(*playing))
        m_axis.CentreOn(*playing);
    zoomTo(m_axis.Level() + step, *playing);
}

void CTimeSlider::zoomTo(int level, double anchor)
{
    m_axis.SetLevel(level, anchor);
    update();
}

void CTimeSlider::resetView(int level)
{
    // Without a drag record, the release of a button still held down emits no click, so a drag
    // begun on the old view cannot seek in the new one.
    m_drag.reset();
    m_hoverX.reset();
    m_axis.SetLevel(level, m_axis.ViewBegin());
    // Scrolling comes after the level, so the start of the range decides where the view begins,
    // whatever the anchor did.
    m_axis.ScrollTo(double(m_axis.RangeBegin()));
    update();
}

QRect CTimeSlider::dateRect() const
{
    // The empty rectangle has width 0 and contains no point, so the scale starts at the left edge,
    // no date is painted and no press opens the calendar.
    if (m_simplified || m_calendarHidden)
        return {};
    // Measured on a fixed text rather than on the date shown, so the left edge of the scale does
    // not shift while the view moves from day to day.
    const int width = QFontMetrics(labelFont(font())).horizontalAdvance(QStringLiteral("0000-00-00")) + kDatePadding;
    return {0, 0, width, height()};
}

QRect CTimeSlider::GetTimeRect() const
{
    const int left = dateRect().width();
    const int right = m_zoomButtonsVisible ? 2 * (kButtonSize + kButtonSpacing) : 0;
    // The two buttons take 2 * (20 + 2) = 44 pixels, so a slider 400 wide without the date keeps
    // 356 for the scale. At least one pixel is left however narrow the widget is.
    return {left, 0, std::max(width() - left - right, 1), height()};
}

QRect CTimeSlider::scaleRect() const
{
    const QRect time = GetTimeRect();
    return {time.left(), 0, time.width(), kScaleHeight};
}

QRect CTimeSlider::bandRect() const
{
    const QRect time = GetTimeRect();
    return {time.left(), kScaleHeight, time.width(), std::max(height() - kScaleHeight - kBottomMargin, 1)};
}

std::optional<double> CTimeSlider::heldMarkX() const
{
    // Only a pan that has passed the drag distance holds the mark, and the result is still empty
    // if no mark was in view at the press.
    if (m_drag && m_drag->moved && !m_drag->content)
        return m_drag->markX;
    return {};
}

void CTimeSlider::syncWidth()
{
    // A hidden widget hears of its size only when it is shown, but it may be clicked or drawn before.
    m_axis.SetWidth(GetTimeRect().width());
}

void CTimeSlider::layOut()
{
    // The axis needs its new width before the scroll below, which places the view again for that
    // width.
    syncWidth();
    // The buttons shrink with a low slider. At 400 by 24 they stay 20 wide, with their left edges
    // at 356 and 378, just right of the scale.
    const int size = std::min(kButtonSize, height());
    const int top = (height() - size) / 2;
    const int right = width() - kButtonSpacing;
    m_zoomIn->setGeometry(right - 2 * size - kButtonSpacing, top, size, size);
    m_zoomOut->setGeometry(right - size, top, size, size);
    m_zoomIn->setVisible(m_zoomButtonsVisible);
    m_zoomOut->setVisible(m_zoomButtonsVisible);
    // A new width keeps the view's start and shows more or less of the day at the same zoom level.
    m_axis.ScrollTo(m_axis.ViewBegin());
    update();
}

void CTimeSlider::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void CTimeSlider::paintEvent(QPaintEvent*)
{
    syncWidth();
    QPainter painter(this);
    if (m_paintBackground)
        painter.fillRect(rect(), SkinColor::kSunken);
    painter.setFont(labelFont(font()));

    const QRect date = dateRect();
    if (!date.isEmpty()) {
        painter.setPen(SkinColor::kText);
        painter.drawText(date, Qt::AlignCenter, localTime(middleTime()).date().toString(QStringLiteral("yyyy-MM-dd")));
    }

    // A held mark goes before the pointer, and during any drag the hover position is ignored. The
    // tip's place is settled here because the scale is painted first and must leave out the labels
    // under it.
    std::optional<double> tipX = heldMarkX();
    if (!tipX && m_hoverX && !m_drag)
        tipX = *m_hoverX;
    const std::optional<QRect> tip = tipX ? std::optional(timeTipRect(painter.fontMetrics(), *tipX)) : std::nullopt;

    paintScale(painter, tip);
    const QRect band = bandRect();
    painter.fillRect(band, SkinColor::kPopup);
    // Saved so that a pen, font or clip set by the subclass does not carry over to the time tip,
    // which is measured and drawn with the label font.
    painter.save();
    painter.setClipRect(GetTimeRect());
    paintContent(painter, band);
    painter.restore();

    if (!tip)
        return;
    // Without a held mark the tip can only come from the hover position, so m_hoverX is set here.
    if (!heldMarkX()) {
        QColor line = SkinColor::kIcon;
        line.setAlpha(160);
        painter.fillRect(QRect(*m_hoverX, band.top(), 1, band.height()), line);
    }
    paintTimeTip(painter, *tipX, *tip);
}

void CTimeSlider::paintScale(QPainter& painter, const std::optional<QRect>& tip) const
{
    // The tip of the time under the mark or the pointer covers the labels beside it, which would read through.
    const std::optional<QRect> covered =
        tip ? std::optional(tip->adjusted(-kTipClearance, 0, kTipClearance, 0)) : std::nullopt;
    const QRect scale = scaleRect();
    const QFontMetrics metrics = painter.fontMetrics();
    const auto ticksFor = [&](const QString& widest, std::int64_t* step) {
        return m_axis.Ticks(metrics.horizontalAdvance(widest) + kLabelGap, step);
    };
    std::int64_t step = 0;
    std::vector<CTimeAxis::Tick> ticks = ticksFor(QStringLiteral("00:00"), &step);
    // The first pass asks for ticks with room for the short label. If they fall closer than a
    // minute apart, the labels need seconds, and the wider text calls for a second set, which also
    // replaces `step`.
    const bool seconds = step < kSecondsPerMinute;
    if (seconds)
        ticks = ticksFor(QStringLiteral("00:00:00"), &step);

    painter.setPen(SkinColor::kText);
    for (const CTimeAxis::Tick& tick : ticks) {
        const int x = scale.left() + int(std::lround(m_axis.X(double(tick.time))));
        const int length = tick.major ? kMajorTick : kMinorTick;
        // Ticks stand on the bottom row of the scale: with a height of 13, a major one fills rows
        // 9 to 12.
        painter.fillRect(QRect(x, scale.bottom() + 1 - length, 1, length), SkinColor::kDisabled);
        if (!tick.major)
            continue;
        const QDateTime time = localTime(double(tick.time));
        const bool midnight = (tick.time - m_axis.RangeBegin()) % kSecondsPerDay == 0 && time.time() == QTime(0, 0);
        // A midnight tick shows its date instead of 00:00, but not among ticks less than a minute
        // apart, where the time matters more than the day.
        const QString label = midnight && step >= kSecondsPerMinute
                                  ? time.toString(QStringLiteral("MM-dd"))
                                  : time.toString(seconds ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
        const int width = metrics.horizontalAdvance(label);
        // Centred on the tick and kept above it: at x = 100 a label 30 wide covers columns 85 to
        // 114.
        const QRect place(x - width / 2, scale.top(), width, scale.height() - kMajorTick);
        // A label that does not fit whole is left out rather than cut.
        if (place.left() >= scale.left() && place.right() <= scale.right() && !(covered && covered->intersects(place)))
            painter.drawText(place, Qt::AlignCenter, label);
    }
}

QRect CTimeSlider::timeTipRect(const QFontMetrics& metrics, double x) const
{
    const QRect time = GetTimeRect();
    const int width = metrics.horizontalAdvance(timeTipText(x)) + 2 * kTipPadding;
    const int left = std::clamp(int(std::lround(x)) - width / 2, time.left(), time.right() + 1 - width);
    return {left, 0, width, kScaleHeight};
}

QString CTimeSlider::timeTipText(double x) const
{
    // `x` counts from the widget's left edge, the axis from the left edge of the scale.
    return localTime(double(m_axis.TimeAt(x - GetTimeRect().left()))).toString(QStringLiteral("HH:mm:ss"));
}

void CTimeSlider::paintTimeTip(QPainter& painter, double x, const QRect& tip) const
{
    painter.fillRect(tip, SkinColor::kPopupBorder);
    painter.fillRect(tip.adjusted(1, 1, -1, -1), SkinColor::kPopup);
    painter.setPen(SkinColor::kBright);
    painter.drawText(tip, Qt::AlignCenter, timeTipText(x));
}

void CTimeSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    syncWidth();
    const QPoint point = event->pos();
    if (dateRect().contains(point))
        return openCalendar();
    if (!GetTimeRect().contains(point))
        return;
    Drag drag;
    drag.press = point;
    drag.viewBegin = m_axis.ViewBegin();
    // The content is asked at the press, and its answer settles for the whole drag who receives
    // the moves and the release.
    drag.content = pressContent(point);
    const std::optional<double> anchor = anchorTime();
    // Kept as a place in the widget, not as a time: the drag changes which time lies there, and
    // the release reads it.
    if (anchor && m_axis.IsVisible(*anchor))
        drag.markX = GetTimeRect().left() + m_axis.X(*anchor);
    m_drag = drag;
}

void CTimeSlider::mouseMoveEvent(QMouseEvent* event)
{
    syncWidth();
    const QPoint point = event->pos();
    if (!m_drag) {
        m_hoverX = GetTimeRect().contains(point) ? std::optional<int>(point.x()) : std::nullopt;
        return update();
    }
    // The content gets each move at once, without the drag distance that a pan waits for.
    if (m_drag->content)
        return dragContent(point);
    if (!m_drag->moved && (point - m_drag->press).manhattanLength() < QApplication::startDragDistance())
        return;
    if (!m_drag->moved)
        setCursor(Qt::ClosedHandCursor);
    m_drag->moved = true;
    // Worked out from the view's start at the press, not from the last move, so going back to the
    // press point brings the view back. At 10 seconds a pixel, 50 pixels to the right show a view
    // 500 seconds earlier.
    m_axis.ScrollTo(m_drag->viewBegin - (point.x() - m_drag->press.x()) * m_axis.SecondsPerPixel());
    update();
}

void CTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_drag)
        return QWidget::mouseReleaseEvent(event);
    syncWidth();
    // Copied and cleared before anything is reported, so a slot or the content's release handler
    // already finds the drag over.
    const Drag drag = *m_drag;
    m_drag.reset();
    unsetCursor();
    update();
    if (drag.content)
        return releaseContent(event->pos());
    const int left = GetTimeRect().left();
    // A click counts where the button went down; a small shake before the release does not change
    // the time.
    if (!drag.moved)
        emit SignalMouseClick(time_t(m_axis.TimeAt(drag.press.x() - left)));
    else if (drag.markX)
        emit SignalMouseClick(time_t(m_axis.TimeAt(*drag.markX - left)));
}

void CTimeSlider::wheelEvent(QWheelEvent* event)
{
    const int steps = event->angleDelta().y();
    if (steps == 0)
        return QWidget::wheelEvent(event);
    syncWidth();
    const double pointer =
        m_axis.ViewBegin() + (event->position().x() - GetTimeRect().left()) * m_axis.SecondsPerPixel();
    // Over the date or the zoom buttons the pointer lies outside the scale, and the nearer end of
    // the view is kept in place instead.
    zoomTo(m_axis.Level() + (steps > 0 ? 1 : -1), std::clamp(pointer, m_axis.ViewBegin(), m_axis.ViewEnd()));
    event->accept();
}

void CTimeSlider::leaveEvent(QEvent* event)
{
    m_hoverX.reset();
    update();
    QWidget::leaveEvent(event);
}

void CTimeSlider::openCalendar()
{
    // The popup deletes itself on closing, which empties this guarded pointer, so there is one
    // calendar at a time and a later press makes a new one.
    if (m_calendar)
        return;
    m_calendar = new QCalendarWidget(this);
    m_calendar->setWindowFlags(Qt::Popup);
    m_calendar->setAttribute(Qt::WA_DeleteOnClose);
    m_calendar->setMinimumDate(localTime(double(m_axis.RangeBegin())).date());
    // The range ends at the first second of the following day; one second less falls on the last
    // day that can be chosen.
    m_calendar->setMaximumDate(localTime(double(m_axis.RangeEnd() - 1)).date());
    m_calendar->setSelectedDate(localTime(middleTime()).date());
    connect(m_calendar, &QCalendarWidget::clicked, this, &CTimeSlider::showDay);
    m_calendar->adjustSize();
    // Under the date, or above it where the screen has no room below, and within the screen, as a combo's list.
    const QRect date(mapToGlobal(dateRect().topLeft()), dateRect().size());
    const QScreen* screen = QGuiApplication::screenAt(date.center());
    const QRect room = (screen ? screen : this->screen())->availableGeometry();
    QRect area(date.bottomLeft() + QPoint(0, 1), m_calendar->frameSize());
    // Moved above only if it fits there whole; otherwise it stays below.
    if (area.bottom() > room.bottom() && date.top() - area.height() >= room.top())
        area.moveBottom(date.top() - 1);
    // The left limit is applied last, so a calendar wider than the screen shows its left side. On
    // a screen of columns 0 to 1919, one 300 wide at 1800 moves to 1620.
    area.moveLeft(std::max(room.left(), std::min(area.left(), room.right() + 1 - area.width())));
    m_calendar->move(area.topLeft());
    m_calendar->show();
}

void CTimeSlider::showDay(const QDate& day)
{
    // The same time of day on the chosen day.
    const QTime timeOfDay = localTime(middleTime()).time();
    SetCurrentTime(QDateTime(day, timeOfDay));
    if (m_calendar)
        m_calendar->close();
}

} // namespace OvixGUIToolkit
