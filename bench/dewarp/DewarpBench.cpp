// A dewarped view of a 1080p fisheye camera at 25 frames a second. The engine's dewarp itself against FFmpeg's v360
// filter alone, on the same decoded frames at the camera's pace, with the conversion to the window's pixels counted
// apart; and the whole view in the engine, from the stream to the screen, against FFmpeg decoding, dewarping and
// converting the same stream at the same pace. All on threads of the streams' priority, in the same run. The ffmpeg
// program decoding and dewarping the clip flat out is shown beside them.

#include <devices/Fisheye.h>
#include <floor/Floor.h>
#include <floor/Verdict.h>
#include <media/Player.h>
#include <media/dewarp/Dewarper.h>
#include <media/ffmpeg/Ffmpeg.h>
#include <media/ffmpeg/Scaler.h>
#include <support/Wait.h>
#include <video/RtspServer.h>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
}

#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>

#include <benchmark/benchmark.h>

using namespace std::chrono_literals;

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr QSize kScreen{1600, 900};
constexpr QSize kPicture{1920, 1080};
constexpr QSize kView{1280, 720};
constexpr int kFrameRate = 25;
constexpr int kClipFrames = 50;
constexpr int kBitRate = 4'000'000;
constexpr auto kWarmUp = 2s;
constexpr auto kMeasuredTime = 10s;
constexpr auto kPacedTime = 8s;
constexpr double kMeasuredCpuSeconds = 3;
constexpr double kMostDewarpRatio = 1.5; // the engine's dewarp against v360 alone, on the same frames
constexpr double kMostRatio = 1.5;       // the whole view against FFmpeg decoding, dewarping and converting
constexpr double kLeastDrawnPercent = 95;

/// The PTZ view that the benchmark dewarps: 40 degrees down towards the wall with the blue pillar.
media::Dewarp ptzView()
{
    media::Dewarp dewarp;
    dewarp.pan = 90;
    dewarp.tilt = 40;
    return dewarp;
}

// The room, with a square that runs round it, so that every picture differs as a camera's do.
test::Clip fisheyeClip()
{
    const QImage room = devices::paintFisheyeRoom(kPicture);
    const auto paint = [&](int number) {
        QImage picture = room;
        QPainter painter(&picture);
        const double angle = 2 * M_PI * number / kClipFrames;
        const QPointF centre(kPicture.width() / 2.0 + 300 * std::cos(angle),
                             kPicture.height() / 2.0 + 300 * std::sin(angle));
        painter.fillRect(QRectF(centre - QPointF(40, 40), QSizeF(80, 80)), Qt::darkGreen);
        return picture;
    };
    return test::encodeClip({media::VideoCodec::H264, kPicture, kFrameRate}, kClipFrames, paint,
                            {kClipFrames, kBitRate, true});
}

// FFmpeg alone: a decoder, the v360 filter with the engine's options, and the conversion to the window's pixels.
class PlainDewarper {
public:
    PlainDewarper() : m_decoder(avcodec_alloc_context3(avcodec_find_decoder(AV_CODEC_ID_H264)))
    {
        m_decoder->thread_count = 1;
        avcodec_open2(m_decoder.get(), nullptr, nullptr);
    }
    PlainDewarper(const PlainDewarper&) = delete;
    PlainDewarper& operator=(const PlainDewarper&) = delete;
    ~PlainDewarper()
    {
        avfilter_graph_free(&m_graph);
        sws_freeContext(m_scaler);
    }

    /// The decoded pictures, for the filter alone.
    std::vector<media::FramePtr> decode(const test::Clip& clip)
    {
        std::vector<media::FramePtr> frames;
        for (const media::Packet& packet : clip.packets) {
            send(packet);
            for (media::FramePtr frame(av_frame_alloc()); avcodec_receive_frame(m_decoder.get(), frame.get()) >= 0;
                 frame.reset(av_frame_alloc()))
                frames.push_back(std::move(frame));
        }
        return frames;
    }

