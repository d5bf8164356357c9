#include "VirtualPlayback.h"

#include <media/Interrupt.h>
#include <media/playback/RecordReader.h>

#include <QTemporaryDir>

#include <cmath>

using namespace Bedrock::Error;
using namespace ReplayCore;
using namespace std::chrono_literals;

namespace {

using PlaybackControl = VirtualPlayback;

// The simulated recorder films 8 pictures a second, with a key frame every 2 seconds from the record's beginning.
constexpr auto kPictureInterval = 125ms;
constexpr std::time_t kKeyFrameSeconds = 2;

struct Direction {
    bool reverse;
    const char* name;
};
constexpr Direction kDirections[] = {{false, "forward"}, {true, "in reverse"}};

TEST_F(PlaybackControl, StepsAPictureAtATimeInTheDirectionOfPlayAndPlaysOnIntoTheNextFile)
{
    const std::vector<CPlaybackFile*> files = consecutive(2);
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), files));
    for (const auto& [reverse, name] : kDirections) {
        SCOPED_TRACE(name);
        // Three seconds from the boundary, on the side from which the playback crosses it.
        const std::time_t from = reverse ? files[1]->GetFileBegTime() + 3 : files[0]->GetFileEndTime() - 3;
        ASSERT_TRUE(reverse ? playback->StartReversePlayback({from}) : playback->StartSequencePlayback({from}));
        ASSERT_TRUE(playback->Pause(true)) << "while the records are fetched";
        EXPECT_EQ(playback->IsReversePlaybacking(), reverse);
        EXPECT_EQ(heard.next(PlaybackStarted).reverse, reverse);
        ASSERT_TRUE(showsTime(from));
        EXPECT_EQ(playback->GetCurPlayFile(), reverse ? 1 : 0);

        // A second's worth of pictures, one at a time.
        const int perSecond = 1s / kPictureInterval;
        for (int picture = 0; picture < perSecond; ++picture) {
            ASSERT_TRUE(playback->Frame());
            heard.next(SingleFrameShown);
        }
        EXPECT_TRUE(showsTime(reverse ? from - 1 : from + 1)) << "shows " << playback->GetOSDTime() - from;
        EXPECT_TRUE(playback->IsFrame());

        // Over the boundary: forward to the first picture of the next file, back to the last of the one before.
        for (int picture = perSecond; picture < 3 * perSecond + (reverse ? 1 : 0); ++picture) {
            ASSERT_TRUE(playback->Frame());
            heard.next(SingleFrameShown);
        }
        // The change of file is told before the picture that it brings.
        const std::vector<CPlaybackObserver::Param> changes = heard.all(NextFileStarted);
        ASSERT_EQ(changes.size(), reverse ? 2U : 1U);
        EXPECT_EQ(changes.back().reverse, reverse);
        EXPECT_EQ(heard.count(NextFileOpening), changes.size());
        EXPECT_EQ(playback->GetCurPlayFile(), reverse ? 0 : 1);
        EXPECT_TRUE(showsTime(reverse ? from - 4 : from + 3));

        ASSERT_TRUE(playback->Normal());
        EXPECT_FALSE(playback->IsFrame());
        EXPECT_FALSE(playback->IsPause());
        const auto completed = heard.next(PlaybackCompleted);
        EXPECT_TRUE(completed.prompt);
        EXPECT_EQ(completed.reverse, reverse);
        // The first picture of the records, or the last, which comes an eighth of a second before their end.
        EXPECT_EQ(playback->GetOSDTime(), reverse ? files[0]->GetFileBegTime() : files[1]->GetFileEndTime() - 1);
    }
}

