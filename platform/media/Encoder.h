// Turns pictures and samples into the packets that a packet source supplies.
#pragma once

#include "Packet.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace media {

/// Encodes on the calling thread and without delay: one picture in, its packet out.
class VideoEncoder {
public:
    struct Options {
        int keyFrameInterval = 25; // in pictures; the first picture is always a key frame
        int bitRate = 0;           // bits per second; 0 keeps the quality constant
        bool likeCamera = false;   // the coding tools of a real camera: dearer to encode and to decode
    };

    explicit VideoEncoder(const VideoFormat& format);
    VideoEncoder(const VideoFormat& format, const Options& options);
    ~VideoEncoder();

    /// The picture is scaled to the format's size. Empty when the codec is not available.
    std::optional<Packet> encode(const QImage& picture, std::chrono::microseconds time);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/// The samples are one channel at `kSourceSampleRate`.
Packet encodeSound(const std::vector<int16_t>& samples, std::chrono::microseconds time);

} // namespace media
