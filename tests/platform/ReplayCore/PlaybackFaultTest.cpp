/*
 * Runs playbacks against a simulated recorder whose answers can be replaced, stalled or cut off,
 * and checks what the observer hears and what the playback does next. The fixture puts one shared
 * RecorderFaults into the recorder. The tests set a fault there, start or seek the playback, and
 * then wait for the reports gathered in heard. A call that returns true has only accepted the
 * request, and a failure in the recorder arrives later as a report. For that reason the tests wait
 * on reports or conditions before they check state, and they release a stall before they need the
 * recorder again.
 */
#include "VirtualPlayback.h"

#include <media/Player.h>
#include <support/Environment.h>
#include <support/RecorderFaults.h>

#include <QFile>
#include <QTemporaryDir>

#include <csignal>

#include <sys/resource.h>

using namespace Bedrock::Error;
using namespace ReplayCore;

namespace {

class PlaybackFaults : public VirtualPlayback {
protected:
    // The member faults is initialised before this body runs and after the base is built, so it
    // can take the recorder's present source and is complete when it is handed over.
    PlaybackFaults() { recorder().keep(faults); }
    // This runs before the base class is torn down, so a call still held by a stall is released
    // while the recorder and the playback exist. A test that fails halfway through a stall depends
    // on it.
    ~PlaybackFaults() override { faults->letGo(); }

    /// The generated file of a record, made now.
    std::string madeFile(const CPlaybackFile& file) const
    {
        // The span is the single second at which the file begins. A record that ends at that
        // second may be found as well, so the match below goes by the exact begin time.
        std::vector<devices::Record> found = recorded({file.GetFileBegTime(), file.GetFileBegTime()});
        const auto record = std::find_if(found.begin(), found.end(), [&](const devices::Record& candidate) {
            return candidate.begin == file.GetFileBegTime();
        });
        EXPECT_NE(record, found.end());
        // The path is read only after the fetch, which has to end without a refusal. A default
        // Refusal compares equal to that result.
        EXPECT_EQ(recorder().fetchMedia(*record), devices::Refusal());
        return record->path;
    }

    const std::shared_ptr<RecorderFaults> faults = std::make_shared<RecorderFaults>(recorder().state().source);
};

/// A limit on the size of the files that the process writes, as a disk that fills up.
class FullDisk {
public:
    // Only the soft limit is lowered. The hard limit keeps its value, because a process without
    // privileges could not raise it again and the destructor could then not restore the original.
    explicit FullDisk(rlim_t bytes)
    {
        // Writing past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored the write fails with an error instead, and that error is what the clip
        // has to report.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_original);
        const rlimit limit{bytes, m_original.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_original); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_original{};
};

// The QFile goes out of scope on return, which flushes and closes it, so the caller gets the path
// of a complete file.
std::string writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
    return path.toStdString();
}

QByteArray contentsOf(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Each broken file takes the place of the second record and is reached in two ways. The first
// record stays intact throughout, so a start five seconds before the boundary fails only when the
// playback moves on.
TEST_F(PlaybackFaults, ARecordThatCannotBeReadFailsThePlaybackWithAnErrorAndTheNextStartPlays)
{
    const std::vector<CPlaybackFile*> files = consecutive(2);
    const std::time_t second = files[1]->GetFileBegTime();
    const std::string made = madeFile(*files[1]);
    const QByteArray whole = contentsOf(made);
    const QString folder = test::dataFolder();
    struct Case {
        const char* name;
        std::string path;
        ErrorCode error;
    };
    // Its header whole, and every cluster of pictures after it overwritten.
    QByteArray damaged = whole;
    const int clusters = damaged.indexOf(QByteArray::fromHex("1F43B675"));
    // A search without a match gives -1, and 0 would mean that no header precedes the clusters.
    // Either would spoil the replacement below.
    ASSERT_GT(clusters, 0);
    // The filler is as long as what it replaces, so the file keeps its size and only the content
    // after the header is wrong.
    damaged.replace(clusters, damaged.size() - clusters, QByteArray(damaged.size() - clusters, '\x5a'));
    // A file that cannot be opened gives kUnreadableFile. The other three open but yield no
    // playable video, so they share kUnsupportedFormat.
    const Case cases[] = {
        {"missing", (folder + "missing.mkv").toStdString(), kUnreadableFile},
        {"cut off within its header", writeFile(folder + "cut.mkv", whole.left(200)), kUnsupportedFormat},
        {"not a video", writeFile(folder + "garbage.mkv", QByteArray(whole.size(), 'x')), kUnsupportedFormat},
        {"damaged after its header", writeFile(folder + "damaged.mkv", damaged), kUnsupportedFormat},
    };
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), files));
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        faults->replace(second, row.path);
        // Into the broken record from the one before, and straight into it.
        for (const std::time_t from : {second - 5, second + 5}) {
            ASSERT_TRUE(playback->StartSequencePlayback({from}));
            const auto failed = heard.next(PlaybackFailed);
            EXPECT_EQ(errorOf(failed), row.error);
            EXPECT_EQ(failed.element.strGUID, camera().getGUID());
            // The report can be heard before the playback has changed its state, so the state is
            // waited for. It also has to be idle before the next start of the loop.
            EXPECT_TRUE(test::waitUntil([&] { return !playback->IsPlaybacking(); }));
            EXPECT_EQ(heard.count(PlaybackCompleted), 0U);
        }
    }

    // The good file goes back under the same begin time. Otherwise the last broken one would still
    // be served and this start would fail too.
    faults->replace(second, made);
    ASSERT_TRUE(playback->StartSequencePlayback({second + 5}));
    heard.next(PlaybackStarted);
    heard.next(PlaybackCompleted);
    // The end time of a file is exclusive: the last picture belongs to the second before it.
    EXPECT_EQ(playback->GetOSDTime(), files[1]->GetFileEndTime() - 1);
}

