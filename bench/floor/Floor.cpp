/*
 * Measures the CPU time that decoding and scaling a picture takes with bare FFmpeg calls, either
 * on one thread that serves all cameras flat out or on one thread per camera at the frame rate.
 * Both ways go through runAsStreams, which blocks until its jobs have ended, so the jobs may refer
 * to the caller's locals. The first divides the thread's own CPU time by the pictures that came
 * out, the second the CPU time of the whole process.
 */
#include "Floor.h"

#include "CameraClip.h"

#include <media/ffmpeg/Scaler.h>
#include <media/session/StreamThreads.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace bench {
namespace {

constexpr double kMeasuredCpuSeconds = 3;

using Clock = std::chrono::steady_clock;

// Decodes pictures and scales each to the window, as plainly as FFmpeg allows.
class PlainPlayer {
public:
    PlainPlayer(const QSize& picture, const QSize& window, Filter filter = Filter::Engine)
        : m_decoder(avcodec_alloc_context3(avcodec_find_decoder(AV_CODEC_ID_H264))),
          m_scaler(sws_getContext(picture.width(), picture.height(), AV_PIX_FMT_YUV420P, window.width(),
                                  window.height(), AV_PIX_FMT_RGB32,
                                  filter == Filter::Bilinear ? SWS_BILINEAR : media::scalingFilter(picture, window),
                                  nullptr, nullptr, nullptr))
    {
        // Has to be set before the decoder is opened. With worker threads of FFmpeg's own, part of
        // the decoding would be missing from the thread clock that floorPerFrame reads.
        m_decoder->thread_count = 1;
        avcodec_open2(m_decoder.get(), nullptr, nullptr);
    }
    // The scaler is a raw pointer that the destructor frees, so a copy would free it twice.
    PlainPlayer(const PlainPlayer&) = delete;
    PlainPlayer& operator=(const PlainPlayer&) = delete;
    ~PlainPlayer() { sws_freeContext(m_scaler); }

    /// Returns the number of pictures that came out.
    int play(const media::Packet& picture)
    {
        // The packet only borrows the clip's bytes. It carries no buffer reference, so FFmpeg
        // copies what it needs to keep beyond the call.
        m_packet->data = reinterpret_cast<uint8_t*>(const_cast<char*>(picture.data.constData()));
        m_packet->size = picture.data.size();
        avcodec_send_packet(m_decoder.get(), m_packet.get());
        int frames = 0;
        // A packet can yield no picture or several, so the decoder is drained until it returns an
        // error code, normally the one that asks for more input.
        for (; avcodec_receive_frame(m_decoder.get(), m_decoded.get()) >= 0; ++frames)
            sws_scale_frame(m_scaler, m_scaled.get(), m_decoded.get());
        return frames;
    }

private:
    media::CodecPtr m_decoder;
    SwsContext* m_scaler;
    media::PacketPtr m_packet{av_packet_alloc()};
    media::FramePtr m_decoded{av_frame_alloc()};
    media::FramePtr m_scaled{av_frame_alloc()};
};

} // namespace

double cpuSeconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

void runAsStreams(std::vector<std::function<void()>> jobs)
{
    std::mutex mutex;
    std::condition_variable finished;
    // Counted before the first launch, so that a job that ends early cannot bring the count to
    // zero while others have yet to start.
    size_t running = jobs.size();
    // Never cancelled: each job ends by itself.
    const auto interrupt = std::make_shared<media::Interrupt>();
    for (std::function<void()>& job : jobs) {
        media::StreamThreads::instance().launch(interrupt, [&, job = std::move(job)] {
            job();
            const std::lock_guard lock(mutex);
            --running;
            // Notified under the lock, so that the waiting caller cannot return and destroy the
            // condition variable during this call.
            finished.notify_all();
        });
    }
    std::unique_lock lock(mutex);
    finished.wait(lock, [&] { return running == 0; });
}

int64_t runPaced(std::chrono::seconds duration, const std::function<void(int64_t number)>& job)
{
    const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / kFrameRate;
    const auto end = Clock::now() + duration;
    int64_t number = 0;
    // Due times advance from the start, not from the end of a job. After a slow job the next calls
    // follow at once until the pace is caught up. At 25 a second the step is 40 ms, so 2 seconds
    // give 50 calls.
    for (auto due = Clock::now(); due < end; ++number, due += interval) {
        std::this_thread::sleep_until(due);
        job(number);
    }
    return number;
}

double floorPerFrame(const test::Clip& clip, const QSize& window, int cameras, Filter filter)
{
    return runAsStream([&] {
        std::vector<std::unique_ptr<PlainPlayer>> players;
        std::generate_n(std::back_inserter(players), cameras,
                        [&] { return std::make_unique<PlainPlayer>(clip.format.size, window, filter); });

        // Read once the players exist, so that opening the decoders is not charged to the
        // pictures.
        const double begin = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        double spent = 0;
        int64_t frames = 0;
        // Checked only after a whole pass through the clip, so the time may overshoot; the
        // division uses what was really spent.
        while (spent < kMeasuredCpuSeconds) {
            for (const media::Packet& picture : clip.packets) {
                for (const auto& player : players)
                    frames += player->play(picture);
            }
            spent = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - begin;
        }
        return spent / double(frames);
    });
}

double plainThreadsPerFrame(const test::Clip& clip, const QSize& window, int cameras, std::chrono::seconds duration,
                            Filter filter)
{
    const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / kFrameRate;
    const auto begin = Clock::now();
    const auto end = begin + duration;
    std::atomic<int64_t> frames{0};

    // Unlike in floorPerFrame, creating the decoders falls inside this measurement, as does
    // anything else the process does meanwhile.
    const double cpuBefore = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    std::vector<std::function<void()>> threads;
    for (int camera = 0; camera < cameras; ++camera) {
        threads.emplace_back([&, camera] {
            PlainPlayer player(clip.format.size, window, filter);
            // Cameras are not in step with each other.
            auto due = begin + interval * camera / cameras;
            // With four cameras, camera 1 starts 40 ms * 1 / 4 = 10 ms after camera 0. The clip
            // starts over when its packets run out.
            for (size_t number = 0; due < end; ++number, due += interval) {
                std::this_thread::sleep_until(due);
                frames += player.play(clip.packets[number % clip.packets.size()]);
            }
        });
    }
    runAsStreams(std::move(threads));
    return (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore) / double(frames);
}

} // namespace bench
