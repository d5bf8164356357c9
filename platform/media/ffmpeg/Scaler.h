// Turns decoded frames into images of a given size.
#pragma once

#include "Ffmpeg.h"

#include <QImage>
#include <QRectF>

#include <array>
#include <tuple>

namespace media {

class Scaler {
public:
    /// Draws a part of the frame, given in fractions (empty for all of it), into `image`. The image's memory
    /// is used again when it has the right size and nobody shares it.
    bool scale(const AVFrame& frame, const QRectF& region, const QSize& size, QImage& image);

private:
    /// One pass of FFmpeg's scaler, set up anew whenever its input or output changes.
    class Pass {
    public:
        bool run(const AVFrame& source, const QSize& size, AVPixelFormat format, uint8_t* const planes[],
                 const int strides[]);

    private:
        using Setup = std::tuple<QSize, QSize, int, AVColorSpace, AVColorRange>;

        bool prepare(const AVFrame& source, const QSize& size, AVPixelFormat format);

        std::unique_ptr<SwsContext, decltype(&sws_freeContext)> m_context{nullptr, sws_freeContext};
        Setup m_setup;
    };

    /// Halves the frame for as long as the size leaves room, so that the scaler averages over few pixels.
    const AVFrame* halve(const AVFrame& frame, const QSize& size);
    const AVFrame* shrink(const AVFrame& frame, const QSize& size);

    Pass m_shrinking;
    Pass m_colouring;
    std::array<FramePtr, 2> m_halved; // in turn, each level halving the one before
    FramePtr m_shrunk;
};

/// One of FFmpeg's SWS_ constants.
int scalingFilter(const QSize& from, const QSize& to);

/// The frame at full resolution; null when it cannot be converted.
QImage toImage(const AVFrame& frame);

} // namespace media
