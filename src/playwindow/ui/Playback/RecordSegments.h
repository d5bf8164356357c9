// The records that a search found, as the time slider shows them.
#pragma once

#include <OvixGUIToolkit/timeslider/TimeSliderData.h>

#include <ctime>
#include <vector>

namespace ReplayCore {
class CPlaybackFile;
}

namespace OvixPlayWindow {

/// One segment for each file, in the files' order, coloured and typed by the file's record type.
OvixGUIToolkit::TimeSegmentList RecordSegmentsOf(const std::vector<ReplayCore::CPlaybackFile*>& files);

} // namespace OvixPlayWindow
