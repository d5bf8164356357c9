#include "Scaler.h"

namespace media {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kRowAlignment = 64;
constexpr int kSmallestCrop = 8;
constexpr int kUnity = 1 << 16; // 1.0 in the scaler's fixed-point numbers

// The scaler's vector code wants aligned rows and writes a little past their ends, which a plain QImage forbids.
QImage alignedImage(const QSize& size)
{
    const int stride = FFALIGN(size.width() * kBytesPerPixel, kRowAlignment);
    auto* pixels = static_cast<uchar*>(av_malloc_array(size.height() + 1, stride));
    if (!pixels)
        return {};
    return QImage(pixels, size.width(), size.height(), stride, QImage::Format_RGB32, av_free, pixels);
}

// The first pixel and the number of pixels that a fraction of one side covers.
std::pair<int, int> pixelSpan(qreal begin, qreal length, int side)
{
    const int count = std::min(side, std::max(kSmallestCrop, qRound(length * side)));
    // Colour is stored once for every two rows and columns, so a span begins on an even pixel.
    return {std::clamp(qRound(begin * side), 0, side - count) & ~1, count};
}

FramePtr cropped(const AVFrame& frame, const QRectF& region)
{
    FramePtr result(av_frame_clone(&frame));
    if (!result)
        return nullptr;

    const auto [left, width] = pixelSpan(region.x(), region.width(), frame.width);
    const auto [top, height] = pixelSpan(region.y(), region.height(), frame.height);
    result->crop_left = left;
    result->crop_top = top;
    result->crop_right = frame.width - left - width;
    result->crop_bottom = frame.height - top - height;
    av_frame_apply_cropping(result.get(), AV_FRAME_CROP_UNALIGNED);
    return result;
}

} // namespace

bool Scaler::scale(const AVFrame& frame, const QRectF& region, const QSize& size, QImage& image)
{
    const FramePtr part = region.isEmpty() ? nullptr : cropped(frame, region);
    const AVFrame& source = part ? *part : frame;
    if (!prepare(source, size))
        return false;

    if (image.size() != size || !image.isDetached())
        image = alignedImage(size);
    if (image.isNull())
        return false;

    uint8_t* const planes[AV_NUM_DATA_POINTERS] = {image.bits()};
    const int strides[AV_NUM_DATA_POINTERS] = {image.bytesPerLine()};
    return sws_scale(m_context.get(), source.data, source.linesize, 0, source.height, planes, strides) > 0;
}

bool Scaler::prepare(const AVFrame& frame, const QSize& size)
{
    const Setup setup{QSize(frame.width, frame.height), size, frame.format, frame.colorspace, frame.color_range};
    if (m_context && setup == m_setup)
        return true;

    m_setup = setup;
    const int filter = scalingFilter({frame.width, frame.height}, size);
    m_context.reset(sws_getContext(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), size.width(),
                                   size.height(), AV_PIX_FMT_RGB32, filter, nullptr, nullptr, nullptr));
    if (!m_context)
        return false;

    const int* matrix = sws_getCoefficients(frame.colorspace);
    sws_setColorspaceDetails(m_context.get(), matrix, frame.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0, kUnity,
                             kUnity);
    return true;
}

int scalingFilter(const QSize& from, const QSize& to)
{
    // For shrinking, averaging is as smooth as interpolation and cheaper.
    return to.width() < from.width() ? SWS_AREA : SWS_BILINEAR;
}

QImage toImage(const AVFrame& frame)
{
    QImage image;
    return Scaler().scale(frame, {}, {frame.width, frame.height}, image) ? image : QImage();
}

} // namespace media
