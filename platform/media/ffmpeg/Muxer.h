// Writes encoded video and sound into a container file.
#pragma once

#include "Ffmpeg.h"

#include <ctime>

namespace media {

/// The calls go in the order of their declaration.
class Muxer {
public:
    Muxer() = default;
    Muxer(const Muxer&) = delete;
    Muxer& operator=(const Muxer&) = delete;
    ~Muxer();

    std::error_code create(const std::string& path, const char* container);

    void addVideo(const AVCodecParameters& parameters, AVRational timeBase, uint32_t codecTag = 0);
    /// Sound that the container cannot hold is left out.
    void addSound(const AVCodecParameters& parameters);
    std::error_code writeHeader(std::time_t beginTime, Dictionary&& options);

    /// The packet's times are in microseconds, and its decoding time never goes back within a track.
    std::error_code write(Track track, PacketPtr packet);

    std::error_code finish();

    bool hasHeader() const { return m_hasHeader; }
    /// Null while there is no sound track.
    const AVCodecParameters* soundParameters() const { return m_sound ? m_sound->codecpar : nullptr; }

private:
    AVStream* addStream(const AVCodecParameters& parameters);

    AVFormatContext* m_format = nullptr;
    AVStream* m_video = nullptr;
    AVStream* m_sound = nullptr;
    bool m_hasHeader = false;
};

} // namespace media
