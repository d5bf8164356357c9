// How the record files of a search are shown: the name of their record type, and the colour and type of their
// segment on the time slider. The ATM tables apply to the records of a cash machine's camera.
#pragma once

#include <OvixGUIToolkit/timeslider/TimeSliderData.h>

#include <QCoreApplication>
#include <QString>

namespace ReplayCore {
class CPlaybackFile;
}

namespace OvixPlayWindow {

class CParsePlaybackFile {
    Q_DECLARE_TR_FUNCTIONS(CParsePlaybackFile)

public:
    using Segment = OvixGUIToolkit::struTimeSliderData::TimeSegmentParam;

    /// The type of a segment that is a tag.
    static constexpr int kTagType = 1000;

    /// Empty for a type that has no name.
    static QString GetRecordTypeName(int type);
    static QString GetATMRecordTypeName(int type);
    /// -1 for a type that has no id.
    static int GetSliderType(int type);
    static int GetATMSliderType(int type);
    /// A type without a colour leaves the brush as it is.
    static void SetRecordColor(int type, Segment& segment);
    static void SetATMRecordColor(int type, Segment& segment);

    /// A file whose object is not of the class that its kind promises gets an empty name, no colour and -1.
    static QString GetFileTypeName(const ReplayCore::CPlaybackFile* file);
    static void GetFileSliderInfo(const ReplayCore::CPlaybackFile* file, Segment& segment);
    static int GetFileSliderType(const ReplayCore::CPlaybackFile* file);
};

} // namespace OvixPlayWindow
