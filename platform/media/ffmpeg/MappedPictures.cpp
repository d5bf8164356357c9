#include "MappedPictures.h"

#include "../ProcessMemory.h"

extern "C" {
#include <libavutil/imgutils.h>
}

#include <algorithm>
#include <climits>

namespace media {
namespace {

// More than the sixteen bytes and the row alignment that FFmpeg's own pictures leave after each plane, and a whole
// number of the widest alignment, so that the next plane begins aligned too.
constexpr size_t kPlanePadding = 128;

// The height to which FFmpeg rounds its own blank pictures, for filters that read whole blocks of rows.
constexpr int kBlankRowsMultiple = 32;

void unmapBuffer(void*, uint8_t* data)
{
    unmapMemory(data);
}

} // namespace

std::optional<PictureLayout> PictureLayout::of(AVPixelFormat format, int width, int height,
                                               const std::array<int, 4>& rowAlignment)
{
    const AVPixFmtDescriptor* description = av_pix_fmt_desc_get(format);
    if (!description || (description->flags & AV_PIX_FMT_FLAG_HWACCEL) || width <= 0 || height <= 0)
        return std::nullopt;

    // Widened until every plane's rows meet their alignment, as FFmpeg does: aligning each plane apart would break
    // the ratios between the planes' rows that some decoders count on.
    PictureLayout layout;
    for (;;) {
        if (av_image_fill_linesizes(layout.linesizes.data(), format, width) < 0)
            return std::nullopt;
        bool aligned = true;
        for (size_t plane = 0; plane < layout.linesizes.size(); ++plane)
            aligned = aligned && (rowAlignment[plane] <= 0 || layout.linesizes[plane] % rowAlignment[plane] == 0);
        if (aligned)
            break;
        if (width > INT_MAX / 2)
            return std::nullopt;
        width += width & -width;
    }

    std::array<ptrdiff_t, 4> strides{};
    std::copy(layout.linesizes.begin(), layout.linesizes.end(), strides.begin());
    std::array<size_t, 4> sizes{};
    if (av_image_fill_plane_sizes(sizes.data(), format, height, strides.data()) < 0)
        return std::nullopt;
    for (size_t plane = 0; plane < sizes.size(); ++plane) {
        if (sizes[plane] == 0)
            break;
        if (sizes[plane] > size_t(INT_MAX) - layout.bytes - kPlanePadding)
            return std::nullopt;
        layout.offsets[plane] = layout.bytes;
        layout.bytes += sizes[plane] + kPlanePadding;
        ++layout.planes;
    }
    return layout;
}

void PictureLayout::lay(AVFrame& frame, AVBufferRef* buffer) const
{
    frame.buf[0] = buffer;
    for (int plane = 0; plane < planes; ++plane) {
        frame.data[plane] = buffer->data + offsets[plane];
        frame.linesize[plane] = linesizes[plane];
    }
    frame.extended_data = frame.data;
}

AVBufferRef* mappedBuffer(size_t bytes)
{
    auto* memory = static_cast<uint8_t*>(mapMemory(bytes));
    if (!memory)
        return nullptr;
    AVBufferRef* buffer = av_buffer_create(memory, bytes, unmapBuffer, nullptr, 0);
    if (!buffer)
        unmapMemory(memory);
    return buffer;
}

FramePtr mappedPicture(const QSize& size, AVPixelFormat format, int rowAlignment)
{
    const auto layout =
        PictureLayout::of(format, FFALIGN(size.width(), rowAlignment), FFALIGN(size.height(), kBlankRowsMultiple),
                          {rowAlignment, rowAlignment, rowAlignment, rowAlignment});
    FramePtr frame(av_frame_alloc());
    if (!layout || !frame)
        return nullptr;
    AVBufferRef* buffer = mappedBuffer(layout->bytes);
    if (!buffer)
        return nullptr;
    frame->width = size.width();
    frame->height = size.height();
    frame->format = format;
    layout->lay(*frame, buffer);
    return frame;
}

void PicturePool::serve(AVCodecContext& decoder)
{
    if (decoder.codec_type != AVMEDIA_TYPE_VIDEO || !decoder.codec || !(decoder.codec->capabilities & AV_CODEC_CAP_DR1))
        return; // such a decoder keeps its pictures where it must
    decoder.opaque = this;
    decoder.get_buffer2 = givePicture;
}

int PicturePool::givePicture(AVCodecContext* decoder, AVFrame* frame, int flags)
{
    auto* self = static_cast<PicturePool*>(decoder->opaque);
    if (self->give(*decoder, *frame))
        return 0;
    // A format of the decoder's own, such as a hardware one, is left to FFmpeg.
    return avcodec_default_get_buffer2(decoder, frame, flags);
}

bool PicturePool::give(AVCodecContext& decoder, AVFrame& frame)
{
    const Shape shape{frame.format, frame.width, frame.height};
    if (!m_buffers || shape != m_shape) {
        int width = frame.width;
        int height = frame.height;
        std::array<int, AV_NUM_DATA_POINTERS> rowAlignment{};
        avcodec_align_dimensions2(&decoder, &width, &height, rowAlignment.data());
        const auto layout = PictureLayout::of(static_cast<AVPixelFormat>(frame.format), width, height,
                                              {rowAlignment[0], rowAlignment[1], rowAlignment[2], rowAlignment[3]});
        if (!layout)
            return false;
        // Pictures of the old shape that are still shown keep the old pool until they are let go.
        m_buffers.reset(av_buffer_pool_init(layout->bytes, mappedBuffer));
        m_shape = shape;
        m_layout = *layout;
    }
    AVBufferRef* buffer = m_buffers ? av_buffer_pool_get(m_buffers.get()) : nullptr;
    if (!buffer)
        return false;
    m_layout.lay(frame, buffer);
    return true;
}

} // namespace media
