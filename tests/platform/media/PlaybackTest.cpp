/*
 * Plays short generated records through Playback and RecordReader and checks which pictures and
 * events come out, in what order and at what moments. Most cases go through the Playbacks fixture:
 * its hooks store pictures and events under a mutex while the playback runs, and the test waits
 * for an event code before it reads copies of the lists. The fixture's clock is virtual unless a
 * derived fixture passes another, so the paces compared are times on that clock and not on the
 * wall. Cases that need a known picture pause the pace before they start, and those that start the
 * fixture's playback repeatedly call restart in between. The record times rest on pictures 40 ms
 * apart and a key frame each second, unless a case makes longer groups.
 */
#include "RecordFiles.h"

#include <Bedrock/ErrorPairs.h>
#include <media/ErrorPair.h>
#include <media/Player.h>
#include <media/SoundFile.h>
#include <media/display/Canvas.h>
#include <media/playback/Playback.h>
#include <media/playback/RecordReader.h>
#include <support/Environment.h>
#include <support/Wait.h>
#include <video/Clip.h>

#include <QWidget>

#include <gmock/gmock.h>

#include <cmath>
#include <mutex>
#include <set>

using namespace std::chrono_literals;

namespace media {
namespace {

using Code = PlaybackEvent::Code;
using test::kPictureInterval;
using test::recorded;

// Two records end to end, then one after a gap.
const test::RecordSpec kFirst{"first.mkv", 0s, 100};
// 100 pictures of 40 ms fill 4 seconds, so this record begins at the very moment the first one
// ends; its last picture is at 7.96 s.
const test::RecordSpec kSecond{"second.mkv", 4s, 100};
// Covers 20 s to 22 s, which leaves twelve seconds without a record after the second one ends at 8
// s.
const test::RecordSpec kAfterGap{"after-gap.mkv", 20s, 50};

// 200 pictures from 0 s to 7.96 s without a break.
std::vector<RecordFile> endToEnd()
{
    return {test::recordFile(kFirst), test::recordFile(kSecond)};
}

// The same 200 pictures and 50 more after the gap, the last one at 21.96 s.
std::vector<RecordFile> withGap()
{
    return {test::recordFile(kFirst), test::recordFile(kSecond), test::recordFile(kAfterGap)};
}

// Gives a braced list its type: the comparison macros cannot deduce one from bare braces.
std::vector<RecordTime> timesOf(std::vector<RecordTime> times)
{
    return times;
}

// Declaration order matters here: the pace is made from the clock, and the playback comes last, so
// that it is destroyed before the mutex and the lists that its hooks write to.
class Playbacks : public testing::Test {
protected:
    // A picture's time in the record beside the reading of the playback clock when it was shown;
    // the difference between two moments is the pace.
    struct Shown {
        RecordTime time;
        Clock::time_point moment;
    };

    // A derived fixture passes another clock here, since the pace is built from it before any test
    // body runs.
    explicit Playbacks(std::shared_ptr<PlaybackClock> clock = std::make_shared<VirtualPlaybackClock>())
        : clock(std::move(clock))
    {
    }

    // Stops and then waits for stopped players while the members that the hooks reach through this
    // still exist.
    ~Playbacks() override
    {
        playback.stop();
        waitForStoppedPlayers();
    }

    void start(std::vector<RecordFile> files, RecordTime from, bool reverse = false)
    {
        // Set before the start, so that the very first picture is recorded too.
        playback.setPictureHook([this](RecordTime time) {
            const std::lock_guard lock(m_mutex);
            m_shown.push_back({time, this->clock->now()});
        });
        // The 0 stands where a window's id would go: these cases watch the hook and the events,
        // not a window.
        playback.start(std::move(files), from, reverse, 0, [this](const PlaybackEvent& event) {
            const std::lock_guard lock(m_mutex);
            m_events.push_back(event);
        });
    }

    // Counts since the fixture was made or last restarted and is content with more than asked. To
    // wait for a further event of the same code, a test must raise the count, or an old event
    // satisfies it at once.
    [[nodiscard]] bool waitFor(Code code, size_t count = 1) const
    {
        return test::waitUntil([&] { return events(code).size() >= count; });
    }

    // Hands back copies, so that a test can look at them without the lock while further events
    // arrive.
    std::vector<PlaybackEvent> events(Code code) const
    {
        const std::lock_guard lock(m_mutex);
        std::vector<PlaybackEvent> found;
        std::copy_if(m_events.begin(), m_events.end(), std::back_inserter(found),
                     [code](const PlaybackEvent& event) { return event.code == code; });
        return found;
    }

    /// What the playback did; the figures that it measures once a recorded second come in between and are left out.
    std::vector<Code> codes() const
    {
        const std::lock_guard lock(m_mutex);
        std::vector<Code> found;
        for (const PlaybackEvent& event : m_events) {
            if (event.code != Code::StreamInfo)
                found.push_back(event.code);
        }
        return found;
    }

    /// Between the cases of a table.
    void restart()
    {
        // The order keeps cases apart: a late event must land before the lists are cleared, not in
        // the next case. The mutex is taken only after the wait, because a callback that still
        // needs it could not finish otherwise. Nothing is set on the pace here, so a case that
        // needs a certain speed or pause sets it itself.
        playback.stop();
        waitForStoppedPlayers();
        const std::lock_guard lock(m_mutex);
        m_events.clear();
        m_shown.clear();
    }

    std::vector<Shown> shown() const
    {
        const std::lock_guard lock(m_mutex);
        return m_shown;
    }

