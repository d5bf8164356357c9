/*
 * Routes FFmpeg's messages into the application's log, turns its integer results into error codes,
 * and wraps its codec parameters and bitstream filters in owning pointers. The log callback is
 * global to the process, so logMessage can run on whichever thread FFmpeg is working in. A filter
 * from openFilter keeps state between applyFilter calls, so it belongs to the track whose
 * parameters it was opened with.
 */
#include "Ffmpeg.h"

#include "../Address.h"

#include <Bedrock/Logger.h>

#include <array>
#include <mutex>

namespace media {
namespace {

struct KnownError {
    int result;
    Error error;
};

constexpr KnownError kKnownErrors[] = {
    {AVERROR(ECONNREFUSED), Error::ConnectionRefused},
    {AVERROR_HTTP_UNAUTHORIZED, Error::Unauthorized},
    {AVERROR_HTTP_FORBIDDEN, Error::Unauthorized},
    {AVERROR_HTTP_NOT_FOUND, Error::NotFound},
    {AVERROR_HTTP_SERVER_ERROR, Error::ServerError},
    {AVERROR_PROTOCOL_NOT_FOUND, Error::BadAddress},
    {AVERROR_EXIT, Error::Cancelled},
    {AVERROR(ENOSPC), Error::DiskFull},
    {AVERROR(EDQUOT), Error::DiskFull},
    {AVERROR(EFBIG), Error::DiskFull},
};

// A damaged stream gives several messages for each picture, so they are for debugging only.
void logMessage(void* source, int level, const char* format, va_list arguments)
{
    // FFmpeg's levels grow as messages matter less, so this drops warnings and everything milder.
    if (level > AV_LOG_ERROR)
        return;

    std::array<char, 1024> line{};
    int withPrefix = 1;
    // The result is the full length without the terminator, even if the buffer was too short: 1023
    // characters fit, 1024 mean a cut line.
    const int length = av_log_format_line2(source, level, format, arguments, line.data(), line.size(), &withPrefix);
    if (length < 0 || length >= static_cast<int>(line.size()))
        return; // a cut address may have lost the "@" that marks its password
    LOG_DEBUG("FFmpeg: %s", withoutSecrets(QByteArray(line.data()).trimmed().toStdString()).c_str());
}

} // namespace

Dictionary::Dictionary(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    // A repeated key keeps its last value.
    for (const auto& [key, value] : entries)
        set(key, value);
}

void initialiseFfmpeg()
{
    static std::once_flag once;
    std::call_once(once, [] {
        av_log_set_callback(logMessage);
        avformat_network_init();
    });
}

std::error_code toError(int result, Error otherwise)
{
    // Many calls return a count or an index on success, so positive results are no error either.
    if (result >= 0)
        return {};
    for (const KnownError& known : kKnownErrors) {
        if (known.result == result)
            return known.error;
    }
    return otherwise;
}

AVCodecID codecId(VideoCodec codec)
{
    switch (codec) {
    case VideoCodec::H264:
        return AV_CODEC_ID_H264;
    case VideoCodec::H265:
        return AV_CODEC_ID_HEVC;
    case VideoCodec::Mjpeg:
        return AV_CODEC_ID_MJPEG;
    }
    return AV_CODEC_ID_NONE;
}

ParametersPtr copyOf(const AVCodecParameters& parameters)
{
    ParametersPtr copy(avcodec_parameters_alloc());
    avcodec_parameters_copy(copy.get(), &parameters);
    return copy;
}

FilterPtr openFilter(const char* name, const AVCodecParameters& parameters)
{
    const AVBitStreamFilter* kind = av_bsf_get_by_name(name);
    AVBSFContext* context = nullptr;
    if (!kind || av_bsf_alloc(kind, &context) < 0)
        return nullptr;

    FilterPtr filter(context);
    // The filter reads its time base and parameters in av_bsf_init, so both are set before it.
    filter->time_base_in = kMicroseconds;
    if (avcodec_parameters_copy(filter->par_in, &parameters) < 0 || av_bsf_init(filter.get()) < 0)
        return nullptr;
    return filter;
}

bool applyFilter(AVBSFContext& filter, AVPacket& packet)
{
    // Sending moves the contents into the filter and leaves the packet blank, ready to receive the
    // output. If the filter wants more input first, the result is false and the packet stays
    // blank.
    return av_bsf_send_packet(&filter, &packet) >= 0 && av_bsf_receive_packet(&filter, &packet) >= 0;
}

} // namespace media
