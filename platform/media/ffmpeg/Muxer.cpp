/*
 * Builds one container file through FFmpeg. The streams are laid out first, the header then fixes
 * them, and packets go in after that in exactly the order they are given, since nothing here
 * interleaves the tracks. Failures of the disk are read from the I/O context's own error, which
 * keeps them apart from refusals by the container.
 */
#include "Muxer.h"

#include <QDateTime>

namespace media {

Muxer::~Muxer()
{
    // Freeing the format context does not close its file. After `finish` the pointer is null and
    // closing again does nothing.
    if (m_format)
        avio_closep(&m_format->pb);
    avformat_free_context(m_format);
}

std::error_code Muxer::create(const std::string& path, const char* container)
{
    const std::string url = fileUrl(path);
    int result = avformat_alloc_output_context2(&m_format, nullptr, container, url.c_str());
    if (result >= 0)
        result = avio_open(&m_format->pb, url.c_str(), AVIO_FLAG_WRITE);
    return toError(result, Error::WriteFailed);
}

void Muxer::addVideo(const AVCodecParameters& parameters, AVRational timeBase, uint32_t codecTag)
{
    m_video = addStream(parameters);
    m_video->time_base = timeBase;
    // Must follow `addStream`, which clears the tag.
    m_video->codecpar->codec_tag = codecTag;
}

void Muxer::addSound(const AVCodecParameters& parameters)
{
    const AVCodecTag* const waveTags[] = {avformat_get_riff_audio_tags(), nullptr};
    // Zero means that no WAVE tag exists; then only a clear yes (1) from the container counts.
    const bool fits = av_codec_get_tag(waveTags, parameters.codec_id) != 0
                      || avformat_query_codec(m_format->oformat, parameters.codec_id, FF_COMPLIANCE_NORMAL) == 1;
    if (fits && parameters.sample_rate > 0)
        m_sound = addStream(parameters);
}

std::error_code Muxer::writeHeader(std::time_t beginTime, Dictionary&& options)
{
    const QString created = QDateTime::fromSecsSinceEpoch(beginTime, Qt::UTC).toString(Qt::ISODate);
    av_dict_set(&m_format->metadata, "creation_time", qPrintable(created), 0);

    const int result = avformat_write_header(m_format, options.get());
    m_hasHeader = result >= 0;
    return toError(result, m_format->pb->error < 0 ? Error::WriteFailed : Error::Unsupported);
}

std::error_code Muxer::write(Track track, PacketPtr packet)
{
    const AVStream* stream = track == Track::Video ? m_video : m_sound;
    if (!stream)
        return {};

    packet->stream_index = stream->index;
    // The stream's time base is read here because writing the header may change it. With 1/90000,
    // 40000 microseconds become 3600.
    av_packet_rescale_ts(packet.get(), kMicroseconds, stream->time_base);
    // A packet that the container refuses is damaged and is left out; only the disk can end the file.
    av_write_frame(m_format, packet.get());
    return toError(m_format->pb->error, Error::WriteFailed);
}

std::error_code Muxer::finish()
{
    // FFmpeg allows a trailer only after a successful header.
    const int trailer = m_hasHeader ? av_write_trailer(m_format) : 0;
    const int closing = avio_closep(&m_format->pb);
    return toError(trailer < 0 ? trailer : closing, Error::WriteFailed);
}

AVStream* Muxer::addStream(const AVCodecParameters& parameters)
{
    AVStream* stream = avformat_new_stream(m_format, nullptr);
    avcodec_parameters_copy(stream->codecpar, &parameters);
    // A tag from another container may be invalid here; zero lets the muxer choose.
    stream->codecpar->codec_tag = 0;
    return stream;
}

} // namespace media
