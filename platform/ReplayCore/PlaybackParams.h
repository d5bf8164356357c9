// What a search for record files and the start of a playback are given.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace ovixzentor {
class ICamera;
class IElement;
} // namespace ovixzentor

namespace ReplayCore {

/// Any type of record, and locked or not.
inline constexpr int kAnyFileType = 255;
inline constexpr int kAnyLockedType = 255;

struct SearchCameraRecordFilesParam {
    SearchCameraRecordFilesParam(const ovixzentor::ICamera* searched, std::time_t from, std::time_t to, int stream = 0,
                                 int file = kAnyFileType, int locked = kAnyLockedType, int atm = 0,
                                 std::string card = {}, int trade = 0, unsigned int extra = 0xFFFFFFFF,
                                 bool flag = false)
        : camera(searched), begin(from), end(to), streamType(stream), fileType(file), lockedType(locked), atmType(atm),
          cardNumber(std::move(card)), tradeType(trade), extraValue(extra), extraFlag(flag)
    {
    }

    const ovixzentor::ICamera* camera;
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

struct SearchAudioRecordFilesParam {
    const ovixzentor::IElement* element = nullptr;
    std::time_t begin = 0;
    std::time_t end = 0;
};

struct PlaybackParam {
    /// Wall-clock seconds.
    int64_t startTime = 0;
};

} // namespace ReplayCore
