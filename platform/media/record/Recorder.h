// Writes a stream's packets to a file, beginning with the key frame before the moment it was asked to.
#pragma once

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
    void remember(const InputPacket& packet);
    std::error_code writeBacklog();
    std::error_code write(const InputPacket& packet);
    Recording finish(std::error_code error);

    mutable std::mutex m_mutex;
    ParametersPtr m_video;
    ParametersPtr m_sound;
    QSize m_pictureSize;
    std::vector<InputPacket> m_backlog; // from the latest key frame on
    std::time_t m_backlogBegin = 0;     // when its key frame arrived
    size_t m_backlogBytes = 0;

    std::atomic<bool> m_recording{false}; // readable while a slow disk holds the mutex
    std::string m_path;
    std::optional<Muxer> m_muxer;
    Timeline m_videoTimes;
    Timeline m_soundTimes;
};

} // namespace media
