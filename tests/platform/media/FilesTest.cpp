/*
 * Runs a real player, and FFmpeg's command line tools, to check the files that media code writes
 * and reads: snapshots, recordings, AVI conversions and exports. A test typically plays a clip,
 * records it to the fixture's path, stops the recording and then has the result judged by a
 * separate probe instead of by the code under test. Expected numbers follow from the clip's
 * picture rate and length, with tolerances where timing varies. Failures are provoked too, by
 * limiting the file size of the process, cancelling beforehand or feeding files that are no video.
 * Calls that return an error code count as successful when the code converts to false, hence the
 * many checks for false.
 */
#include "PlayerFixture.h"
#include "RecordFiles.h"

#include <media/MediaFile.h>
#include <support/Printers.h>

#include <QDateTime>
#include <QDir>
#include <QProcess>

#include <algorithm>
#include <numeric>

#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace media {
namespace {

/// While it lives, no file can grow beyond the given size.
class FullDisk {
public:
    // The limit holds for the whole process, so it also reaches the threads of the player. It must
    // be set only once larger files that the test needs are written.
    explicit FullDisk(rlim_t bytes)
    {
        // By default the signal sent on crossing the limit ends the process. With it ignored, the
        // write fails with an error that the code under test can report.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_original);
        // Only the soft limit is lowered. A process without privileges may raise that again up to
        // the hard limit, which the destructor relies on.
        const rlimit limit{bytes, m_original.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_original); }

private:
    rlimit m_original{};
};

// When the packets of one track begin, in ascending order, and when the last of them is over.
struct TrackTimes {
    std::vector<double> begins; // of the packets that hold data, in seconds
    double end = 0;
};

// Lets ffprobe list the packets of the first argument's file, one per line, for the track chosen
// by an ffprobe stream specifier such as "v" or "a". If ffprobe yields nothing, the result is
// empty with an end of 0.
TrackTimes trackTimes(const std::string& path, const char* track)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe",
                  {"-v", "error", "-select_streams", track, "-show_entries",
                   "packet=pts_time,dts_time,duration_time,size", "-of", "csv=p=0", QString::fromStdString(path)});
    ffprobe.waitForFinished();
    TrackTimes times;
    for (const QByteArray& line : ffprobe.readAllStandardOutput().split('\n')) {
        // The order must match that of the fields in ffprobe's output, as they are told apart by
        // position alone.
        enum { Presentation, Decoding, Duration, Size, FieldCount };
        const QList<QByteArray> fields = line.split(',');
        // The empty piece after the last line break has a single field and drops out here. Packets
        // of size 0 drop out too: they carry no picture or sound, and counting them would hide the
        // very gap that is to be measured.
        if (fields.size() != FieldCount || fields[Size].toInt() == 0)
            continue;
        bool known = false;
        const double presentation = fields[Presentation].toDouble(&known);
        // Where the presentation time is not a number, as when ffprobe prints N/A, the decoding
        // time stands in for it.
        times.begins.push_back(known ? presentation : fields[Decoding].toDouble());
        // The last packet listed need not be the last one shown, so the greatest end counts: a
        // packet at 11.96 s that lasts 0.04 s gives 12 s.
        times.end = std::max(times.end, times.begins.back() + fields[Duration].toDouble());
    }
    // With reordered frames, packets come in decoding order. longestGap compares neighbours and
    // needs ascending times.
    std::sort(times.begins.begin(), times.begins.end());
    return times;
}

/// The longest step between two packets: where it lies and how long it is.
std::pair<double, double> longestGap(const std::vector<double>& times)
{
    // Stays so for fewer than two times. Of equally long gaps the first is kept, because only a
    // longer one replaces it.
    std::pair<double, double> gap{0, 0};
    for (size_t i = 1; i < times.size(); ++i) {
        if (times[i] - times[i - 1] > gap.second)
            gap = {times[i - 1], times[i] - times[i - 1]};
    }
    return gap;
}

class MediaFiles : public PlayerFixture {
protected:
    // The tests of one run share a folder.
    MediaFiles()
    {
        // Removing a file that does not exist is no error, so this also works on the first run.
        fs::remove(path);
        fs::remove(avi);
    }

    // Returns with the recording still running; the caller stops or aborts it. A failed assertion
    // leaves only this helper, not the test that called it.
    void record(const test::Clip& clip, int frames)
    {
        play(clip);
        ASSERT_TRUE(waitFor(Kind::Playing));
        ASSERT_FALSE(player.startRecording(path));
        ASSERT_TRUE(waitForMoreFrames(frames));
    }

