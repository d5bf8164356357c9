// What a playback of records is told and what it tells.
#pragma once

#include "../Error.h"
#include "../Interrupt.h"
#include "../PlayerTypes.h"

#include <Bedrock/Error.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace media {

/// A moment of the recorded wall time, in microseconds since the epoch.
using RecordTime = std::chrono::microseconds;

inline RecordTime recordTimeOf(std::time_t seconds)
{
    return std::chrono::seconds(seconds);
}

/// One file of a recorder, with the wall time of its first and its last picture.
struct RecordFile {
    std::string path;
    std::time_t beginTime = 0;
    std::time_t endTime = 0;
};

/// Speed codes: 0 is real time, each step up doubles the speed and each step down halves it, from 1/16 to 16 times,
/// forward and in reverse alike.
constexpr int kSlowestSpeed = -4;
constexpr int kNormalSpeed = 0;
constexpr int kFastestSpeed = 4;

/// How many times faster than real time a speed code plays.
double speedFactor(int speed);

struct PlaybackEvent {
    // The numbers are those that the playback library reports to its observers.
    enum class Code {
        Opening = 1,       // the files are being opened
        Started = 2,       // the first picture is shown
        FileChanged = 4,   // `path`: the next file plays, at a boundary of the records
        Stopped = 5,       // `error`: the playback ended of itself with an error it reported before
        EndOfRecords = 6,  // the records were played to their end, or to their beginning in reverse
        Failed = 7,        // `error`, `path`: a file cannot be played; the playback has ended
        Paused = 8,        // the clock stands
        Resumed = 10,      // the clock runs again
        SpeedChanged = 11, // `speed`
        SingleFrame = 12,  // one picture forward or back was shown, and the clock stands
        Sought = 13,       // the picture at the time asked for is shown after `seekDuration`
        ClipFailed = 22,   // `error`, `path`: the clip was closed early, with what it had
        StreamInfo = 32,   // `info`: the figures of the records read forward, once a recorded second
    };

    Code code = Code::Opening;
    bool reverse = false;
    std::error_code error{};
    std::string path{};
    int speed = kNormalSpeed;
    RecordTime pictureTime{-1};
    std::chrono::microseconds seekDuration{0};
    media::StreamInfo info{};

    Bedrock::Error::ErrorCode errorPair() const;
};

/// Runs on the playback's thread for each picture handed to the views, with its recorded time. It must not call
/// the playback.
using PictureHook = std::function<void(RecordTime time)>;

/// Runs on the playback's thread. It may call the playback, but must not wait for a thread that stops it.
using PlaybackListener = std::function<void(const PlaybackEvent&)>;

/// Runs on the playback's thread before a file is opened, and may wait until the file can be read, for as long as a
/// recorder takes to hand it over; it returns soon after `interrupt` is cancelled. An error fails the playback at that
/// file, with that error.
using RecordPreparer = std::function<std::error_code(const RecordFile& file, const Interrupt& interrupt)>;

} // namespace media
