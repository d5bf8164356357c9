/*
 * Plays records of a simulated recorder in a real window and checks the basic controls: start,
 * pause, seek, speed, snapshot, drawing over the picture and the refusals. The tests choose files,
 * pass them with the window and the camera to SetParams, and then start. Reports reach the
 * observer in the fixture, which is registered for the life of the playback. Unless it is paused
 * the time keeps moving, so checks of a running playback wait for a condition instead of reading a
 * value once.
 */
#include "ReplayFixture.h"

#include <Bedrock/ErrorPairs.h>

#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <atomic>

using namespace Bedrock::Error;
using namespace ReplayCore;

namespace {

class PlaybackTest : public ReplayFixture {
protected:
    PlaybackTest() { playback->RegisterObserver(&heard); }
    // Members are destroyed in reverse order, so heard goes before playback and has to be
    // unregistered first. The check is for a test that has already destroyed the playback itself.
    ~PlaybackTest() override
    {
        if (playback)
            playback->AsyncUnregisterObserver(&heard);
    }

    /// Two records that follow each other, a few minutes back.
    std::vector<CPlaybackFile*> twoRecords()
    {
        const std::time_t end = now() - 5 * 60;
        std::vector<CPlaybackFile*> files = search(end - 90, end);
        EXPECT_GE(files.size(), 2U);
        // The search over 90 seconds may find a third record, which is dropped here so that the
        // tests have exactly one change of file.
        files.resize(2);
        EXPECT_EQ(files[0]->GetFileEndTime(), files[1]->GetFileBegTime());
        return files;
    }

    // Waits for an exact match, so it suits a playback that is paused or has just been sent to
    // that time. The result must be used, as the function itself fails no test.
    [[nodiscard]] bool showsTime(std::time_t time)
    {
        return test::waitUntil([&] { return playback->GetOSDTime() == time; });
    }

    std::unique_ptr<CPlaybackCamera> playback = std::make_unique<CPlaybackCamera>(false);
    Heard<CPlaybackObserver> heard;
};

TEST_F(PlaybackTest, PlaysIntoTheNextFilePausesAndSeeks)
{
    const std::vector<CPlaybackFile*> files = twoRecords();
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), files));
    // Two seconds before the end of the first file, so the change to the second comes soon.
    const std::time_t start = files[0]->GetFileEndTime() - 2;
    ASSERT_TRUE(playback->StartSequencePlayback({start}));
    EXPECT_TRUE(playback->IsPlaybacking());
    EXPECT_TRUE(playback->IsSequencePlaybacking());
    EXPECT_FALSE(playback->IsReversePlaybacking());

    heard.next(PlaybackOpening);
    const auto started = heard.next(PlaybackStarted);
    EXPECT_EQ(started.element.strGUID, camera().getGUID());
    EXPECT_FALSE(started.reverse);
    EXPECT_EQ(playback->GetCurPlayFile(), 0);
    // At least the start and not exactly it, because the playback runs on while the test looks.
    EXPECT_TRUE(test::waitUntil([&] { return playback->GetOSDTime() >= start; }));

    heard.next(NextFileOpening);
    heard.next(NextFileStarted);
    EXPECT_EQ(playback->GetCurPlayFile(), 1);
    EXPECT_TRUE(test::waitUntil([&] { return playback->GetOSDTime() > files[1]->GetFileBegTime(); }))
        << "the time moves on into the second file";

    // Paused first, so that the sought time stays on show and can be compared exactly.
    ASSERT_TRUE(playback->Pause(true));
    heard.next(PlaybackPaused);
    EXPECT_TRUE(playback->IsPause());

    const std::time_t target = files[0]->GetFileBegTime() + 20;
    ASSERT_TRUE(playback->SetPlaybackTime(target));
    EXPECT_TRUE(showsTime(target)) << "shows " << playback->GetOSDTime() - target << " s off";
    // The sought picture can show a moment before the playback's thread has taken up the seek's report.
    EXPECT_TRUE(test::waitUntil([&] { return playback->GetCurPlayFile() == 0; }));

    ASSERT_TRUE(playback->StopPlayback());
    const auto stopped = heard.next(PlaybackStopped);
    EXPECT_EQ((ErrorCode{stopped.errorModule, stopped.errorCode}), kNoError);
    EXPECT_FALSE(playback->IsPlaybacking());
    // An index of -1 means that no file is playing.
    EXPECT_EQ(playback->GetCurPlayFile(), -1);
}