    const std::string path = pathOf("Gate: Süd_1.mkv");
    const std::string avi = pathOf("converted.avi");
};

TEST_F(MediaFiles, SnapshotsHaveTheStreamsResolutionWhateverIsShown)
{
    EXPECT_EQ(player.snapshot(path, PictureFormat::Jpeg), Error::NotPlaying);
    // Shows just a part of the picture, which the snapshots below must not take over.
    player.setDisplayRegion({0, 0, 0.3, 0.3});
    // Neither side is a multiple of 16 (650 = 40 * 16 + 10, 362 = 22 * 16 + 10). A codec that
    // works in blocks of 16 pads such a picture, and the padding must not reach the snapshot.
    play(test::stillClip(test::quarters({650, 362})));
    ASSERT_TRUE(waitFor(Kind::Playing));

    for (const auto& [format, codec] :
         {std::pair(PictureFormat::Jpeg, "mjpeg"), std::pair(PictureFormat::Bmp, "bmp")}) {
        const std::string picture = pathOf(codec);
        ASSERT_FALSE(player.snapshot(picture, format));
        EXPECT_EQ(probe(picture).videoCodec, codec);
        const QImage read(QString::fromStdString(picture));
        EXPECT_EQ(read.size(), QSize(650, 362));
        EXPECT_TRUE(test::showsQuarters(read));
        // Looks at the very corner, since 0.999 * 650 and 0.999 * 362 fall into the last column
        // and row. Padding or a cut edge would show there first.
        EXPECT_TRUE(test::hasColour(read, Qt::yellow, {0.999, 0.999}));
    }

    EXPECT_EQ(player.snapshot(pathOf("no/folder.jpg"), PictureFormat::Jpeg), Error::WriteFailed);
    // Too little for any of these pictures, so writing breaks off midway, and the file begun must
    // be gone afterwards.
    const FullDisk full(100);
    EXPECT_TRUE(player.snapshot(path, PictureFormat::Jpeg));
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(MediaFiles, ARecordingHasItsTimesAndCoverAndConvertsToAvi)
{
    for (const VideoCodec codec : {VideoCodec::H264, VideoCodec::H265, VideoCodec::Mjpeg}) {
        SCOPED_TRACE(int(codec));
        test::Clip clip = test::stillClip(test::quarters(), codec, 50);
        clip.hasSound = true;
        // Whole seconds, like the begin time in the file, so a recording begun within this same
        // second still passes.
        const std::time_t before = std::time(nullptr);
        record(clip, 30);
        ASSERT_EQ(player.stopRecording().path, path);
        const test::Probe recorded = probe(path);
        EXPECT_EQ(recorded.soundCodec, "pcm_mulaw");

        FileInfo info;
        ASSERT_FALSE(readFileInfo(path, info));
        EXPECT_GE(info.beginTime, before);
        EXPECT_LE(info.beginTime, std::time(nullptr));
        EXPECT_EQ(info.endTime - info.beginTime, std::lround(recorded.seconds));
        EXPECT_TRUE(test::showsQuarters(info.cover));

        ASSERT_FALSE(convertToAvi(path, avi));
        const test::Probe converted = probe(avi);
        EXPECT_EQ(converted.container, "avi");
        EXPECT_EQ(converted.videoCodec, recorded.videoCodec);
        EXPECT_EQ(converted.soundCodec, recorded.soundCodec);
        EXPECT_EQ(converted.pictureCount, recorded.pictureCount);
        // The clip has 50 pictures a second, so 30 pictures must last 0.6 s.
        EXPECT_NEAR(converted.seconds, recorded.pictureCount / 50.0, 0.1);
    }
}

// A recording across an outage has a gap in its times. AVI knows no times, so the gap must become a still picture and
// silence, or all that follows would show too early and the file would be shorter than the recording.
TEST_F(MediaFiles, AnAviConversionLastsAsLongAsTheRecordingAcrossAnOutage)
{
    constexpr double kSeconds = 12;
    constexpr double kOutageBegin = 4;
    constexpr double kOutage = 5;
    // A filter expression that keeps what lies outside the outage. Both bounds are dropped: at 25
    // pictures a second the last one before is at 3.96 s and the next at 9.04 s, a gap of 5.08 s,
    // which the tolerance of 0.1 s allows for.
    const QString outage = QString("not(between(t,%1,%2))").arg(kOutageBegin).arg(kOutageBegin + kOutage);
    const QString source = QString::fromStdString(pathOf("outage.mkv"));

    // The empty name stands for a recording without sound.
    for (const char* sound : {"pcm_mulaw", "pcm_alaw", "pcm_s16le", "aac", ""}) {
        SCOPED_TRACE(sound);
        QStringList arguments = {"-v",
                                 "error",
                                 "-y",
                                 "-f",
                                 "lavfi",
                                 "-i",
                                 QString("testsrc=size=320x180:rate=25:duration=%1").arg(kSeconds)};
        if (*sound) {
            arguments << "-f"
                      << "lavfi"
                      << "-i" << QString("sine=sample_rate=8000:duration=%1").arg(kSeconds) << "-af"
                      << "aselect='" + outage + "'"
                      << "-c:a" << sound;
        }
        // The frames must keep their own times: were the gap filled or closed up here, the source
        // would have no outage to convert.
        arguments << "-vf"
                  << "select='" + outage + "'"
                  << "-fps_mode"
                  << "passthrough"
                  << "-c:v"
                  << "libx264"
                  << "-g"
                  << "25" << source;
        ASSERT_EQ(QProcess::execute("ffmpeg", arguments), 0);

        ASSERT_FALSE(convertToAvi(source.toStdString(), avi));
        const TrackTimes pictures = trackTimes(avi, "v");
        const auto [gapBegin, gap] = longestGap(pictures.begins);
        EXPECT_NEAR(gapBegin, kOutageBegin, 0.1);
        EXPECT_NEAR(gap, kOutage, 0.1);
        EXPECT_NEAR(pictures.end, kSeconds, 0.1);
        const test::Probe recorded = probe(source.toStdString());
        const test::Probe converted = probe(avi);
        // Whatever fills the gap must not count as further pictures.
        EXPECT_EQ(converted.pictureCount, recorded.pictureCount);
        EXPECT_NEAR(converted.seconds, recorded.seconds, 0.1);
        if (*sound) {
            EXPECT_EQ(converted.soundCodec, sound);
            // Measured against the source's own sound track, whose end depends on how the codec
            // divides the sound into packets.
            EXPECT_NEAR(trackTimes(avi, "a").end, trackTimes(source.toStdString(), "a").end, 0.1);
        }
    }
}

TEST_F(MediaFiles, ALongRecordingThatWasNeverClosedIsNotReadToItsEnd)
{
    const QString file = QString::fromStdString(pathOf("unclosed.mkv"));
    const QDateTime begin({2020, 1, 1}, {0, 0}, Qt::UTC);
    // In live mode the muxer does not go back to fill in the duration at the end, so the file
    // looks like one whose writing was cut off.
    ASSERT_EQ(QProcess::execute("ffmpeg",
                                {"-v", "quiet", "-f", "lavfi", "-i", "color=size=16x16:duration=200", "-c:v", "mjpeg",
                                 "-live", "1", "-metadata", "creation_time=" + begin.toString(Qt::ISODate), file}),
              0);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The content lasts 200 s, but the file claims to have been written last 300 s after its
    // beginning. The expected 300 s can thus come only from the file's time, not from reading the
    // packets.
    ASSERT_TRUE(written.setFileTime(begin.addSecs(300), QFileDevice::FileModificationTime));

    FileInfo info;
    ASSERT_FALSE(readFileInfo(file.toStdString(), info));
    EXPECT_EQ(info.beginTime, begin.toSecsSinceEpoch());
    EXPECT_EQ(info.duration, 300s);
}

TEST_F(MediaFiles, EvenTheShortestRecordingHoldsTheMomentFromItsKeyFrameOn)
{
    const auto paint = [](int) { return test::quarters(); };
    play(test::encodeClip({VideoCodec::H264, {320, 180}, 100}, 200, paint, {200}));
    ASSERT_TRUE(waitForMoreFrames(5));
    ASSERT_FALSE(player.startRecording(path));
    // The refused second start must leave the first recording intact, as the successful stop
    // shows.
    EXPECT_EQ(player.startRecording(avi), Error::AlreadyRecording);
    EXPECT_FALSE(player.stopRecording().error);
    // Recording stopped right after it began, so these pictures are mostly ones that had arrived
    // before the start.
    EXPECT_GE(probe(path).pictureCount, 4);
}

TEST_F(MediaFiles, ARecordingThatWasNeverClosedIsPlayable)
{
    record(test::stillClip(test::quarters(), VideoCodec::H264, 100), 60);
    const std::string leftByAKill = pathOf("killed.mkv");
    // Copied while the recording still runs, so the copy lacks whatever closing the file would
    // add.
    fs::copy_file(path, leftByAKill);

    const int pictures = probe(leftByAKill).pictureCount;
    EXPECT_GE(pictures, 10);
    FileInfo info;
    ASSERT_FALSE(readFileInfo(leftByAKill, info));
    // At 100 pictures a second each lasts 10 ms: 60 pictures make 600 ms, give or take three
    // pictures.
    EXPECT_NEAR(info.duration.count(), pictures * 10, 30);
}

TEST_F(MediaFiles, AFullDiskEndsTheRecordingAndKeepsWhatWasWritten)
{
    {
        // The limit ends with this block, before the checks that start new recordings.
        const FullDisk full(50'000);
        record(test::stillClip(test::quarters(), VideoCodec::Mjpeg, 200), 1);
        ASSERT_TRUE(waitFor(Kind::RecordingAborted));
    }
    EXPECT_EQ(events(Kind::RecordingAborted).front().error, Error::DiskFull);
    EXPECT_EQ(events(Kind::RecordingAborted).front().path, path);
    EXPECT_FALSE(player.isRecording());
    // Only the recording ends; the stream plays on.
    EXPECT_TRUE(waitForMoreFrames(2));
    EXPECT_GE(probe(path).pictureCount, 10);

    // On Linux, opening this device succeeds but each write to it fails for want of space.
    EXPECT_EQ(player.startRecording("/dev/full"), Error::DiskFull);
    EXPECT_EQ(player.startRecording(pathOf("no/folder.mkv")), Error::WriteFailed);
    EXPECT_FALSE(player.isRecording());
}

TEST_F(MediaFiles, ARecordingEndsWhenTheCameraComesBackWithAnotherCodec)
{
    std::atomic<bool> dropped = false;
    play(test::colourClip(Qt::red), [&](int, Packet&) { return dropped ? Error::StreamLost : std::error_code(); });
    ASSERT_TRUE(waitFor(Kind::Playing));
    ASSERT_FALSE(player.startRecording(path));

    // The new clip must be in place before the stream drops, or the player could reconnect to the
    // old one and find no change.
    serve(test::stillClip(test::quarters(), VideoCodec::H265));
    dropped = true;
    ASSERT_TRUE(waitForQuarters());
    ASSERT_EQ(events(Kind::RecordingAborted).size(), 1u);
    EXPECT_EQ(events(Kind::RecordingAborted).front().error, Error::FormatChanged);
    EXPECT_EQ(probe(path).videoCodec, "h264");
}

TEST_F(MediaFiles, PlaysRecordsAndConvertsAForeignFileWithReorderedFrames)
{
    const std::string foreign = pathOf("foreign.mp4");
    // The two B-frames between others make the decoding order differ from the order shown. 0.6 s
    // at 50 pictures a second give the 30 pictures expected below.
    ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "color=blue:320x180:50:0.6", "-f",
                                           "lavfi", "-i", "sine=d=0.6", "-bf", "2", QString::fromStdString(foreign)}),
              0);
    std::atomic<bool> ended = false;
    player.start(foreign, window->winId(), [&](const PlayerEvent& event) {
        // Recording starts on connecting, before the first picture plays, so that none of the 30
        // is missed.
        if (event.kind == Kind::Connected)
            player.startRecording(path);
        ended = event.kind == Kind::Ended;
    });
    ASSERT_TRUE(test::waitUntil([&] { return ended.load(); }));
    EXPECT_TRUE(waitForColour(Qt::blue));

    EXPECT_FALSE(player.stopRecording().error);
    ASSERT_FALSE(convertToAvi(path, avi));
    for (const std::string& copy : {path, avi}) {
        EXPECT_EQ(probe(copy).pictureCount, 30) << copy;
        EXPECT_EQ(probe(copy).soundCodec, "aac") << copy;
    }
}

