// Searches for the records of a camera in which targets of a kind appear, such as people or vehicles.
#pragma once

#include "SearchFile.h"

namespace ReplayCore {

/// A search for the records of [begin, end] that show one of the targets.
struct SearchTargetRecordFilesParam {
    const ovixzentor::ICamera* camera = nullptr;
    std::time_t begin = 0;
    std::time_t end = 0;
    /// A mask of `devices::Target`.
    unsigned targets = 0;
};

struct SearchFilesTargetTime {
    std::time_t begin = 0;
    std::time_t end = 0;
};

/// Where one of the targets asked for appears: the spans of its records, records that touch joined into one.
struct SearchFilesTargetCond {
    unsigned target = 0;
    std::vector<SearchFilesTargetTime> times;
};

class CSearchFileTarget : public CBaseSearchFile {
public:
    /// False, with the last error, for a null camera, an empty range, no target or a search already running.
    bool SearchRecordFilesTarget(const SearchTargetRecordFilesParam& param);

    /// The records found, held until the next clear; empty while a search runs.
    std::vector<CPlaybackFile*> GetSearchTargetFiles() const;
    /// One condition for each target asked for; empty while a search runs.
    std::vector<SearchFilesTargetCond> GetSearchFiles() const;
};

} // namespace ReplayCore
