// Short videos that are encoded while the test runs, and ways to recognise them on the screen and on disk.
#pragma once

#include <media/Encoder.h>

#include <QColor>

#include <functional>
#include <vector>

namespace test {

struct Clip {
    media::VideoFormat format;
    std::vector<media::Packet> packets;
    bool hasSound = false; // a server adds a tone
};

/// `paint` gives the picture with that number.
Clip encodeClip(const media::VideoFormat& format, int pictureCount, const std::function<QImage(int)>& paint,
                const media::VideoEncoder::Options& options);

constexpr int kClipKeyFrameInterval = 5;

/// One key frame and the pictures up to the next, all the same.
Clip stillClip(const QImage& picture, media::VideoCodec codec = media::VideoCodec::H264, int frameRate = 25);
Clip colourClip(const QColor& colour, const QSize& size = {320, 180});

/// Red, green, blue and yellow quarters, in reading order.
QImage quarters(const QSize& size = {320, 180});

/// Whether two colours are the same, allowing for lossy coding.
bool isNear(const QColor& one, const QColor& other);
/// Whether the pixel at that place, in fractions of the picture, is near the colour.
bool hasColour(const QImage& picture, const QColor& colour, const QPointF& place = {0.5, 0.5});
bool showsQuarters(const QImage& picture);

/// What ffprobe finds in a video or picture file; all empty when it cannot open it.
struct Probe {
    QString container;
    QString videoCodec;
    QString soundCodec;
    QSize size;
    int pictureCount = 0; // that could be decoded
    double seconds = 0;
};
Probe probe(const QString& path);

} // namespace test