    std::vector<RecordTime> shownTimes() const
    {
        std::vector<RecordTime> times;
        for (const Shown& picture : shown())
            times.push_back(picture.time);
        return times;
    }

    const std::shared_ptr<PlaybackClock> clock;
    const std::shared_ptr<PlaybackPace> pace = std::make_shared<PlaybackPace>(clock);

private:
    mutable std::mutex m_mutex;
    std::vector<PlaybackEvent> m_events;
    std::vector<Shown> m_shown;

protected:
    Playback playback{pace};
};

// The speed is a step from kSlowestSpeed to kFastestSpeed, not a factor; speedFactor turns it into
// one.
struct SpeedCase {
    int speed;
    bool reverse;
};

// Plays both files at each speed and compares every pair of neighbouring pictures, the pair across
// the file boundary included.
TEST_F(Playbacks, KeepThePaceOfEverySpeedForwardAndInReverse)
{
    std::vector<SpeedCase> cases;
    for (int speed = kSlowestSpeed; speed <= kFastestSpeed; ++speed)
        cases.insert(cases.end(), {{speed, false}, {speed, true}});

    for (const auto& [speed, reverse] : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << speed << (reverse ? " in reverse" : " forward"));
        // A clock and a pace for each case, so that no speed or elapsed time carries over from the
        // one before.
        auto caseClock = std::make_shared<VirtualPlaybackClock>();
        auto casePace = std::make_shared<PlaybackPace>(caseClock);
        ASSERT_TRUE(casePace->setSpeed(speed));
        // Declared outside the block below, so that they outlive the playback whose hooks fill
        // them.
        std::mutex mutex;
        std::vector<Shown> pictures;
        std::vector<PlaybackEvent> events;
        {
            Playback run(casePace);
            run.setPictureHook([&](RecordTime time) {
                const std::lock_guard lock(mutex);
                pictures.push_back({time, caseClock->now()});
            });
            // 1 s and 7 s are both key frames, so the first picture is exact even at the speeds
            // that show nothing else.
            run.start(endToEnd(), recorded(reverse ? 7s : 1s), reverse, 0, [&](const PlaybackEvent& event) {
                const std::lock_guard lock(mutex);
                events.push_back(event);
            });
            ASSERT_TRUE(test::waitUntil([&] {
                const std::lock_guard lock(mutex);
                return !events.empty() && events.back().code == Code::EndOfRecords;
            }));
            EXPECT_EQ(run.speed(), speed);
        }

        // From step 3 on only key frames are shown, one second apart, instead of every picture at
        // 40 ms.
        const bool keyFramesOnly = speed >= 3;
        const RecordTime keyFrameInterval = kPictureInterval * kFirst.keyFrameInterval;
        ASSERT_GT(pictures.size(), 3U);
        EXPECT_EQ(pictures.front().time, recorded(reverse ? 7s : 1s));
        // Forward, the last key frame is at 7 s while the last picture is at 7.96 s. In reverse
        // both ways end at 0 s, which is a key frame.
        EXPECT_EQ(pictures.back().time, reverse ? recorded(0s) : recorded(keyFramesOnly ? 7s : 8s - kPictureInterval));
        for (size_t i = 1; i < pictures.size(); ++i) {
            const RecordTime step =
                reverse ? pictures[i - 1].time - pictures[i].time : pictures[i].time - pictures[i - 1].time;
            ASSERT_EQ(step, keyFramesOnly ? keyFrameInterval : kPictureInterval) << "after picture " << i - 1;
            const auto waited = std::chrono::duration<double, std::micro>(pictures[i].moment - pictures[i - 1].moment);
            // The time waited multiplied by the speed gives the recorded step, to within a
            // microsecond: at a factor of 2, pictures 40,000 µs apart are shown 20,000 µs apart.
            ASSERT_NEAR(waited.count() * speedFactor(speed), static_cast<double>(step.count()), 1)
                << "after picture " << i - 1;
        }
        EXPECT_THAT(events, testing::Contains(testing::Field(&PlaybackEvent::code, Code::FileChanged)));
        // Every event carries the direction of play, not just those about pictures.
        EXPECT_THAT(events, testing::Each(testing::Field(&PlaybackEvent::reverse, reverse)));
    }
}

TEST_F(Playbacks, RefuseSpeedsThatDoNotExist)
{
    // One step beyond either end; a refused speed must leave the current one as it was.
    for (const int speed : {kSlowestSpeed - 1, kFastestSpeed + 1}) {
        EXPECT_FALSE(playback.setSpeed(speed));
        EXPECT_EQ(playback.speed(), kNormalSpeed);
    }
}

struct SeekCase {
    std::chrono::milliseconds target;
    bool reverse;
    std::optional<std::chrono::milliseconds> shown; // none: the end of the records
};

// Seeks through one playback, so each row also starts from wherever the row before has left it.
TEST_F(Playbacks, ShowThePictureOfTheMomentSoughtFromTheKeyFrameBefore)
{
    // A target finds the last picture at or before it: 5500 / 40 is 137.5, so picture 137 at 5480
    // ms is shown. Where no record covers the target, the direction decides: from 10 s, forward
    // goes on to 20 s and reverse goes back to 7.96 s. Before the records, forward begins at 0 s,
    // while reverse has nothing left to show and ends, which is why that row comes last.
    const SeekCase cases[] = {
        {1000ms, false, 1000ms},   // a key frame
        {1020ms, false, 1000ms},   // between two pictures
        {960ms, false, 960ms},     // the last picture before a key frame
        {5500ms, false, 5480ms},   // in the second file
        {10000ms, false, 20000ms}, // in the gap: the next record begins
        {-100000ms, false, 0ms},   // before the records
        {25000ms, false, 21960ms}, // after them: the last picture
        {1020ms, true, 1000ms},    // in reverse, the picture at that moment as well
        {4000ms, true, 4000ms},    // the first picture of a file
        {3990ms, true, 3960ms},    // the last picture before a file begins
        {10000ms, true, 7960ms},   // in the gap: the end of the record before
        {25000ms, true, 21960ms},  // after the records: their last picture
        {-100000ms, true, std::nullopt},
    };

    // Paused, so that no picture follows the one sought and the last entry of the list is the one
    // to compare.
    pace->setPaused(true);
    start(withGap(), recorded(0s));
    ASSERT_TRUE(waitFor(Code::Started));
    // The two outcomes are counted apart, so that each row waits for an event of its own and not
    // for one left by an earlier row.
    size_t sought = 0;
    size_t ended = 0;
    for (const auto& [target, reverse, expected] : cases) {
        SCOPED_TRACE(testing::Message() << target.count() << " ms" << (reverse ? " in reverse" : ""));
        playback.seek(recorded(target), reverse);
        if (!expected) {
            ASSERT_TRUE(waitFor(Code::EndOfRecords, ++ended));
            continue;
        }
        ASSERT_TRUE(waitFor(Code::Sought, ++sought));
        const PlaybackEvent event = events(Code::Sought).back();
        EXPECT_EQ(event.pictureTime, recorded(*expected));
        EXPECT_EQ(playback.pictureTime(), recorded(*expected));
        // Read without a further wait: the picture must have been shown by the time its Sought
        // event arrives.
        EXPECT_EQ(shownTimes().back(), recorded(*expected));
        EXPECT_EQ(event.reverse, reverse);
        EXPECT_GT(event.seekDuration.count(), 0);
    }
}

// Each step must add exactly one picture, in either direction, and normal play must go on from
// where the steps ended.
TEST_F(Playbacks, PauseAndStepAPictureAtATimeBothWays)
{
    pace->setPaused(true);
    start(endToEnd(), recorded(1s));
    ASSERT_TRUE(waitFor(Code::Paused));
    EXPECT_TRUE(playback.isPaused());
    EXPECT_EQ(shownTimes(), timesOf({recorded(1s)}));

    // Back over a key frame, and forward over it again.
    const std::vector<std::pair<void (Playback::*)(), std::chrono::milliseconds>> steps = {
        {&Playback::stepBack, 960ms},     {&Playback::stepBack, 920ms},     {&Playback::stepForward, 960ms},
        {&Playback::stepForward, 1000ms}, {&Playback::stepForward, 1040ms},
    };
    // The whole list is compared after each step, so a picture shown twice or in passing fails the
    // case. It runs 1000, 960, 920, 960, 1000, 1040 ms.
    std::vector<RecordTime> expected{recorded(1s)};
    for (size_t i = 0; i < steps.size(); ++i) {
        (playback.*steps[i].first)();
        expected.push_back(recorded(steps[i].second));
        // The events add up over the steps, so step i waits for number i + 1.
        ASSERT_TRUE(waitFor(Code::SingleFrame, i + 1));
        EXPECT_EQ(shownTimes(), expected);
        EXPECT_EQ(events(Code::SingleFrame).back().reverse, steps[i].first == &Playback::stepBack);
        EXPECT_TRUE(playback.isStepping());
    }

    // Ends both the stepping and the pause that was set before the start.
    playback.normal();
    ASSERT_TRUE(waitFor(Code::EndOfRecords));
    EXPECT_FALSE(playback.isStepping());
    EXPECT_FALSE(playback.isPaused());
    const std::vector<RecordTime> times = shownTimes();
    // Guards the index below: it reads the first picture after the six compared so far.
    ASSERT_GT(times.size(), expected.size());
    // The steps ended at 1040 ms, so play goes on with the next picture, neither repeating that
    // one nor skipping any.
    EXPECT_EQ(times[expected.size()], recorded(1080ms));
    EXPECT_EQ(times.back(), recorded(8s - kPictureInterval));
}

// The lists of codes are compared in full, so an unexpected event between the named ones fails the
// case.
TEST_F(Playbacks, PauseHoldsThePictureThroughAChangeOfSpeedUntilResumed)
{
    pace->setPaused(true);
    start(endToEnd(), recorded(2s));
    ASSERT_TRUE(waitFor(Code::Paused));
    EXPECT_THAT(codes(), testing::ElementsAre(Code::Opening, Code::Started, Code::Paused));
    // The picture at 2 s is shown although the playback is paused, and it is the only one.
    EXPECT_EQ(shown().size(), 1U);

    ASSERT_TRUE(playback.setSpeed(2));
    ASSERT_TRUE(waitFor(Code::SpeedChanged));
    EXPECT_EQ(events(Code::SpeedChanged).back().speed, 2);
    // A change of speed is reported at once but must not let a picture through while paused.
    EXPECT_EQ(shown().size(), 1U);

    playback.pause(false);
    ASSERT_TRUE(waitFor(Code::EndOfRecords));
    EXPECT_THAT(codes(), testing::ElementsAre(Code::Opening, Code::Started, Code::Paused, Code::SpeedChanged,
                                              Code::Resumed, Code::FileChanged, Code::EndOfRecords));
    // From 2 s to 8 s are 6 s / 40 ms = 150 pictures. The held one is among them, so it is not
    // shown again on resuming, and speed 2 still shows every picture.
    EXPECT_EQ(shown().size(), 150U);
}

TEST_F(Playbacks, ChangeFilesAtTheirBoundariesAndPassOverGaps)
{
    for (const bool reverse : {false, true}) {
        SCOPED_TRACE(reverse ? "in reverse" : "forward");
        // 22 s is the end of the last record, so reverse play covers the same 250 pictures as
        // forward play.
        start(withGap(), reverse ? recorded(22s) : recorded(0s), reverse);
        ASSERT_TRUE(waitFor(Code::EndOfRecords));

        std::vector<std::string> changes;
        for (const PlaybackEvent& event : events(Code::FileChanged))
            changes.push_back(event.path);
        const auto files = withGap();
        // The file that play starts in is not reported as a change, so three files give two: the
        // second and third forward, the second and first in reverse.
        const std::vector<std::string> expected =
            reverse ? std::vector{files[1].path, files[0].path} : std::vector{files[1].path, files[2].path};
        EXPECT_EQ(changes, expected);

        const std::vector<Shown> pictures = shown();
        EXPECT_EQ(pictures.size(), 250U);
        for (size_t i = 1; i < pictures.size(); ++i) {
            const RecordTime step =
                reverse ? pictures[i - 1].time - pictures[i].time : pictures[i].time - pictures[i - 1].time;
            // Strictly more than zero, so that no picture repeats at a file boundary.
            ASSERT_GT(step.count(), 0);
            // The gap of twelve seconds takes no longer than a picture.
            EXPECT_LE(pictures[i].moment - pictures[i - 1].moment, kPictureInterval);
        }
        EXPECT_TRUE(events(Code::Failed).empty());
        restart();
    }
}

// Each failure must name the file that caused it, be the last event, and end the playback by
// itself.
TEST_F(Playbacks, ReportAFileThatCannotBePlayedAndEndThere)
{
    struct Case {
        const char* name;
        std::vector<RecordFile> files;
        Error error;
        std::string failedPath;
    };
    const auto first = test::recordFile(kFirst);
    const std::string missing = test::dataFolder().toStdString() + "missing.mkv";
    const std::string garbage = test::writeFile("garbage.mkv", QByteArray(4096, 'x'));
    const std::string empty = test::writeFile("empty.mkv", {});
    // Its header whole, and every cluster of pictures after it overwritten.
    QByteArray overwritten = test::contentsOf(first.path);
    const int clusters = overwritten.indexOf(QByteArray::fromHex("1F43B675"));
    // indexOf gives -1 when nothing matches; without this check the overwriting below would work
    // from a wrong position.
    ASSERT_GT(clusters, 0);
    // Replaced by as many bytes as are taken out, so the file keeps its length and everything
    // before the first cluster.
    overwritten.replace(clusters, overwritten.size() - clusters, QByteArray(overwritten.size() - clusters, '\x5a'));
    const std::string damaged = test::writeFile("damaged.mkv", overwritten);
    // The last two rows put a good file first: the path reported must then be that of the second
    // file, not of the one that played start to end.
    const Case cases[] = {
        {"missing", {{missing, test::kRecordsBegin, test::kRecordsBegin + 4}}, Error::NotFound, missing},
        {"not a video", {{garbage, test::kRecordsBegin, test::kRecordsBegin + 4}}, Error::Unsupported, garbage},
        {"empty", {{empty, test::kRecordsBegin, test::kRecordsBegin + 4}}, Error::Unsupported, empty},
        {"without a picture after its header",
         {{damaged, test::kRecordsBegin, test::kRecordsBegin + 4}},
         Error::Unsupported,
         damaged},
        {"damaged after another",
         {first, {damaged, test::kRecordsBegin + 4, test::kRecordsBegin + 8}},
         Error::Unsupported,
         damaged},
        {"missing after another",
         {first, {missing, test::kRecordsBegin + 4, test::kRecordsBegin + 8}},
         Error::NotFound,
         missing},
    };

    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Playback broken(std::make_shared<PlaybackPace>(std::make_shared<VirtualPlaybackClock>()));
        std::mutex mutex;
        std::vector<PlaybackEvent> events;
        broken.start(row.files, recorded(0s), false, 0, [&](const PlaybackEvent& event) {
            const std::lock_guard lock(mutex);
            events.push_back(event);
        });
        ASSERT_TRUE(test::waitUntil([&] {
            const std::lock_guard lock(mutex);
            return !events.empty() && events.back().code == Code::Failed;
        }));
        // Waited for separately, as the event may arrive a moment before the playback counts as
        // ended.
        ASSERT_TRUE(test::waitUntil([&] { return !broken.isStarted(); }));
        const std::lock_guard lock(mutex);
        EXPECT_EQ(events.back().error, row.error);
        EXPECT_EQ(events.back().path, row.failedPath);
        // Callers that know only error pairs must see a failure too, so none of these errors may
        // turn into the pair for no error.
        EXPECT_NE(events.back().errorPair(), Bedrock::Error::kNoError);
    }
}