    /// Only the filter. Returns the pictures that came out.
    int dewarp(AVFrame& frame)
    {
        if (!m_graph && !prepare(frame))
            return 0;
        if (av_buffersrc_add_frame_flags(m_source, &frame, AV_BUFFERSRC_FLAG_KEEP_REF) < 0)
            return 0;
        int frames = 0;
        for (; av_buffersink_get_frame(m_sink, m_dewarped.get()) >= 0; ++frames)
            av_frame_unref(m_dewarped.get());
        return frames;
    }

    /// Decoding, the filter and the conversion. Returns the pictures that came out.
    int play(const media::Packet& packet)
    {
        send(packet);
        int frames = 0;
        while (avcodec_receive_frame(m_decoder.get(), m_decoded.get()) >= 0) {
            if (!m_graph && !prepare(*m_decoded))
                return 0;
            if (av_buffersrc_add_frame_flags(m_source, m_decoded.get(), 0) < 0)
                return frames;
            for (; av_buffersink_get_frame(m_sink, m_dewarped.get()) >= 0; ++frames) {
                m_scaler = sws_getCachedContext(m_scaler, kView.width(), kView.height(),
                                                AVPixelFormat(m_dewarped->format), kView.width(), kView.height(),
                                                AV_PIX_FMT_RGB32, SWS_POINT, nullptr, nullptr, nullptr);
                // The window's pixels stay where they are from one picture to the next, as the engine's do.
                m_rgb->format = AV_PIX_FMT_RGB32;
                m_rgb->width = kView.width();
                m_rgb->height = kView.height();
                sws_scale_frame(m_scaler, m_rgb.get(), m_dewarped.get());
                av_frame_unref(m_dewarped.get());
            }
        }
        return frames;
    }

private:
    void send(const media::Packet& packet)
    {
        m_packet->data = reinterpret_cast<uint8_t*>(const_cast<char*>(packet.data.constData()));
        m_packet->size = packet.data.size();
        avcodec_send_packet(m_decoder.get(), m_packet.get());
    }

    bool prepare(const AVFrame& frame)
    {
        m_graph = avfilter_graph_alloc();
        m_graph->nb_threads = 1;
        const std::string source = "video_size=" + std::to_string(frame.width) + "x" + std::to_string(frame.height)
                                   + ":pix_fmt=" + std::to_string(frame.format) + ":time_base=1/25";
        AVFilterInOut* inputs = avfilter_inout_alloc();
        AVFilterInOut* outputs = avfilter_inout_alloc();
        bool made = avfilter_graph_create_filter(&m_source, avfilter_get_by_name("buffer"), "in", source.c_str(),
                                                 nullptr, m_graph)
                        >= 0
                    && avfilter_graph_create_filter(&m_sink, avfilter_get_by_name("buffersink"), "out", nullptr,
                                                    nullptr, m_graph)
                           >= 0;
        if (made) {
            outputs->name = av_strdup("in");
            outputs->filter_ctx = m_source;
            inputs->name = av_strdup("out");
            inputs->filter_ctx = m_sink;
            const std::string filter = "v360=" + media::v360Options(ptzView(), {frame.width, frame.height}, kView);
            made = avfilter_graph_parse_ptr(m_graph, filter.c_str(), &inputs, &outputs, nullptr) >= 0
                   && avfilter_graph_config(m_graph, nullptr) >= 0;
        }
        avfilter_inout_free(&inputs);
        avfilter_inout_free(&outputs);
        return made;
    }

    media::CodecPtr m_decoder;
    AVFilterGraph* m_graph = nullptr;
    AVFilterContext* m_source = nullptr;
    AVFilterContext* m_sink = nullptr;
    SwsContext* m_scaler = nullptr;
    media::PacketPtr m_packet{av_packet_alloc()};
    media::FramePtr m_decoded{av_frame_alloc()};
    media::FramePtr m_dewarped{av_frame_alloc()};
    media::FramePtr m_rgb{av_frame_alloc()};
};

