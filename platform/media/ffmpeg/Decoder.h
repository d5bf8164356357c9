// Decodes one video or sound track on the calling thread.
#pragma once

#include "Ffmpeg.h"
#include "MappedPictures.h"

namespace media {

class Decoder {
public:
    explicit Decoder(const AVCodecParameters& parameters);

    bool isOpen() const { return m_codec != nullptr; }
    QSize pictureSize() const { return {m_codec->width, m_codec->height}; }

    /// A damaged packet gives no frame or a patched one; a null packet brings out the frames still held back.
    template <class FrameHandler> void decode(const AVPacket* packet, FrameHandler&& handle)
    {
        avcodec_send_packet(m_codec.get(), packet);
        while (avcodec_receive_frame(m_codec.get(), m_frame.get()) >= 0)
            handle(static_cast<const AVFrame&>(*m_frame));
    }

    /// Forgets the pictures held back and the end of a null packet, so that decoding can begin at a key frame anew.
    void restart() { avcodec_flush_buffers(m_codec.get()); }

private:
    std::unique_ptr<PicturePool> m_pictures = std::make_unique<PicturePool>(); // outlives the codec
    CodecPtr m_codec;
    FramePtr m_frame{av_frame_alloc()};
};

} // namespace media