TEST_F(PlaybackFaults, ARecordCutOffInItsMiddlePlaysToTheCutAndOn)
{
    const std::vector<CPlaybackFile*> files = consecutive(3);
    const QByteArray whole = contentsOf(madeFile(*files[1]));
    // Half of the bytes keeps the header and the first pictures, so the file opens and then ends
    // early. That must count as the end of the record and not as a failure.
    faults->replace(files[1]->GetFileBegTime(),
                    writeFile(test::dataFolder() + "half.mkv", whole.left(whole.size() / 2)));
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), files));
    ASSERT_TRUE(playback->StartSequencePlayback({files[0]->GetFileEndTime() - 5}));
    heard.next(PlaybackCompleted);
    EXPECT_EQ(heard.count(PlaybackFailed), 0U);
    // Three files give two changes, from the first to the second and from the second to the third.
    // The cut must neither swallow a change nor add one.
    EXPECT_EQ(heard.count(NextFileStarted), 2U);
    EXPECT_EQ(playback->GetOSDTime(), files[2]->GetFileEndTime() - 1);
}

TEST_F(PlaybackFaults, ARecorderThatGoesOfflineIsReportedAndPlaysAgainOnceItIsBack)
{
    const std::vector<CPlaybackFile*> files = consecutive(4);
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), files));
    ASSERT_TRUE(playback->StartSequencePlayback({files[0]->GetFileBegTime() + 5}));
    // Paused, the playback stays in the first record, so the seek below is what first needs the
    // recorder after it has gone offline.
    ASSERT_TRUE(playback->Pause(true));
    heard.next(PlaybackStarted);

    // The last record is not among those fetched ahead.
    site.device("Gate").setOnline(false);
    const std::time_t later = files[3]->GetFileBegTime() + 10;
    // The seek is accepted although the recorder is offline. The error comes from the fetch that
    // follows, through the observer.
    ASSERT_TRUE(playback->SetPlaybackTime(later));
    EXPECT_EQ(errorOf(heard.next(PlaybackFailed)), kDeviceOffline);
    EXPECT_TRUE(test::waitUntil([&] { return !playback->IsPlaybacking(); }));

    ASSERT_TRUE(playback->StartSequencePlayback({later}));
    EXPECT_EQ(errorOf(heard.next(PlaybackFailed)), kDeviceOffline) << "still offline";

    site.device("Gate").setOnline(true);
    ASSERT_TRUE(playback->StartSequencePlayback({later}));
    ASSERT_TRUE(playback->Pause(true));
    heard.next(PlaybackStarted);
    EXPECT_TRUE(showsTime(later));
}

