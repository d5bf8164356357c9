/*
 * Checks the special ways to play a record: encoded again at a smaller size or lower rate, hurried
 * through or skipped when it holds no event, entered by file index, stepped by the recorder, or
 * read from network storage. Most tests start paused on the virtual clock, so the time and the
 * picture hold still until a step, a seek or a resume moves them. Pictures are compared through
 * snapshots written to a temporary folder, and transcoded records are counted by the files this
 * process leaves in the system's temporary folder.
 */
#include "VirtualPlayback.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <filesystem>

#include <unistd.h>

using namespace Bedrock::Error;
using namespace ReplayCore;

namespace {

// The simulated recorder films 640 x 360 at 8 pictures a second.
constexpr unsigned kRecordedWidth = 640;
constexpr int kPicturesPerSecond = 8;

// Transcoding codes: QCIF, 128 kbit/s, and every picture or one a second.
constexpr int kQcif = 2;
constexpr int k128Kbps = 7;
constexpr int kFullFrameRate = 0;
constexpr int kOneASecond = 5;

class PlaybackModes : public VirtualPlayback {
protected:
    // The tests expect a start with these settings to count as a converted playback, while one
    // given only a time plays the record as it is.
    static PlaybackParam transcoded(std::time_t from, int frameRate)
    {
        PlaybackParam param{from};
        param.secondFlag = true;
        param.resolution = kQcif;
        param.bitRate = k128Kbps;
        param.frameRate = frameRate;
        return param;
    }

    /// Starts paused, so that nothing moves until the test says so.
    void startPaused(const PlaybackParam& param)
    {
        ASSERT_TRUE(playback->StartSequencePlayback(param));
        ASSERT_TRUE(playback->Pause(true));
        heard.next(PlaybackStarted);
    }

    /// The picture shown, as a snapshot writes it.
    QImage shownPicture()
    {
        // The counter gives each snapshot its own file name, so a later picture does not overwrite
        // an earlier one within a test.
        const QString path = m_pictures.filePath(QString("shown%1.bmp").arg(m_shots++));
        EXPECT_TRUE(playback->Snapshot(path.toStdString()));
        return QImage(path);
    }

    /// How far two pictures are apart, at the size of the smaller: the mean difference of their channels, 0 to 255.
    static double distance(const QImage& first, const QImage& second)
    {
        // For 640 x 360 against 176 x 98 both are compared at 176 x 98. Scaling the larger one
        // down removes the detail that the smaller one cannot hold, so the difference left comes
        // mainly from the encoding.
        const QSize size = first.size().boundedTo(second.size());
        // One common pixel format for both, whatever format the snapshots were loaded in.
        const QImage a =
            first.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
        const QImage b =
            second.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
        double sum = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            }
        }
        // Three channels for each pixel: pictures that differ by 30 in red alone are 10 apart. If
        // a snapshot could not be loaded its size is zero, the division gives no number, and the
        // caller's less-than check fails.
        return sum / (3.0 * size.width() * size.height());
    }

    /// The records encoded again for the playbacks of this process.
    static size_t transcodedFiles()
    {
        size_t count = 0;
        std::error_code error;
        const auto folder = std::filesystem::temp_directory_path() / "watchdeck-transcoded";
        // Errors go into the error code instead of an exception. A folder that does not exist sets
        // it and the count stays 0, and files may vanish while the loop runs. A name counts if it
        // begins with the process number and a dash, so process 12 does not count the files of
        // process 123.
        for (auto entry = std::filesystem::directory_iterator(folder, error);
             !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
            count += entry->path().filename().string().rfind(std::to_string(::getpid()) + '-', 0) == 0;
        return count;
    }

    QSize pictureSize() const
    {
        unsigned width = 0;
        unsigned height = 0;
        EXPECT_TRUE(playback->GetPictureSize(width, height));
        return {static_cast<int>(width), static_cast<int>(height)};
    }

    /// Records of the last hours where one without an event (timed) is followed by one of an event.
    std::vector<CPlaybackFile*> timedThenEvent()
    {
        const std::vector<devices::Record> records = recorded({now() - 3 * 3600, now() - 5 * 60});
        for (size_t i = 0; i + 1 < records.size(); ++i) {
            // The two have to touch, so that playing on leads straight from the quiet record into
            // the one with an event.
            if (records[i].type == devices::RecordType::Timed && records[i + 1].type != devices::RecordType::Timed
                && records[i].end == records[i + 1].begin) {
                // One second is taken off at both ends to keep out the neighbours that touch them.
                // For records 1000 to 1060 and 1060 to 1120 the search runs from 1001 to 1119.
                std::vector<CPlaybackFile*> files = search(records[i].begin + 1, records[i + 1].end - 1);
                EXPECT_EQ(files.size(), 2U);
                return files;
            }
        }
        // This marks the test as failed but does not stop it, so callers check for two files
        // before they use them.
        ADD_FAILURE() << "no timed record before a record of an event";
        return {};
    }

private:
    QTemporaryDir m_pictures;
    int m_shots = 0;
};

