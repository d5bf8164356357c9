/*
 * Makes the media files that tests play: whole recordings generated by running ffmpeg, and files
 * written from bytes or cut short from another file. All of them are written to the test data
 * folder. Failures are reported as test expectations, and the helpers still return a value.
 */
#include "RecordFiles.h"

#include <support/Environment.h>

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace test {

media::RecordFile recordFile(const RecordSpec& spec)
{
    const QString path = dataFolder() + spec.name;
    const auto begin = std::chrono::duration_cast<std::chrono::seconds>(spec.begin);
    EXPECT_EQ(begin, spec.begin) << "record files begin on a second";
    // An existing file is reused without looking inside, so a name must stand for one spec: after
    // changing a spec, use a new name or remove the old file.
    if (!QFile::exists(path)) {
        const QString size = QString("%1x%2").arg(spec.size.width()).arg(spec.size.height());
        QStringList arguments{"-v", "error", "-f", "lavfi", "-i", "testsrc=size=" + size + ":rate=25"};
        if (spec.withSound)
            arguments << "-f"
                      << "lavfi"
                      << "-i"
                      << "sine=frequency=440:sample_rate=8000";
        // Equal key frame limits with scene cuts off put key frames at exact places: an interval
        // of 25 gives pictures 0, 25, 50. Without B-frames, pictures are stored in the order they
        // are shown.
        arguments << "-frames:v" << QString::number(spec.pictures) << "-c:v"
                  << "libx264"
                  << "-preset"
                  << "ultrafast"
                  << "-g" << QString::number(spec.keyFrameInterval) << "-keyint_min"
                  << QString::number(spec.keyFrameInterval) << "-sc_threshold"
                  << "0"
                  << "-bf"
                  << "0"
                  << "-pix_fmt"
                  << "yuv420p";
        // The sine input has no end of its own, so the file has to end with the shorter stream,
        // the pictures.
        if (spec.withSound)
            arguments << "-c:a"
                      << "aac"
                      << "-shortest";
        arguments << path;
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", arguments);
        ffmpeg.waitForFinished(-1);
        EXPECT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().toStdString();
    }
    const std::time_t first = kRecordsBegin + begin.count();
    // Runs to the start of the last picture, in whole seconds: at 40 ms a picture, 251 pictures
    // give 10 seconds and 250 give 9.
    const auto length = std::chrono::duration_cast<std::chrono::seconds>(kPictureInterval * (spec.pictures - 1));
    return {path.toStdString(), first, first + length.count()};
}

std::string writeFile(const char* name, const QByteArray& contents)
{
    QFile file(dataFolder() + name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
    return file.fileName().toStdString();
}

QByteArray contentsOf(const std::string& path)
{
    QFile source(QString::fromStdString(path));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly));
    return source.readAll();
}

std::string truncatedCopy(const std::string& path, const char* name, double share)
{
    const QByteArray contents = contentsOf(path);
    // Cuts by bytes, not pictures, rounding down: half of 1001 bytes keeps 500.
    return writeFile(name, contents.left(static_cast<int>(contents.size() * share)));
}

} // namespace test