TEST_F(Playbacks, PlayAFileCutOffToItsCutAndGoOn)
{
    const auto files = withGap();
    const std::string cut = test::truncatedCopy(files[1].path, "cut.mkv", 0.5);
    // The cut file keeps the begin and end times of the whole one, so the record promises pictures
    // up to 8 s that the file no longer holds.
    start({files[0], {cut, files[1].beginTime, files[1].endTime}, files[2]}, recorded(0s));
    ASSERT_TRUE(waitFor(Code::EndOfRecords));

    EXPECT_TRUE(events(Code::Failed).empty());
    // One change into the cut file and one out of it to the record after the gap: running out
    // early counts as its end, not as a failure.
    EXPECT_EQ(events(Code::FileChanged).size(), 2U);
    const std::vector<RecordTime> times = shownTimes();
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    // How many pictures survive depends on where the cut falls in the file's bytes, so the bounds
    // are wide: more than 10 shows that it was played, fewer than 100 that it was cut.
    const auto inCut = std::count_if(times.begin(), times.end(),
                                     [](RecordTime time) { return time >= recorded(4s) && time < recorded(8s); });
    EXPECT_GT(inCut, 10);
    EXPECT_LT(inCut, 100);
    EXPECT_EQ(times.back(), recorded(22s - kPictureInterval));
}

