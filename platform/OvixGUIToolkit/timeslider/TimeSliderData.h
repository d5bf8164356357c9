// What a caller hands to the time slider: its zoom levels and the record segments of a track.
#pragma once

#include <QBrush>
#include <QDateTime>
#include <QVector>

namespace OvixGUIToolkit {

/// The zoom levels of the time slider, each named for the time that the slider's width shows. A higher value shows
/// less time in more detail; zooming in or out steps to the next level. A span type outside the list takes the
/// nearest level. 24 hours shows a whole day; the play window's bar shows an hour around the play mark, and the
/// playback bar may keep half an hour when a search does not reset it. A span never exceeds the day range: a week on
/// a single day shows that day.
enum TimeSliderOneScale {
    TimeSliderOneScale1Week = 7,
    TimeSliderOneScale3Days = 8,
    TimeSliderOneScale24Hours = 9,
    TimeSliderOneScale12Hours = 10,
    TimeSliderOneScale6Hours = 11,
    TimeSliderOneScale2Hours = 12,
    TimeSliderOneScale1Hour = 13,
    TimeSliderOneScale30Minutes = 14,
    TimeSliderOneScale10Minutes = 15,
    TimeSliderOneScale1Minute = 16,
};

/// The types of a track's records.
struct struTimeSliderData {
    /// One record of a track: the time it covers, its fill, and the caller's kind of record. A segment whose end
    /// is not after its start, or whose times are not valid, covers nothing and is left out.
    ///
    /// The slider shows local time whatever the time zone of the times given. Times in UTC
    /// (QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)) are the ones to hand over in number: a local QDateTime costs a
    /// time zone conversion when it is made and another when it is added, some 6 microseconds together, which for a day
    /// of 5,000 records is 60 ms of the GUI thread against 1 ms.
    struct TimeSegmentParam {
        QDateTime dtStart;
        QDateTime dtEnd;
        QBrush brush;
        int iType = 0;
    };
};

using TimeSegmentList = QVector<struTimeSliderData::TimeSegmentParam>;

} // namespace OvixGUIToolkit