TEST_F(PlaybackFaults, ARecorderThatStallsHoldsNeitherTheStartNorTheSeekNorTheStop)
{
    const std::vector<CPlaybackFile*> files = consecutive(4);
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), files));

    // While the records of the start are fetched.
    faults->stallFetches(true);
    ASSERT_TRUE(playback->StartSequencePlayback({files[0]->GetFileBegTime() + 5}));
    // The stop is only a real test once the fetch hangs inside the recorder. Without this wait it
    // could come before the worker has asked for anything.
    ASSERT_TRUE(test::waitUntil([&] { return faults->isStalledAt(files[0]->GetFileBegTime()); }));
    EXPECT_TRUE(playback->IsAbortToPlayback());
    ASSERT_TRUE(playback->StopPlayback());
    // The stall ends only through letGo, so finding it still in place after StopPlayback has
    // returned shows that the stop did not wait for the fetch.
    EXPECT_TRUE(faults->isStalled()) << "the stop did not wait for the recorder";
    EXPECT_FALSE(playback->IsPlaybacking());
    heard.next(PlaybackStopped);
    faults->letGo();
    // The released fetch has to finish, and its result needs time to reach the playback, before a
    // count of zero proves that the stopped start was not revived.
    ASSERT_TRUE(faults->waitUntilStalled(false));
    test::settle();
    EXPECT_EQ(heard.count(PlaybackStarted), 0U) << "a start that was stopped stays stopped";

    // While a record that a seek reaches is fetched: the last one, which is not fetched ahead.
    const std::time_t last = files[3]->GetFileBegTime();
    ASSERT_TRUE(playback->StartSequencePlayback({files[0]->GetFileBegTime() + 5}));
    ASSERT_TRUE(playback->Pause(true));
    heard.next(PlaybackStarted);
    faults->stallFetches(true);
    ASSERT_TRUE(playback->SetPlaybackTime(last + 5));
    ASSERT_TRUE(test::waitUntil([&] { return faults->isStalledAt(last); }));
    // This second seek arrives while the first still hangs in the recorder. It has to be accepted
    // at once, and the stop after it as well.
    EXPECT_TRUE(playback->SetPlaybackTime(files[0]->GetFileBegTime() + 20));
    ASSERT_TRUE(playback->StopPlayback());
    EXPECT_TRUE(faults->isStalledAt(last)) << "the seek and the stop did not wait for the recorder";
    faults->letGo();

    // And the next start plays.
    ASSERT_TRUE(playback->StartSequencePlayback({last + 5}));
    ASSERT_TRUE(playback->Pause(true));
    heard.next(PlaybackStarted);
    EXPECT_TRUE(showsTime(last + 5));
}

TEST_F(PlaybackFaults, APlaybackThatOutrunsTheRecorderWaitsAtTheNextRecordUntilItIsThere)
{
    const std::vector<CPlaybackFile*> files = consecutive(2);
    const std::time_t boundary = files[1]->GetFileBegTime();
    // Set before the start, because the fetch ahead may begin as soon as the playback does. Only
    // the record at the boundary stalls, so the first one can play.
    faults->stallFetchOf(boundary);
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), files));
    ASSERT_TRUE(playback->StartSequencePlayback({boundary - 5}));
    heard.next(PlaybackStarted);

    // On the virtual clock it is at the last picture before the boundary at once, maybe before the worker that
    // fetches the next record ahead has even reached the recorder.
    ASSERT_TRUE(showsTime(boundary - 1));
    ASSERT_TRUE(test::waitUntil([&] { return faults->isStalledAt(boundary); }));
    // Time is given for a wrong report to arrive. The playback must neither fail nor claim the
    // next file while it waits.
    test::settle();
    EXPECT_TRUE(playback->IsPlaybacking());
    EXPECT_EQ(heard.count(PlaybackFailed), 0U);
    EXPECT_EQ(heard.count(NextFileStarted), 0U);

    faults->letGo();
    heard.next(NextFileStarted);
    heard.next(PlaybackCompleted);
    EXPECT_EQ(playback->GetOSDTime(), files[1]->GetFileEndTime() - 1);
    EXPECT_EQ(heard.count(PlaybackFailed), 0U);
}