/// Holds the files that it is told of until it is let go, as a recorder does that has yet to hand them over.
class HeldFiles {
public:
    // The answer is what a held file gives once released; the default, an empty error code, means
    // that it is ready.
    explicit HeldFiles(std::set<std::string> held, std::error_code answer = {})
        : m_held(std::move(held)), m_answer(answer)
    {
    }

    // The function refers to this object, which must therefore live until its last call has
    // returned.
    RecordPreparer preparer()
    {
        return [this](const RecordFile& file, const Interrupt& interrupt) {
            std::unique_lock lock(m_mutex);
            // Noted before the check below, so asked() lists files that are not held as well.
            m_asked.push_back(file.path);
            if (m_held.count(file.path) == 0)
                return std::error_code();
            ++m_waiting;
            m_changed.notify_all();
            // Wakes every 5 ms to look at the interrupt, since cancelling it does not signal
            // m_changed.
            while (!m_released && !interrupt.isCancelled())
                m_changed.wait_for(lock, std::chrono::milliseconds(5));
            --m_waiting;
            m_changed.notify_all();
            // A cancelled wait reports Cancelled even where the files have been released with
            // another answer.
            return interrupt.isCancelled() ? std::error_code(Error::Cancelled) : m_answer;
        };
    }

    // Waits for exactly this many calls inside the hold: 1 shows that the playback has reached the
    // file, 0 that its wait is over.
    [[nodiscard]] bool waitUntilWaiting(int count)
    {
        return test::waitUntil([&] {
            const std::lock_guard lock(m_mutex);
            return m_waiting == count;
        });
    }

