/*
 * Writes sound-only files in two ways: from samples that a callback supplies, and by copying the
 * sound of a span of time out of existing records without encoding it again. Both write under a
 * ".part" name, and settle renames the result or removes it. For an export, SoundRecord gives each
 * packet its wall time, and one SpanCopy goes through the files with a shared muxer, keeping the
 * end of what was written and the progress told so far.
 */
#include "../SoundFile.h"

#include "../Encoder.h"
#include "../Error.h"
#include "../ffmpeg/Muxer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace media {
namespace {

using std::chrono::microseconds;

constexpr char kContainer[] = "matroska";
// A tenth of a second a packet, as a recorder stores sound.
constexpr size_t kSamplesPerPacket = kSourceSampleRate / 10;

ParametersPtr muLawParameters()
{
    ParametersPtr parameters(avcodec_parameters_alloc());
    parameters->codec_type = AVMEDIA_TYPE_AUDIO;
    parameters->codec_id = AV_CODEC_ID_PCM_MULAW;
    parameters->sample_rate = kSourceSampleRate;
    av_channel_layout_default(&parameters->ch_layout, 1);
    return parameters;
}

PacketPtr packetOf(const QByteArray& data, microseconds time, microseconds duration)
{
    PacketPtr packet(av_packet_alloc());
    if (av_new_packet(packet.get(), data.size()) < 0)
        return nullptr;
    std::memcpy(packet->data, data.constData(), static_cast<size_t>(data.size()));
    packet->pts = packet->dts = time.count();
    packet->duration = duration.count();
    // Sound packets decode without the ones before them, so each can be a point to seek to.
    packet->flags |= AV_PKT_FLAG_KEY;
    return packet;
}

// The unfinished file goes, or takes the name of the finished one.
std::error_code settle(std::error_code error, const std::string& unfinished, const std::string& path)
{
    // The rename comes before the test for removal, so a failed rename also takes the unfinished
    // file away. Until it succeeds, nothing has been done to path.
    if (!error && std::rename(unfinished.c_str(), path.c_str()) != 0)
        error = Error::WriteFailed;
    if (error)
        std::remove(unfinished.c_str());
    return error;
}

std::error_code writeAll(const SoundSamples& sound, std::chrono::seconds length, std::time_t begin,
                         const std::string& path)
{
    Muxer muxer;
    if (const auto error = muxer.create(path, kContainer))
        return error;
    muxer.addSound(*muLawParameters());
    if (const auto error = muxer.writeHeader(begin, Dictionary{}))
        return error;
    const auto total = static_cast<int64_t>(length.count()) * kSourceSampleRate;
    for (int64_t first = 0; first < total; first += kSamplesPerPacket) {
        // The last packet may be shorter. At 11025 samples a second a packet holds 1102, so one
        // second makes ten packets and a rest of 5 samples.
        const size_t count = static_cast<size_t>(std::min<int64_t>(kSamplesPerPacket, total - first));
        // Reckoned from the sample index and not by adding up durations, so that rounding errors
        // do not accumulate.
        const microseconds time(first * 1000000 / kSourceSampleRate);
        const Packet encoded = encodeSound(sound(first, count), time);
        PacketPtr packet = packetOf(encoded.data, time, microseconds(int64_t(count) * 1000000 / kSourceSampleRate));
        if (!packet)
            return Error::WriteFailed;
        if (const auto error = muxer.write(Track::Sound, std::move(packet)))
            return error;
    }
    return muxer.finish();
}

/// The sound track of one record, read packet by packet with the wall time of each.
class SoundRecord {
public:
    explicit SoundRecord(const RecordFile& file) : m_file(file) {}

    std::error_code open()
    {
        AVFormatContext* format = nullptr;
        const int opened = avformat_open_input(&format, fileUrl(m_file.path).c_str(), nullptr, nullptr);
        if (opened < 0)
            return toError(opened, Error::NotFound);
        // Owned from here on; when opening fails, avformat_open_input has already freed the
        // context.
        m_demuxer.reset(format);
        if (const int found = avformat_find_stream_info(format, nullptr); found < 0)
            return toError(found, Error::Unsupported);
        m_stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        return m_stream < 0 ? Error::Unsupported : std::error_code();
    }

    const AVCodecParameters& parameters() const { return *m_demuxer->streams[m_stream]->codecpar; }