// Each round builds its own playback and observer, destroys both at the given moment and only then
// lets the recorder answer, so that a late answer meets a playback that is gone.
TEST_F(PlaybackFaults, APlaybackMayGoAtAnyMomentOfItsStart)
{
    const std::vector<CPlaybackFile*> files = consecutive(2);
    struct Moment {
        const char* name;
        bool stallSearch;
        bool stallFetch;
        int reportedCode; // waited for before it goes
    };
    const Moment moments[] = {
        {"right after the call", false, false, 0},
        {"while the recorder searches", true, false, 0},
        {"while the recorder fetches a file", false, true, 0},
        {"when its picture shows", false, false, PlaybackStarted},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        auto going = std::make_unique<CPlaybackCamera>(false);
        auto hearsIt = std::make_unique<Heard<CPlaybackObserver>>();
        going->RegisterObserver(hearsIt.get());
        ASSERT_TRUE(going->SetParams(window.winId(), &camera(), files));
        // Both switches are set in each round, so a stall from the row before does not carry over.
        faults->stallSearches(moment.stallSearch);
        faults->stallFetches(moment.stallFetch);
        ASSERT_TRUE(going->StartReversePlayback({files[1]->GetFileBegTime() + 5}));
        if (moment.stallSearch || moment.stallFetch)
            ASSERT_TRUE(faults->waitUntilStalled(true));
        if (moment.reportedCode != 0)
            hearsIt->next(moment.reportedCode);

        // The playback holds a plain pointer to the observer, so it must be unregistered before it
        // is destroyed.
        going->AsyncUnregisterObserver(hearsIt.get());
        hearsIt.reset();
        going.reset();
        faults->letGo();
        ASSERT_TRUE(faults->waitUntilStalled(false));
        test::settle();
    }
    media::waitForStoppedPlayers();
}

// The window goes in each of three states while the playback stays. A later seek, the run to the
// end and, in the second round, the saved clip show that the playback goes on without it.
TEST_F(PlaybackFaults, AWindowMayBeDestroyedWhileItPlaysClipsOrSeeks)
{
    const std::vector<CPlaybackFile*> files = consecutive(2);
    const std::time_t begin = files[0]->GetFileBegTime();
    const QTemporaryDir folder;
    enum class Moment { Playing, Clipping, Seeking };
    for (const Moment moment : {Moment::Playing, Moment::Clipping, Moment::Seeking}) {
        SCOPED_TRACE(static_cast<int>(moment));
        auto shown = std::make_unique<QWidget>();
        shown->resize(320, 180);
        shown->show();
        ASSERT_TRUE(playback->SetParams(shown->winId(), &camera(), files));
        ASSERT_TRUE(playback->StartSequencePlayback({begin + 5}));
        ASSERT_TRUE(playback->Pause(true));
        heard.next(PlaybackStarted);
        const std::string clip = folder.filePath(QString("clip%1.mkv").arg(static_cast<int>(moment))).toStdString();
        if (moment == Moment::Clipping)
            ASSERT_TRUE(playback->StartClips(clip));
        if (moment == Moment::Seeking)
            ASSERT_TRUE(playback->SetPlaybackTime(begin + 70));
        // In the seeking round nothing waits for the seek, so the window may go while it is still
        // under way.
        shown.reset();

        ASSERT_TRUE(playback->SetPlaybackTime(begin + 30));
        heard.next(NormalPlayResumed);
        EXPECT_TRUE(showsTime(begin + 30));
        ASSERT_TRUE(playback->Pause(false));
        heard.next(PlaybackCompleted);
        if (moment == Moment::Clipping) {
            ASSERT_TRUE(playback->StopClips());
            EXPECT_EQ(heard.next(ClipSaved).file.filePath, clip);
        }
        ASSERT_TRUE(playback->StopPlayback());
        test::settle();
    }
}

TEST_F(PlaybackFaults, AFullDiskEndsTheClipWithItsError)
{
    const std::vector<CPlaybackFile*> files = consecutive(1);
    ASSERT_TRUE(playback->SetParams(window.winId(), &camera(), files));
    ASSERT_TRUE(playback->StartSequencePlayback({files[0]->GetFileBegTime() + 10}));
    ASSERT_TRUE(playback->Pause(true));
    heard.next(PlaybackStarted);

    const QTemporaryDir folder;
    const std::string path = folder.filePath("clip.mkv").toStdString();
    {
        // A few seconds of pictures fill it.
        const FullDisk full(100'000);
        ASSERT_TRUE(playback->StartClips(path));
        ASSERT_TRUE(playback->Pause(false));
        const auto ended = heard.next(ClipWriteFailed);
        EXPECT_EQ(errorOf(ended), kDiskFull);
        EXPECT_EQ(ended.file.filePath, path);
        EXPECT_TRUE(test::waitUntil([&] { return !playback->IsClips(); }));
    }
    // The failed clip does not take the playback with it: the record still plays to its end.
    heard.next(PlaybackCompleted);
    EXPECT_FALSE(playback->StopClips()) << "the clip has ended already";
    EXPECT_GT(QFile(QString::fromStdString(path)).size(), 0) << "what was written is kept";
}

} // namespace
