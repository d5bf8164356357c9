/*
 * Turns a record into an H.264 file with a chosen box, bit rate and frame rate, while its sound
 * packets are passed on unchanged. The run opens the source twice, first for its picture rate and
 * then to read it. Decoded pictures go through take, which decides by their times whether to scale
 * a new one, repeat the last or write nothing, and encode hands the packets to the muxer. At the
 * end the decoder is drained first and then the encoder. The result gets its final name once
 * everything has succeeded.
 */
#include "Transcoding.h"

#include "../ffmpeg/Decoder.h"
#include "../ffmpeg/Muxer.h"
#include "../input/DemuxInput.h"
#include "../playback/RecordReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace media {
namespace {

using std::chrono::microseconds;

constexpr microseconds kKeyFrameInterval = std::chrono::seconds(2);
/// A playback takes a longer stretch without pictures for a gap in the records and passes over it, so at a low frame
/// rate the picture that stands is written again at least this often.
constexpr microseconds kLongestStill = std::chrono::seconds(1);
/// Pictures a little early for the frame rate still count as due: their times are rounded.
constexpr double kDueTolerance = 0.9;
/// For a record that does not say how many pictures a second it holds.
constexpr double kUsualFrameRate = 25;

int evenDown(double side)
{
    // YUV 4:2:0 halves the colour planes both ways, so the sides are kept even: 225 becomes 224,
    // and anything below 2 becomes 2.
    return std::max(2, static_cast<int>(side) / 2 * 2);
}

class Transcoder {
public:
    Transcoder(const TranscodeSettings& settings, const Interrupt& interrupt)
        : m_settings(settings), m_interrupt(interrupt)
    {
        if (settings.frameRate > 0)
            m_pictureInterval = microseconds(std::llround(1e6 / settings.frameRate * kDueTolerance));
    }

