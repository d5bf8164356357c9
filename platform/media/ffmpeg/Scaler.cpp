#include "Scaler.h"

#include "../ProcessMemory.h"
#include "MappedPictures.h"

#include <cstring>

namespace media {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kRowAlignment = 64;
constexpr int kSmallestCrop = 8;
constexpr int kUnity = 1 << 16; // 1.0 in the scaler's fixed-point numbers

// Colour is stored once for every two rows and columns.
QSize evenSize(const QSize& size)
{
    return {FFALIGN(size.width(), 2), FFALIGN(size.height(), 2)};
}

// Shrinking a camera's usual format as it is, and only then converting it, costs a third less than one pass for both.
bool shrinksCheaply(const AVFrame& frame, const QSize& size)
{
    return (frame.format == AV_PIX_FMT_YUV420P || frame.format == AV_PIX_FMT_YUVJ420P) && size.width() < frame.width;
}

// Averaging two by two halves a picture for a fraction of what the scaler's averaging costs over as many pixels. It
// takes whole pairs of pixels in the brightness and in the colour, so the picture stays where it was, and leaves the
// scaler at least a third to shrink, which keeps edges as sharp as one pass of it does.
constexpr int kHalvableSides = 4;
constexpr int kLeastScalerShrinking = 3;

bool canHalve(const AVFrame& frame, const QSize& size)
{
    return frame.width % kHalvableSides == 0 && frame.height % kHalvableSides == 0
           && kLeastScalerShrinking * size.width() <= frame.width
           && kLeastScalerShrinking * size.height() <= frame.height;
}

void halveRow(const uint8_t* __restrict top, const uint8_t* __restrict bottom, int width, uint8_t* __restrict out)
{
    // Both bytes of a pair as one word, which compilers add up many at a time.
    for (int x = 0; x < width / 2; ++x) {
        uint16_t upper;
        uint16_t lower;
        std::memcpy(&upper, top + 2 * x, sizeof upper);
        std::memcpy(&lower, bottom + 2 * x, sizeof lower);
        out[x] = static_cast<uint8_t>(((upper & 0xff) + (upper >> 8) + (lower & 0xff) + (lower >> 8) + 2) >> 2);
    }
}

void halvePlane(const uint8_t* plane, int stride, const QSize& size, uint8_t* out, int outStride)
{
    for (int y = 0; y < size.height() / 2; ++y)
        halveRow(plane + 2 * y * stride, plane + (2 * y + 1) * stride, size.width(), out + y * outStride);
}

FramePtr blankFrame(const QSize& size, int format)
{
    return mappedPicture(size, static_cast<AVPixelFormat>(format), kRowAlignment);
}

// The scaler's vector code wants aligned rows and writes a little past their ends, which a plain QImage forbids.
QImage alignedImage(const QSize& size)
{
    const int stride = FFALIGN(size.width() * kBytesPerPixel, kRowAlignment);
    const int rows = evenSize(size).height() + 1;
    auto* pixels = static_cast<uchar*>(mapMemory(size_t(rows) * size_t(stride)));
    if (!pixels)
        return {};
    return QImage(pixels, size.width(), size.height(), stride, QImage::Format_RGB32, unmapMemory, pixels);
}

// The first pixel and the number of pixels that a fraction of one side covers.
std::pair<int, int> pixelSpan(qreal begin, qreal length, int side)
{
    const int count = std::min(side, std::max(kSmallestCrop, qRound(length * side)));
    // A span begins on an even pixel, where the colour does.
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
    if (image.size() != size || !image.isDetached())
        image = alignedImage(size);
    if (image.isNull())
        return false;

    const FramePtr part = region.isEmpty() ? nullptr : cropped(frame, region);
    const AVFrame* source = part ? part.get() : &frame;
    QSize target = size;
    if (shrinksCheaply(*source, size)) {
        target = evenSize(size);
        source = halve(*source, target);
        source = source ? shrink(*source, target) : nullptr;
    }

    uint8_t* const planes[AV_NUM_DATA_POINTERS] = {image.bits()};
    const int strides[AV_NUM_DATA_POINTERS] = {image.bytesPerLine()};
    return source && m_colouring.run(*source, target, AV_PIX_FMT_RGB32, planes, strides);
}

const AVFrame* Scaler::halve(const AVFrame& frame, const QSize& size)
{
    const AVFrame* source = &frame;
    for (size_t level = 0; canHalve(*source, size); ++level) {
        FramePtr& target = m_halved[level % m_halved.size()]; // never the source, which the other one holds
        const QSize picture(source->width, source->height);
        const QSize half(picture.width() / 2, picture.height() / 2);
        if (!target || QSize(target->width, target->height) != half || target->format != source->format)
            target = blankFrame(half, source->format);
        if (!target)
            return nullptr;

        halvePlane(source->data[0], source->linesize[0], picture, target->data[0], target->linesize[0]);
        // The colour is stored at the halved size already.
        for (int plane : {1, 2})
            halvePlane(source->data[plane], source->linesize[plane], half, target->data[plane],
                       target->linesize[plane]);
        target->colorspace = source->colorspace;
        target->color_range = source->color_range;
        source = target.get();
    }
    return source;
}

const AVFrame* Scaler::shrink(const AVFrame& frame, const QSize& size)
{
    if (!m_shrunk || QSize(m_shrunk->width, m_shrunk->height) != size || m_shrunk->format != frame.format)
        m_shrunk = blankFrame(size, frame.format);
    if (!m_shrunk)
        return nullptr;

    m_shrunk->colorspace = frame.colorspace;
    m_shrunk->color_range = frame.color_range;
    const auto format = static_cast<AVPixelFormat>(frame.format);
    return m_shrinking.run(frame, size, format, m_shrunk->data, m_shrunk->linesize) ? m_shrunk.get() : nullptr;
}

bool Scaler::Pass::run(const AVFrame& source, const QSize& size, AVPixelFormat format, uint8_t* const planes[],
                       const int strides[])
{
    return prepare(source, size, format)
           && sws_scale(m_context.get(), source.data, source.linesize, 0, source.height, planes, strides) > 0;
}

bool Scaler::Pass::prepare(const AVFrame& source, const QSize& size, AVPixelFormat format)
{
    const QSize sourceSize(source.width, source.height);
    const Setup setup{sourceSize, size, source.format, source.colorspace, source.color_range};
    if (m_context && setup == m_setup)
        return true;

    m_setup = setup;
    m_context.reset(sws_getContext(source.width, source.height, static_cast<AVPixelFormat>(source.format), size.width(),
                                   size.height(), format, scalingFilter(sourceSize, size), nullptr, nullptr, nullptr));
    if (m_context && format == AV_PIX_FMT_RGB32) {
        const int* matrix = sws_getCoefficients(source.colorspace);
        sws_setColorspaceDetails(m_context.get(), matrix, source.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0, kUnity,
                                 kUnity);
    }
    return m_context != nullptr;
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
