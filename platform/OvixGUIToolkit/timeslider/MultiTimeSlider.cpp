/*
 * Keeps records and a play time for each track, and paints them with a cut span through the
 * content hooks of CTimeSlider. The base class's axis turns seconds into pixels, and xOf makes
 * widget coordinates of them. The valid play time is m_sharedPlayTime while m_synchronised is set
 * and each track's own playTime afterwards, so code that reads or writes one must choose by that
 * flag. Dragging a cut line runs through pressContent, dragContent and releaseContent, which share
 * m_movingEdge.
 */
#include "MultiTimeSlider.h"

#include <resources/SkinColor.h>

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace OvixGUIToolkit {

namespace {

constexpr int kMaxTracks = 16;
constexpr int kRowHeight = 10;
constexpr int kRowGap = 1;
constexpr int kEdgeGrip = 3;
constexpr int kMarkHead = 4;

} // namespace

CMultiTimeSlider::CMultiTimeSlider(QWidget* parent, bool bPaintBackground)
    : CTimeSlider(parent, bPaintBackground), m_tracks(1)
{
}

// Creates missing tracks on demand: track(3) on a new slider makes tracks 1 to 3 as well. The
// pointer goes into the vector, so a later call that adds tracks invalidates it. More tracks raise
// the height hint, hence updateGeometry().
CMultiTimeSlider::Track* CMultiTimeSlider::track(int index)
{
    if (index < 0 || index >= kMaxTracks)
        return nullptr;
    if (index >= GetTrackCount()) {
        m_tracks.resize(std::size_t(index) + 1);
        updateGeometry();
    }
    return &m_tracks[std::size_t(index)];
}

void CMultiTimeSlider::AddTime(const TimeSegmentList& segments, int iTrack)
{
    if (Track* records = track(iTrack)) {
        records->records.Add(segments);
        update();
    }
}

void CMultiTimeSlider::ClearTime(int iTrack)
{
    // Unlike AddTime, clearing does not create a track that is not there yet.
    if (iTrack >= 0 && iTrack < GetTrackCount()) {
        m_tracks[std::size_t(iTrack)].records.Clear();
        update();
    }
}

void CMultiTimeSlider::SetPlayTime(int iTrack, quint32 uTime, bool bKeepInView)
{
    Track* playing = track(iTrack);
    if (!playing)
        return;
    std::optional<std::int64_t>& time = m_synchronised ? m_sharedPlayTime : playing->playTime;
    // The old time is kept because its place must be repainted too, or the old mark would stay on
    // the screen.
    const std::optional<std::int64_t> before = time;
    time = std::int64_t(uTime);
    if (bKeepInView && !axis().IsVisible(double(uTime)))
        return SetCurrentTime(QDateTime::fromSecsSinceEpoch(uTime));
    // Every window that plays moves its mark a few times a second: only the mark's old and new places are drawn.
    for (const std::optional<std::int64_t>& place : {before, time}) {
        // The strip is one pixel wider than the mark's head on each side: a mark at x = 100
        // repaints 95 to 105. It takes the full height because a shared mark crosses all rows. A
        // place outside the view has no x and needs no painting.
        if (const std::optional<double> x = place ? xOf(*place) : std::nullopt)
            update(QRect(int(std::lround(*x)) - kMarkHead - 1, 0, 2 * kMarkHead + 3, height()));
    }
}

std::optional<QDateTime> CMultiTimeSlider::GetPlayTime(int iTrack) const
{
    if (iTrack < 0 || iTrack >= GetTrackCount())
        return {};
    const std::optional<std::int64_t> time = m_synchronised ? m_sharedPlayTime : m_tracks[std::size_t(iTrack)].playTime;
    if (!time)
        return {};
    return QDateTime::fromSecsSinceEpoch(*time);
}

void CMultiTimeSlider::CloseSynTime()
{
    // A second call must stop here, since the shared time is empty by then and would wipe the
    // tracks' own marks.
    if (!m_synchronised)
        return;
    m_synchronised = false;
    // Each track starts from the shared time, so the marks part only when the tracks are next
    // moved.
    for (Track& each : m_tracks)
        each.playTime = m_sharedPlayTime;
    m_sharedPlayTime.reset();
}

void CMultiTimeSlider::AddCutTime(const QDateTime& dtBegin, const QDateTime& dtEnd)
{
    if (!dtBegin.isValid() || !dtEnd.isValid() || dtEnd <= dtBegin)
        return;
    m_cut = Cut{dtBegin.toSecsSinceEpoch(), dtEnd.toSecsSinceEpoch()};
    update();
}

void CMultiTimeSlider::Reset()
{
    ResetByMode(m_resetLevel);
}

void CMultiTimeSlider::ResetSpanMode(int iSpanType)
{
    m_resetLevel = CTimeAxis::ClampLevel(iSpanType);
}

// Whether the play times are synchronised is not reset. The grabbed edge is dropped together with
// the cut, so a drag still under way has no further effect on it.
void CMultiTimeSlider::ResetByMode(int iSpanType)
{
    m_sharedPlayTime.reset();
    for (Track& each : m_tracks)
        each.playTime.reset();
    m_cut.reset();
    m_movingEdge.reset();
    resetView(iSpanType);
}

std::optional<double> CMultiTimeSlider::anchorTime() const
{
    // Track 0 exists from construction and tracks are never removed, so front() is valid.
    const std::optional<std::int64_t> time = m_synchronised ? m_sharedPlayTime : m_tracks.front().playTime;
    if (!time)
        return {};
    return double(*time);
}

int CMultiTimeSlider::contentHintHeight() const
{
    return GetTrackCount() * kRowHeight;
}

QRect CMultiTimeSlider::rowOf(int index, const QRect& band) const
{
    // The simplified display shares its band among the tracks; the full one gives each a row, shrunk to fit.
    const int count = GetTrackCount();
    // In the full display, two tracks in a band of 30 pixels get a pitch of min(10, 15) = 10 and
    // rows 9 high; simplified, the pitch is 15 and the rows are 14 high. Sixteen tracks in that
    // band get a pitch of 1, which leaves no room for a gap.
    const int pitch = std::max(isSimplified() ? band.height() / count : std::min(kRowHeight, band.height() / count), 1);
    const int gap = count > 1 && pitch > 2 * kRowGap ? kRowGap : 0;
    return {band.left(), band.top() + index * pitch, band.width(), std::max(pitch - gap, 1)};
}

std::optional<double> CMultiTimeSlider::xOf(std::int64_t time) const
{
    if (!axis().IsVisible(double(time)))
        return {};
    return GetTimeRect().left() + axis().X(double(time));
}

void CMultiTimeSlider::paintContent(QPainter& painter, const QRect& band)
{
    const double secondsPerPixel = axis().SecondsPerPixel();
    for (int index = 0; index < GetTrackCount(); ++index) {
        const QRect row = rowOf(index, band);
        for (const CTimeTrack::Run& run :
             m_tracks[std::size_t(index)].records.Runs(axis().ViewBegin(), secondsPerPixel, band.width()))
            painter.fillRect(QRect(band.left() + run.x0, row.top(), run.x1 - run.x0, row.height()), *run.brush);
    }

    if (m_cut) {
        // The span is clipped to the view first; one that lies wholly outside leaves left >= right
        // and is not drawn.
        const double left = std::max(double(m_cut->begin), axis().ViewBegin());
        const double right = std::min(double(m_cut->end), axis().ViewEnd());
        if (left < right) {
            const int x0 = band.left() + int(std::floor(axis().X(left)));
            // Rounding outwards keeps a short span visible: 10.4 to 10.6 becomes the single column
            // 10.
            const int x1 = band.left() + int(std::ceil(axis().X(right)));
            // Hatched, so that it stands apart from records of every colour.
            painter.fillRect(QRect(x0, band.top(), std::max(x1 - x0, 1), band.height()),
                             QBrush(SkinColor::kBright, Qt::BDiagPattern));
            for (const std::int64_t edge : {m_cut->begin, m_cut->end}) {
                // An edge outside the view gets no line, though the hatching still runs to the
                // border of the view.
                if (const std::optional<double> x = xOf(edge))
                    painter.fillRect(QRect(int(std::lround(*x)), band.top(), 1, band.height()), SkinColor::kBright);
            }
        }
    }

    const std::optional<double> held = heldMarkX();
    // The mark's head starts above the band, so the area is extended upwards by its height.
    const QRect whole(band.left(), band.top() - kMarkHead, band.width(), band.height() + kMarkHead);
    if (m_synchronised) {
        if (held)
            paintMark(painter, *held, whole);
        else if (m_sharedPlayTime)
            if (const std::optional<double> x = xOf(*m_sharedPlayTime))
                paintMark(painter, *x, whole);
        return;
    }
    for (int index = 0; index < GetTrackCount(); ++index) {
        const std::optional<std::int64_t> time = m_tracks[std::size_t(index)].playTime;
        // A held mark replaces only that of track 0; the other tracks are drawn at their own play
        // times, if visible.
        const std::optional<double> x = index == 0 && held ? held : time ? xOf(*time) : std::nullopt;
        // Only the first row may reach above itself; further down, the head would cover the row of
        // the track before.
        if (x)
            paintMark(painter, *x, index == 0 ? rowOf(index, band).adjusted(0, -kMarkHead, 0, 0) : rowOf(index, band));
    }
}

void CMultiTimeSlider::paintMark(QPainter& painter, double x, const QRect& row) const
{
    // A dark edge keeps the mark apart from light records.
    const int middle = int(std::lround(x));
    painter.fillRect(QRect(middle - 1, row.top(), 3, row.height()), SkinColor::kSunken);
    painter.fillRect(QRect(middle, row.top(), 1, row.height()), SkinColor::kBright);
    const QPoint head[] = {
        {middle - kMarkHead, row.top()}, {middle + kMarkHead + 1, row.top()}, {middle, row.top() + kMarkHead + 1}};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SkinColor::kBright);
    painter.drawPolygon(head, 3);
    painter.restore();
}