    std::error_code run(const std::string& source, const std::string& target)
    {
        // The encoder shares the bits out by the pictures a second, which only the record's own rate tells.
        RecordInput probe(source, m_interrupt);
        if (const auto error = probe.open())
            return error;
        const auto recordedInterval = probe.pictureInterval();
        m_frameRate = recordedInterval.count() > 0 ? 1e6 / double(recordedInterval.count()) : kUsualFrameRate;
        // Not above the record's own rate, and not below the one picture a second that repeating
        // keeps up: 0.2 asked of a record with 25 gives 1.
        if (m_settings.frameRate > 0)
            m_frameRate = std::min(m_frameRate, std::max(m_settings.frameRate, 1e6 / double(kLongestStill.count())));

        FileInput input(source, m_interrupt);
        if (const auto error = input.open())
            return error;
        const AVCodecParameters& video = input.video();
        Decoder decoder(video);
        if (!decoder.isOpen())
            return Error::Unsupported;
        m_size = transcodedSize({video.width, video.height}, m_settings.box);
        // Opened before the tracks are added, because the parameters copied below, with the H.264
        // parameter sets, exist once the encoder is open.
        if (const auto error = openEncoder())
            return error;
        if (const auto error = m_muxer.create(target, "matroska"))
            return error;
        const ParametersPtr encoded(avcodec_parameters_alloc());
        avcodec_parameters_from_context(encoded.get(), m_encoder.get());
        m_muxer.addVideo(*encoded, m_encoder->time_base);
        if (const AVCodecParameters* sound = input.sound())
            m_muxer.addSound(*sound);
        if (const auto error = m_muxer.writeHeader(input.beginTime().value_or(0), {}))
            return error;

        std::error_code error;
        while (!error) {
            InputPacket packet;
            if (const auto read = input.read(packet)) {
                // The end of the file leaves error empty, so that the draining below takes place.
                if (read != Error::EndOfFile)
                    error = read;
                break;
            }
            if (packet.track == Track::Sound)
                error = m_muxer.write(Track::Sound, std::move(packet.data));
            else
                decoder.decode(packet.data.get(), [&](const AVFrame& frame) { error = take(frame); });
        }
        // Null brings out the pictures that the decoder still holds. They go through take and
        // reach the encoder, which is why the encoder is drained after it.
        if (!error)
            decoder.decode(nullptr, [&](const AVFrame& frame) { error = take(frame); });
        if (!error)
            error = encode(nullptr);
        // An interruption outranks whatever error it may have caused. The file is left unfinished,
        // as transcodeRecording removes it.
        if (m_interrupt.isRaised())
            return Error::Cancelled;
        // Sound alone does not make a recording.
        if (!error && !m_wroteVideo)
            error = Error::NoPicture;
        const std::error_code closing = m_muxer.finish();
        return error ? error : closing;
    }

private:
    std::error_code openEncoder()
    {
        const AVCodec* kind = avcodec_find_encoder(AV_CODEC_ID_H264);
        if (!kind)
            return Error::Unsupported;
        m_encoder.reset(avcodec_alloc_context3(kind));
        m_encoder->width = m_size.width();
        m_encoder->height = m_size.height();
        m_encoder->pix_fmt = AV_PIX_FMT_YUV420P;
        m_encoder->time_base = kMicroseconds;
        m_encoder->framerate = av_d2q(m_frameRate, 1000);
        m_encoder->max_b_frames = 0;
        m_encoder->thread_count = 1;
        // Key frames are placed by time below, which a low frame rate needs as much as a high one.
        m_encoder->gop_size = 1 << 16;
        // Puts the parameter sets into the encoder's extradata, where the Matroska header takes
        // them from.
        m_encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (m_settings.bitRate > 0) {
            m_encoder->bit_rate = m_settings.bitRate;
            m_encoder->rc_max_rate = m_settings.bitRate;
            // The buffer holds one second at the full rate, which bounds how far a large key frame
            // can exceed it. A bit rate of 0 leaves the encoder's own settings.
            m_encoder->rc_buffer_size = m_settings.bitRate;
        }
        Dictionary settings{
            {"preset", "ultrafast"}, {"tune", "zerolatency"}, {"forced-idr", "1"}, {"x264-params", "scenecut=0"}};
        if (avcodec_open2(m_encoder.get(), kind, settings.get()) < 0)
            return Error::Unsupported;
        // One picture serves the whole run; its contents stay in place, so it can be written
        // again.
        m_picture.reset(av_frame_alloc());
        m_picture->format = AV_PIX_FMT_YUV420P;
        m_picture->width = m_size.width();
        m_picture->height = m_size.height();
        return toError(av_frame_get_buffer(m_picture.get(), 0), Error::Unsupported);
    }

    /// Each decoded picture of the record: a new picture when the frame rate makes one due, the one before again
    /// when the stretch without a picture grows too long, and nothing otherwise.
    std::error_code take(const AVFrame& frame)
    {
        if (m_interrupt.isRaised())
            return Error::Cancelled;
        const int64_t pts = frame.best_effort_timestamp != AV_NOPTS_VALUE ? frame.best_effort_timestamp : frame.pts;
        if (pts == AV_NOPTS_VALUE)
            return {};
        const microseconds time(pts);
        // Written times have to rise, so a picture that is late or has the same time is dropped.
        if (m_lastWritten && time <= *m_lastWritten)
            return {};
        const bool due = !m_lastNew || time - *m_lastNew >= m_pictureInterval;
        // m_lastWritten is set here, since a picture that is not due has a new one before it. At
        // 0.2 pictures a second the interval is 4.5 s: with one picture every 0.5 s, the one from
        // 0 s is repeated at 1, 2, 3 and 4 s, and a new one follows at 4.5 s.
        if (!due && time - *m_lastWritten < kLongestStill)
            return {};
        if (due) {
            if (!scale(frame))
                return Error::Unsupported;
            m_lastNew = time;
        }
        if (!m_lastKey || time - *m_lastKey >= kKeyFrameInterval) {
            m_picture->pict_type = AV_PICTURE_TYPE_I;
            m_lastKey = time;
        } else {
            // The picture is reused, so the mark of the last key frame has to be cleared, or every
            // following picture would become one.
            m_picture->pict_type = AV_PICTURE_TYPE_NONE;
        }
        m_picture->pts = pts;
        m_lastWritten = time;
        return encode(m_picture.get());
    }

