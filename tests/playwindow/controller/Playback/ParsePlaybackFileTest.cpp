/*
 * Runs tables of cases through the functions that turn a record type or a file into a name, a
 * slider number and a colour. Ordinary and ATM cameras have parallel functions, so a row in the
 * first two tests holds both expected results side by side. The last test starts from file
 * objects, where the file's kind and class decide how the result is found. Segments are painted
 * with a marker colour beforehand, so a function that sets no colour is noticed.
 */
#include <ReplayCore/PlaybackFile.h>
#include <playwindow/controller/Playback/ParsePlaybackFile.h>

#include <gmock/gmock.h>

#include <memory>

using OvixPlayWindow::CParsePlaybackFile;
using Segment = CParsePlaybackFile::Segment;

namespace {

/// The brush that a segment keeps when a type has no colour.
const QColor kUntouched(1, 2, 3);

// Takes the setter as a function pointer, so both colour tables are tested the same way. Getting
// the marker colour back means that the setter left the brush alone.
QColor colourOf(int type, void (*set)(int, Segment&))
{
    Segment segment;
    segment.brush = QBrush(kUntouched);
    set(type, segment);
    return segment.brush.color();
}

TEST(ParsePlaybackFile, NamesAndNumbersEachRecordTypeByTheTableOfItsCamera)
{
    // An empty name or an id of -1 stands for a type without an entry in that table.
    struct Case {
        int type;
        const char* name;
        int id;
        const char* atmName;
        int atmId;
    };
    // The rows sit on both sides of the borders: 15 and 20 share one name and number, while 14 and
    // 21 have none. The tables can differ for one code: type 2 is "Alarm" with 4 for an ordinary
    // camera and "ApproachingAlarm" with 14 for an ATM. Type 255 has a name but no number, so the
    // one does not imply the other.
    const Case cases[] = {
        {0, "Timming", 1, "Timming", 1},
        {1, "MotionDetection", 2, "MotionDetection", 2},
        {2, "Alarm", 4, "ApproachingAlarm", 14},
        {3, "AlarmMotion", 3, "Cash-outAlarm", 15},
        {4, "Alarm&Motion", 5, "Cash-inAlarm", 16},
        {6, "ManualRecording", 8, "ManualRecording", 8},
        {7, "", -1, "VibratingAlarm", 17},
        {8, "", -1, "EnviromentalAlarm", 18},
        {13, "AllEvents", 7, "AllEvents", 7},
        {14, "", -1, "", -1},
        {15, "VCADetection", 19, "VCADetection", 19},
        {20, "VCADetection", 19, "VCADetection", 19},
        {21, "", -1, "", -1},
        {22, "ANRVideoFile", 22, "", -1},
        {25, "2OOVP7QF", 25, "", -1},
        {35, "", -1, "", -1},
        {36, "VCADetection", 19, "", -1},
        {42, "VCADetection", 19, "", -1},
        {255, "All", -1, "All", -1},
        {1000, "Tag", 26, "", -1},
        {-1, "", -1, "", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CParsePlaybackFile::GetRecordTypeName(c.type), c.name) << c.type;
        EXPECT_EQ(CParsePlaybackFile::GetSliderType(c.type), c.id) << c.type;
        EXPECT_EQ(CParsePlaybackFile::GetATMRecordTypeName(c.type), c.atmName) << c.type;
        EXPECT_EQ(CParsePlaybackFile::GetATMSliderType(c.type), c.atmId) << c.type;
    }
}

TEST(ParsePlaybackFile, ColoursEachRecordTypeAsTheTimeSliderShowsIt)
{
    const QColor event(248, 71, 126);
    const QColor cashAlarm(197, 113, 45);
    struct Case {
        int type;
        QColor normal;
        QColor atm;
    };
    // Colour is decided apart from the name: types 8, 14 and 21 have no name for an ordinary
    // camera, yet get the event colour. An ATM camera leaves 14 and 21 unpainted, and 255 is
    // unpainted for both.
    const Case cases[] = {
        {0, QColor("#2196f3"), QColor(99, 125, 236)},
        {1, event, QColor(243, 186, 112)},
        {2, event, cashAlarm},
        {5, QColor(21, 184, 155), QColor(21, 184, 155)},
        {6, QColor(247, 199, 5), QColor(247, 199, 5)},
        {8, event, cashAlarm},
        {13, event, event},
        {14, event, kUntouched},
        {20, event, event},
        {21, event, kUntouched},
        {255, kUntouched, kUntouched},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(colourOf(c.type, &CParsePlaybackFile::SetRecordColor), c.normal) << c.type;
        EXPECT_EQ(colourOf(c.type, &CParsePlaybackFile::SetATMRecordColor), c.atm) << c.type;
    }
}

TEST(ParsePlaybackFile, ClassifiesAFileByItsKindAndTheRecordTypeThatItCarries)
{
    using namespace ReplayCore;
    // The segment type is the record type for files that carry one. For a plain file it is often
    // the kind itself, such as 9 for kind 9, but kind 7 becomes 19, and a tag becomes 1000.
    struct Case {
        const char* what;
        std::shared_ptr<CPlaybackFile> file;
        QString name;
        QColor colour;
        int segmentType;
        int id;
    };
    // Builds a base-class file with nothing but a kind number, which also allows a kind that does
    // not match its class.
    const auto plain = [](int kind) { return std::make_shared<CPlaybackFile>(0, "f", kind, 0, 59); };
    // The flag at the end picks the ATM table: type 2 with it gives "ApproachingAlarm" and 14,
    // while the cloud file of type 2 gives "Alarm" and 4. In the last three rows the kind promises
    // a class that the object is not, so no record type can be read: the name stays empty, the
    // brush untouched and the id -1.
    const Case cases[] = {
        {"timed", std::make_shared<CDVRContinuousFile>(0, "f", 0, 59, 0), "Timming", QColor("#2196f3"), 0, 1},
        {"motion", std::make_shared<CDVRContinuousFile>(0, "f", 0, 59, 1), "MotionDetection", QColor(248, 71, 126), 1,
         2},
        {"ATM alarm", std::make_shared<CDVRContinuousFile>(0, "f", 0, 59, 2, true), "ApproachingAlarm",
         QColor(197, 113, 45), 2, 14},
        {"network storage", std::make_shared<CNASContinuousFile>(0, "f", 0, 59, 6), "ManualRecording",
         QColor(247, 199, 5), 6, 8},
        {"recorder", std::make_shared<CNVRContinuousFile>(0, "f", 0, 59, 5, true), "Command", QColor(21, 184, 155), 5,
         6},
        {"all types", std::make_shared<CNVRContinuousFile>(0, "f", 0, 59, 255), "All", kUntouched, 255, -1},
        {"cloud", std::make_shared<CLumoFile>(0, "f", 0, 59, 2), "Alarm", QColor(248, 71, 126), 2, 4},
        {"tag", std::make_shared<CDVRLabelFile>(0, "Door", 10, 59), "Tag", QColor(255, 239, 11), 1000, 26},
        {"analysis", plain(2), "", QColor(197, 113, 45), 2, 20},
        {"content analysis", plain(7), "VCADetection", QColor(Qt::red), 19, 27},
        {"smart search", plain(9), "", QColor(240, 96, 64), 9, 28},
        {"motion search", plain(11), "MotionDetection", QColor("#2196f3"), 11, 29},
        {"unknown kind", plain(12), "", kUntouched, 12, -1},
        {"a continuous kind without its class", plain(DVRContinuousKind), "", kUntouched, DVRContinuousKind, -1},
        {"a tag kind without its class", plain(DVRLabelKind), "", kUntouched, DVRLabelKind, -1},
        {"a cloud kind without its class", plain(LumoKind), "", kUntouched, LumoKind, -1},
    };
    for (const Case& c : cases) {
        Segment segment;
        segment.brush = QBrush(kUntouched);
        CParsePlaybackFile::GetFileSliderInfo(c.file.get(), segment);
        EXPECT_EQ(CParsePlaybackFile::GetFileTypeName(c.file.get()), c.name) << c.what;
        EXPECT_EQ(segment.brush.color(), c.colour) << c.what;
        EXPECT_EQ(segment.iType, c.segmentType) << c.what;
        EXPECT_EQ(CParsePlaybackFile::GetFileSliderType(c.file.get()), c.id) << c.what;
    }

    Segment segment;
    // A null file must be survived by all three functions; the other two answer as for an unknown
    // type.
    CParsePlaybackFile::GetFileSliderInfo(nullptr, segment);
    EXPECT_EQ(CParsePlaybackFile::GetFileSliderType(nullptr), -1);
    EXPECT_TRUE(CParsePlaybackFile::GetFileTypeName(nullptr).isEmpty());
}

} // namespace
