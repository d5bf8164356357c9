#include "Floor.h"

#include <media/ffmpeg/Scaler.h>

namespace bench {
namespace {

constexpr double kMeasuredCpuSeconds = 1.5;

} // namespace

double cpuSeconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

double floorPerFrame(const test::Clip& clip, const QSize& window)
{
    const QSize size = clip.format.size;
    AVCodecContext* decoder = avcodec_alloc_context3(avcodec_find_decoder(AV_CODEC_ID_H264));
    decoder->thread_count = 1;
    avcodec_open2(decoder, nullptr, nullptr);
    SwsContext* scaler =
        sws_getContext(size.width(), size.height(), AV_PIX_FMT_YUV420P, window.width(), window.height(),
                       AV_PIX_FMT_RGB32, media::scalingFilter(size, window), nullptr, nullptr, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* decoded = av_frame_alloc();
    AVFrame* scaled = av_frame_alloc();

    const double begin = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    double spent = 0;
    int frames = 0;
    while (spent < kMeasuredCpuSeconds) {
        for (const media::Packet& picture : clip.packets) {
            packet->data = reinterpret_cast<uint8_t*>(const_cast<char*>(picture.data.constData()));
            packet->size = picture.data.size();
            avcodec_send_packet(decoder, packet);
            for (; avcodec_receive_frame(decoder, decoded) >= 0; ++frames)
                sws_scale_frame(scaler, scaled, decoded);
        }
        spent = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - begin;
    }

    av_frame_free(&scaled);
    av_frame_free(&decoded);
    av_packet_free(&packet);
    sws_freeContext(scaler);
    avcodec_free_context(&decoder);
    return spent / frames;
}

} // namespace bench