TEST_F(PlaybackModes, ATranscodedPlaybackShowsTheRecordsSmallerAtTheirOwnTimes)
{
    const std::vector<CPlaybackFile*> files = consecutive(2);
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), files));
    // Two seconds before the boundary, so that the three seconds of steps below end one second
    // into the next file.
    const std::time_t from = files[0]->GetFileEndTime() - 2;

    startPaused({from});
    ASSERT_TRUE(showsTime(from));
    EXPECT_EQ(pictureSize(), QSize(kRecordedWidth, 360));
    EXPECT_FALSE(playback->IsConvertPlaybacking());
    const QImage recorded = shownPicture();

    // QCIF is 176 x 144: the record keeps its shape inside it, and shows what it showed at that moment.
    startPaused(transcoded(from, kFullFrameRate));
    EXPECT_TRUE(playback->IsConvertPlaybacking());
    EXPECT_TRUE(playback->IsSequencePlaybacking());
    ASSERT_TRUE(showsTime(from));
    // At a width of 176 the shape of 640 x 360 gives a height of 99, and the even number below it
    // is expected.
    EXPECT_EQ(pictureSize(), QSize(176, 98));
    const QImage smaller = shownPicture();
    // Only a little of the detail is lost: encoded with too few bits a picture is a grey blur, some 40 off.
    EXPECT_LT(distance(smaller, recorded), 10);

    // Every picture is still there, and the next record is transcoded as well.
    for (int picture = 0; picture < 3 * kPicturesPerSecond; ++picture) {
        ASSERT_TRUE(playback->Frame());
        heard.next(SingleFrameShown);
    }
    // The loop takes 3 x 8 = 24 steps, which is three seconds only if no picture was dropped. A
    // lower rate would have carried the time further.
    EXPECT_TRUE(showsTime(from + 3));
    EXPECT_EQ(playback->GetCurPlayFile(), 1);
    EXPECT_EQ(pictureSize(), QSize(176, 98));

    // A reverse start plays the records as they are.
    ASSERT_TRUE(playback->StartReversePlayback({from}));
    EXPECT_FALSE(playback->IsConvertPlaybacking());
}

TEST_F(PlaybackModes, ALowerFrameRateLeavesOnePictureASecondAndTheFilesGoWithThePlayback)
{
    const std::vector<CPlaybackFile*> files = consecutive(2);
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), files));
    const std::time_t from = files[0]->GetFileBegTime() + 10;
    startPaused(transcoded(from, kOneASecond));
    ASSERT_TRUE(showsTime(from));
    // With one picture kept for each second, a single step moves the time by a whole second.
    for (const std::time_t second : {from + 1, from + 2, from + 3}) {
        ASSERT_TRUE(playback->Frame());
        heard.next(SingleFrameShown);
        EXPECT_TRUE(showsTime(second)) << "shows " << playback->GetOSDTime() - from;
    }

    // At least one, because the next record may already have been transcoded ahead.
    EXPECT_GE(transcodedFiles(), 1U);
    playback->StopPlayback();
    // The files may be removed after the stop has returned, so their absence is waited for.
    EXPECT_TRUE(test::waitUntil([&] { return transcodedFiles() == 0; })) << "the transcoded records stay behind";
}

TEST_F(PlaybackModes, ALongTranscodedPlaybackKeepsOnlyTheRecordsAroundTheOneThatPlays)
{
    const std::vector<CPlaybackFile*> files = consecutive(6);
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), files));
    ASSERT_TRUE(playback->StartSequencePlayback(transcoded(files[0]->GetFileBegTime() + 50, kOneASecond)));
    ASSERT_TRUE(playback->SetSpeedTo(4));
    // Transcoding six records takes long under the sanitizers on a busy machine: the test follows them one by one.
    for (size_t started = 0; started < files.size() - 1; ++started)
        heard.next(NextFileStarted);
    heard.next(PlaybackCompleted);
    EXPECT_EQ(heard.count(NextFileStarted), 5U);
    // The last one and the two before it, which a change of direction takes up first.
    EXPECT_LE(transcodedFiles(), 3U);
}

