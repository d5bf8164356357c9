#include "PlaybackFile.h"

namespace ReplayCore {

CPlaybackFile::CPlaybackFile(int index, std::string name, int kind, std::time_t begin, std::time_t end)
    : m_index(index), m_name(std::move(name)), m_kind(kind), m_begin(begin), m_end(end)
{
}

CDVRContinuousFile::CDVRContinuousFile(int index, std::string name, std::time_t begin, std::time_t end, int recordType,
                                       bool atm)
    : CPlaybackFile(index, std::move(name), DVRContinuousKind, begin, end), m_recordType(recordType), m_atm(atm)
{
}

} // namespace ReplayCore