// An edge can be grabbed up to 3 pixels from its line, and only while it is visible. The beginning
// is tested first, so with lines at 100 and 103 a press at 102 takes the beginning.
bool CMultiTimeSlider::pressContent(const QPoint& point)
{
    if (!m_cut)
        return false;
    for (const auto& [edge, time] : {std::pair{CutEdge::Begin, m_cut->begin}, std::pair{CutEdge::End, m_cut->end}}) {
        const std::optional<double> x = xOf(time);
        if (x && std::abs(point.x() - *x) <= kEdgeGrip) {
            m_movingEdge = edge;
            return true;
        }
    }
    return false;
}

void CMultiTimeSlider::dragContent(const QPoint& point)
{
    if (!m_cut || !m_movingEdge)
        return;
    const std::int64_t time = axis().TimeAt(point.x() - GetTimeRect().left());
    (*m_movingEdge == CutEdge::Begin ? m_cut->begin : m_cut->end) = time;
    // An edge pulled past the other one becomes that one.
    if (m_cut->begin > m_cut->end) {
        // If the beginning of a cut from 100 to 200 is pulled to 250, the cut becomes 200 to 250
        // and the drag goes on with its end, so begin never exceeds end.
        std::swap(m_cut->begin, m_cut->end);
        m_movingEdge = *m_movingEdge == CutEdge::Begin ? CutEdge::End : CutEdge::Begin;
    }
    update();
}

void CMultiTimeSlider::releaseContent(const QPoint& point)
{
    // The last position is applied while m_movingEdge is still set, so that the signal carries the
    // place of release.
    dragContent(point);
    m_movingEdge.reset();
    if (m_cut)
        emit SignalCutTimeChanged(time_t(m_cut->begin), time_t(m_cut->end));
}

} // namespace OvixGUIToolkit
