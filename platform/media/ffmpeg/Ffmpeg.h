// FFmpeg's headers, owning pointers for its objects, and the translation of its errors.
#pragma once

#include "../Error.h"
#include "../Packet.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/bsf.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <string>

namespace media {

template <auto Free> struct FreeAndClear {
    template <class T> void operator()(T* object) const { Free(&object); }
};

using CodecPtr = std::unique_ptr<AVCodecContext, FreeAndClear<avcodec_free_context>>;
using DemuxerPtr = std::unique_ptr<AVFormatContext, FreeAndClear<avformat_close_input>>;
using FilterPtr = std::unique_ptr<AVBSFContext, FreeAndClear<av_bsf_free>>;
using FramePtr = std::unique_ptr<AVFrame, FreeAndClear<av_frame_free>>;
using PacketPtr = std::unique_ptr<AVPacket, FreeAndClear<av_packet_free>>;
using ParametersPtr = std::unique_ptr<AVCodecParameters, FreeAndClear<avcodec_parameters_free>>;
using ResamplerPtr = std::unique_ptr<SwrContext, FreeAndClear<swr_free>>;

/// The time base of every packet inside the engine.
constexpr AVRational kMicroseconds{1, AV_TIME_BASE};

/// Options for one of FFmpeg's open calls.
class Dictionary {
public:
    Dictionary(std::initializer_list<std::pair<const char*, const char*>> entries);
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;
    ~Dictionary() { av_dict_free(&m_entries); }

    void set(const char* key, const char* value) { av_dict_set(&m_entries, key, value, 0); }
    AVDictionary** get() { return &m_entries; }

private:
    AVDictionary* m_entries = nullptr;
};

/// Sends FFmpeg's messages to our log, without secrets. Call it before any other use of FFmpeg.
void initialiseFfmpeg();

/// No error for a result of 0 or more; `otherwise` for a failure that has no error of its own.
std::error_code toError(int result, Error otherwise);

AVCodecID codecId(VideoCodec codec);
ParametersPtr copyOf(const AVCodecParameters& parameters);

/// Null when the filter is unknown or does not suit the track.
FilterPtr openFilter(const char* name, const AVCodecParameters& parameters);
/// Replaces the packet by the filter's output.
bool applyFilter(AVBSFContext& filter, AVPacket& packet);

/// Keeps FFmpeg from reading a colon in a file name as the end of a protocol name.
inline std::string fileUrl(const std::string& path)
{
    return "file:" + path;
}

} // namespace media
