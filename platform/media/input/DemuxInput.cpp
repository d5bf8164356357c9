#include "DemuxInput.h"

#include "../Address.h"

#include <QDateTime>

namespace media {
namespace {

// Long enough to say goodbye, so that the camera frees the session at once.
constexpr std::chrono::milliseconds kClosingGrace{200};

// What FFmpeg may open, beneath the input too, so that no address and no file that names other addresses reaches any
// other protocol. RTSP talks over TCP, or TLS for rtsps; its packets come over that connection or as RTP over UDP, and
// as SRTP where an rtsps camera encrypts them. A file is only read.
constexpr char kStreamProtocols[] = "rtp,srtp,tcp,tls,udp";
constexpr char kFileProtocols[] = "file";

bool isStreamScheme(const std::string& scheme)
{
    return scheme == "rtsp" || scheme == "rtsps";
}

} // namespace

DemuxInput::DemuxInput(const Interrupt& interrupt, Error errorAtEnd) : m_interrupt(interrupt), m_errorAtEnd(errorAtEnd)
{
    initialiseFfmpeg();
}

DemuxInput::~DemuxInput()
{
    m_closingDeadline = Clock::now() + kClosingGrace;
    m_format.reset();
}

std::error_code DemuxInput::read(InputPacket& packet)
{
    AVPacket* data = packet.data.get();
    while (!m_interrupt.isRaised()) {
        av_packet_unref(data);
        if (const auto error = toError(av_read_frame(m_format.get(), data), m_errorAtEnd))
            return error;

        const AVStream* stream = m_format->streams[data->stream_index];
        if (data->size > 0 && (stream == m_video || stream == m_sound)) {
            packet.track = stream == m_video ? Track::Video : Track::Sound;
            av_packet_rescale_ts(data, stream->time_base, kMicroseconds);
            return {};
        }
    }
    return Error::Cancelled;
}

int DemuxInput::openUrl(const std::string& url, Dictionary&& options)
{
    AVFormatContext* format = avformat_alloc_context();
    format->interrupt_callback = {shouldInterrupt, this};
    const int result = avformat_open_input(&format, url.c_str(), nullptr, options.get());
    m_format.reset(format);
    return result;
}

std::error_code DemuxInput::chooseTracks()
{
    m_video = firstStream(AVMEDIA_TYPE_VIDEO);
    m_sound = firstStream(AVMEDIA_TYPE_AUDIO);
    return m_video ? std::error_code() : Error::Unsupported;
}

int DemuxInput::shouldInterrupt(void* self)
{
    const auto& input = *static_cast<const DemuxInput*>(self);
    return input.m_closingDeadline ? Clock::now() >= *input.m_closingDeadline : input.m_interrupt.isRaised();
}

const AVStream* DemuxInput::firstStream(AVMediaType type) const
{
    for (unsigned i = 0; i < m_format->nb_streams; ++i) {
        const AVStream* stream = m_format->streams[i];
        if (stream->codecpar->codec_type == type && stream->codecpar->codec_id != AV_CODEC_ID_NONE)
            return stream;
    }
    return nullptr;
}

NetworkInput::NetworkInput(std::string address, Transport transport, const Interrupt& interrupt)
    : DemuxInput(interrupt, Error::StreamLost), m_address(std::move(address)), m_transport(transport)
{
}

std::error_code NetworkInput::open()
{
    if (!isStreamScheme(schemeOf(m_address)))
        return Error::BadAddress;
    const int result = openUrl(m_address, {{"rtsp_transport", m_transport == Transport::Tcp ? "tcp" : "udp"},
                                           {"allowed_media_types", "video+audio"},
                                           {"protocol_whitelist", kStreamProtocols}});
    if (result < 0)
        return toError(result, Error::Unreachable);

    // Probing holds the first picture back for seconds. A session description names its codecs, so only a
    // source that does not is probed.
    if (!chooseTracks())
        return {};
    avformat_find_stream_info(&format(), nullptr);
    return chooseTracks();
}

FileInput::FileInput(std::string path, const Interrupt& interrupt)
    : DemuxInput(interrupt, Error::EndOfFile), m_path(std::move(path))
{
}

std::error_code FileInput::open()
{
    const int result = openUrl(fileUrl(m_path), {{"protocol_whitelist", kFileProtocols}});
    if (result < 0)
        return toError(result, result == AVERROR(ENOENT) ? Error::NotFound : Error::Unsupported);

    avformat_find_stream_info(&format(), nullptr);
    return chooseTracks();
}

std::optional<std::time_t> FileInput::beginTime() const
{
    const AVDictionaryEntry* entry = av_dict_get(format().metadata, "creation_time", nullptr, 0);
    const QDateTime time = entry ? QDateTime::fromString(QString::fromUtf8(entry->value), Qt::ISODate) : QDateTime();
    return time.isValid() ? std::optional<std::time_t>(time.toSecsSinceEpoch()) : std::nullopt;
}

std::optional<std::chrono::microseconds> FileInput::duration() const
{
    if (format().duration <= 0 || format().duration_estimation_method == AVFMT_DURATION_FROM_BITRATE)
        return std::nullopt;
    return std::chrono::microseconds(format().duration);
}

} // namespace media
