#include "Decoder.h"

namespace media {

Decoder::Decoder(const AVCodecParameters& parameters)
{
    const AVCodec* kind = avcodec_find_decoder(parameters.codec_id);
    if (!kind)
        return;

    CodecPtr codec(avcodec_alloc_context3(kind));
    // Every stream has a thread already; more would add a picture of delay and of memory each.
    codec->thread_count = 1;
    codec->pkt_timebase = kMicroseconds;
    m_pictures->serve(*codec);
    if (avcodec_parameters_to_context(codec.get(), &parameters) >= 0 && avcodec_open2(codec.get(), kind, nullptr) >= 0)
        m_codec = std::move(codec);
}

} // namespace media
