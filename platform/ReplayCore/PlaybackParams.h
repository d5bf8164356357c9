// What a search for record files and the start of a playback are given.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <string>

namespace ovixzentor {
class ICamera;
class IElement;
class ITask;
} // namespace ovixzentor

namespace ReplayCore {

/// Any type of record, and locked or not.
inline constexpr int kAnyFileType = 255;
inline constexpr int kAnyLockedType = 255;

/// What a search of records asks besides whose: the recorders of this site tell records by their type only.
struct RecordCriteria {
    std::time_t begin;
    std::time_t end;
    /// 0 main stream, 1 sub-stream.
    int streamType;
    /// A record type, or kAnyFileType.
    int fileType;
    int lockedType;
    int atmType;
    std::string cardNumber;
    int tradeType;
    unsigned int extraValue;
    bool extraFlag;
};

/// A search of the records of a camera or of an analysis task.
template <class Element> struct SearchRecordFilesParam : RecordCriteria {
    SearchRecordFilesParam(const Element* searched, std::time_t from, std::time_t to, int stream = 0,
                           int file = kAnyFileType, int locked = kAnyLockedType, int atm = 0, std::string card = {},
                           int trade = 0, unsigned int extra = 0xFFFFFFFF, bool flag = false)
        : RecordCriteria{from, to, stream, file, locked, atm, std::move(card), trade, extra, flag}, element(searched)
    {
    }

    const Element* element;
};

using SearchCameraRecordFilesParam = SearchRecordFilesParam<ovixzentor::ICamera>;
using SearchTaskRecordFilesParam = SearchRecordFilesParam<ovixzentor::ITask>;

struct SearchAudioRecordFilesParam {
    const ovixzentor::IElement* element = nullptr;
    std::time_t begin = 0;
    std::time_t end = 0;
};

/// How a playback starts. A start takes every field; the player acts on the time and on the transcoding flag, and
/// keeps the rest with the playback (GetPlaybackParam), as the recorders of this site have no use for them.
struct PlaybackParam {
    /// Wall-clock seconds; -1 plays from the start of the files.
    int64_t startTime = 0;
    /// The playback goes in step with other windows.
    bool syncFlag = false;
    /// Forward: play the records transcoded to the three values below. Reverse: the caller's own flag.
    bool secondFlag = false;
    int32_t resolution = 0;
    int32_t bitRate = 0;
    int32_t frameRate = 0;
    /// The camera's stream mode less one; -1 for none.
    int32_t streamMode = -1;
    /// 1 when the camera links to a panoramic device.
    int32_t panoramicSupport = 0;
    /// The camera's channel block as the host keeps it.
    std::array<uint8_t, 16> channelBlock{};
    /// Play the records with their privacy masks taken away.
    bool privacy = false;
};

} // namespace ReplayCore