// A file that stands for a camera goes on as a camera's stream does, and its recording with it.
TEST_F(MediaFiles, AFileThatLoopsPlaysAgainFromItsStartAndItsRecordingGoesOn)
{
    const std::string clip = pathOf("loop.mp4");
    // 0.4 s at 25 pictures a second: ten pictures for each pass.
    ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "color=blue:320x180:25:0.4",
                                           QString::fromStdString(clip)}),
              0);
    std::mutex mutex;
    std::vector<Kind> heard;
    PlayOptions options;
    options.loopFile = true;
    player.start(
        clip, window->winId(),
        [&](const PlayerEvent& event) {
            const std::lock_guard lock(mutex);
            // Only the very first event may start the recording. The check has to come before the
            // event is added to the list.
            if (event.kind == Kind::Connected && heard.empty())
                player.startRecording(path);
            heard.push_back(event.kind);
        },
        options);
    const auto count = [&](Kind kind) {
        const std::lock_guard lock(mutex);
        return std::count(heard.begin(), heard.end(), kind);
    };
    // By the third start two passes are complete, which is 20 pictures; the count below asks for
    // more than that.
    ASSERT_TRUE(test::waitUntil([&] { return count(Kind::Playing) >= 3; })) << "plays from its start again";
    EXPECT_EQ(count(Kind::Ended), 0);
    EXPECT_EQ(count(Kind::Failed), 0);
    EXPECT_TRUE(waitForColour(Qt::blue));

    const Recording recording = player.stopRecording();
    ASSERT_FALSE(recording.error);
    EXPECT_GT(probe(path).pictureCount, 20) << "more than the ten pictures of the file";
}