TEST_F(PlaybackTest, SeeksFarBackIntoARecordNotFetchedYet)
{
    const std::time_t end = now() - 2 * 60;
    const std::vector<CPlaybackFile*> files = search(end - 20 * 60, end);
    ASSERT_GE(files.size(), 15U);
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), files));
    // The playback begins in the last record and the seek goes to the second of at least fifteen,
    // far from anything the start had a reason to fetch.
    ASSERT_TRUE(playback->StartSequencePlayback({files.back()->GetFileBegTime() + 5}));
    heard.next(PlaybackStarted);

    const std::time_t target = files[1]->GetFileBegTime() + 30;
    ASSERT_TRUE(playback->SetPlaybackTime(target));
    EXPECT_TRUE(showsTime(target)) << "shows " << playback->GetOSDTime() - target << " s off";
    EXPECT_TRUE(playback->IsPlaybacking());
    EXPECT_TRUE(test::waitUntil([&] { return playback->GetCurPlayFile() == 1; }));
}

TEST_F(PlaybackTest, ChangesSpeedWithinItsRangeOnly)
{
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), twoRecords()));
    EXPECT_FALSE(playback->Fast()) << "nothing plays yet";
    EXPECT_EQ(GetLastError(), kNotPreviewing);

    ASSERT_TRUE(playback->StartSequencePlayback({now() - 6 * 60}));
    heard.next(PlaybackStarted);
    // From 3 one step up reaches 4, the upper end of the range. The next step is refused with
    // kInvalidParameter and is no longer a matter of nothing being played.
    ASSERT_TRUE(playback->SetSpeedTo(3));
    ASSERT_TRUE(playback->Fast());
    heard.next(SpeedChanged);
    EXPECT_EQ(playback->GetPlaybackSpeed(), 4);
    EXPECT_FALSE(playback->Fast());
    EXPECT_EQ(GetLastError(), kInvalidParameter);
    ASSERT_TRUE(playback->Normal());
    EXPECT_TRUE(test::waitUntil([&] { return playback->GetPlaybackSpeed() == 0; }));
    ASSERT_TRUE(playback->Slow());
    // Normal speed is 0 and slower speeds are negative, so one step down from it gives -1.
    EXPECT_EQ(playback->GetPlaybackSpeed(), -1);
}

TEST_F(PlaybackTest, SavesThePictureShownAndTellsWhere)
{
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), twoRecords()));
    const QTemporaryDir folder;
    const std::string path = folder.filePath("shot.jpg").toStdString();
    EXPECT_FALSE(playback->Snapshot(path)) << "no picture yet";

    ASSERT_TRUE(playback->StartSequencePlayback({now() - 6 * 60}));
    heard.next(PlaybackStarted);
    // The snapshot needs a picture, and the displayed time stays at kNoTime until there is one, so
    // the time is awaited first.
    ASSERT_TRUE(test::waitUntil([&] { return playback->GetOSDTime() != CBasePlayback::kNoTime; }));
    ASSERT_TRUE(playback->Snapshot(path));
    const auto saved = heard.next(PictureSaved);
    EXPECT_EQ(saved.file.picturePath, path);
    EXPECT_EQ(playback->GetLastSnapshotPath(), path);
    EXPECT_GT(QFileInfo(QString::fromStdString(path)).size(), 0);
}