TEST_F(PlaybackModes, SmartPlayRunsThroughARecordWithoutAnEventAndGivesTheSpeedBackInTheNext)
{
    const std::vector<CPlaybackFile*> files = timedThenEvent();
    ASSERT_EQ(files.size(), 2U);
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), files));
    playback->SetSelectInfoToDraw(true, 3);
    startPaused({files[0]->GetFileBegTime() + 5});
    // The record holds no event, so the speed handed to SetSelectInfoToDraw takes effect without
    // any call to change the speed.
    EXPECT_TRUE(test::waitUntil([&] { return playback->GetPlaybackSpeed() == 3; }));

    ASSERT_TRUE(playback->SetSmartPlayControl(false));
    // Switching smart play off gives back the normal speed, 0, at once. Switching it on again and
    // setting 4 applies to the record that is playing.
    EXPECT_EQ(playback->GetPlaybackSpeed(), 0) << "the speed from before";
    ASSERT_TRUE(playback->SetSmartPlayControl(true));
    ASSERT_TRUE(playback->SetSmartPlayControlSpeed(4));
    EXPECT_EQ(playback->GetPlaybackSpeed(), 4);

    ASSERT_TRUE(playback->Pause(false));
    heard.next(NextFileStarted);
    // The change of file is reported before the speed has to be back, so the speed is waited for.
    EXPECT_TRUE(test::waitUntil([&] { return playback->GetPlaybackSpeed() == 0; })) << "in the record of an event";
}

TEST_F(PlaybackModes, SmartPlayMayPassOverARecordWithoutAnEvent)
{
    const std::vector<CPlaybackFile*> files = timedThenEvent();
    ASSERT_EQ(files.size(), 2U);
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), files));
    playback->SetSelectInfoToDraw(true, -1);
    ASSERT_TRUE(playback->StartSequencePlayback({files[0]->GetFileBegTime() + 5}));
    ASSERT_TRUE(playback->Pause(true));
    ASSERT_TRUE(playback->SetSmartPlayControlMode(CBasePlayback::kSmartSkip));
    // The start lay five seconds into the quiet record. Skipping moves it to the beginning of the
    // record with the event, even while paused.
    EXPECT_TRUE(showsTime(files[1]->GetFileBegTime())) << "shows " << playback->GetOSDTime();
    EXPECT_TRUE(test::waitUntil([&] { return playback->GetPlaybackSpeed() == 0; }));

    // Without smart play the same start stays where it was asked to.
    playback->SetSelectInfoToDraw(false, -1);
    startPaused({files[0]->GetFileBegTime() + 5});
    EXPECT_TRUE(showsTime(files[0]->GetFileBegTime() + 5));
}

TEST_F(PlaybackModes, GoesToAFileByItsIndexInEitherDirection)
{
    const std::vector<CPlaybackFile*> files = consecutive(3);
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), files));
    startPaused({files[0]->GetFileBegTime() + 10});
    ASSERT_TRUE(playback->SetPlaybackByFile(2));
    EXPECT_TRUE(showsTime(files[2]->GetFileBegTime()));
    EXPECT_TRUE(test::waitUntil([&] { return playback->GetCurPlayFile() == 2; }));

    // The last error is cleared first, so that the code read below comes from the refused call.
    // With three files, 3 is the first index out of range.
    SetLastError(kNoError);
    EXPECT_FALSE(playback->SetPlaybackByFile(3));
    EXPECT_EQ(GetLastError(), kInvalidParameter);

    // In reverse it lands on the last picture of the file.
    ASSERT_TRUE(playback->StartReversePlayback({files[2]->GetFileBegTime() + 10}));
    ASSERT_TRUE(playback->Pause(true));
    heard.next(PlaybackStarted);
    ASSERT_TRUE(playback->SetPlaybackByFile(0));
    EXPECT_TRUE(showsTime(files[0]->GetFileEndTime() - 1));

    // A file that was cleared is gone by its index; the others keep theirs.
    playback->clearFileByTime(files[1]->GetFileBegTime() + 1, files[1]->GetFileBegTime() + 1);
    EXPECT_FALSE(playback->SetPlaybackByFile(1));
    ASSERT_TRUE(playback->SetPlaybackByFile(2));
    EXPECT_TRUE(showsTime(files[2]->GetFileEndTime() - 1));
}

