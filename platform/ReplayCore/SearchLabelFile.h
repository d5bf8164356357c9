// Searches for the tags in a camera's record files, and adds, renames and deletes single tags on its recorder.
#pragma once

#include "SearchFile.h"

#include <cstdint>

namespace ReplayCore {

/// Tags are known by their place in the list of tags held, in the order of time. An edit changes the recorder first
/// and the list only when the recorder has taken it. Edits wait for the recorder, and are refused while a search runs.
class CSearchLabelFile : public CBaseSearchFile {
public:
    /// All ones in the low half of an insertion's answer: the tag was not added.
    static constexpr uint32_t kNoIndex = 0xFFFFFFFF;

    /// The tags whose name holds `text`, ignoring case, that lie in the files. False, with the last error, for a
    /// null camera, no files, or a search already running.
    bool SearchLabelFiles(const ovixzentor::ICamera* camera, std::vector<CPlaybackFile*> files,
                          const std::string& text);

    /// Adds a tag to the camera of the last search, in the record that holds the time; the stream of the playback
    /// is that camera's. The low 32 bits of the answer are the new tag's place, or kNoIndex with the last error.
    uint64_t InsertLabelFile(std::time_t time, int streamHandle, const std::string& name);
    bool ModifyLabelFile(uint32_t index, const std::string& name);
    bool DeleteLabelFiles(uint32_t index);
};

} // namespace ReplayCore
