#include "../MediaFile.h"
#include "../playback/RecordReader.h"
#include "Recorder.h"

#include <cstdio>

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

    std::error_code copy(const RecordFile& file, Recorder& recorder)
    {
        RecordInput input(file.path, m_interrupt);
        if (const auto error = input.open())
            return error;
        const RecordTime fileBegin = recordTimeOf(file.beginTime);
        if (m_begin > fileBegin)
            input.seekBefore(input.startTime() + (m_begin - fileBegin));
        if (const auto aborted = recorder.beginConnection(input))
            return aborted->error;
        const QSize pictureSize(input.video().width, input.video().height);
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
            packet.arrival = m_arrivalOfEpoch + std::chrono::duration_cast<Clock::duration>(time);
            if (const auto aborted = recorder.add(packet, pictureSize))
                return aborted->error ? aborted->error : Error::WriteFailed;
            if (packet.track == Track::Video)
                tell(time);
        }
    }

    void finish() { tell(m_end); }

private:
    void tell(RecordTime time)
    {
        const auto span = std::max<int64_t>(1, (m_end - m_begin).count());
        const int percent = static_cast<int>(std::clamp<int64_t>((time - m_begin).count() * 100 / span, 0, 100));
        if (percent <= m_told)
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
    bool started = false;
    for (const RecordFile& file : files) {
        if (error || file.endTime < begin || file.beginTime > end)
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
