#include "../MediaFile.h"
#include "../playback/RecordReader.h"
#include "Recorder.h"

#include <cstdio>
#include <optional>

namespace media {
namespace {

using std::chrono::microseconds;

/// Feeds the recorder the packets of the span, file after file, each packet arriving at the moment that maps to its
/// recorded wall time, so that the file's times and its begin are those of the records.
class SpanCopy {
public:
    SpanCopy(std::time_t begin, std::time_t end, const std::function<void(int)>& progress, const Interrupt& interrupt)
        : m_begin(recordTimeOf(begin)), m_end(recordTimeOf(end)), m_progress(progress), m_interrupt(interrupt),
          m_arrivalOfEpoch(
              Clock::now()
              - std::chrono::duration_cast<Clock::duration>(std::chrono::system_clock::now().time_since_epoch()))
    {
    }

    /// Reads the packets of the span in `file` without writing them, to learn how many bytes the copy will take, so
    /// that the progress follows the bytes of the file and not the time: a large key frame early in a record puts
    /// more of the file ahead than of the time.
    std::error_code measure(const RecordFile& file)
    {
        RecordInput input(file.path, m_interrupt);
        return eachPacket(
            file, input, [] { return std::optional<std::error_code>(); },
            [this](const InputPacket& packet, RecordTime) {
                m_totalBytes += packet.data->size;
                return std::error_code();
            });
    }

    std::error_code copy(const RecordFile& file, Recorder& recorder)
    {
        RecordInput input(file.path, m_interrupt);
        const auto connect = [&]() -> std::optional<std::error_code> {
            if (const auto aborted = recorder.beginConnection(input))
                return aborted->error;
            return std::nullopt;
        };
        return eachPacket(file, input, connect, [&](InputPacket& packet, RecordTime time) -> std::error_code {
            packet.arrival = m_arrivalOfEpoch + std::chrono::duration_cast<Clock::duration>(time);
            const int size = packet.data->size;
            if (const auto aborted = recorder.add(packet, pictureSize(input)))
                return aborted->error ? aborted->error : Error::WriteFailed;
            m_copiedBytes += size;
            tell();
            return {};
        });
    }

    void finish()
    {
        m_copiedBytes = m_totalBytes;
        tell();
    }

private:
    static QSize pictureSize(const RecordInput& input) { return {input.video().width, input.video().height}; }

    /// Opens `file`, seeks to the span, calls `opened` (whose result, when it gives one, ends the file), then hands
    /// `handle` the packets of the span with the wall time of each, in the order they are stored.
    template <typename Opened, typename Handle>
    std::error_code eachPacket(const RecordFile& file, RecordInput& input, Opened&& opened, Handle&& handle)
    {
        if (const auto error = input.open())
            return error;
        const RecordTime fileBegin = recordTimeOf(file.beginTime);
        if (m_begin > fileBegin)
            input.seekBefore(input.startTime() + (m_begin - fileBegin));
        if (const auto ended = opened())
            return *ended;
        for (InputPacket packet;;) {
            if (m_interrupt.isRaised())
                return Error::Cancelled;
            if (const auto error = input.read(packet))
                return error == Error::EndOfFile ? std::error_code() : error;
            if (packet.data->pts == AV_NOPTS_VALUE)
                continue;
            const RecordTime time = fileBegin + (microseconds(packet.data->pts) - input.startTime());
            if (time > m_end && packet.track == Track::Video)
                return {};
            if (const auto error = handle(packet, time))
                return error;
        }
    }

    /// Whole percents of the bytes copied, never ahead of them: the muxer holds the last of them back until it closes
    /// a cluster, so the file itself trails a little. 100 only once the file is complete.
    void tell()
    {
        const int64_t total = std::max<int64_t>(1, m_totalBytes);
        const int percent = static_cast<int>(std::clamp<int64_t>(m_copiedBytes * 100 / total, 0, 100));
        if (percent <= m_told || (percent == 100 && m_copiedBytes < m_totalBytes))
            return;
        m_told = percent;
        if (m_progress)
            m_progress(percent);
    }

    const RecordTime m_begin;
    const RecordTime m_end;
    const std::function<void(int)>& m_progress;
    const Interrupt& m_interrupt;
    const Clock::time_point m_arrivalOfEpoch;
    int64_t m_totalBytes = 0;
    int64_t m_copiedBytes = 0;
    int m_told = -1;
};

} // namespace

std::error_code exportRecords(const std::vector<RecordFile>& files, std::time_t begin, std::time_t end,
                              const std::string& path, const std::function<void(int)>& progress,
                              const Interrupt& interrupt)
{
    const std::string unfinished = path + ".part";
    Recorder recorder;
    SpanCopy span(begin, end, progress, interrupt);
    std::error_code error = files.empty() ? Error::NotFound : std::error_code();
    const auto inSpan = [begin, end](const RecordFile& file) { return file.endTime >= begin && file.beginTime <= end; };
    for (const RecordFile& file : files) {
        if (!error && inSpan(file))
            error = span.measure(file);
    }
    bool started = false;
    for (const RecordFile& file : files) {
        if (error || !inSpan(file))
            continue;
        if (!started) {
            // The recorder writes the header at the first key frame, so the file is only made then.
            error = recorder.start(unfinished);
            started = true;
        }
        if (!error)
            error = span.copy(file, recorder);
    }
    const Recording written = started ? recorder.stop() : Recording{};
    if (!error)
        error = started ? written.error : Error::NotFound;
    if (!error && std::rename(unfinished.c_str(), path.c_str()) != 0)
        error = Error::WriteFailed;
    if (error) {
        std::remove(unfinished.c_str());
        return error;
    }
    span.finish();
    return {};
}

} // namespace media
