// What a player is told and what it tells.
#pragma once

#include "Error.h"

#include <QSize>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QPainter;

namespace media {

enum class Transport { Tcp, Udp };
enum class PictureFormat { Jpeg, Bmp };

/// Recordings are Matroska files, which stay playable when their writer is killed.
constexpr char kRecordingExtension[] = ".mkv";

struct PlayOptions {
    Transport transport = Transport::Tcp;
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds silenceTimeout{10000};
    std::chrono::milliseconds retryDelay{1000};
    /// Cameras lock an account after a few wrong passwords in a row.
    std::chrono::milliseconds refusedLoginDelay = std::chrono::minutes(1);
    std::chrono::milliseconds infoInterval{1000};
    /// A file that stands for a camera plays again from its start at its end, as a camera's stream goes on; any other
    /// file ends.
    bool loopFile = false;
};

/// Measured from the stream.
struct StreamInfo {
    QSize size;
    int bytesPerSecond = 0;
    double frameRate = 0;
};

struct PlayerEvent {
    enum class Kind {
        Connected,        // the source has accepted; again after every `Failed`
        Playing,          // the first picture of this connection is decoded
        Failed,           // `error`; sent for every failed try. A stream is retried, a file is not
        Ended,            // a file has played to its end, unless it loops; its last picture stays
        Info,             // `info`; once per `PlayOptions::infoInterval`
        RecordingAborted, // `error`, `path`; the file keeps what was written
    };

    Kind kind = Kind::Connected;
    std::error_code error{};
    StreamInfo info{};
    std::string path{};
};

struct Recording {
    std::string path;      // empty when nothing was being recorded
    std::error_code error; // `NoPicture`: no key frame came, the file is empty
};

struct FrameCounts {
    uint64_t received = 0;
    uint64_t decoded = 0;
    uint64_t scaled = 0;
    uint64_t drawn = 0;
};

/// Runs on the player's thread. It may call the player, but must not wait for a thread that stops it.
using Listener = std::function<void(const PlayerEvent&)>;

/// Runs on the GUI thread after the picture is drawn; the size is the window's, in logical pixels.
using DrawHook = std::function<void(QPainter&, const QSize&)>;

/// Gets what goes to the loudspeaker: one channel at `kOutputSampleRate`. It runs on the player's thread and
/// must not call the player.
using SoundHook = std::function<void(const std::vector<int16_t>&)>;
constexpr int kOutputSampleRate = 48000;

} // namespace media
