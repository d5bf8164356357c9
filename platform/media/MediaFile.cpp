/*
 * Reads the facts and cover of a video file, saves single pictures and converts recordings to AVI.
 * The reading demuxes and decodes only as far as the cover and the length require. Both writers
 * fill a temporary file first and rename it at the end, so the destination holds either its old
 * content or the whole new one.
 */
#include "MediaFile.h"

#include "ffmpeg/Decoder.h"
#include "ffmpeg/Scaler.h"
#include "input/DemuxInput.h"
#include "record/AviConversion.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace media {
namespace {

constexpr int kJpegQuality = 90;

// The caller waits, and a recording that filled the disk may be many gigabytes long.
constexpr int kMostPicturesToScan = 3000;

// A file whose header lacks its length is read on for it. Empty when that would take too long and the header tells
// when the recording began.
std::optional<std::chrono::microseconds> readCoverAndLength(FileInput& input, Decoder& decoder, QImage& cover)
{
    const auto takeCover = [&cover](const AVFrame& frame) {
        if (cover.isNull())
            cover = toImage(frame);
    };

    std::optional<int64_t> begin;
    int64_t length = 0;
    int pictures = 0;
    // Stops as soon as there is a cover and the header gives a length; without that length it
    // reads on to the end or to the limit.
    for (InputPacket packet; (cover.isNull() || !input.duration()) && !input.read(packet);) {
        if (packet.track != Track::Video)
            continue;
        // At 25 pictures a second the limit is reached after two minutes of video. A file without
        // a begin time is read to its end, since nothing else would give its length.
        if (++pictures == kMostPicturesToScan && input.beginTime())
            return std::nullopt;
        if (cover.isNull())
            decoder.decode(packet.data.get(), takeCover);
        if (const int64_t time = packet.data->pts; time != AV_NOPTS_VALUE) {
            begin = begin.value_or(time);
            // Pictures may be stored out of display order, so the latest end counts, not the last
            // packet's. A first time of 2,000,000 and a last picture at 5,000,000 lasting 40,000
            // give 3,040,000 µs.
            length = std::max(length, time + packet.data->duration - *begin);
        }
    }
    // Drains the pictures that the decoder still holds back; in a very short file the cover may
    // come only now.
    decoder.decode(nullptr, takeCover);
    return input.duration().value_or(std::chrono::microseconds(length));
}

} // namespace

std::error_code readFileInfo(const std::string& path, FileInfo& info)
{
    // Nobody cancels this one or gives it a deadline, so it is never raised.
    const Interrupt never;
    FileInput input(path, never);
    if (const auto error = input.open())
        return error;

    Decoder decoder(input.video());
    if (!decoder.isOpen())
        return Error::Unsupported;

    QImage cover;
    const auto measured = readCoverAndLength(input, decoder, cover);
    if (cover.isNull())
        return Error::NoPicture;

    const std::time_t changed = QFileInfo(QString::fromStdString(path)).lastModified().toSecsSinceEpoch();
    // An empty `measured` implies a begin time, which makes the dereference valid. A file begun at
    // 400 and last changed at 1000 lasts 600 s; a change before the beginning gives 0.
    const std::chrono::microseconds length =
        measured ? *measured : std::chrono::seconds(std::max<std::time_t>(0, changed - *input.beginTime()));
    const std::time_t seconds = std::chrono::round<std::chrono::seconds>(length).count();
    const std::time_t begin = input.beginTime().value_or(changed - seconds);
    info = {begin, begin + seconds, std::chrono::round<std::chrono::milliseconds>(length), cover,
            input.sound() != nullptr};
    return {};
}

std::error_code savePicture(const QImage& picture, const std::string& path, PictureFormat format)
{
    if (picture.isNull())
        return Error::NoPicture;

    QBuffer encoded;
    // Encoding in memory first tells a picture that cannot be encoded from a file that cannot be
    // written.
    if (!picture.save(&encoded, format == PictureFormat::Jpeg ? "JPEG" : "BMP", kJpegQuality))
        return Error::Unsupported;

    QSaveFile file(QString::fromStdString(path));
    if (file.open(QIODevice::WriteOnly) && file.write(encoded.data()) == encoded.size() && file.flush()
        && file.commit())
        return {};
    return file.error() == QFileDevice::ResourceError ? Error::DiskFull : Error::WriteFailed;
}

std::error_code convertToAvi(const std::string& source, const std::string& destination, const Interrupt& interrupt)
{
    // Under another name until it is whole, so that a failure cannot cost an older file or the source itself.
    const std::string unfinished = destination + ".part";
    // The conversion object is gone at the end of this statement, before the file is renamed or
    // removed.
    std::error_code error = AviConversion(source, interrupt).writeTo(unfinished);
    if (!error && std::rename(unfinished.c_str(), destination.c_str()) != 0)
        error = Error::WriteFailed;
    if (error)
        std::remove(unfinished.c_str());
    return error;
}

} // namespace media
