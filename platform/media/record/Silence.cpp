/*
 * Encodes one silent frame over and over with the codec of a given sound track. The factory opens
 * the encoder, the constructor prepares the frame, and next feeds that frame with rising times
 * until a packet comes out.
 */
#include "Silence.h"

namespace media {
namespace {

// For codecs that take any number of samples at once, as PCM does.
constexpr int kFramesPerSecond = 25;

AVSampleFormat firstFormat(const AVCodec& codec, AVSampleFormat otherwise)
{
    // An encoder that lists no formats gets the track's own.
    return codec.sample_fmts ? codec.sample_fmts[0] : otherwise;
}

} // namespace

std::unique_ptr<Silence> Silence::of(const AVCodecParameters& sound)
{
    const AVCodec* codec = avcodec_find_encoder(sound.codec_id);
    if (!codec || sound.sample_rate <= 0 || sound.ch_layout.nb_channels <= 0)
        return nullptr;

    CodecPtr encoder(avcodec_alloc_context3(codec));
    encoder->sample_rate = sound.sample_rate;
    encoder->time_base = {1, sound.sample_rate};
    encoder->sample_fmt = firstFormat(*codec, static_cast<AVSampleFormat>(sound.format));
    encoder->bit_rate = sound.bit_rate;
    if (av_channel_layout_copy(&encoder->ch_layout, &sound.ch_layout) < 0
        || avcodec_open2(encoder.get(), codec, nullptr) < 0)
        return nullptr;
    return std::unique_ptr<Silence>(new Silence(std::move(encoder)));
}

Silence::Silence(CodecPtr encoder) : m_encoder(std::move(encoder)), m_frame(av_frame_alloc())
{
    m_frame->format = m_encoder->sample_fmt;
    m_frame->sample_rate = m_encoder->sample_rate;
    // A frame size of 0 means that any count will do: at 8000 samples a second, 8000 / 25 = 320
    // samples, or 40 ms.
    m_frame->nb_samples = m_encoder->frame_size > 0 ? m_encoder->frame_size : m_encoder->sample_rate / kFramesPerSecond;
    av_channel_layout_copy(&m_frame->ch_layout, &m_encoder->ch_layout);
    if (av_frame_get_buffer(m_frame.get(), 0) < 0) {
        // The missing frame marks the failure: next then returns null without touching the
        // encoder.
        m_frame.reset();
        return;
    }
    av_samples_set_silence(m_frame->extended_data, 0, m_frame->nb_samples, m_frame->ch_layout.nb_channels,
                           static_cast<AVSampleFormat>(m_frame->format));
}

PacketPtr Silence::next()
{
    PacketPtr packet(av_packet_alloc());
    // An encoder that looks ahead, as AAC's does, takes a frame or two before it gives its first packet.
    while (m_frame && avcodec_receive_packet(m_encoder.get(), packet.get()) == AVERROR(EAGAIN)) {
        // The time base is one sample, so the running count of samples serves as the time.
        m_frame->pts = m_samples;
        m_samples += m_frame->nb_samples;
        if (avcodec_send_frame(m_encoder.get(), m_frame.get()) < 0)
            return nullptr;
    }
    // An error other than EAGAIN also ends the loop, and leaves the packet without data.
    if (!m_frame || !packet->data)
        return nullptr;

    // Still in samples here; 320 of them at 8000 a second become 40000 µs below.
    if (packet->duration <= 0)
        packet->duration = m_frame->nb_samples;
    av_packet_rescale_ts(packet.get(), m_encoder->time_base, kMicroseconds);
    return packet;
}

} // namespace media