TEST_F(PlaybackModes, TheRecorderStepsFromTheTimeAskedForUntilItIsCancelled)
{
    const std::vector<CPlaybackFile*> files = consecutive(1);
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), files));
    startPaused({files[0]->GetFileBegTime()});
    // The playback runs when the first step is asked for, so the step itself has to bring it to a
    // halt at the given time.
    ASSERT_TRUE(playback->Pause(false));

    const std::time_t at = files[0]->GetFileBegTime() + 20;
    ASSERT_TRUE(playback->SDKFrame(at));
    EXPECT_TRUE(showsTime(at));
    EXPECT_TRUE(playback->IsSDKFrame());
    EXPECT_TRUE(playback->IsFrame());
    for (int picture = 0; picture < kPicturesPerSecond; ++picture) {
        ASSERT_TRUE(playback->SDKFrame(at)) << "the time counts only for the first step";
        heard.next(SingleFrameShown);
    }
    // Eight steps at eight pictures a second make one second. Had each call gone back to the time
    // it was given, the picture would still be at the start.
    EXPECT_TRUE(showsTime(at + 1));

    ASSERT_TRUE(playback->CancelSDKFrame(CBasePlayback::kNoTime));
    EXPECT_FALSE(playback->IsSDKFrame());
    EXPECT_FALSE(playback->IsFrame());
    // Cancelling lets the playback run on from where the steps left it, until the record ends.
    heard.next(PlaybackCompleted);
}

TEST_F(PlaybackModes, ASnapshotTakesTheFormatOfItsTypeWhateverThePathSays)
{
    const std::vector<CPlaybackFile*> files = consecutive(1);
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), files));
    startPaused({files[0]->GetFileBegTime() + 5});
    ASSERT_TRUE(showsTime(files[0]->GetFileBegTime() + 5));
    const QTemporaryDir folder;
    const struct {
        AvBridge::SnapshotType type;
        QByteArray magic;
    } rows[] = {{AvBridge::SnapshotType::Bmp, "BM"}, {AvBridge::SnapshotType::Jpeg, "\xFF\xD8"}};
    // Both rows write to a name that ends in jpg, so only the first two bytes tell the formats
    // apart: BM for a bitmap, FF D8 for a JPEG.
    for (const auto& row : rows) {
        const QString path = folder.filePath(QString("shot%1.jpg").arg(static_cast<int>(row.type)));
        ASSERT_TRUE(playback->SnapshowByType(path.toStdString(), row.type));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.read(2), row.magic) << static_cast<int>(row.type);
        EXPECT_EQ(heard.next(PictureSaved).file.picturePath, path.toStdString());
    }
}

TEST_F(PlaybackModes, TellsWhetherTheRecordThatPlaysIsReadFromNetworkStorage)
{
    for (const char* name : {"Gate", "Store"}) {
        SCOPED_TRACE(name);
        host::CCamera& shown = site.camera(name);
        const std::time_t end = now() - 5 * 60;
        CSearchFileCamera own;
        ASSERT_TRUE(own.SearchRecordFiles({&shown, end - 90, end}));
        EXPECT_TRUE(test::waitUntil([&] { return !own.IsSearching(); }));
        std::vector<CPlaybackFile*> files;
        ASSERT_TRUE(own.GetFiles(files));
        ASSERT_FALSE(files.empty());
        const bool onStorage = std::string(name) == "Store";
        EXPECT_EQ(files[0]->GetFileKind(), onStorage ? NASContinuousKind : DVRContinuousKind);

        ASSERT_TRUE(playback->SetParams(window.winId(), &shown, files));
        EXPECT_FALSE(playback->IsGetStreamFromNAS()) << "nothing plays yet";
        startPaused({files[0]->GetFileBegTime() + 5});
        // The answer follows the record that plays, so it may turn true a moment after the start.
        // Before the start and after the stop it is false for both cameras.
        EXPECT_TRUE(test::waitUntil([&] { return playback->IsGetStreamFromNAS() == onStorage; }));
        playback->StopPlayback();
        EXPECT_FALSE(playback->IsGetStreamFromNAS());
    }
}

} // namespace
