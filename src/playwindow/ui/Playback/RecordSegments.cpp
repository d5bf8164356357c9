#include "RecordSegments.h"

#include <ReplayCore/PlaybackFile.h>
#include <playwindow/controller/Playback/ParsePlaybackFile.h>

namespace OvixPlayWindow {

OvixGUIToolkit::TimeSegmentList RecordSegmentsOf(const std::vector<ReplayCore::CPlaybackFile*>& files)
{
    OvixGUIToolkit::TimeSegmentList segments;
    segments.reserve(int(files.size()));
    for (const ReplayCore::CPlaybackFile* file : files) {
        if (!file)
            continue;
        // The slider shows local time whatever the zone; times in UTC cost it no conversion.
        CParsePlaybackFile::Segment segment;
        segment.dtStart = QDateTime::fromSecsSinceEpoch(file->GetFileBegTime(), Qt::UTC);
        segment.dtEnd = QDateTime::fromSecsSinceEpoch(file->GetFileEndTime(), Qt::UTC);
        CParsePlaybackFile::GetFileSliderInfo(file, segment);
        segments.append(segment);
    }
    return segments;
}

} // namespace OvixPlayWindow