TEST_F(PlaybackTest, AFaultOfTheRecorderFailsTheStartWithItsError)
{
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), twoRecords()));
    // Set before the start. The start is still accepted, and the fault shows up as a report with
    // the recorder's own error.
    recorder().failWith(kDeviceOffline);
    ASSERT_TRUE(playback->StartSequencePlayback({now() - 6 * 60}));
    const auto failed = heard.next(PlaybackFailed);
    EXPECT_EQ((ErrorCode{failed.errorModule, failed.errorCode}), kDeviceOffline);
    EXPECT_TRUE(test::waitUntil([&] { return !playback->IsPlaybacking(); }));
}

TEST_F(PlaybackTest, RefusesWhatItCannotDo)
{
    const std::vector<CPlaybackFile*> files = twoRecords();
    struct Case {
        const char* what;
        std::function<bool()> call;
        ErrorCode error;
    };
    // The rows run in order on one playback, and the later ones rely on the earlier ones having
    // left it without files and not started. A row that succeeded would change what the rest are
    // refused for.
    const Case cases[] = {
        {"no camera", [&] { return playback->SetParams(window.winId(), nullptr, files); }, kNoCamera},
        {"no files", [&] { return playback->SetParams(window.winId(), &camera(), {}); }, kInvalidParameter},
        {"start without files", [&] { return playback->StartSequencePlayback({now()}); }, kInvalidParameter},
        {"pause before a start", [&] { return playback->Pause(true); }, kNotPreviewing},
        {"a file before a start", [&] { return playback->SetPlaybackByFile(0); }, kNotPreviewing},
        {"the recorder's step before a start", [&] { return playback->SDKFrame(now()); }, kNotPreviewing},
        {"the end of a recorder's step that never began", [&] { return playback->CancelSDKFrame(now()); },
         kInvalidParameter},
        {"smart play before a start", [&] { return playback->SetSmartPlayControl(true); }, kNotPreviewing},
        {"a smart mode that does not exist", [&] { return playback->SetSmartPlayControlMode(2); }, kInvalidParameter},
        {"a smart speed that is not faster", [&] { return playback->SetSmartPlayControlSpeed(0); }, kInvalidParameter},
        {"a snapshot type that does not exist",
         [&] { return playback->SnapshowByType("x.jpg", static_cast<AvBridge::SnapshotType>(7)); }, kInvalidParameter},
        {"seek before a start", [&] { return playback->SetPlaybackTime(now()); }, kNotPreviewing},
        {"zoom before a start", [&] { return playback->SetDisplayRegion(0, 0, 0.5F, 0.5F); }, kNotPreviewing},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so that an error left by the row before cannot pass for this one.
        SetLastError(kNoError);
        EXPECT_FALSE(c.call()) << c.what;
        EXPECT_EQ(GetLastError(), c.error) << c.what;
    }
    EXPECT_FALSE(playback->IsPlaybacking());
}

// Records what the drawing callback was given. The port starts at -2 so that it differs from the
// -1 that GetPort returns while nothing plays.
struct Drawn {
    std::atomic<int> calls{0};
    std::atomic<long> port{-2};
    QSize size;

    // The callback is a plain function pointer, so it has to be static and finds its object
    // through the user pointer.
    static void draw(long port, QPainter& painter, const QSize& size, void* user)
    {
        auto* drawn = static_cast<Drawn*>(user);
        drawn->port = port;
        drawn->size = size;
        // Counted last: size is not atomic, and whoever sees a count above 0 also sees the port
        // and the size stored before it.
        ++drawn->calls;
        painter.fillRect(QRect(0, 0, 10, 10), Qt::magenta);
    }
};

