// The time slider of playback: the records of one or more cameras as coloured tracks, their play marks and a cut span.
#pragma once

#include <OvixGUIToolkit/timeslider/TimeSlider.h>
#include <OvixGUIToolkit/timeslider/TimeTrack.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace OvixGUIToolkit {

/// Tracks are numbered from 0, one for each camera that plays; the slider has track 0 from the start and gains a track
/// when one with a higher number is given records or a play time, up to 16. Other numbers are ignored.
///
/// While the play times are synchronised, as they are at first, the tracks play in step: one mark stands for all of
/// them and SetPlayTime on any track moves it. CloseSynTime gives each track a mark of its own; zooming and dragging
/// then keep the mark of track 0 in place.
///
/// The cut span is the part of the records that the operator means to keep as a clip: it is drawn over the tracks
/// with a line at each end, and dragging one of the lines changes it and emits SignalCutTimeChanged.
class CMultiTimeSlider : public CTimeSlider {
    Q_OBJECT

public:
    explicit CMultiTimeSlider(QWidget* parent = nullptr, bool bPaintBackground = false);

    /// Adds records to a track; they may come in any order and may overlap. Where records share a pixel the shorter
    /// one is drawn, so that a short event shows inside long continuous recording at every zoom level. Records
    /// outside the day range are kept for a later range and are drawn only inside it.
    void AddTime(const TimeSegmentList& segments, int iTrack);
    void ClearTime(int iTrack);
    int GetTrackCount() const { return int(m_tracks.size()); }

    /// Moves the play mark to `uTime`, seconds since the epoch. With `bKeepInView` a mark outside the view brings it
    /// into the middle of the view; otherwise the view stays where the operator left it.
    void SetPlayTime(int iTrack, quint32 uTime, bool bKeepInView);
    std::optional<QDateTime> GetPlayTime(int iTrack) const;
    void CloseSynTime();

    /// Shows a cut span from `dtBegin` to `dtEnd`, in place of the one shown before; a span that is not valid or not
    /// longer than nothing is ignored. Like the other setters it emits nothing.
    void AddCutTime(const QDateTime& dtBegin, const QDateTime& dtEnd);

    /// Takes away the play marks and the cut span and shows the zoom level of ResetSpanMode (the whole day until it is
    /// set) from the start of the range. Records and range stay.
    void Reset();
    /// The zoom level that Reset returns to.
    void ResetSpanMode(int iSpanType);
    /// Reset, to the given level this once.
    void ResetByMode(int iSpanType);

signals:
    void SignalCutTimeChanged(time_t tmBegin, time_t tmEnd);

protected:
    std::optional<double> anchorTime() const override;
    void paintContent(QPainter& painter, const QRect& band) override;
    int contentHintHeight() const override;
    bool pressContent(const QPoint& point) override;
    void dragContent(const QPoint& point) override;
    void releaseContent(const QPoint& point) override;

private:
    struct Track {
        CTimeTrack records;
        std::optional<std::int64_t> playTime;
    };
    struct Cut {
        std::int64_t begin;
        std::int64_t end;
    };
    enum class CutEdge { Begin, End };

    Track* track(int index);
    QRect rowOf(int index, const QRect& band) const;
    void paintMark(QPainter& painter, double x, const QRect& row) const;
    std::optional<double> xOf(std::int64_t time) const;

    std::vector<Track> m_tracks;
    bool m_synchronised = true;
    std::optional<std::int64_t> m_sharedPlayTime;
    std::optional<Cut> m_cut;
    std::optional<CutEdge> m_movingEdge;
    int m_resetLevel = TimeSliderOneScale24Hours;
};

} // namespace OvixGUIToolkit
