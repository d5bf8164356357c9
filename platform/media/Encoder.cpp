/*
 * Compresses pictures into video packets through FFmpeg, and sound samples into G.711 bytes. The
 * constructor opens the codec, and encode fills one reused frame, sends it and at once takes a
 * packet back, which the low-delay settings in tune make possible. If the codec does not open, the
 * encoder still exists but encode returns nothing.
 */
#include "Encoder.h"

#include "ffmpeg/Ffmpeg.h"

#include <algorithm>
#include <cstdlib>

namespace media {
namespace {

constexpr int kJpegQuantiser = 4;

void tune(VideoCodec codec, const VideoEncoder::Options& options, AVCodecContext& context, Dictionary& settings)
{
    if (codec == VideoCodec::Mjpeg) {
        context.pix_fmt = AV_PIX_FMT_YUVJ420P;
        context.qmin = context.qmax = kJpegQuantiser;
        // RTP carries no Huffman tables, and always two quantisation tables.
        settings.set("huffman", "default");
        settings.set("force_duplicated_matrix", "1");
        return;
    }

    context.pix_fmt = AV_PIX_FMT_YUV420P;
    settings.set("preset", options.likeCamera ? "veryfast" : "ultrafast");
    settings.set("tune", "zerolatency");
    // Without scene-cut detection a sudden change of picture adds no key frames between those that
    // gop_size asks for.
    settings.set("x264-params", "scenecut=0");
    settings.set("x265-params", "scenecut=0:open-gop=0:repeat-headers=1:pools=none:info=0:log-level=none");
}

CodecPtr openEncoder(const VideoFormat& format, const VideoEncoder::Options& options)
{
    initialiseFfmpeg();
    const AVCodec* kind = avcodec_find_encoder(codecId(format.codec));
    if (!kind)
        return nullptr;

    CodecPtr context(avcodec_alloc_context3(kind));
    context->width = format.size.width();
    context->height = format.size.height();
    // One tick lasts one frame, so the timestamp in fillFrame can simply count pictures.
    context->time_base = {1, format.frameRate};
    context->framerate = {format.frameRate, 1};
    context->gop_size = options.keyFrameInterval;
    context->bit_rate = options.bitRate;
    // A B-frame has to wait for a later picture, and encode expects a packet for the one it has
    // just sent.
    context->max_b_frames = 0;
    context->thread_count = 1;

    Dictionary settings{};
    tune(format.codec, options, *context, settings);
    return avcodec_open2(context.get(), kind, settings.get()) >= 0 ? std::move(context) : nullptr;
}

// G.711: a sign, three bits of exponent and four of mantissa, all inverted.
char toMuLaw(int16_t sample)
{
    constexpr int kBias = 0x84;
    constexpr int kLargest = 0x7FFF;
    // The bias puts the highest set bit at position 7 or above, and the limit keeps it at 14 or
    // below, so the exponent fits its three bits.
    const int magnitude = std::min(std::abs(sample) + kBias, kLargest);
    const int exponent = av_log2(magnitude) - 7;
    // A sample of 1000 becomes 1132 with the bias; its highest bit is 10, so the exponent is 3 and
    // the mantissa (1132 >> 6) & 15 = 1. That makes 0x31, inverted 0xCE.
    const int mantissa = (magnitude >> (exponent + 3)) & 0x0F;
    return static_cast<char>(~((sample < 0 ? 0x80 : 0) | exponent << 4 | mantissa));
}

} // namespace

struct VideoEncoder::State {
    // The converter is a bare pointer, unlike the other members, and has to be freed by hand; null
    // is fine if no picture came.
    ~State() { sws_freeContext(converter); }

    bool fillFrame(const QImage& picture);

    CodecPtr codec;
    SwsContext* converter = nullptr;
    FramePtr frame{av_frame_alloc()};
    PacketPtr packet{av_packet_alloc()};
    int64_t pictureCount = 0;
};

bool VideoEncoder::State::fillFrame(const QImage& picture)
{
    // The buffer is allocated with the first picture, in the size and pixel format of the opened
    // codec, and then reused.
    if (!frame->buf[0]) {
        frame->format = codec->pix_fmt;
        frame->width = codec->width;
        frame->height = codec->height;
        av_frame_get_buffer(frame.get(), 0);
    }

    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    // Returns the same converter while the picture size stays the same and replaces it when that
    // changes, freeing the old one, so the result must overwrite the pointer.
    converter = sws_getCachedContext(converter, source.width(), source.height(), AV_PIX_FMT_RGB32, codec->width,
                                     codec->height, codec->pix_fmt, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
    // The codec may still refer to the previous picture's buffer; this gives the frame one of its
    // own before it is overwritten.
    if (!converter || av_frame_make_writable(frame.get()) < 0)
        return false;

    const uint8_t* const planes[AV_NUM_DATA_POINTERS] = {source.constBits()};
    const int strides[AV_NUM_DATA_POINTERS] = {source.bytesPerLine()};
    frame->pts = pictureCount++;
    return sws_scale(converter, planes, strides, 0, source.height(), frame->data, frame->linesize) > 0;
}

VideoEncoder::VideoEncoder(const VideoFormat& format) : VideoEncoder(format, Options()) {}

VideoEncoder::VideoEncoder(const VideoFormat& format, const Options& options) : m_state(std::make_unique<State>())
{
    m_state->codec = openEncoder(format, options);
}

VideoEncoder::~VideoEncoder() = default;

std::optional<Packet> VideoEncoder::encode(const QImage& picture, std::chrono::microseconds time)
{
    AVCodecContext* codec = m_state->codec.get();
    AVPacket* packet = m_state->packet.get();
    if (!codec || !m_state->fillFrame(picture) || avcodec_send_frame(codec, m_state->frame.get()) < 0
        || avcodec_receive_packet(codec, packet) < 0)
        return std::nullopt;

    // QByteArray copies the bytes, which it must, as the next call reuses the packet. The time is
    // the caller's, not the codec's timestamp.
    return Packet{Track::Video, QByteArray(reinterpret_cast<const char*>(packet->data), packet->size), time,
                  (packet->flags & AV_PKT_FLAG_KEY) != 0};
}

Packet encodeSound(const std::vector<int16_t>& samples, std::chrono::microseconds time)
{
    QByteArray data(static_cast<int>(samples.size()), Qt::Uninitialized);
    // Each 16-bit sample becomes one byte, so data has as many bytes as there are samples.
    std::transform(samples.begin(), samples.end(), data.begin(), toMuLaw);
    return {Track::Sound, data, time, false};
}

} // namespace media
