// Pictures whose planes lie in memory that the system maps for each of them alone (see mapMemory).
#pragma once

#include "Ffmpeg.h"

#include <QSize>

#include <array>
#include <memory>
#include <optional>
#include <tuple>

namespace media {

/// Where each plane of a picture lies in one buffer.
struct PictureLayout {
    /// Rows that meet each plane's alignment and at least `height` of them, with room after each plane for vector
    /// code that reads or writes a little past its end. None for a format that has no such planes.
    static std::optional<PictureLayout> of(AVPixelFormat format, int width, int height,
                                           const std::array<int, 4>& rowAlignment);

    /// Gives the frame the buffer, which must have `bytes`, and the planes in it.
    void lay(AVFrame& frame, AVBufferRef* buffer) const;

    int planes = 0;
    std::array<int, 4> linesizes{};
    std::array<size_t, 4> offsets{};
    size_t bytes = 0;
};

/// A buffer of FFmpeg's in memory of its own; null when there is none left.
AVBufferRef* mappedBuffer(size_t bytes);

/// A blank picture of that size and format with rows of `rowAlignment` bytes; null without memory.
FramePtr mappedPicture(const QSize& size, AVPixelFormat format, int rowAlignment);

/// Gives a decoder its pictures. A decoder keeps several at once and takes a new one for each that it decodes, so
/// their buffers are kept in a pool of the decoder's own and taken again once the decoder and whoever shows the
/// picture have let go of it; they go back to the system with the decoder.
class PicturePool {
public:
    /// Installs the pool for a decoder that is yet to be opened; the pool must outlive the decoder.
    void serve(AVCodecContext& decoder);

private:
    static int givePicture(AVCodecContext* decoder, AVFrame* frame, int flags);
    bool give(AVCodecContext& decoder, AVFrame& frame);

    using Shape = std::tuple<int, int, int>; // format, width, height
    std::unique_ptr<AVBufferPool, FreeAndClear<av_buffer_pool_uninit>> m_buffers;
    Shape m_shape{AV_PIX_FMT_NONE, 0, 0};
    PictureLayout m_layout;
};

} // namespace media