// Of one picture, in CPU seconds.
struct Floors {
    double filter;     // v360 alone
    double dewarp;     // the engine's dewarp of the same frames
    double conversion; // the engine's conversion of what its dewarp made to the window's pixels
    double plain;      // FFmpeg decoding, v360 and the conversion, at the camera's pace
    double program;    // the ffmpeg program decoding and dewarping to nothing, flat out; 0 without the program
    bool made;         // whether the engine's dewarp and conversion made every picture
};

// The CPU time of the ffmpeg program, on one thread as the others, for the file with the view's filter; its pictures
// go nowhere. Negative when the program fails.
double programSeconds(const QString& program, const QString& clipFile, const QSize& picture)
{
    const std::string filter = "v360=" + media::v360Options(ptzView(), picture, kView);
    const std::string binary = program.toStdString();
    const std::string input = clipFile.toStdString();
    std::vector<std::string> arguments{binary,       "-nostdin", "-hide_banner",
                                       "-v",         "error",    "-nostats",
                                       "-threads",   "1",        "-filter_threads",
                                       "1",          "-f",       "h264",
                                       "-framerate", "25",       "-i",
                                       input,        "-vf",      filter,
                                       "-f",         "null",     "-"};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, binary.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double measureProgram(const test::Clip& clip, double plainPerPicture)
{
    const QString program = QStandardPaths::findExecutable("ffmpeg");
    QTemporaryDir folder;
    if (program.isEmpty() || !folder.isValid())
        return 0;
    const QString clipFile = folder.filePath("fisheye.h264");
    QFile file(clipFile);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    // About as many pictures as the libraries take, so that the program's start weighs little. A raw stream cannot be
    // sought, so the clip is written that many times over; each round starts with a key frame.
    const int rounds = std::max(1, int(std::ceil(kMeasuredCpuSeconds / (plainPerPicture * kClipFrames))));
    for (int round = 0; round < rounds; ++round) {
        for (const media::Packet& packet : clip.packets)
            file.write(packet.data);
    }
    file.close();
    const double spent = programSeconds(program, clipFile, clip.format.size);
    return spent > 0 ? spent / double(rounds * kClipFrames) : 0;
}

double timed(const std::function<void()>& work)
{
    const double begin = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    work();
    return cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - begin;
}

Floors measureFloorsHere(const test::Clip& clip)
{
    Floors floors{};
    {
        PlainDewarper filter;
        std::vector<media::FramePtr> frames = filter.decode(clip);
        if (frames.empty())
            return floors;
        media::Dewarper dewarper;
        media::Scaler scaler;
        QImage image;
        double filterSpent = 0;
        double dewarpSpent = 0;
        double conversionSpent = 0;
        int64_t filtered = 0;
        int64_t made = 0;
        const int64_t pictures = runPaced(kPacedTime, [&](int64_t number) {
            AVFrame& frame = *frames[size_t(number) % frames.size()];
            const AVFrame* dewarped = nullptr;
            const auto alone = [&] { filterSpent += timed([&] { filtered += filter.dewarp(frame); }); };
            const auto ours = [&] {
                dewarpSpent += timed([&] { dewarped = dewarper.apply(frame, ptzView(), kView); });
            };
            // Each goes first for every other picture, so that neither always finds the picture in the caches.
            if (number % 2 == 0) {
                alone();
                ours();
            } else {
                ours();
                alone();
            }
            if (dewarped)
                conversionSpent += timed([&] { made += scaler.scale(*dewarped, {}, kView, image); });
        });
        floors.filter = filterSpent / double(std::max<int64_t>(filtered, 1));
        floors.dewarp = dewarpSpent / double(std::max<int64_t>(made, 1));
        floors.conversion = conversionSpent / double(std::max<int64_t>(made, 1));
        floors.made = made == pictures && filtered == pictures;
    }
    PlainDewarper plain;
    int64_t count = 0;
    const double spent = timed([&] {
        runPaced(kPacedTime,
                 [&](int64_t number) { count += plain.play(clip.packets[size_t(number) % clip.packets.size()]); });
    });
    floors.plain = spent / double(std::max<int64_t>(count, 1));
    floors.program = measureProgram(clip, floors.plain);
    return floors;
}

// On a thread prepared as a stream's, as the engine's work is; the ffmpeg program takes that thread's priority.
Floors measureFloors(const test::Clip& clip)
{
    return runAsStream([&] { return measureFloorsHere(clip); });
}

void runEventLoop(Clock::duration duration)
{
    QEventLoop loop;
    QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(duration), &loop, &QEventLoop::quit);
    loop.exec();
}

