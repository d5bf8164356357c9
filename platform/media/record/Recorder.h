// Writes a stream's packets to a file, beginning with the key frame before the moment it was asked to.
#pragma once

#include "../ProcessMemory.h"
#include "../ffmpeg/Muxer.h"
#include "Timeline.h"

#include <atomic>
#include <ctime>
#include <optional>
#include <vector>

namespace media {

class Recorder {
public:
    // For the player, on any thread.
    std::error_code start(const std::string& path);
    Recording stop();
    bool isRecording() const { return m_recording; }
    /// The calendar second of the key frame with which a recording started now begins; none while no key frame is
    /// at hand, when the recording begins with the next one.
    std::optional<std::time_t> pendingBegin() const;

    // For the stream's thread. Both return the recording if they had to end it.

    /// The first packet after this is a key frame.
    std::optional<Recording> beginConnection(const Input& input);
    std::optional<Recording> add(const InputPacket& packet, const QSize& pictureSize);

private:
    /// A packet of the backlog: its times, flags and side data, with its bytes in m_backlogData.
    struct Remembered {
        InputPacket properties; // holds no bytes
        size_t offset = 0;
        size_t size = 0;
    };

    void remember(const InputPacket& packet);
    void forgetBacklog();
    std::error_code recall(const Remembered& remembered, InputPacket& packet) const;
    std::error_code writeBacklog();
    std::error_code write(const InputPacket& packet);
    Recording finish(std::error_code error);

    mutable std::mutex m_mutex;
    ParametersPtr m_video;
    ParametersPtr m_sound;
    QSize m_pictureSize;
    std::vector<Remembered> m_backlog; // from the latest key frame on
    // The backlog's bytes, one packet after the other. Kept apart from the packets that the stream reads, so that
    // each of those is freed once it has been decoded, and a whole picture group of them does not lie scattered
    // through the heap; the vector keeps its room from one key frame to the next, mapped of its own.
    std::vector<uint8_t, MappedAllocator<uint8_t>> m_backlogData;
    std::time_t m_backlogBegin = 0; // when its key frame arrived

    std::atomic<bool> m_recording{false}; // readable while a slow disk holds the mutex
    std::string m_path;
    std::optional<Muxer> m_muxer;
    Timeline m_videoTimes;
    Timeline m_soundTimes;
};

} // namespace media
