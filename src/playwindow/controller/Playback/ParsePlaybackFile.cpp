/*
 * Turns a record type, or a file, into the name, colour and id under which it is shown. The
 * functions that take a type look it up in constant rules, one set for ATM records and one for the
 * others. Those that take a file first ask typedOf for a record type and for the set that applies;
 * a file without one is judged by its kind. Name, colour and id are found separately, so a new
 * type or kind has to be added for each of them. No state is kept between calls.
 */
#include "ParsePlaybackFile.h"

#include <ReplayCore/PlaybackFile.h>

#include <optional>

namespace OvixPlayWindow {
namespace {

using Segment = CParsePlaybackFile::Segment;

/// One row for a range of record types.
struct TypeRow {
    // Both ends belong to the range; a single type repeats its number, as in {9, 9}.
    int first;
    int last;
    const char* name; // null: no name
    int sliderType;   // -1: no id
};

// Stands both for a type without a row and for a row without an id, such as 255, so callers cannot
// tell the two apart.
constexpr int kNoId = -1;

// clang-format off
constexpr TypeRow kNormalTypes[] = {
    {0, 0, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Timming"), 1},
    {1, 1, QT_TRANSLATE_NOOP("CParsePlaybackFile", "MotionDetection"), 2},
    {2, 2, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Alarm"), 4},
    {3, 3, QT_TRANSLATE_NOOP("CParsePlaybackFile", "AlarmMotion"), 3},
    {4, 4, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Alarm&Motion"), 5},
    {5, 5, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Command"), 6},
    {6, 6, QT_TRANSLATE_NOOP("CParsePlaybackFile", "ManualRecording"), 8},
    {9, 9, QT_TRANSLATE_NOOP("CParsePlaybackFile", "IntelligentVideo"), 9},
    {10, 10, QT_TRANSLATE_NOOP("CParsePlaybackFile", "PIRAlarm"), 10},
    {11, 11, QT_TRANSLATE_NOOP("CParsePlaybackFile", "WirelessAlarm"), 11},
    {12, 12, QT_TRANSLATE_NOOP("CParsePlaybackFile", "EmergencyAlarm"), 12},
    {13, 13, QT_TRANSLATE_NOOP("CParsePlaybackFile", "AllEvents"), 7},
    {15, 20, QT_TRANSLATE_NOOP("CParsePlaybackFile", "VCADetection"), 19},
    {22, 22, QT_TRANSLATE_NOOP("CParsePlaybackFile", "ANRVideoFile"), 22},
    {23, 23, QT_TRANSLATE_NOOP("CParsePlaybackFile", "HotSpareVideoFile"), 23},
    {25, 25, QT_TRANSLATE_NOOP("CParsePlaybackFile", "2OOVP7QF"), 25},
    {34, 34, QT_TRANSLATE_NOOP("CParsePlaybackFile", "VCADetection"), 19},
    {36, 38, QT_TRANSLATE_NOOP("CParsePlaybackFile", "VCADetection"), 19},
    {42, 42, QT_TRANSLATE_NOOP("CParsePlaybackFile", "VCADetection"), 19},
    {255, 255, QT_TRANSLATE_NOOP("CParsePlaybackFile", "All"), kNoId},
    {CParsePlaybackFile::kTagType, CParsePlaybackFile::kTagType, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Tag"), 26},
};

// Differs from the normal table in types 2, 3 and 4, adds 7 and 8, and has no row above 20 except
// 255. Type 3, for example, has the id 15 here and 3 there.
constexpr TypeRow kATMTypes[] = {
    {0, 0, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Timming"), 1},
    {1, 1, QT_TRANSLATE_NOOP("CParsePlaybackFile", "MotionDetection"), 2},
    {2, 2, QT_TRANSLATE_NOOP("CParsePlaybackFile", "ApproachingAlarm"), 14},
    {3, 3, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Cash-outAlarm"), 15},
    {4, 4, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Cash-inAlarm"), 16},
    {5, 5, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Command"), 6},
    {6, 6, QT_TRANSLATE_NOOP("CParsePlaybackFile", "ManualRecording"), 8},
    {7, 7, QT_TRANSLATE_NOOP("CParsePlaybackFile", "VibratingAlarm"), 17},
    {8, 8, QT_TRANSLATE_NOOP("CParsePlaybackFile", "EnviromentalAlarm"), 18},
    {9, 9, QT_TRANSLATE_NOOP("CParsePlaybackFile", "IntelligentVideo"), 9},
    {10, 10, QT_TRANSLATE_NOOP("CParsePlaybackFile", "PIRAlarm"), 10},
    {11, 11, QT_TRANSLATE_NOOP("CParsePlaybackFile", "WirelessAlarm"), 11},
    {12, 12, QT_TRANSLATE_NOOP("CParsePlaybackFile", "EmergencyAlarm"), 12},
    {13, 13, QT_TRANSLATE_NOOP("CParsePlaybackFile", "AllEvents"), 7},
    {15, 20, QT_TRANSLATE_NOOP("CParsePlaybackFile", "VCADetection"), 19},
    {255, 255, QT_TRANSLATE_NOOP("CParsePlaybackFile", "All"), kNoId},
};
// clang-format on

/// The colours of the segments, which the operator knows the record types by.
struct Colour {
    int red;
    int green;
    int blue;
    /// Given by its name, in place of the three parts.
    const char* name = nullptr;
};

struct ColourRow {
    int first;
    int last;
    Colour colour;
};

// The name wins over the three zeros, so this is 33, 150, 243 and not black.
constexpr Colour kTimed{0, 0, 0, "#2196f3"};
constexpr Colour kEvent{248, 71, 126};
constexpr Colour kCommand{21, 184, 155};
constexpr Colour kManual{247, 199, 5};
constexpr Colour kCashAlarm{197, 113, 45};
constexpr Colour kTag{255, 239, 11};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kAnalysis{240, 96, 64};

constexpr int kAllTypes = 255;

constexpr ColourRow kATMColours[] = {
    {0, 0, {99, 125, 236}}, {1, 1, {243, 186, 112}}, {2, 4, kCashAlarm}, {5, 5, kCommand},
    {6, 6, kManual},        {7, 8, kCashAlarm},      {9, 13, kEvent},    {15, 20, kEvent},
};

// Returns the first row whose range holds the type, so overlapping ranges would make the order of
// the rows matter. In the normal table type 17 stops at {15, 20}, while type 14 is in no row and
// gives null. The pointer leads into a constant table and stays valid.
template <std::size_t Count> const TypeRow* rowOf(int type, const TypeRow (&rows)[Count])
{
    for (const TypeRow& row : rows) {
        if (type >= row.first && type <= row.last)
            return &row;
    }
    return nullptr;
}

QString nameIn(const TypeRow* row)
{
    // QT_TRANSLATE_NOOP only marks the text in the tables, so the translation happens here, on
    // each call. The text in the table is the key of the translation: with another spelling the
    // lookup no longer finds it.
    return row && row->name ? CParsePlaybackFile::tr(row->name) : QString();
}

int idIn(const TypeRow* row)
{
    return row ? row->sliderType : kNoId;
}

void paint(Segment& segment, Colour colour)
{
    // A brush made from a colour alone is solid, so the segment's earlier pattern is replaced as
    // well.
    segment.brush = QBrush(colour.name ? QColor(colour.name) : QColor(colour.red, colour.green, colour.blue));
}

std::optional<Colour> normalColour(int type)
{
    switch (type) {
    case 0:
        return kTimed;
    case 5:
        return kCommand;
    case 6:
        return kManual;
    case kAllTypes:
        return std::nullopt;
    // Types that the name table does not know are painted too: type 7 has no name and no id there,
    // yet gets the event colour.
    default:
        return kEvent;
    }
}

// Unlike normalColour, this gives nothing for a type that it does not list: type 14 has no colour
// here but the event colour there.
std::optional<Colour> atmColour(int type)
{
    for (const ColourRow& row : kATMColours) {
        if (type >= row.first && type <= row.last)
            return row.colour;
    }
    return std::nullopt;
}

/// The record type of a file that carries one, and whether the ATM tables apply.
struct Typed {
    int type;
    bool atm;
};

// The kind picks the class to cast to, and the cast checks that the object really is one; a
// mismatch gives no type. Lumo files never use the ATM tables. The file must not be null, which
// the callers test beforehand.
std::optional<Typed> typedOf(const ReplayCore::CPlaybackFile* file)
{
    switch (file->GetFileKind()) {
    case ReplayCore::DVRContinuousKind:
    case ReplayCore::NASContinuousKind:
    case ReplayCore::NVRContinuousKind:
        if (const auto* continuous = dynamic_cast<const ReplayCore::CContinuousFile*>(file))
            return Typed{continuous->GetRecordType(), continuous->IsATM()};
        return std::nullopt;
    case ReplayCore::LumoKind:
        if (const auto* lumo = dynamic_cast<const ReplayCore::CLumoFile*>(file))
            return Typed{lumo->GetRecordType(), false};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

bool isTag(const ReplayCore::CPlaybackFile* file)
{
    return file->GetFileKind() == ReplayCore::DVRLabelKind && dynamic_cast<const ReplayCore::CDVRLabelFile*>(file);
}

// Kinds of file that carry no record type of their own.
constexpr int kAnalysisKind = 2;
constexpr int kFirstVCAKind = 6;
constexpr int kLastVCAKind = 7;
constexpr int kFirstSmartKind = 9;
constexpr int kLastSmartKind = 10;
constexpr int kMotionKind = 11;

constexpr int kAnalysisSegmentType = 2;
// GetFileSliderInfo puts this in place of the kind, so a file of kind 6 or 7 gets 19, a number
// among the record types 15 to 20.
constexpr int kVCASegmentType = 19;

// The ids of those kinds.
constexpr int kAnalysisId = 20;
// The tables above use none of the ids 20, 27, 28 and 29, which keeps these kinds distinct from
// the record types.
constexpr int kVCAId = 27;
constexpr int kSmartId = 28;
constexpr int kMotionKindId = 29;

bool isVCA(int kind)
{
    return kind >= kFirstVCAKind && kind <= kLastVCAKind;
}

bool isSmart(int kind)
{
    return kind >= kFirstSmartKind && kind <= kLastSmartKind;
}

} // namespace

QString CParsePlaybackFile::GetRecordTypeName(int type)
{
    return nameIn(rowOf(type, kNormalTypes));
}

QString CParsePlaybackFile::GetATMRecordTypeName(int type)
{
    return nameIn(rowOf(type, kATMTypes));
}

int CParsePlaybackFile::GetSliderType(int type)
{
    return idIn(rowOf(type, kNormalTypes));
}

int CParsePlaybackFile::GetATMSliderType(int type)
{
    return idIn(rowOf(type, kATMTypes));
}

void CParsePlaybackFile::SetRecordColor(int type, Segment& segment)
{
    if (const std::optional<Colour> colour = normalColour(type))
        paint(segment, *colour);
}

void CParsePlaybackFile::SetATMRecordColor(int type, Segment& segment)
{
    if (const std::optional<Colour> colour = atmColour(type))
        paint(segment, *colour);
}

QString CParsePlaybackFile::GetFileTypeName(const ReplayCore::CPlaybackFile* file)
{
    if (!file)
        return {};
    // A file with a record type is settled here even when that type has no name; its kind is not
    // consulted then.
    if (const std::optional<Typed> typed = typedOf(file))
        return typed->atm ? GetATMRecordTypeName(typed->type) : GetRecordTypeName(typed->type);
    const int kind = file->GetFileKind();
    if (kind == ReplayCore::DVRLabelKind)
        return isTag(file) ? GetRecordTypeName(kTagType) : QString();
    if (isVCA(kind))
        return tr("VCADetection");
    if (kind == kMotionKind)
        return tr("MotionDetection");
    // The analysis and smart kinds end here: they have a colour and an id, but no name.
    return {};
}

void CParsePlaybackFile::GetFileSliderInfo(const ReplayCore::CPlaybackFile* file, Segment& segment)
{
    if (!file)
        return;
    const int kind = file->GetFileKind();
    // The kind is the fallback, and the smart and motion kinds keep it; other branches overwrite
    // it. The field can therefore hold a kind or a record type: 9 may be a smart kind or the
    // record type 9.
    segment.iType = kind;
    if (const std::optional<Typed> typed = typedOf(file)) {
        if (typed->atm)
            SetATMRecordColor(typed->type, segment);
        else
            SetRecordColor(typed->type, segment);
        // Set even when the type has no colour: a record of type 255 keeps its old brush but gets
        // the new type.
        segment.iType = typed->type;
    } else if (kind == ReplayCore::DVRLabelKind) {
        if (isTag(file)) {
            // Painted directly, because SetRecordColor would give the type 1000 the event colour.
            paint(segment, kTag);
            segment.iType = kTagType;
        }
    } else if (kind == kAnalysisKind) {
        paint(segment, kCashAlarm);
        segment.iType = kAnalysisSegmentType;
    } else if (isVCA(kind)) {
        paint(segment, kRed);
        segment.iType = kVCASegmentType;
    } else if (isSmart(kind)) {
        paint(segment, kAnalysis);
    } else if (kind == kMotionKind) {
        // Shares the colour of timed records, so only the type, 11 against 0, tells the two
        // segments apart.
        paint(segment, kTimed);
    }
}

// A continuous record of type 3 gives 3, or 15 if it is an ATM record. A label file that passes
// isTag gives 26 through the normal table, and a file of kind 10 gives 28.
int CParsePlaybackFile::GetFileSliderType(const ReplayCore::CPlaybackFile* file)
{
    if (!file)
        return kNoId;
    if (const std::optional<Typed> typed = typedOf(file))
        return typed->atm ? GetATMSliderType(typed->type) : GetSliderType(typed->type);
    const int kind = file->GetFileKind();
    if (kind == ReplayCore::DVRLabelKind)
        return isTag(file) ? GetSliderType(kTagType) : kNoId;
    if (kind == kAnalysisKind)
        return kAnalysisId;
    if (isVCA(kind))
        return kVCAId;
    if (isSmart(kind))
        return kSmartId;
    if (kind == kMotionKind)
        return kMotionKindId;
    return kNoId;
}

} // namespace OvixPlayWindow