    // Stays in force: once released, held files get their answer without waiting, so a test may
    // release before it starts.
    void release()
    {
        const std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

    std::vector<std::string> asked() const
    {
        const std::lock_guard lock(m_mutex);
        return m_asked;
    }

private:
    const std::set<std::string> m_held;
    const std::error_code m_answer;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_asked;
    int m_waiting = 0;
    bool m_released = false;
};

TEST_F(Playbacks, WaitAtAFileUntilItIsReadyAndGoOn)
{
    const auto files = endToEnd();
    HeldFiles held({files[1].path});
    playback.setRecordPreparer(held.preparer());
    // Begins one second before the boundary, so play soon needs the second file.
    start(files, recorded(3s));
    ASSERT_TRUE(held.waitUntilWaiting(1));

    // The boundary is reached, under a clock that would have run through both files by now.
    ASSERT_TRUE(waitFor(Code::Started));
    // Waiting for a file is neither a change nor a failure, and the playback still counts as
    // started.
    EXPECT_TRUE(events(Code::FileChanged).empty());
    EXPECT_TRUE(events(Code::Failed).empty());
    EXPECT_TRUE(playback.isStarted());

    held.release();
    ASSERT_TRUE(waitFor(Code::EndOfRecords));
    EXPECT_EQ(shownTimes().back(), recorded(8s - kPictureInterval));
    EXPECT_EQ(events(Code::FileChanged).size(), 1U);
    // Each file is asked for once and in the order of play, the first one too although it is not
    // held.
    EXPECT_EQ(held.asked(), (std::vector{files[0].path, files[1].path}));
}

TEST_F(Playbacks, FailAtAFileThatCannotBeHadWithTheReasonGiven)
{
    // Goes in as an error pair and must come out of the event as the same pair.
    const std::error_code offline = fromErrorPair(Bedrock::Error::kDeviceOffline);
    for (const bool reverse : {false, true}) {
        SCOPED_TRACE(reverse ? "in reverse" : "forward");
        const auto files = endToEnd();
        // The second file in the order of play, so that the failure comes at a boundary and not at
        // the start.
        const std::string& unavailable = reverse ? files[0].path : files[1].path;
        HeldFiles held({unavailable}, offline);
        // Released beforehand: the file is refused at once with the reason, without a wait.
        held.release();
        playback.setRecordPreparer(held.preparer());
        start(files, reverse ? recorded(7s) : recorded(1s), reverse);
        ASSERT_TRUE(waitFor(Code::Failed));
        const PlaybackEvent failed = events(Code::Failed).back();
        EXPECT_EQ(failed.error, offline);
        EXPECT_EQ(failed.errorPair(), Bedrock::Error::kDeviceOffline);
        EXPECT_EQ(failed.path, unavailable);
        EXPECT_TRUE(test::waitUntil([&] { return !playback.isStarted(); }));
        EXPECT_TRUE(events(Code::EndOfRecords).empty());
        restart();
    }
}

TEST_F(Playbacks, StopAtOnceWhileAFileIsAwaited)
{
    const auto files = endToEnd();
    HeldFiles held({files[0].path});
    playback.setRecordPreparer(held.preparer());
    start(files, recorded(1s));
    ASSERT_TRUE(held.waitUntilWaiting(1));

    playback.stop();
    // Stopped from the caller's view at once; the wait inside the preparer may end a little later,
    // which the next check allows for.
    EXPECT_FALSE(playback.isStarted());
    EXPECT_TRUE(held.waitUntilWaiting(0)) << "the wait ends with the playback";
    // The preparer works on the local held, so the players must be done before it goes out of
    // scope.
    waitForStoppedPlayers();
    // The first file never became ready, so there is no Started, and a cancelled wait is not
    // reported as Failed.
    EXPECT_THAT(codes(), testing::ElementsAre(Code::Opening));
}

TEST(RecordReaders, GoBackOverGroupsLongerThanTheirCacheWithoutLosingAPicture)
{
    // A key frame every 3 seconds: more pictures than the cache holds.
    const test::RecordSpec longGroups{"long-groups.mkv", 0s, 150, 75};
    // 150 pictures fill 6 s, so this record follows directly; 50 more end at 8 s and make 200 in
    // all.
    const test::RecordSpec next{"next.mkv", 6s, 50, 25};
    // Without a group longer than the cache the case would prove nothing.
    ASSERT_GT(size_t(longGroups.keyFrameInterval), RecordReader::kReverseCachePictures);
    const Interrupt interrupt;
    RecordReader reader({test::recordFile(longGroups), test::recordFile(next)}, interrupt);

    // previous gives the picture before the time it is handed, so starting at the end, 8 s, yields
    // 7.96 s first, and each result becomes the next question.
    RecordTime time = recorded(8s);
    std::vector<RecordTime> times;
    size_t mostCached = 0;
    while (true) {
        const auto result = reader.previous(time, false);
        ASSERT_FALSE(result.error);
        mostCached = std::max(mostCached, reader.cachedPictures());
        if (!result.picture)
            break;
        time = result.picture->time;
        times.push_back(time);
        // Ends the loop if the reader should ever hand back the same pictures again.
        ASSERT_LE(times.size(), 200U);
    }

    ASSERT_EQ(times.size(), 200U);
    for (size_t i = 0; i < times.size(); ++i) {
        // The first 50 count down from 8 s and reach 6 s at i = 49; i = 50 is then 6 s less one
        // interval, 5.96 s, and i = 199 is 0 s.
        const RecordTime expected =
            i < 50 ? recorded(8s) - kPictureInterval * (i + 1) : recorded(6s) - kPictureInterval * (i - 49);
        ASSERT_EQ(times[i], expected) << "picture " << i;
    }
    EXPECT_LE(mostCached, RecordReader::kReverseCachePictures);
    // Above zero as well, to show that the cache was in use while it kept to its limit.
    EXPECT_GT(mostCached, 0U);
}

TEST(RecordReaders, DecodeTheGroupBeforeAheadWithoutChangingWhatComesBackOrWhenAFileChanges)
{
    // How much is decoded ahead between two pictures handed back: as when the playback waits long, a little, or
    // not at all.
    for (const int packetsAhead : {1000, 1, 0}) {
        SCOPED_TRACE(testing::Message() << packetsAhead << " packets ahead");
        const Interrupt interrupt;
        const std::vector<RecordFile> files = endToEnd();
        RecordReader reader(files, interrupt);

        RecordTime time = recorded(8s);
        std::vector<RecordTime> times;
        std::vector<size_t> changedAt;
        size_t mostCached = 0;
        while (true) {
            const auto result = reader.previous(time, false);
            ASSERT_FALSE(result.error);
            if (!result.picture)
                break;
            time = result.picture->time;
            times.push_back(time);
            // Asked after each picture, so that the index noted is that of the picture with which
            // the change became known.
            if (const auto changed = reader.takeFileChange()) {
                EXPECT_EQ(*changed, files[0].path);
                changedAt.push_back(times.size() - 1);
            }
            for (int packet = 0; packet < packetsAhead && reader.workAhead(false); ++packet)
                mostCached = std::max(mostCached, reader.cachedPictures());
            ASSERT_LE(times.size(), 200U);
        }

        ASSERT_EQ(times.size(), 200U);
        for (size_t i = 0; i < times.size(); ++i)
            ASSERT_EQ(times[i], recorded(8s) - kPictureInterval * (i + 1)) << "picture " << i;
        // Index 100 is 8 s less 101 intervals, 3.96 s, the last picture of the first file.
        // Decoding ahead enters that file earlier, but the change must wait until one of its
        // pictures is handed back.
        EXPECT_EQ(changedAt, std::vector<size_t>{100}) << "with the first picture of the earlier file";
        // Decoding ahead may add to the cache while pictures of the current group are still in it,
        // so the limit is higher here by kReverseRefillFrom.
        EXPECT_LE(mostCached, RecordReader::kReverseCachePictures + RecordReader::kReverseRefillFrom);
    }
}

TEST_F(Playbacks, StepInStepWhenTheyShareAPace)
{
    pace->setPaused(true);
    // Has files of its own but the same pace, through which a seek, a speed or a pause given to
    // one reaches the other.
    Playback other(pace);
    std::atomic<int> otherSought{0};
    start(withGap(), recorded(0s));
    other.start(endToEnd(), recorded(0s), false, 0, [&](const PlaybackEvent& event) {
        // Counts the start as well as each seek, so the wait for 2 below means that it has
        // followed the seek given to the first playback.
        otherSought += event.code == Code::Sought || event.code == Code::Started;
    });
    ASSERT_TRUE(waitFor(Code::Started));
    ASSERT_TRUE(test::waitUntil([&] { return otherSought >= 1; }));

    // The other's start seeks the shared pace as well, which this playback may have taken up as a seek of its own.
    playback.seek(recorded(5500ms));
    ASSERT_TRUE(test::waitUntil([&] {
        const std::vector<PlaybackEvent> sought = events(Code::Sought);
        return !sought.empty() && sought.back().pictureTime == recorded(5480ms);
    }));
    ASSERT_TRUE(test::waitUntil([&] { return otherSought >= 2; }));
    EXPECT_EQ(playback.pictureTime(), recorded(5480ms));
    EXPECT_EQ(other.pictureTime(), recorded(5480ms));

    // Set through one and read through the other, in both directions.
    EXPECT_TRUE(other.setSpeed(2));
    EXPECT_EQ(playback.speed(), 2);
    EXPECT_TRUE(other.isPaused());
    // Stopped while the counter that its callback writes to still exists.
    other.stop();
}

// Uses real windows, so it starts the playback directly instead of through the fixture's start,
// which passes no window.
TEST_F(Playbacks, ShowTheSamePicturesInEveryWindow)
{
    QWidget frame;
    frame.resize(320, 180);
    auto* first = new QWidget(&frame);
    auto* second = new QWidget(&frame);
    first->setGeometry(0, 0, 160, 90);
    second->setGeometry(160, 90, 160, 90);
    frame.show();

    pace->setPaused(true);
    // Without an event callback; the case follows the playback by the count of pictures drawn in
    // the second window.
    playback.start(endToEnd(), recorded(1s), false, first->winId(), nullptr);
    const std::shared_ptr<Canvas> another = playback.addView(second->winId());
    ASSERT_TRUE(another);
    // The window added later must get a picture although the playback is paused and shows no new
    // one by itself.
    ASSERT_TRUE(test::waitUntil([&] { return another->counts().drawn > 0; }));

    playback.seek(recorded(2s));
    const uint64_t drawn = another->counts().drawn;
    ASSERT_TRUE(test::waitUntil([&] { return another->counts().drawn > drawn; }));
    playback.removeView(another);
    // Stopped here rather than left to the fixture, whose destructor runs only after the windows
    // of this body are gone.
    playback.stop();
}

TEST_F(Playbacks, WriteTheShownPictureAndAClipOfThePacketsPlayed)
{
    pace->setPaused(true);
    start(endToEnd(), recorded(1s));
    ASSERT_TRUE(waitFor(Code::Paused));

    const std::string picture = test::dataFolder().toStdString() + "shown.jpg";
    ASSERT_FALSE(playback.snapshot(picture, PictureFormat::Jpeg));
    // The picture is written in the size of the record; there is no window here to take another
    // from.
    EXPECT_EQ(test::probe(QString::fromStdString(picture)).size, kFirst.size);

    const std::string clip = test::dataFolder().toStdString() + "clip.mkv";
    // Begun while paused at 1 s, so the clip covers what is played from there to the end.
    ASSERT_FALSE(playback.startClip(clip));
    EXPECT_TRUE(playback.isClipping());
    playback.pause(false);
    ASSERT_TRUE(waitFor(Code::EndOfRecords));
    const Recording written = playback.stopClip();
    EXPECT_EQ(written.path, clip);
    EXPECT_FALSE(written.error);
    EXPECT_FALSE(playback.isClipping());

    const test::Probe probe = test::probe(QString::fromStdString(clip));
    EXPECT_EQ(probe.videoCodec, "h264");
    // 175 pictures lie between 1 s and 8 s. The bound leaves out one group of 25, so a clip that
    // begins only with the key frame at 2 s passes too.
    EXPECT_GE(probe.pictureCount, 150);
    EXPECT_TRUE(events(Code::ClipFailed).empty());
}

TEST_F(Playbacks, SoundOnlyAtRealSpeedForward)
{
    const test::RecordSpec withSound{"sound.mkv", 0s, 100, 25, {64, 36}, true};
    struct Case {
        int speed;
        bool reverse;
        bool heard;
    };
    // Normal speed forward is heard; the next speed up and reverse play are not, although the
    // sound is open in all three.
    for (const auto& [speed, reverse, heard] : {Case{0, false, true}, Case{1, false, false}, Case{0, true, false}}) {
        SCOPED_TRACE(testing::Message() << "speed " << speed << (reverse ? " in reverse" : ""));
        std::atomic<size_t> samples{0};
        // Paused and set anew for each row, so that the sound is open before the part to be heard
        // begins.
        pace->setPaused(true);
        ASSERT_TRUE(pace->setSpeed(speed));
        playback.setSoundHook([&](const std::vector<int16_t>& heardSamples) { samples += heardSamples.size(); });
        start({test::recordFile(withSound)}, recorded(reverse ? 3s : 1s), reverse);
        ASSERT_TRUE(waitFor(Code::Paused));
        ASSERT_FALSE(playback.openSound());
        EXPECT_TRUE(playback.isSoundOpen());

        const size_t ended = events(Code::EndOfRecords).size();
        playback.pause(false);
        ASSERT_TRUE(waitFor(Code::EndOfRecords, ended + 1));
        EXPECT_EQ(samples > 0, heard);
        restart();
        // Stopping closes the sound, which is why each row opens it again.
        EXPECT_FALSE(playback.isSoundOpen());
    }
}

/// Four seconds of sound alone, as a recorder keeps of an audio input: a tone in the first and the third second,
/// silence in the others.
RecordFile soundAlone()
{
    constexpr int16_t kToneAmplitude = 8000;
    constexpr double kToneHz = 1000;
    const std::string path = test::dataFolder().toStdString() + "sound-alone" + kSoundExtension;
    const auto sound = [&](int64_t first, size_t count) {
        std::vector<int16_t> samples(count);
        for (size_t i = 0; i < count; ++i) {
            // Counted from the start of the file and not of the block, so the tone runs on without
            // a jump from one block to the next.
            const int64_t n = first + static_cast<int64_t>(i);
            // The division gives the whole second: 0 and 2 are even and loud, 1 and 3 are silent.
            const bool loud = (n / kSourceSampleRate) % 2 == 0;
            samples[i] =
                loud ? static_cast<int16_t>(kToneAmplitude * std::sin(2 * M_PI * kToneHz * n / kSourceSampleRate)) : 0;
        }
        return samples;
    };
    // An EXPECT, because the fatal assertions return without a value and do not compile in a
    // function that returns one.
    EXPECT_FALSE(writeSoundRecording(sound, 4s, test::kRecordsBegin, path));
    return {path, test::kRecordsBegin, test::kRecordsBegin + 4};
}

/// The loudness of each tenth of a second heard, as the root of its mean square.
std::vector<double> tenthsOf(const std::vector<int16_t>& heard)
{
    constexpr size_t kTenth = kOutputSampleRate / 10;
    std::vector<double> loudness;
    // A rest shorter than a tenth at the end is left out, and no samples give an empty list.
    for (size_t first = 0; first + kTenth <= heard.size(); first += kTenth) {
        double sum = 0;
        for (size_t i = first; i < first + kTenth; ++i)
            sum += double(heard[i]) * heard[i];
        loudness.push_back(std::sqrt(sum / kTenth));
    }
    return loudness;
}

TEST_F(Playbacks, PlayAFileOfSoundAloneByItsSoundFromTheMomentAsked)
{
    const RecordFile file = soundAlone();
    struct Case {
        bool reverse;
        std::chrono::milliseconds from;
    };
    // Starts within a silent second in both rows: forward has 2.5 s to play, reverse 3.5 s.
    for (const auto& [reverse, from] : {Case{false, 1500ms}, Case{true, 3500ms}}) {
        SCOPED_TRACE(reverse ? "in reverse" : "forward");
        std::mutex mutex;
        std::vector<int16_t> heard;
        // The hook hears what plays whether the sound is open or not.
        playback.setSoundHook([&](const std::vector<int16_t>& samples) {
            const std::lock_guard lock(mutex);
            heard.insert(heard.end(), samples.begin(), samples.end());
        });
        start({file}, recorded(from), reverse);
        ASSERT_TRUE(waitFor(Code::EndOfRecords));
        EXPECT_THAT(codes(), testing::ElementsAre(Code::Opening, Code::Started, Code::EndOfRecords));
        EXPECT_TRUE(playback.picture().isNull()) << "a file of sound has no picture";

        // Each tenth of a second of sound paces the playback as a picture would, in the direction of play.
        const std::vector<RecordTime> times = shownTimes();
        // Forward gives about 25 blocks and reverse about 35, so 20 holds for both.
        ASSERT_GE(times.size(), 20U);
        // The first block may begin up to its own length away from the moment asked.
        EXPECT_LE(std::chrono::abs(times.front() - recorded(from)), 100ms);
        for (size_t i = 1; i < times.size(); ++i)
            ASSERT_EQ(reverse ? times[i - 1] - times[i] : times[i] - times[i - 1], 100ms) << "after block " << i - 1;

        const std::lock_guard lock(mutex);
        if (reverse) {
            EXPECT_THAT(heard, testing::IsEmpty()) << "sound is heard forward only";
        } else {
            // From 1.5 s to the end: half a second of silence, the tone's second, then silence to the end.
            const std::vector<double> tenths = tenthsOf(heard);
            // From 1.5 s to 4 s are 25 tenths; two more or fewer allow for where the first and
            // last blocks fall.
            ASSERT_NEAR(static_cast<double>(tenths.size()), 25, 2);
            for (size_t i = 0; i < tenths.size(); ++i) {
                // The middle of the tenth: the first is at 1.55 s, the eleventh at 2.55 s, inside
                // the tone.
                const double at = 1.5 + (i + 0.5) / 10;
                // Tenths beside the tone's edges, such as those at 1.95 s and 2.05 s, may hold
                // both tone and silence and are not judged. Elsewhere a tone of amplitude 8000 has
                // a root mean square of about 5657, far above the 2000 asked for, and silence
                // stays far below.
                if (std::abs(at - 2) > 0.15 && std::abs(at - 3) > 0.15)
                    EXPECT_EQ(tenths[i] > 2000, at > 2 && at < 3) << "at " << at << " s, loudness " << tenths[i];
            }
        }
        restart();
    }
}

/// Real time: the seek must still be decoding when the playback stops.
class RealTimePlaybacks : public Playbacks {
protected:
    // On the virtual clock the base fixture would be the same; only the clock handed over differs.
    RealTimePlaybacks() : Playbacks(PlaybackClock::steady()) {}
};

TEST_F(RealTimePlaybacks, StopAtOnceWhileSeeking)
{
    // One key frame for ten seconds of 720p: a seek to its end decodes them all.
    const test::RecordSpec oneGroup{"one-group.mkv", 0s, 250, 250, {1280, 720}};
    // 9960 ms is the last of the 250 pictures, and with a single key frame at 0 s all those before
    // it must be decoded first.
    start({test::recordFile(oneGroup)}, recorded(9960ms));
    // Opening is the first event, so the stop below comes before the picture sought is ready.
    ASSERT_TRUE(waitFor(Code::Opening));
    playback.stop();
    EXPECT_FALSE(playback.isStarted());

    waitForStoppedPlayers();
    // Neither Started nor Failed may follow: the seek is given up without a report.
    EXPECT_THAT(codes(), testing::ElementsAre(Code::Opening));
    // Checked after the wait, so that a picture finished late would be caught as well.
    EXPECT_TRUE(shown().empty());
}

} // namespace
} // namespace media