TEST_F(PlaybackControl, PlaysAtEverySpeedFromASixteenthToSixteenTimesWithKeyFramesOnlyFromEightTimes)
{
    const std::vector<CPlaybackFile*> files = consecutive(1);
    const std::time_t begin = files[0]->GetFileBegTime();
    const std::time_t end = files[0]->GetFileEndTime();
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), files));
    ASSERT_TRUE(playback->StartSequencePlayback({begin}));
    for (const int unknown : {-5, 5}) {
        SetLastError(kNoError);
        EXPECT_FALSE(playback->SetSpeedTo(unknown));
        EXPECT_EQ(GetLastError(), kInvalidParameter);
    }

    for (int speed = -4; speed <= 4; ++speed) {
        for (const auto& [reverse, name] : kDirections) {
            SCOPED_TRACE(testing::Message() << "speed " << speed << " " << name);
            const bool keyFramesOnly = speed >= 3;
            // Eight seconds up to the end, or back to the beginning. Forward, the last picture shown is the last of
            // the record, or its last key frame.
            const std::time_t from = reverse ? begin + 8 : end - 8;
            const auto lastShown = reverse         ? std::chrono::seconds(begin)
                                   : keyFramesOnly ? std::chrono::seconds(end - kKeyFrameSeconds)
                                                   : std::chrono::seconds(end) - kPictureInterval;

            ASSERT_TRUE(reverse ? playback->StartReversePlayback({from}) : playback->StartSequencePlayback({from}));
            ASSERT_TRUE(playback->Pause(true));
            heard.next(PlaybackStarted);
            const media::Clock::time_point before = clock->now();
            ASSERT_TRUE(playback->SetSpeedTo(speed));
            ASSERT_TRUE(playback->Pause(false));
            heard.next(PlaybackCompleted);
            EXPECT_EQ(playback->GetPlaybackSpeed(), speed);
            EXPECT_EQ(playback->GetOSDTime(), std::chrono::duration_cast<std::chrono::seconds>(lastShown).count());

            // The clock ran for the records played, at that speed.
            const auto played =
                reverse ? std::chrono::seconds(from) - lastShown : lastShown - std::chrono::seconds(from);
            const double ran = std::chrono::duration<double>(clock->now() - before).count();
            EXPECT_NEAR(ran * std::ldexp(1.0, speed), std::chrono::duration<double>(played).count(), 0.001);
        }
    }
}

TEST_F(PlaybackControl, TellsTheFiguresOfTheRecordsAsTheyWereRecordedWhateverTheSpeed)
{
    const std::vector<CPlaybackFile*> files = consecutive(1);
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), files));
    for (const int speed : {-2, 0, 2}) {
        SCOPED_TRACE(testing::Message() << "speed " << speed);
        ASSERT_TRUE(playback->StartSequencePlayback({files[0]->GetFileBegTime() + 5}));
        // Paused until the speed holds, for on the virtual clock it would play to its end, its figures told, while
        // its reports are on their way.
        ASSERT_TRUE(playback->Pause(true));
        heard.next(PlaybackStarted);
        if (speed != 0) {
            ASSERT_TRUE(playback->SetSpeedTo(speed));
            heard.next(SpeedChanged);
        }
        const auto ends = [this] { return heard.count(PlaybackStopped) + heard.count(PlaybackCompleted); };
        const size_t endsBefore = ends();
        ASSERT_TRUE(playback->Pause(false));
        const AnalyzeResult figures = heard.next(AnalyzeResultReady).analyzeResult;
        EXPECT_EQ(figures[0], 640) << "width";
        EXPECT_EQ(figures[1], 360) << "height";
        EXPECT_GT(figures[2], 1000) << "bytes a second";
        EXPECT_EQ(figures[3], 8) << "pictures a second";
        EXPECT_EQ(figures[4], 0) << "a rate, not a period";
        ASSERT_TRUE(playback->StopPlayback());
        // Unless it has played to its end meanwhile, which the stop does not report again.
        EXPECT_TRUE(test::waitUntil([&] { return ends() > endsBefore; }));
    }
}

TEST_F(PlaybackControl, AFreshStartRunsAtRealSpeedWhateverThePlaybackBeforeItDid)
{
    const std::vector<CPlaybackFile*> files = consecutive(1);
    const std::time_t begin = files[0]->GetFileBegTime();
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), files));
    for (const auto& [reverse, name] : kDirections) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(playback->StartSequencePlayback({begin + 10}));
        // Paused at once, for on the virtual clock it would play to its end while its reports are on their way.
        ASSERT_TRUE(playback->Pause(true));
        heard.next(PlaybackStarted);
        ASSERT_TRUE(playback->SetSpeedTo(1));
        // Reports come on their own thread: what the playback before did is all heard before it is counted.
        heard.next(SpeedChanged);
        ASSERT_TRUE(playback->StopPlayback());
        heard.next(PlaybackStopped);

        const size_t speedChanges = heard.count(SpeedChanged);
        ASSERT_TRUE(reverse ? playback->StartReversePlayback({begin + 20})
                            : playback->StartSequencePlayback({begin + 20}));
        EXPECT_EQ(playback->GetPlaybackSpeed(), 0);
        EXPECT_FALSE(playback->IsPause());
        ASSERT_TRUE(playback->Pause(true));
        heard.next(PlaybackStarted);
        const media::Clock::time_point before = clock->now();
        ASSERT_TRUE(playback->Pause(false));
        heard.next(PlaybackCompleted);
        EXPECT_EQ(heard.count(SpeedChanged), speedChanges) << "no speed is reported for a start at real speed";
        // The clock ran for the records played, at real speed: back to the first picture, or on to the last.
        const auto from = std::chrono::seconds(begin + 20);
        const auto played = reverse ? from - std::chrono::seconds(begin)
                                    : std::chrono::seconds(files[0]->GetFileEndTime()) - kPictureInterval - from;
        EXPECT_NEAR(std::chrono::duration<double>(clock->now() - before).count(),
                    std::chrono::duration<double>(played).count(), 0.001);
        ASSERT_TRUE(playback->StopPlayback());
    }
}

