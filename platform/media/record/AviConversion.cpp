#include "AviConversion.h"

#include "Silence.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace media {
namespace {

constexpr size_t kFramesToMeasure = 250;
constexpr long kHighestFrameRate = 120;

// Steps longer than this are gaps in the recording, not the frame rate.
constexpr int kLongestStepSeconds = 2;

// AVI repeats the last picture for each frame that has no data, but FFmpeg writes no more than 60000 of them at once.
// A longer outage is shortened to this, and where the sound cannot be filled with silence, every gap is closed.
constexpr int64_t kMostRepeatedFrames = 50'000;

// Sound whose times lie this far beyond what has been written comes after a gap, which silence fills.
constexpr std::chrono::microseconds kLongestSoundDrift{250'000};

const char* startCodeFilter(AVCodecID codec)
{
    if (codec == AV_CODEC_ID_H264)
        return "h264_mp4toannexb";
    return codec == AV_CODEC_ID_HEVC ? "hevc_mp4toannexb" : "null";
}

} // namespace

AviConversion::AviConversion(std::string source, const Interrupt& interrupt)
    : m_source(std::move(source)), m_interrupt(interrupt)
{
}

AviConversion::~AviConversion() = default;

std::error_code AviConversion::writeTo(const std::string& path)
{
    FileInput input(m_source, m_interrupt);
    std::error_code error = measureFrameRate();
    if (!error)
        error = input.open();
    if (!error)
        error = m_muxer.create(path, "avi");
    if (!error)
        error = writeHeader(input);

    while (!error) {
        InputPacket packet;
        error = input.read(packet);
        if (!error)
            error =
                packet.track == Track::Video ? writeVideo(std::move(packet.data)) : writeSound(std::move(packet.data));
    }
    if (m_interrupt.isRaised())
        return Error::Cancelled;
    if (error != Error::EndOfFile)
        return error;
    return m_lastFrame < 0 ? Error::NoPicture : m_muxer.finish();
}

std::error_code AviConversion::measureFrameRate()
{
    FileInput input(m_source, m_interrupt);
    if (const auto error = input.open())
        return error;

    std::vector<int64_t> times;
    for (InputPacket packet; times.size() < kFramesToMeasure && !input.read(packet);) {
        if (packet.track == Track::Video && packet.data->pts != AV_NOPTS_VALUE)
            times.push_back(packet.data->pts);
    }
    std::sort(times.begin(), times.end());

    double seconds = 0;
    int steps = 0;
    for (size_t i = 1; i < times.size(); ++i) {
        const double step = (double(times[i]) - double(times[i - 1])) / AV_TIME_BASE;
        if (step <= kLongestStepSeconds) {
            seconds += step;
            ++steps;
        }
    }
    if (seconds > 0)
        m_frameDuration.den = static_cast<int>(std::clamp(std::lround(steps / seconds), 1L, kHighestFrameRate));
    return {};
}

std::error_code AviConversion::writeHeader(const FileInput& input)
{
    const AVCodecID codec = input.video().codec_id;
    m_toStartCodes = openFilter(startCodeFilter(codec), input.video());
    if (!m_toStartCodes)
        return Error::Unsupported;

    // H.265 has no official tag in AVI, but players know this one.
    m_muxer.addVideo(*m_toStartCodes->par_out, m_frameDuration,
                     codec == AV_CODEC_ID_HEVC ? MKTAG('H', 'E', 'V', 'C') : 0);
    if (input.sound())
        m_muxer.addSound(*input.sound());
    if (m_muxer.soundParameters())
        m_silence = Silence::of(*m_muxer.soundParameters());
    m_keepsGaps = !m_muxer.soundParameters() || m_silence;
    return m_muxer.writeHeader(input.beginTime().value_or(std::time(nullptr)), {});
}

std::error_code AviConversion::writeVideo(PacketPtr packet)
{
    if (!applyFilter(*m_toStartCodes, *packet))
        return {}; // damaged; the picture recovers at the next key frame

    int64_t frame = m_lastFrame + 1;
    if (packet->dts != AV_NOPTS_VALUE) {
        const int64_t given = av_rescale_q(packet->dts, kMicroseconds, m_frameDuration);
        const int64_t longestGap = m_keepsGaps ? kMostRepeatedFrames : kLongestStepSeconds * m_frameDuration.den;
        if (!m_frameOffset || given + *m_frameOffset - frame > longestGap)
            m_frameOffset = frame - given + (m_frameOffset && m_keepsGaps ? longestGap : 0);
        frame = std::max(frame, given + *m_frameOffset);
    }
    m_lastFrame = frame;

    packet->pts = packet->dts = av_rescale_q(frame, m_frameDuration, kMicroseconds);
    packet->duration = 0;
    return m_muxer.write(Track::Video, std::move(packet));
}

std::error_code AviConversion::writeSound(PacketPtr packet)
{
    // Sound in an AVI file has no times: each packet follows the one before. Where the recording has a gap, silence
    // keeps what follows in step with the pictures.
    if (m_silence && m_frameOffset && packet->pts != AV_NOPTS_VALUE) {
        const std::chrono::microseconds due(packet->pts + av_rescale_q(*m_frameOffset, m_frameDuration, kMicroseconds));
        if (due - m_soundWritten > kLongestSoundDrift) {
            if (const auto error = writeSilenceUntil(due))
                return error;
        }
    }
    m_soundWritten += soundDuration(*packet);
    packet->pts = packet->dts = AV_NOPTS_VALUE;
    return m_muxer.write(Track::Sound, std::move(packet));
}

std::error_code AviConversion::writeSilenceUntil(std::chrono::microseconds due)
{
    while (m_soundWritten < due) {
        PacketPtr silence = m_silence->next();
        if (!silence)
            return {}; // the sound falls out of step, but the pictures keep their times
        m_soundWritten += std::chrono::microseconds(silence->duration);
        silence->pts = silence->dts = AV_NOPTS_VALUE;
        if (const auto error = m_muxer.write(Track::Sound, std::move(silence)))
            return error;
    }
    return {};
}

std::chrono::microseconds AviConversion::soundDuration(const AVPacket& packet) const
{
    if (packet.duration > 0)
        return std::chrono::microseconds(packet.duration);
    const AVCodecParameters& sound = *m_muxer.soundParameters();
    const int samples = av_get_audio_frame_duration2(const_cast<AVCodecParameters*>(&sound), packet.size);
    return std::chrono::microseconds(sound.sample_rate > 0 ? av_rescale(samples, AV_TIME_BASE, sound.sample_rate) : 0);
}

} // namespace media
