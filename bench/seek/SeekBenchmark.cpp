// How long a seek in a record file takes until its picture is shown, against FFmpeg alone decoding, in the same run,
// from the key frame before the target to the target on a thread of the streams' priority.
#include <floor/Floor.h>

#include <media/Player.h>
#include <media/playback/Playback.h>
#include <support/Environment.h>
#include <support/Statistics.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <QProcess>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <vector>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kPictures = 300; // 12 s at 25 a second
constexpr int kKeyFrameInterval = 50;
constexpr int kRounds = 7;
constexpr double kMostRatio = 1.2;
constexpr std::time_t kBegin = 1'700'000'000;

std::string writeRecord()
{
    const QString path = test::dataFolder() + "record.mkv";
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v",
                            "error",
                            "-f",
                            "lavfi",
                            "-i",
                            "testsrc2=size=1280x720:rate=25",
                            "-frames:v",
                            QString::number(kPictures),
                            "-c:v",
                            "libx264",
                            "-preset",
                            "veryfast",
                            "-g",
                            QString::number(kKeyFrameInterval),
                            "-keyint_min",
                            QString::number(kKeyFrameInterval),
                            "-sc_threshold",
                            "0",
                            "-bf",
                            "0",
                            "-pix_fmt",
                            "yuv420p",
                            path});
    ffmpeg.waitForFinished(-1);
    return ffmpeg.exitCode() == 0 ? path.toStdString() : std::string();
}

double millisecondsSince(Clock::time_point begin)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

/// FFmpeg by itself, on one thread: seek to the key frame before the target and decode up to the target.
class PlainDecoding {
public:
    explicit PlainDecoding(const std::string& path)
    {
        avformat_open_input(&m_format, path.c_str(), nullptr, nullptr);
        avformat_find_stream_info(m_format, nullptr);
        m_stream = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        const AVCodecParameters* parameters = m_format->streams[m_stream]->codecpar;
        const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
        m_codec = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(m_codec, parameters);
        m_codec->thread_count = 1;
        avcodec_open2(m_codec, codec, nullptr);
    }

    ~PlainDecoding()
    {
        av_frame_free(&m_frame);
        av_packet_free(&m_packet);
        avcodec_free_context(&m_codec);
        avformat_close_input(&m_format);
    }

    /// The target in milliseconds of the file, which is its time base in Matroska.
    double seek(int64_t target)
    {
        const auto begin = Clock::now();
        av_seek_frame(m_format, m_stream, target, AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(m_codec);
        while (av_read_frame(m_format, m_packet) >= 0) {
            const bool video = m_packet->stream_index == m_stream;
            if (video)
                avcodec_send_packet(m_codec, m_packet);
            av_packet_unref(m_packet);
            while (video && avcodec_receive_frame(m_codec, m_frame) >= 0) {
                if (m_frame->best_effort_timestamp >= target)
                    return millisecondsSince(begin);
            }
        }
        return -1;
    }

private:
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVPacket* m_packet = av_packet_alloc();
    AVFrame* m_frame = av_frame_alloc();
    int m_stream = -1;
};

/// The engine's playback, paused, timed from the call to the moment its picture is handed to the windows.
class EngineSeeking {
public:
    explicit EngineSeeking(const std::string& path) : m_pace(std::make_shared<media::PlaybackPace>())
    {
        m_pace->setPaused(true);
        m_playback.setPictureHook([this](media::RecordTime time) {
            const std::lock_guard lock(m_mutex);
            m_shown = time;
            m_shownAt = Clock::now();
            m_changed.notify_all();
        });
        m_playback.start({{path, kBegin, kBegin + kPictures / 25}}, media::recordTimeOf(kBegin), false, 0, nullptr);
        waitFor(media::recordTimeOf(kBegin));
    }

    double seek(std::chrono::milliseconds target)
    {
        const media::RecordTime time = media::recordTimeOf(kBegin) + target;
        const auto begin = Clock::now();
        m_playback.seek(time);
        return waitFor(time) ? std::chrono::duration<double, std::milli>(m_shownAt - begin).count() : -1;
    }

private:
    bool waitFor(media::RecordTime time)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, 10s, [&] { return m_shown == time; });
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    media::RecordTime m_shown{-1};
    Clock::time_point m_shownAt;
    std::shared_ptr<media::PlaybackPace> m_pace;
    media::Playback m_playback{m_pace};
};

} // namespace

int main(int argc, char** argv)
{
    const test::Environment environment(argc, argv);
    const std::string path = writeRecord();
    if (path.empty()) {
        std::printf("Cannot write the record file\n");
        return 1;
    }

    // The last picture of each group of pictures, the dearest to reach, and one in the middle of each.
    std::vector<std::chrono::milliseconds> targets;
    for (int group = 0; group < kPictures / kKeyFrameInterval; ++group) {
        const int first = group * kKeyFrameInterval;
        targets.push_back(40ms * (first + kKeyFrameInterval - 1));
        targets.push_back(40ms * (first + kKeyFrameInterval / 2));
    }

    PlainDecoding plain(path);
    EngineSeeking engine(path);
    std::vector<double> ratios;
    std::vector<double> engineTimes;
    std::vector<double> plainTimes;
    bool allShown = true;
    // The engine decodes on its stream threads, whose priority is low; FFmpeg alone is given the same, for a busy
    // machine charges such a thread more for the same work. The engine's seek only waits on this thread.
    bench::runAsStreams({[&] {
        for (int round = 0; round < kRounds; ++round) {
            for (const auto target : targets) {
                // Each goes first in every other round, so that neither always finds the other's reading in the caches.
                double alone = 0;
                double ours = 0;
                if (round % 2 == 0) {
                    alone = plain.seek(target.count());
                    ours = engine.seek(target);
                } else {
                    ours = engine.seek(target);
                    alone = plain.seek(target.count());
                }
                allShown = allShown && alone > 0 && ours > 0;
                // The first round warms the caches.
                if (round == 0)
                    continue;
                plainTimes.push_back(alone);
                engineTimes.push_back(ours);
                ratios.push_back(ours / alone);
            }
        }
    }});
    media::waitForStoppedPlayers();

    const double ratio = test::median(ratios);
    std::printf("%zu seeks in a 720p record, a key frame every %d pictures, in ms (median, worst):\n", ratios.size(),
                kKeyFrameInterval);
    std::printf("  the engine, until the picture is shown                       %6.2f %6.2f\n",
                test::median(engineTimes), *std::max_element(engineTimes.begin(), engineTimes.end()));
    std::printf("  FFmpeg alone, key frame to target, at the streams' priority  %6.2f %6.2f\n",
                test::median(plainTimes), *std::max_element(plainTimes.begin(), plainTimes.end()));
    std::printf("The engine against FFmpeg alone, the median of each seek's ratio: %.2f (at most %.1f)\n", ratio,
                kMostRatio);
    return allShown && ratio <= kMostRatio ? 0 : 1;
}