TEST_F(PlaybackControl, WritesAClipThatOpensAndPlays)
{
    const std::vector<CPlaybackFile*> files = consecutive(1);
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), files));
    // From a key frame, ten seconds before the end of the records.
    const std::time_t from = files[0]->GetFileEndTime() - 10;
    ASSERT_TRUE(playback->StartSequencePlayback({from}));
    ASSERT_TRUE(playback->Pause(true));
    heard.next(PlaybackStarted);

    const QTemporaryDir folder;
    const std::string path = folder.filePath("clip.mkv").toStdString();
    ASSERT_TRUE(playback->StartClips(path));
    heard.next(ClipStarted);
    EXPECT_TRUE(playback->IsClips());
    ASSERT_TRUE(playback->Pause(false));
    heard.next(PlaybackCompleted);
    ASSERT_TRUE(playback->StopClips());
    heard.next(ClipStopped);
    EXPECT_EQ(heard.next(ClipSaved).file.filePath, path);
    EXPECT_FALSE(playback->IsClips());
    EXPECT_EQ(heard.count(ClipWriteFailed), 0U);

    const media::Interrupt interrupt;
    media::RecordReader reader({{path, from, from + 10}}, interrupt);
    reader.startForward(media::recordTimeOf(from));
    int pictures = 0;
    while (true) {
        const media::RecordReader::Result read = reader.next(false);
        ASSERT_FALSE(read.error) << read.error.message();
        if (!read.picture)
            break;
        EXPECT_EQ(read.picture->frame->width, 640);
        ++pictures;
    }
    EXPECT_EQ(pictures, 10s / kPictureInterval);
}

TEST_F(PlaybackControl, OpensAndClosesItsSoundAndKeepsItsVolume)
{
    SetLastError(kNoError);
    EXPECT_FALSE(playback->OpenSound()) << "nothing plays";
    EXPECT_EQ(GetLastError(), kNotPreviewing);
    EXPECT_EQ(errorOf(heard.next(SoundFailed)), kNotPreviewing);

    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), consecutive(1)));
    ASSERT_TRUE(playback->StartSequencePlayback({now() - 6 * 60}));
    ASSERT_TRUE(playback->Pause(true));
    heard.next(PlaybackStarted);
    ASSERT_TRUE(playback->OpenSound());
    heard.next(SoundOpened);
    EXPECT_TRUE(playback->IsOpenSound());

    for (const uint16_t volume : {uint16_t(0), uint16_t(0x4000), uint16_t(0xFFFF)}) {
        ASSERT_TRUE(playback->SetVolume(volume));
        heard.next(VolumeChanged);
        EXPECT_EQ(playback->GetVolume(), volume);
    }

    ASSERT_TRUE(playback->CloseSound());
    heard.next(SoundClosed);
    EXPECT_FALSE(playback->IsOpenSound());
}

