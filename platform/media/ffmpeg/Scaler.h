// Turns decoded frames into images of a given size.
#pragma once

#include "Ffmpeg.h"

#include <QImage>
#include <QRectF>

#include <tuple>

namespace media {

class Scaler {
public:
    /// Draws a part of the frame, given in fractions (empty for all of it), into `image`. The image's memory
    /// is used again when it has the right size and nobody shares it.
    bool scale(const AVFrame& frame, const QRectF& region, const QSize& size, QImage& image);

private:
    using Setup = std::tuple<QSize, QSize, int, AVColorSpace, AVColorRange>;

    bool prepare(const AVFrame& frame, const QSize& size);

    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> m_context{nullptr, sws_freeContext};
    Setup m_setup;
};

/// One of FFmpeg's SWS_ constants.
int scalingFilter(const QSize& from, const QSize& to);

/// The frame at full resolution; null when it cannot be converted.
QImage toImage(const AVFrame& frame);

} // namespace media
