#include "RecordingWriter.h"

#include "input/SourceInput.h"
#include "record/Recorder.h"

#include <cstdio>

namespace media {
namespace {

// The recorder takes a file's begin from the arrival of its first packet, counted back from now to the calendar,
// and keeps whole seconds. Half a second keeps the drift of that count from rounding the begin down.
constexpr std::chrono::milliseconds kRoundingMargin{500};

std::error_code writeAll(SourceInput& input, QSize pictureSize, std::chrono::system_clock::time_point begin,
                         const std::string& path)
{
    Recorder recorder;
    recorder.beginConnection(input);
    if (const auto error = recorder.start(path))
        return error;

    const Clock::time_point arrivalOfBegin =
        Clock::now() + kRoundingMargin
        - std::chrono::duration_cast<Clock::duration>(std::chrono::system_clock::now() - begin);
    for (InputPacket packet;;) {
        if (const auto error = input.read(packet)) {
            const Recording written = recorder.stop();
            return error == Error::EndOfFile ? written.error : error;
        }
        packet.arrival = arrivalOfBegin + std::chrono::microseconds(packet.data->pts);
        if (const auto aborted = recorder.add(packet, pictureSize))
            return aborted->error ? aborted->error : Error::WriteFailed;
    }
}

} // namespace

std::error_code writeRecording(std::unique_ptr<PacketSource> source, QSize pictureSize,
                               std::chrono::system_clock::time_point begin, const std::string& path,
                               const Interrupt& interrupt)
{
    SourceInput input(std::move(source), interrupt);
    if (const auto error = input.open())
        return error;

    const std::string unfinished = path + ".part";
    std::error_code error = writeAll(input, pictureSize, begin, unfinished);
    if (!error && std::rename(unfinished.c_str(), path.c_str()) != 0)
        error = Error::WriteFailed;
    if (error)
        std::remove(unfinished.c_str());
    return error;
}

} // namespace media