TEST_F(MediaFiles, BadFilesFailClearlyAndLeaveNothingBehind)
{
    const std::string text = pathOf("text.mkv");
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read.
    std::ofstream(text) << "not a video";
    for (const auto& [bad, error] :
         {std::pair(pathOf("absent.mkv"), Error::NotFound), std::pair(text, Error::Unsupported)}) {
        FileInfo info;
        EXPECT_EQ(readFileInfo(bad, info), error);
        EXPECT_EQ(convertToAvi(bad, avi), error);
        play(bad);
        ASSERT_TRUE(waitFor(Kind::Failed));
        EXPECT_EQ(events(Kind::Failed).front().error, error);
    }

    record(test::colourClip(Qt::red), 1);
    // The recording is not stopped by itself: stopping the player has to leave a file that can be
    // converted.
    player.stop();
    Interrupt cancelled;
    cancelled.cancel();
    EXPECT_EQ(convertToAvi(path, avi, cancelled), Error::Cancelled);
    const FullDisk full(1000);
    EXPECT_EQ(convertToAvi(path, avi), Error::DiskFull);
    // The pattern also catches leftovers whose names merely begin like the target's.
    EXPECT_TRUE(QDir(test::dataFolder()).entryList({"converted*"}).isEmpty());
}

// A large key frame at the start of a record holds a good part of its bytes in a moment of its time: the progress of
// an export follows the bytes written, so it is already that far after the first picture.
TEST_F(MediaFiles, AnExportTellsTheShareOfTheBytesWrittenNotOfTheTimeCopied)
{
    const RecordFile first = test::recordFile({"export-first.mkv", 0s, 50, 50, {640, 360}});
    const RecordFile second = test::recordFile({"export-second.mkv", 3s, 50, 50, {640, 360}});
    const auto packetSizes = [](const RecordFile& file) {
        QProcess ffprobe;
        ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "v", "-show_entries", "packet=size", "-of",
                                  "csv=p=0", QString::fromStdString(file.path)});
        // A fatal assertion cannot stand here, as it returns nothing while this lambda returns the
        // sizes.
        EXPECT_TRUE(ffprobe.waitForFinished(-1));
        std::vector<int64_t> sizes;
        for (const QByteArray& line : ffprobe.readAllStandardOutput().split('\n'))
            if (!line.trimmed().isEmpty())
                sizes.push_back(line.trimmed().toLongLong());
        return sizes;
    };
    const std::vector<int64_t> firstSizes = packetSizes(first);
    const std::vector<int64_t> secondSizes = packetSizes(second);
    ASSERT_EQ(firstSizes.size(), 50U);
    ASSERT_EQ(secondSizes.size(), 50U);
    // The sum takes the type of its start value, so 0LL keeps it from being added up in an int.
    const auto sum = [](const std::vector<int64_t>& sizes) { return std::accumulate(sizes.begin(), sizes.end(), 0LL); };
    const int64_t total = sum(firstSizes) + sum(secondSizes);

    std::vector<int> told;
    ASSERT_EQ(exportRecords({first, second}, test::kRecordsBegin, test::kRecordsBegin + 5, path,
                            [&](int percent) { told.push_back(percent); }),
              std::error_code());
    // Must be fatal, since front and back of an empty list are undefined.
    ASSERT_FALSE(told.empty());
    // By the time, the first key frame alone would be 0 %.
    EXPECT_EQ(told.front(), firstSizes.front() * 100 / total);
    // Makes sure that the key frame is large enough for the check above to mean something: 20,000
    // of 100,000 bytes would give 20, a tiny one 0 by either measure.
    EXPECT_GT(told.front(), 5);
    // The share reached when the first record is done and the second begins.
    EXPECT_THAT(told, testing::Contains(int(sum(firstSizes) * 100 / total)));
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    // No percentage is told twice in a row, however many packets fall within it.
    EXPECT_EQ(std::adjacent_find(told.begin(), told.end()), told.end());
    EXPECT_EQ(told.back(), 100);
    EXPECT_EQ(std::count(told.begin(), told.end(), 100), 1);
}

} // namespace
} // namespace media
