/*
 * Builds the record file types and copies them over a new span. Each concrete constructor passes
 * its fixed kind down to the base, which stores it with the index, name and span, while audio
 * files take theirs from the caller. Copying goes through the virtual `Duplicate`, so code holding
 * only a base pointer gets back the same class.
 */
#include "PlaybackFile.h"

namespace ReplayCore {

// The span is stored unchecked; only `duplicated` refuses one that ends before it begins.
CPlaybackFile::CPlaybackFile(int index, std::string name, int kind, std::time_t begin, std::time_t end)
    : m_index(index), m_name(std::move(name)), m_kind(kind), m_begin(begin), m_end(end)
{
}

CContinuousFile::CContinuousFile(int index, std::string name, int kind, std::time_t begin, std::time_t end,
                                 int recordType, bool atm)
    : CPlaybackFile(index, std::move(name), kind, begin, end), m_recordType(recordType), m_atm(atm)
{
}

CDVRContinuousFile::CDVRContinuousFile(int index, std::string name, std::time_t begin, std::time_t end, int recordType,
                                       bool atm)
    : CContinuousFile(index, std::move(name), DVRContinuousKind, begin, end, recordType, atm)
{
}

CNASContinuousFile::CNASContinuousFile(int index, std::string name, std::time_t begin, std::time_t end, int recordType,
                                       bool atm)
    : CContinuousFile(index, std::move(name), NASContinuousKind, begin, end, recordType, atm)
{
}

CNVRContinuousFile::CNVRContinuousFile(int index, std::string name, std::time_t begin, std::time_t end, int recordType,
                                       bool atm)
    : CContinuousFile(index, std::move(name), NVRContinuousKind, begin, end, recordType, atm)
{
}

CLumoFile::CLumoFile(int index, std::string name, std::time_t begin, std::time_t end, int recordType)
    : CPlaybackFile(index, std::move(name), LumoKind, begin, end), m_recordType(recordType)
{
}

CDVRLabelFile::CDVRLabelFile(int index, std::string name, std::time_t time, std::time_t recordEnd)
    : CPlaybackFile(index, std::move(name), DVRLabelKind, time, recordEnd)
{
}

// The span is not clipped to this file's: a file of 100 to 200 asked for 50 to 300 yields 50 to
// 300. Equal ends are accepted, while 100 to 99 gives null.
std::unique_ptr<CPlaybackFile> CPlaybackFile::Duplicate(std::time_t begin, std::time_t end) const
{
    return duplicated(*this, begin, end);
}

// `*this` has the static type of the class here, which picks the type `duplicated` makes; without
// this override the copy would be a plain `CPlaybackFile`.
std::unique_ptr<CPlaybackFile> CAudioContinuousFile::Duplicate(std::time_t begin, std::time_t end) const
{
    return duplicated(*this, begin, end);
}

std::unique_ptr<CPlaybackFile> CDVRContinuousFile::Duplicate(std::time_t begin, std::time_t end) const
{
    return duplicated(*this, begin, end);
}

std::unique_ptr<CPlaybackFile> CNASContinuousFile::Duplicate(std::time_t begin, std::time_t end) const
{
    return duplicated(*this, begin, end);
}

std::unique_ptr<CPlaybackFile> CNVRContinuousFile::Duplicate(std::time_t begin, std::time_t end) const
{
    return duplicated(*this, begin, end);
}

// The copy keeps the record type, which the base's version would drop.
std::unique_ptr<CPlaybackFile> CLumoFile::Duplicate(std::time_t begin, std::time_t end) const
{
    return duplicated(*this, begin, end);
}

std::unique_ptr<CPlaybackFile> CDVRLabelFile::Duplicate(std::time_t begin, std::time_t end) const
{
    return duplicated(*this, begin, end);
}

} // namespace ReplayCore