    /// The packet's times in microseconds since the epoch; `Error::EndOfFile` after the last.
    std::error_code read(PacketPtr& packet, microseconds& wallTime)
    {
        const AVStream* stream = m_demuxer->streams[m_stream];
        // The stream's first time stands for the record's beginTime. With a time base of 1/1000, a
        // start of 200 and a pts of 1200, the packet lies 1 s after beginTime.
        const int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
        for (;;) {
            packet.reset(av_packet_alloc());
            const int result = av_read_frame(m_demuxer.get(), packet.get());
            if (result == AVERROR_EOF)
                return Error::EndOfFile;
            if (result < 0)
                return toError(result, Error::Unsupported);
            if (packet->stream_index != m_stream || packet->pts == AV_NOPTS_VALUE)
                continue;
            const int64_t sinceStart = av_rescale_q(packet->pts - start, stream->time_base, kMicroseconds);
            wallTime = std::chrono::seconds(m_file.beginTime) + microseconds(sinceStart);
            packet->duration = av_rescale_q(packet->duration, stream->time_base, kMicroseconds);
            return {};
        }
    }

private:
    // A reference: the RecordFile has to outlive this object.
    const RecordFile& m_file;
    DemuxerPtr m_demuxer;
    int m_stream = -1;
};

class SpanCopy {
public:
    SpanCopy(std::time_t begin, std::time_t end, const std::function<void(int)>& progress)
        : m_begin(std::chrono::seconds(begin)), m_end(std::chrono::seconds(end)), m_progress(progress)
    {
    }

    std::error_code copy(const RecordFile& file, Muxer& muxer, const std::string& path, const Interrupt& interrupt)
    {
        SoundRecord record(file);
        if (const auto error = record.open())
            return error;
        // The first record that opens sets the track's parameters for the whole file; later ones
        // just add packets to it.
        if (!muxer.hasHeader()) {
            if (const auto error = muxer.create(path, kContainer))
                return error;
            muxer.addSound(record.parameters());
            if (!muxer.soundParameters())
                return Error::Unsupported;
            if (const auto error = muxer.writeHeader(m_begin.count() / 1000000, Dictionary{}))
                return error;
        }
        PacketPtr packet;
        for (microseconds wallTime{0};;) {
            if (interrupt.isRaised())
                return Error::Cancelled;
            // The end of one record is a success and leaves the muxer open for the next.
            if (const auto error = record.read(packet, wallTime))
                return error == Error::EndOfFile ? std::error_code() : error;
            // Records may overlap at their boundary; what was written already is not written again.
            if (wallTime < m_begin || wallTime >= m_end || wallTime < m_next)
                continue;
            // If one record's last packet ends at 10.1 s, a packet of the next that starts at
            // 10.05 s is skipped and one at 10.15 s is taken. The files therefore have to come in
            // order of time.
            m_next = wallTime + microseconds(packet->duration);
            // Times count from the start of the span, so a gap between records stays a gap in the
            // file.
            packet->pts = packet->dts = (wallTime - m_begin).count();
            if (const auto error = muxer.write(Track::Sound, std::move(packet)))
                return error;
            m_written = true;
            // The last packet may reach beyond the span.
            tell(std::min(m_next, m_end));
        }
    }

    bool wroteAny() const { return m_written; }

    void finish()
    {
        // No later call of tell can report anything, as its percentage ends at 99.
        m_told = 99;
        if (m_progress)
            m_progress(100);
    }

private:
    // Sound comes at an even rate, so the share of the span is the share of the bytes.
    void tell(microseconds reached)
    {
        const int64_t span = std::max<int64_t>(1, (m_end - m_begin).count());
        // 2.55 s into a span of 10 s gives 25. The value stops at 99, because 100 is left to
        // finish, once the file has its final name.
        const int percent = static_cast<int>(std::clamp<int64_t>((reached - m_begin).count() * 100 / span, 0, 99));
        if (percent <= m_told)
            return;
        m_told = percent;
        if (m_progress)
            m_progress(percent);
    }

    const microseconds m_begin;
    const microseconds m_end;
    const std::function<void(int)>& m_progress;
    microseconds m_next{0};
    bool m_written = false;
    int m_told = -1;
};

} // namespace

std::error_code writeSoundRecording(const SoundSamples& sound, std::chrono::seconds length, std::time_t begin,
                                    const std::string& path)
{
    initialiseFfmpeg();
    const std::string unfinished = path + ".part";
    // The muxer inside writeAll is gone by the time settle renames the file.
    return settle(writeAll(sound, length, begin, unfinished), unfinished, path);
}

std::error_code exportSound(const std::vector<RecordFile>& files, std::time_t begin, std::time_t end,
                            const std::string& path, const std::function<void(int)>& progress,
                            const Interrupt& interrupt)
{
    initialiseFfmpeg();
    if (begin >= end)
        return Error::NotFound;
    const std::string unfinished = path + ".part";
    std::error_code error;
    SpanCopy span(begin, end, progress);
    {
        Muxer muxer;
        for (const RecordFile& file : files) {
            // A coarse choice by whole records, with both ends included; copy then decides packet
            // by packet. After an error the remaining files are passed over.
            if (!error && file.endTime >= begin && file.beginTime <= end)
                error = span.copy(file, muxer, unfinished, interrupt);
        }
        // Records may touch the span and still have no sound packet within it.
        if (!error && !span.wroteAny())
            error = Error::NotFound;
        // The file is finished after an error too, and the block ends the muxer's life before
        // settle renames or removes the file.
        if (muxer.hasHeader()) {
            const std::error_code finished = muxer.finish();
            error = error ? error : finished;
        }
    }
    error = settle(error, unfinished, path);
    if (!error)
        span.finish();
    return error;
}

} // namespace media
