#include "PreviewFixture.h"

#include <AvBridge/AVIConverter.h>
#include <AvBridge/PlayLocalFile.h>
#include <Bedrock/FileUtil.h>
#include <LiveCore/CaptureFormat.h>
#include <UtilityKit/UserDataPath.h>

#include <QDir>
#include <QImageReader>

#include <csignal>
#include <sys/resource.h>

using namespace AvBridge;
using namespace Bedrock::Error;
using namespace LiveCore;
using namespace ovixzentor::Stream;
using testing::ElementsAre;

namespace {

class PreviewFiles : public PreviewFixture {
protected:
    // The tests of one run share the folders.
    PreviewFiles()
    {
        for (const std::string& path : {folders.recordPath(), folders.snapshotPath()}) {
            QDir folder(QString::fromStdString(path));
            for (const QString& file : folder.entryList(QDir::Files))
                folder.remove(file);
        }
    }

    std::string record()
    {
        EXPECT_TRUE(preview.StartRecord());
        next(StreamInfoChanged);
        preview.StopRecord();
        return next(RecordFileFinished).text;
    }

    utilkitlib::CUserDataPath& folders = *utilkitlib::CUserDataPath::Instance();
};

struct Conversions : CFormatConvertObserver {
    void Update(const Param& param) override { ended.push_back(param); }
    std::vector<Param> ended;
};

TEST_F(PreviewFiles, SnapshotsStayInTheirFolderAndNeverReplaceEachOther)
{
    preview.SetParam(&site.camera("../Dock/A_1"));
    play();
    for (int count = 0; count < 3; ++count)
        ASSERT_TRUE(preview.Snapshot());
    // The format is the process's: the tests after this one expect it back.
    struct FormatKept {
        ~FormatKept() { SetCaptureFormat(format); }
        const ovixzentor::IVideoSystemConfig::CaptureFormat format = GetCaptureFormat();
    } kept;
    SetCaptureFormat(ovixzentor::IVideoSystemConfig::BmpCapture);
    ASSERT_TRUE(preview.Snapshot());

    const QDir folder(QString::fromStdString(folders.snapshotPath()));
    EXPECT_EQ(folder.entryList({"*Dock*.jpg"}).size(), 3);
    QImageReader last(QString::fromStdString(preview.GetLastSnapshotPath()));
    EXPECT_EQ(last.format(), "bmp");
    EXPECT_EQ(last.size(), QSize(640, 360));
}

TEST_F(PreviewFiles, ARecordingHasItsTimesAndItsCover)
{
    const std::time_t before = std::time(nullptr);
    play();
    const std::string path = record();
    EXPECT_THAT(path, testing::MatchesRegex(".*/Gate_[0-9]+\\.mkv"));
    EXPECT_THAT(codes(), ElementsAre(0, 6, 9, RecordStarted, RecordStopped, RecordFileFinished));

    CPlayLocalFile file;
    ASSERT_TRUE(file.StartPlay(path, kNoWindow, {}));
    EXPECT_GE(file.GetBegTime(), before - 1);
    EXPECT_GE(file.GetEndTime(), file.GetBegTime());
    EXPECT_LE(file.GetEndTime(), std::time(nullptr) + 1);
    ASSERT_TRUE(file.SnapshotByCBFunc(path + ".jpg", JpegPicture));
    EXPECT_EQ(QImage(QString::fromStdString(path + ".jpg")).size(), QSize(640, 360));
}

TEST_F(PreviewFiles, ARecordingThatNeverGotAPictureDoesNotOpen)
{
    device().setOnline(false);
    start();
    ASSERT_TRUE(preview.StartRecord());
    preview.StopPreview();

    EXPECT_FALSE(CPlayLocalFile().StartPlay(next(RecordFileFinished).text, kNoWindow, {}));
    EXPECT_EQ(GetLastError(), kUnreadableFile);
}

TEST_F(PreviewFiles, AStreamSwitchWaitsForTheRecording)
{
    play();
    ASSERT_TRUE(preview.StartRecord());
    ASSERT_TRUE(preview.SetStreamType(MainStream, false));
    EXPECT_TRUE(preview.IsRecord());
    EXPECT_EQ(preview.GetLastStreamTypeOfRealStream(), SubStream);

    preview.StopRecord();
    EXPECT_TRUE(showsWidth(kMainWidth));
}

TEST_F(PreviewFiles, ARecordingGoesOnInANewFileWhenTheStreamChangesItsForm)
{
    play();
    ASSERT_TRUE(preview.StartRecord());
    next(RecordStarted);
    changeChannel([](devices::ChannelSpec& channel) { channel.hasSound = true; });

    EXPECT_TRUE(CPlayLocalFile().StartPlay(next(RecordFileFinished).text, kNoWindow, {}));
    next(RecordStarted);
    EXPECT_TRUE(preview.IsRecord());
}

TEST_F(PreviewFiles, AFullDiskEndsTheRecordingAndKeepsTheFile)
{
    play();
    ASSERT_TRUE(preview.StartRecord());
    ASSERT_TRUE(preview.SetStreamType(MainStream, false));
    const QFileInfo file = QDir(QString::fromStdString(folders.recordPath())).entryInfoList(QDir::Files).value(0);
    const auto size = [&file] { return QFile(file.filePath()).size(); };
    ASSERT_TRUE(
        test::waitUntil([&] { return CPlayLocalFile().StartPlay(file.filePath().toStdString(), kNoWindow, {}); }));

    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    const rlimit full{static_cast<rlim_t>(size()), original.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const std::string path = next(RecordFileFinished).text;
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_THAT(codes(), ElementsAre(0, 6, 9, RecordStarted, RecordStopped, DiskSpaceLow, RecordFileFinished));
    EXPECT_FALSE(preview.IsRecord());
    EXPECT_TRUE(CPlayLocalFile().StartPlay(path, kNoWindow, {}));
    EXPECT_TRUE(showsWidth(kMainWidth)) << "the switch that waited for the recording";
}

TEST_F(PreviewFiles, QueuedConversionsEachEndWithTheirOwnPaths)
{
    play();
    const std::string source = record();
    const std::string missing = source + ".missing";

    Conversions conversions;
    CAVIConverter converter;
    converter.RegisterObserver(&conversions);
    EXPECT_TRUE(converter.inputHeader(preview.GetRealStream().GetHeader(), kStreamHeaderSize));
    converter.setConvertParam(missing, missing + ".avi");
    ASSERT_TRUE(converter.startConvert(true));
    converter.setConvertParam(source, source + ".avi");
    ASSERT_TRUE(converter.startConvert(false));

    ASSERT_EQ(conversions.ended.size(), 2U);
    EXPECT_EQ(conversions.ended[0].code, CFormatConvertObserver::ConvertFailed);
    EXPECT_EQ(conversions.ended[0].sourcePath, missing);
    EXPECT_FALSE(Bedrock::FileUtil::Exists(missing + ".avi"));
    EXPECT_EQ(conversions.ended[1].code, CFormatConvertObserver::ConvertFinished);
    EXPECT_TRUE(CPlayLocalFile().StartPlay(conversions.ended[1].destinationPath, kNoWindow, {}));
    EXPECT_TRUE(Bedrock::FileUtil::Exists(source));
}

} // namespace