TEST_F(PlaybackControl, ShowsItsPicturesInAnotherWindowOnlyWhenItCan)
{
    QWidget other;
    other.resize(window.size());
    other.show();
    const auto pictureOf = [](QWidget& shown) { return shown.grab().toImage(); };
    const QImage empty = pictureOf(other);

    SetLastError(kNoError);
    EXPECT_FALSE(playback->DisplayOnAnotherWindow(1, other.winId(), true)) << "nothing plays";
    EXPECT_EQ(GetLastError(), kNotPreviewing);

    const std::vector<CPlaybackFile*> files = consecutive(1);
    const std::time_t begin = files[0]->GetFileBegTime();
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), files));
    ASSERT_TRUE(playback->StartSequencePlayback({begin + 10}));
    ASSERT_TRUE(playback->Pause(true));
    heard.next(PlaybackStarted);
    ASSERT_TRUE(test::waitUntil([&] { return pictureOf(window) != empty; }));
    test::settle();
    EXPECT_EQ(pictureOf(other), empty) << "the refused window was not kept for the start";

    SetLastError(kNoError);
    EXPECT_FALSE(playback->DisplayOnAnotherWindow(2, 0, true));
    EXPECT_EQ(GetLastError(), kInvalidParameter);
    ASSERT_TRUE(playback->DisplayOnAnotherWindow(1, other.winId(), true));
    EXPECT_TRUE(test::waitUntil([&] { return pictureOf(other) == pictureOf(window); }));

    // Both follow a seek to another moment, whose picture shows another time.
    const QImage before = pictureOf(window);
    ASSERT_TRUE(playback->SetPlaybackTime(begin + 40));
    heard.next(NormalPlayResumed);
    ASSERT_TRUE(test::waitUntil([&] { return pictureOf(window) != before; }));
    EXPECT_TRUE(test::waitUntil([&] { return pictureOf(other) == pictureOf(window); }));

    ASSERT_TRUE(playback->DisplayOnAnotherWindow(1, other.winId(), false));
    const QImage left = pictureOf(window);
    ASSERT_TRUE(playback->SetPlaybackTime(begin + 20));
    heard.next(NormalPlayResumed);
    ASSERT_TRUE(test::waitUntil([&] { return pictureOf(window) != left; }));
    EXPECT_NE(pictureOf(other), pictureOf(window)) << "a window taken away no longer follows";
}

TEST_F(PlaybackControl, AWindowAskedForWhileTheRecordsAreFetchedShowsThemOnceTheyPlay)
{
    QWidget other;
    other.resize(window.size());
    other.show();
    const auto pictureOf = [](QWidget& shown) { return shown.grab().toImage(); };

    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), consecutive(1)));
    ASSERT_TRUE(playback->StartSequencePlayback({now() - 6 * 60}));
    ASSERT_TRUE(playback->Pause(true));
    ASSERT_TRUE(playback->IsAbortToPlayback());
    ASSERT_TRUE(playback->DisplayOnAnotherWindow(1, other.winId(), true));
    heard.next(PlaybackStarted);
    EXPECT_TRUE(test::waitUntil([&] { return pictureOf(other) == pictureOf(window); }));
}

TEST_F(PlaybackControl, PlaybacksInStepShareTheirPauseTheirSeeksAndTheirSpeed)
{
    QWidget otherWindow;
    otherWindow.resize(window.size());
    otherWindow.show();
    CPlaybackCamera first(true);
    CPlaybackCamera second(true);
    CPlaybackCamera alone(false);
    Heard<CPlaybackObserver> firstHeard;
    Heard<CPlaybackObserver> secondHeard;
    first.RegisterObserver(&firstHeard);
    second.RegisterObserver(&secondHeard);

    const std::vector<CPlaybackFile*> files = consecutive(1);
    const std::time_t begin = files[0]->GetFileBegTime();
    ASSERT_TRUE(first.SetParams(window.winId(), &camera(), files));
    ASSERT_TRUE(second.SetParams(otherWindow.winId(), &camera(), files));
    ASSERT_TRUE(first.StartSequencePlayback({begin + 10}));
    ASSERT_TRUE(first.Pause(true));
    ASSERT_TRUE(second.StartSequencePlayback({begin + 10}));
    firstHeard.next(PlaybackStarted);
    secondHeard.next(PlaybackStarted);
    EXPECT_TRUE(second.IsPause());
    EXPECT_TRUE(showsTime(begin + 10, &first));
    EXPECT_TRUE(showsTime(begin + 10, &second));

    ASSERT_TRUE(first.SetPlaybackTime(begin + 30));
    EXPECT_TRUE(showsTime(begin + 30, &first));
    EXPECT_TRUE(showsTime(begin + 30, &second));

    ASSERT_TRUE(second.SetSpeedTo(2));
    EXPECT_EQ(first.GetPlaybackSpeed(), 2);
    EXPECT_EQ(alone.GetPlaybackSpeed(), 0);

    ASSERT_TRUE(second.Pause(false));
    EXPECT_FALSE(first.IsPause());
    firstHeard.next(PlaybackCompleted);
    secondHeard.next(PlaybackCompleted);
    EXPECT_EQ(first.GetOSDTime(), second.GetOSDTime());

    first.AsyncUnregisterObserver(&firstHeard);
    second.AsyncUnregisterObserver(&secondHeard);
}

} // namespace
