// Encoded video and sound in a form that needs no FFmpeg header.
#pragma once

#include <QByteArray>
#include <QSize>

#include <chrono>

namespace media {

enum class VideoCodec { H264, H265, Mjpeg };
enum class Track { Video, Sound };

/// The sound of a packet source is G.711 mu-law, one channel, at this rate.
constexpr int kSourceSampleRate = 8000;

struct VideoFormat {
    VideoCodec codec = VideoCodec::H264;
    QSize size; // both sides even
    int frameRate = 25;
};

struct Packet {
    Track track = Track::Video;
    QByteArray data;                   // one whole picture; a key frame carries its parameter sets
    std::chrono::microseconds time{0}; // since any fixed moment
    bool keyFrame = false;
};

} // namespace media