TEST_F(PlaybackTest, DrawsItsShapesAndTheCallbackOverThePicture)
{
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), twoRecords()));
    Drawn drawn;
    playback->RegisterDrawFun(&Drawn::draw, &drawn, 0);
    EXPECT_EQ(playback->GetPort(), -1) << "nothing plays yet";
    ASSERT_TRUE(playback->StartSequencePlayback({now() - 6 * 60}));
    heard.next(PlaybackStarted);
    const int port = playback->GetPort();
    EXPECT_GE(port, 0);

    const auto colourAt = [this](int x, int y) { return QColor(window.grab().toImage().pixel(x, y)); };
    // The point 5, 5 lies inside the square of 10 x 10 that the callback fills, so magenta there
    // shows that the drawing has reached the window and not just that the callback ran.
    ASSERT_TRUE(test::waitUntil([&] { return drawn.calls > 0 && colourAt(5, 5) == Qt::magenta; }));
    EXPECT_EQ(drawn.port, port);
    EXPECT_EQ(drawn.size, window.size());

    AvBridge::Sharp box;
    box.kind = AvBridge::Sharp::Rectangle;
    box.fill = 1;
    box.colour = 0x00FFFF00; // cyan, blue first
    // Two opposite corners. The point 120, 70 checked below is the middle of the box, clear of its
    // edges and of the callback's square.
    box.points = {{100, 50}, {140, 90}};
    ASSERT_TRUE(playback->SetRegion({box}, 0));
    EXPECT_TRUE(test::waitUntil([&] { return colourAt(120, 70) == Qt::cyan; }));

    playback->RegisterDrawFun(nullptr, nullptr, 0);
    // The count is read after the callback has been taken away, so any later call would show as a
    // difference once the refresh has redrawn the picture.
    const int calls = drawn.calls;
    ASSERT_TRUE(playback->RefreshPlay());
    EXPECT_TRUE(test::waitUntil([&] { return colourAt(5, 5) != Qt::magenta; }));
    EXPECT_EQ(drawn.calls, calls) << "a callback taken away is not called again";
    EXPECT_EQ(colourAt(120, 70), Qt::cyan) << "the shapes stay without the callback";
    ASSERT_TRUE(playback->SetRegion({}, 0));
    EXPECT_TRUE(test::waitUntil([&] { return colourAt(120, 70) != Qt::cyan; }));

    EXPECT_TRUE(playback->SetDisplayRegion(0.25F, 0.25F, 0.75F, 0.75F));
    // Four times -1 is accepted as a special value although -1 is outside the range from 0 to 1.
    // The last row below shows that a single -1 is not.
    EXPECT_TRUE(playback->SetDisplayRegion(-1, -1, -1, -1));
    // The rows are a region without width, a left edge below 0, a right edge above 1, and -1 for
    // the left edge alone.
    for (const auto& [left, top, right, bottom] : {std::array{0.5F, 0.5F, 0.5F, 1.0F}, std::array{-0.1F, 0.F, 1.F, 1.F},
                                                   std::array{0.F, 0.F, 1.1F, 1.F}, std::array{-1.F, 0.F, 1.F, 1.F}}) {
        SetLastError(kNoError);
        EXPECT_FALSE(playback->SetDisplayRegion(left, top, right, bottom)) << left << " " << top << " " << right;
        EXPECT_EQ(GetLastError(), kInvalidParameter);
    }
}

// Destroys one observer while the start is still reporting, and later the playback itself. The
// second observer, still registered, proves that the start went on after the first had gone.
TEST_F(PlaybackTest, NothingIsHeardOnceTheObserverHasUnregistered)
{
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), twoRecords()));
    auto late = std::make_unique<Heard<CPlaybackObserver>>();
    playback->RegisterObserver(late.get());
    ASSERT_TRUE(playback->StartSequencePlayback({now() - 6 * 60}));
    late->next(PlaybackOpening);

    // Gone while the playback starts and keeps on reporting.
    playback->AsyncUnregisterObserver(late.get());
    late.reset();
    heard.next(PlaybackStarted);
    // Unregistered by hand, because the playback is destroyed here and the fixture's destructor
    // then skips it. Settling afterwards gives a report that comes too late the time to show
    // itself.
    playback->AsyncUnregisterObserver(&heard);
    playback.reset();
    test::settle();
}

} // namespace