void dewarpedView(benchmark::State& state)
{
    const test::Clip clip = fisheyeClip();
    const Floors before = measureFloors(clip);

    double cpuPerFrame = 0;
    double guiPerFrame = 0; // the part of it that the GUI thread spends, drawing the pictures on the screen
    double drawnPercent = 0;
    {
        const test::RtspServer server({{"fisheye", clip}});
        QWidget window;
        window.setGeometry(QRect({}, kView));
        window.show();
        media::Player player;
        // The player's own window is none, so that only the dewarped view costs.
        player.start(server.address("fisheye"), 0, nullptr);
        player.addView(window.winId(), ptzView());
        if (!test::waitUntil([&] { return player.frameCounts().drawn > 0; }))
            return giveUp(state, "the view shows nothing");
        runEventLoop(kWarmUp);

        const auto begin = Clock::now();
        const media::FrameCounts countsBefore = player.frameCounts();
        const double cpuBefore = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double guiBefore = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        for ([[maybe_unused]] auto iteration : state)
            runEventLoop(kMeasuredTime);
        const media::FrameCounts counts = player.frameCounts();
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        const auto decoded = double(counts.decoded - countsBefore.decoded);
        cpuPerFrame = (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore) / decoded;
        guiPerFrame = (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - guiBefore) / decoded;
        drawnPercent = 100 * double(counts.drawn - countsBefore.drawn) / (kFrameRate * seconds);
        player.stop();
    }
    media::waitForStoppedPlayers();

    // The speed of a processor drifts, so the floors are taken on both sides of the measurement.
    const Floors after = measureFloors(clip);
    if (!before.made || !after.made)
        return giveUp(state, "the engine's dewarp or conversion made no picture of a frame");
    const auto mean = [&](double Floors::*field) { return (before.*field + after.*field) / 2; };
    const double filter = mean(&Floors::filter);
    const double dewarp = mean(&Floors::dewarp);
    const double plain = mean(&Floors::plain);
    state.counters = {{"dewarp/v360", dewarp / filter},
                      {"cpu/plain", cpuPerFrame / plain},
                      {"v360_ms", filter * 1000},
                      {"dewarp_ms", dewarp * 1000},
                      {"conversion_ms", mean(&Floors::conversion) * 1000},
                      {"cpu_ms", cpuPerFrame * 1000},
                      {"plain_ms", plain * 1000},
                      {"gui_ms", guiPerFrame * 1000},
                      {"drawn_%", drawnPercent}};
    if (before.program > 0 && after.program > 0) {
        const double program = mean(&Floors::program);
        state.counters["cpu/ffmpeg"] = cpuPerFrame / program;
        state.counters["ffmpeg_ms"] = program * 1000;
    }
    judge(state, dewarp / filter <= kMostDewarpRatio && cpuPerFrame / plain <= kMostRatio
                     && drawnPercent >= kLeastDrawnPercent);
}

BENCHMARK(dewarpedView)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench

int main(int argc, char** argv)
{
    return bench::runWithinLimits(argc, argv, bench::kScreen);
}
