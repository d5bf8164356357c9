/*
 * Encodes generated pictures into short clips and checks what comes back, either as pixels of a
 * picture or through the JSON report of ffprobe. The still and the plain-colour clips both end in
 * encodeClip, which feeds one encoder from picture 0 upwards. One table of quarters serves the
 * painter and the check, so the two cannot disagree.
 */
#include "Clip.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>

namespace test {
namespace {

// Largest difference allowed in a single channel, inclusive: red 255 matches 231 but not 230.
constexpr int kColourTolerance = 24;

struct Quarter {
    QPointF corner;
    Qt::GlobalColor colour;
};
constexpr Quarter kQuarters[] = {
    {{0, 0}, Qt::red}, {{0.5, 0}, Qt::green}, {{0, 0.5}, Qt::blue}, {{0.5, 0.5}, Qt::yellow}};

} // namespace

Clip encodeClip(const media::VideoFormat& format, int pictureCount, const std::function<QImage(int)>& paint,
                const media::VideoEncoder::Options& options)
{
    media::VideoEncoder encoder(format, options);
    Clip clip{format, {}};
    for (int number = 0; number < pictureCount; ++number) {
        // Widened to microseconds before the division: picture 3 at 25 a second gets 3000000 / 25
        // = 120000. Dividing whole seconds would put all pictures of the first second at 0.
        const auto time = std::chrono::microseconds(std::chrono::seconds(number)) / format.frameRate;
        clip.packets.push_back(encoder.encode(paint(number), time).value());
    }
    return clip;
}

Clip stillClip(const QImage& picture, media::VideoCodec codec, int frameRate)
{
    // As many pictures as the key frame interval, so the clip ends just before a second key frame
    // is due: 5 pictures, or 0.2 seconds at 25 a second.
    return encodeClip({codec, picture.size(), frameRate}, kClipKeyFrameInterval, [&](int) { return picture; },
                      {kClipKeyFrameInterval});
}

Clip colourClip(const QColor& colour, const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return stillClip(picture);
}

QImage quarters(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    // From here on the painter counts in fractions of the picture, so the table fits any size.
    painter.scale(size.width(), size.height());
    for (const auto& [corner, colour] : kQuarters)
        painter.fillRect(QRectF(corner, QSizeF(0.5, 0.5)), colour);
    painter.end();
    return picture;
}

bool isNear(const QColor& one, const QColor& other)
{
    return std::max({qAbs(one.red() - other.red()), qAbs(one.green() - other.green()), qAbs(one.blue() - other.blue())})
           <= kColourTolerance;
}

bool hasColour(const QImage& picture, const QColor& colour, const QPointF& place)
{
    // Fractions must stay below 1, since 1.0 would address the column or row just past the last.
    return !picture.isNull()
           && isNear(picture.pixelColor(int(place.x() * picture.width()), int(place.y() * picture.height())), colour);
}

bool showsQuarters(const QImage& picture)
{
    // Near both ends of each quarter, so that a picture of the wrong size is noticed.
    return std::all_of(std::begin(kQuarters), std::end(kQuarters), [&](const Quarter& quarter) {
        // In a 320 by 180 picture the red quarter is read at (16, 9) and (144, 81).
        return hasColour(picture, quarter.colour, quarter.corner + QPointF(0.05, 0.05))
               && hasColour(picture, quarter.colour, quarter.corner + QPointF(0.45, 0.45));
    });
}

Probe probe(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "quiet", "-of", "json", "-count_frames", "-show_streams", "-show_format", path});
    ffprobe.waitForFinished();
    const QJsonDocument report = QJsonDocument::fromJson(ffprobe.readAllStandardOutput());

    Probe result;
    result.container = report["format"]["format_name"].toString();
    // ffprobe writes the duration and the frame count as JSON strings; converting the value
    // directly to a number would give 0.
    result.seconds = report["format"]["duration"].toString().toDouble();
    for (const QJsonValue stream : report["streams"].toArray()) {
        // A stream that is not audio counts as the picture stream, and the last such stream wins.
        if (stream["codec_type"] == "audio") {
            result.soundCodec = stream["codec_name"].toString();
            continue;
        }
        result.videoCodec = stream["codec_name"].toString();
        result.size = {stream["width"].toInt(), stream["height"].toInt()};
        result.pictureCount = stream["nb_read_frames"].toString().toInt();
    }
    return result;
}

} // namespace test
