/*
 * Adapts a packet source to the input interface. Opening turns the source's format into FFmpeg
 * codec parameters, and each read copies one supplied packet into an FFmpeg packet, so the rest of
 * the player need not know where it came from.
 */
#include "SourceInput.h"

#include <algorithm>

namespace media {
namespace {

ParametersPtr makeParameters(AVCodecID codec)
{
    ParametersPtr parameters(avcodec_parameters_alloc());
    parameters->codec_type = avcodec_get_type(codec);
    parameters->codec_id = codec;
    return parameters;
}

} // namespace

SourceInput::SourceInput(std::unique_ptr<PacketSource> source, const Interrupt& interrupt)
    : m_source(std::move(source)), m_interrupt(interrupt)
{
    initialiseFfmpeg();
}

std::error_code SourceInput::open()
{
    if (!m_source)
        return Error::NotFound;

    SourceFormat format;
    if (const auto error = m_source->open(format, m_interrupt))
        return error;

    m_video = makeParameters(codecId(format.codec));
    if (format.hasSound) {
        m_sound = makeParameters(AV_CODEC_ID_PCM_MULAW);
        m_sound->sample_rate = kSourceSampleRate;
        av_channel_layout_default(&m_sound->ch_layout, 1);
    }
    return {};
}

std::error_code SourceInput::read(InputPacket& packet)
{
    Packet supplied;
    // Empty packets are skipped; the check inside ends the loop even if a source supplies nothing
    // else.
    while (supplied.data.isEmpty()) {
        if (const auto error = m_source->read(supplied, m_interrupt))
            return error;
        if (m_interrupt.isRaised())
            return Error::Cancelled;
    }

    AVPacket* data = packet.data.get();
    av_packet_unref(data);
    // Allocates the padding after the data that FFmpeg's decoders may read.
    if (const auto error = toError(av_new_packet(data, supplied.data.size()), Error::StreamLost))
        return error;

    std::copy(supplied.data.cbegin(), supplied.data.cend(), data->data);
    // The source gives a single time, so decoding order and display order are the same.
    data->pts = data->dts = supplied.time.count();
    data->flags = supplied.keyFrame || supplied.track == Track::Sound ? AV_PKT_FLAG_KEY : 0;
    packet.track = supplied.track;
    return {};
}

} // namespace media