    bool scale(const AVFrame& frame)
    {
        // The scaler is kept while size and format stay the same and is replaced when the record
        // changes them; the output size does not change.
        m_scaler = sws_getCachedContext(m_scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                        m_size.width(), m_size.height(), AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr,
                                        nullptr, nullptr);
        // The encoder may still hold a reference to the last picture's buffer; this gives the
        // picture a buffer of its own before it is overwritten.
        return m_scaler && av_frame_make_writable(m_picture.get()) >= 0
               && sws_scale(m_scaler, frame.data, frame.linesize, 0, frame.height, m_picture->data, m_picture->linesize)
                      > 0;
    }

    /// A null frame brings out the packets still held back.
    std::error_code encode(const AVFrame* frame)
    {
        if (avcodec_send_frame(m_encoder.get(), frame) < 0)
            return Error::Unsupported;
        while (true) {
            PacketPtr packet(av_packet_alloc());
            const int result = avcodec_receive_packet(m_encoder.get(), packet.get());
            // EAGAIN means that the encoder wants another picture first, AVERROR_EOF that it has
            // been drained.
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
                return {};
            if (result < 0)
                return Error::Unsupported;
            m_wroteVideo = true;
            if (const auto error = m_muxer.write(Track::Video, std::move(packet)))
                return error;
        }
    }

public:
    ~Transcoder() { sws_freeContext(m_scaler); }

private:
    const TranscodeSettings m_settings;
    const Interrupt& m_interrupt;
    microseconds m_pictureInterval{0};
    /// Of the pictures written: a low rate is kept up by the pictures written again.
    double m_frameRate = kUsualFrameRate;
    QSize m_size;
    CodecPtr m_encoder;
    FramePtr m_picture;
    SwsContext* m_scaler = nullptr;
    Muxer m_muxer;
    // Differs from m_lastWritten once a picture has been repeated: the frame rate counts from the
    // last new picture, the longest still from the last one written.
    std::optional<microseconds> m_lastNew;
    std::optional<microseconds> m_lastWritten;
    std::optional<microseconds> m_lastKey;
    bool m_wroteVideo = false;
};

} // namespace

QSize transcodedSize(QSize recorded, QSize box)
{
    if (recorded.isEmpty())
        return recorded;
    // An empty box means no limit, and pictures that fit are not enlarged.
    if (box.isEmpty() || (box.width() >= recorded.width() && box.height() >= recorded.height()))
        return {evenDown(recorded.width()), evenDown(recorded.height())};
    // The tighter side decides, which keeps the proportions: 1280x720 in a box of 400x400 is
    // scaled by 0.3125 to 400x225, and evened to 400x224.
    const double scale = std::min(double(box.width()) / recorded.width(), double(box.height()) / recorded.height());
    return {evenDown(recorded.width() * scale), evenDown(recorded.height() * scale)};
}

std::error_code transcodeRecording(const std::string& source, const std::string& target,
                                   const TranscodeSettings& settings, const Interrupt& interrupt)
{
    initialiseFfmpeg();
    const std::string unfinished = target + ".part";
    std::error_code error;
    {
        // The block destroys the transcoder, and its muxer with it, before the file is renamed or
        // removed.
        Transcoder transcoder(settings, interrupt);
        error = transcoder.run(source, unfinished);
    }
    if (!error && std::rename(unfinished.c_str(), target.c_str()) != 0)
        error = Error::WriteFailed;
    if (error)
        std::remove(unfinished.c_str());
    return error;
}

} // namespace media
