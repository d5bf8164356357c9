// Encoded silence in the format of a sound track, for the gaps that a file without times cannot leave open.
#pragma once

#include "../ffmpeg/Ffmpeg.h"

namespace media {

class Silence {
public:
    /// Null when FFmpeg has no encoder for the track's codec.
    static std::unique_ptr<Silence> of(const AVCodecParameters& sound);

    /// The next packet, with its duration in microseconds; null if the encoder fails.
    PacketPtr next();

private:
    explicit Silence(CodecPtr encoder);

    CodecPtr m_encoder;
    FramePtr m_frame;
    int64_t m_samples = 0;
};

} // namespace media
