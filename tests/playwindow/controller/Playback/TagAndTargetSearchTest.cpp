/*
 * Runs the tag search and the target search against a simulated camera whose recorder holds a
 * record a minute for an hour and four tags at chosen seconds. Both fixtures take that camera from
 * a common base and log the signals of their own controller. An accepted search ends later, with a
 * signal, so a test waits for "complete" before it reads the results. The tag tests also edit the
 * tags found, then search again to see what the recorder kept.
 */
#include "SearchFixture.h"

#include <ReplayCore/PlaybackFile.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <playwindow/controller/Playback/SearchLabelFileController.h>
#include <playwindow/controller/Playback/SearchTargetFileController.h>

#include <QSignalSpy>

using namespace Bedrock::Error;
using OvixPlayWindow::CSearchLabelFileController;
using OvixPlayWindow::CSearchTargetFileController;
using ReplayCore::CPlaybackFile;

namespace {

// 2026-03-14 00:00:00 UTC.
constexpr std::time_t kFirst = 1773446400;
constexpr std::time_t kMinute = 60;

/// A camera whose recorder holds a record a minute for an hour.
class RecordedCamera : public testing::Test {
protected:
    RecordedCamera()
    {
        // The offsets decide which record holds a tag: 70 s lies in minute 1, 200 s in minute 3,
        // 650 s in minute 10 and 3500 s in minute 58. The last one is therefore outside the
        // fifteen minutes that the tag tests search.
        records->setTags({{kFirst + 70, "Delivery van"},
                          {kFirst + 200, "Visitor"},
                          {kFirst + 650, "delivery bike"},
                          {kFirst + 3500, "Delivery late"}});
        recorder().keep(records);
        window.show();
    }

    host::CCamera& camera() const { return site.camera("Gate"); }
    devices::CRecordStore& recorder() const { return site.device("Gate").features(camera().getChannelNo())->records; }

    test::Site site{{"Yard", {"Gate"}}};
    // The second argument is the begin of the last record, which the source includes, so there are
    // 60 records, for minutes 0 to 59.
    std::shared_ptr<test::FixedRecords> records =
        std::make_shared<test::FixedRecords>(kFirst, kFirst + 59 * kMinute, kMinute);
    QWidget window;
    test::Notices notices;
};

/// The record files of the first quarter of an hour, as a playback holds them.
class TagSearchTest : public RecordedCamera {
protected:
    TagSearchTest()
    {
        // Each file ends one second before the next begins, so no tag can belong to two files.
        // Together they cover kFirst to kFirst + 899.
        for (std::time_t at = kFirst; at < kFirst + 15 * kMinute; at += kMinute)
            owned.push_back(std::make_unique<ReplayCore::CDVRContinuousFile>(0, "r", at, at + kMinute - 1, 0));
        for (const auto& file : owned)
            files.push_back(file.get());
    }

    void search(const std::string& text = {})
    {
        // The log keeps the cycles of earlier searches. Waiting for one "complete" more than were
        // heard before keeps a second search from returning on the end of the first.
        const int completed = heard.heard.count("complete");
        ASSERT_TRUE(tags->SearchLabelFiles(&camera(), files, text));
        ASSERT_TRUE(heard.waitForComplete(completed + 1));
    }

    /// The tags found, as time and name.
    std::vector<std::pair<std::time_t, std::string>> found() const
    {
        std::vector<CPlaybackFile*> held;
        EXPECT_TRUE(tags->GetFiles(held));
        std::vector<std::pair<std::time_t, std::string>> list;
        for (size_t i = 0; i < held.size(); ++i) {
            // The index has to equal the place in the list, because renaming and deleting address
            // a tag by that index.
            EXPECT_EQ(held[i]->GetIndex(), int(i));
            EXPECT_EQ(held[i]->GetFileKind(), ReplayCore::DVRLabelKind);
            list.emplace_back(held[i]->GetFileBegTime(), held[i]->GetFileName());
        }
        return list;
    }

    // Members are destroyed in reverse order: the signal log first, then the controller it refers
    // to, and last the files whose plain pointers the controller was given.
    std::vector<std::unique_ptr<CPlaybackFile>> owned;
    std::vector<CPlaybackFile*> files;
    std::unique_ptr<CSearchLabelFileController> tags = std::make_unique<CSearchLabelFileController>(&window);
    test::SearchSignals heard{*tags};
};

using Tags = std::vector<std::pair<std::time_t, std::string>>;

TEST_F(TagSearchTest, FindsTheTagsOfTheFilesWhoseNameHoldsTheText)
{
    // The text is in capitals while the tags are not, so a match shows that case is ignored.
    // "Visitor" fails on the name, and "Delivery late" on its time, 3500 s against a last second
    // of 899.
    search("DELIVERY");
    EXPECT_EQ(found(), (Tags{{kFirst + 70, "Delivery van"}, {kFirst + 650, "delivery bike"}}))
        << "the tag after the files is left out";
    EXPECT_EQ(tags->GetCamera(), &camera());
    EXPECT_EQ(heard.heard, QStringList({"aboutToClear", "clear", "start", "succeeded", "complete"}));

    // An empty text filters nothing, which leaves the tags at 70, 200 and 650 s.
    search();
    EXPECT_EQ(found().size(), 3U);
    EXPECT_EQ(tags->CalculateTotalSizeByTime(0, kFirst + 3600), 0U);
}

TEST_F(TagSearchTest, ASearchWithoutFilesChangesNothing)
{
    search();
    heard.clear();
    // An empty file list is turned down before the cycle begins: no signal is sent, and the camera
    // and tags of the earlier search stay in place.
    EXPECT_FALSE(tags->SearchLabelFiles(nullptr, {}, "x"));
    test::settle();
    EXPECT_TRUE(heard.heard.isEmpty());
    EXPECT_EQ(tags->GetCamera(), &camera());
    EXPECT_EQ(found().size(), 3U);
}

TEST_F(TagSearchTest, ARefusedSearchTellsTheOperatorAndEndsAsOneCycle)
{
    // With files but no camera the cycle does begin, so its start, failure and end are all
    // signalled. They are checked without waiting, which means they must be sent before the call
    // returns.
    EXPECT_FALSE(tags->SearchLabelFiles(nullptr, files, ""));
    EXPECT_EQ(heard.heard, QStringList({"aboutToClear", "clear", "start", "failed", "complete"}));
    EXPECT_FALSE(tags->IsSearching());
    EXPECT_TRUE(notices.saw("SearchingTagFilesFailed"));
}

TEST_F(TagSearchTest, AddsRenamesAndDeletesTagsOnTheRecorderAndAnnouncesEach)
{
    QSignalSpy inserted(tags.get(), &CSearchLabelFileController::SignalInsertLabelFile);
    std::vector<std::pair<unsigned, std::string>> renamed;
    QObject::connect(tags.get(), &CSearchLabelFileController::SignalModifyLabelName, &window,
                     [&](unsigned index, const std::string& name) { renamed.emplace_back(index, name); });
    QSignalSpy deleted(tags.get(), &CSearchLabelFileController::SignalDeleteLabelFile);
    // Before any search there is no list to edit, so each of the three edits is refused without a
    // notice or a signal.
    EXPECT_EQ(tags->InsertLabelFile(kFirst + 100, 0, "Early"), CSearchLabelFileController::kNoIndex);
    EXPECT_FALSE(tags->ModifyLabelFile(0, "x"));
    EXPECT_FALSE(tags->DeleteLabelFile(0));
    test::settle();
    EXPECT_TRUE(notices.shown().isEmpty()) << "nothing is said before a search";
    EXPECT_EQ(inserted.size() + deleted.size(), 0);
    EXPECT_TRUE(renamed.empty());

    search();
    const QString gate = QString::fromStdString(camera().getName());
    // The list stays sorted by time: 100 s goes between 70 s and 200 s and gets index 1. "Visitor"
    // moves from 1 to 2, which is the index that the renaming below uses.
    EXPECT_EQ(tags->InsertLabelFile(kFirst + 100, 0, "Parcel"), 1U) << "between the first two tags";
    EXPECT_TRUE(notices.saw(gate + " TagAdded"));
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted.front().front().toUInt(), 1U);

    EXPECT_TRUE(tags->ModifyLabelFile(2, "Guest"));
    EXPECT_TRUE(notices.saw(gate + " TagModified"));
    EXPECT_EQ(renamed, (std::vector<std::pair<unsigned, std::string>>{{2, "Guest"}}));

    EXPECT_TRUE(tags->DeleteLabelFile(0));
    EXPECT_TRUE(notices.saw(gate + " TagDeleted"));
    ASSERT_EQ(deleted.size(), 1);

    const Tags expected{{kFirst + 100, "Parcel"}, {kFirst + 200, "Guest"}, {kFirst + 650, "delivery bike"}};
    EXPECT_EQ(found(), expected);
    // A new search reads the tags from the recorder again, so edits made only in the controller's
    // own list would be lost here.
    search();
    EXPECT_EQ(found(), expected) << "the recorder keeps the changes";
}

TEST_F(TagSearchTest, AnEditThatTheRecorderRefusesIsToldWithItsReasonAndChangesNothing)
{
    search();
    const Tags before = found();
    int announced = 0;
    QObject::connect(tags.get(), &CSearchLabelFileController::SignalInsertLabelFile, &window, [&] { ++announced; });
    QObject::connect(tags.get(), &CSearchLabelFileController::SignalModifyLabelName, &window, [&] { ++announced; });
    QObject::connect(tags.get(), &CSearchLabelFileController::SignalDeleteLabelFile, &window, [&] { ++announced; });
    // The failure is set after the search, so that there are tags to edit and only the edits are
    // refused.
    recorder().failTagEditsWith(kDeviceOffline);
    const QString reason = ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(kDeviceOffline);

    EXPECT_EQ(tags->InsertLabelFile(kFirst + 100, 0, "Parcel"), CSearchLabelFileController::kNoIndex);
    // The two filters run one after the other, so a single notice must hold both the message and
    // the reason.
    EXPECT_EQ(notices.shown().filter("AddingTagFailed").filter(reason).size(), 1);
    EXPECT_FALSE(tags->ModifyLabelFile(0, "Guest"));
    EXPECT_EQ(notices.shown().filter("ModifyingTagFailed").filter(reason).size(), 1);
    EXPECT_FALSE(tags->DeleteLabelFile(0));
    EXPECT_EQ(notices.shown().filter("FailedToDeleteTag").filter(reason).size(), 1);
    EXPECT_FALSE(tags->DeleteLabelFile(7)) << "no such tag";

    EXPECT_EQ(announced, 0);
    EXPECT_EQ(found(), before);
    EXPECT_TRUE(recorder().tagEdits().added.empty());
    EXPECT_TRUE(recorder().tagEdits().removed.empty());
}

class TargetSearchTest : public RecordedCamera {
protected:
    std::unique_ptr<CSearchTargetFileController> targets = std::make_unique<CSearchTargetFileController>(&window);
    test::SearchSignals heard{*targets};
};

TEST_F(TargetSearchTest, FindsTheRecordsInWhichTheTargetsAppearAndWhereEachDoes)
{
    // The span ends one second before minute 12, which leaves minutes 0 to 11. People appear in
    // every third record, so 0, 3, 6 and 9 are found.
    ASSERT_TRUE(targets->SearchRecordFilesTarget({&camera(), kFirst, kFirst + 12 * kMinute - 1, devices::Person}));
    EXPECT_TRUE(targets->IsSearching());
    ASSERT_TRUE(heard.waitForComplete());
    EXPECT_EQ(heard.heard, QStringList({"start", "succeeded", "complete"}));

    std::vector<std::time_t> begins;
    for (const CPlaybackFile* file : targets->GetSearchTargetFiles())
        begins.push_back(file->GetFileBegTime());
    EXPECT_EQ(begins,
              (std::vector<std::time_t>{kFirst, kFirst + 3 * kMinute, kFirst + 6 * kMinute, kFirst + 9 * kMinute}));
    const std::vector<ReplayCore::SearchFilesTargetCond> conditions = targets->GetSearchFiles();
    ASSERT_EQ(conditions.size(), 1U);
    EXPECT_EQ(conditions[0].target, unsigned(devices::Person));
    EXPECT_EQ(conditions[0].times.size(), 4U);

    // The null entry is a marker. GetFiles reports success but must leave the vector alone, as
    // this controller hands out its files through GetSearchTargetFiles.
    std::vector<CPlaybackFile*> untouched{nullptr};
    EXPECT_TRUE(targets->GetFiles(untouched));
    EXPECT_EQ(untouched, std::vector<CPlaybackFile*>{nullptr});

    targets->ClearSearch();
    EXPECT_TRUE(targets->GetSearchTargetFiles().empty());
    ASSERT_TRUE(targets->SearchRecordFilesTarget(
        {&camera(), kFirst, kFirst + 12 * kMinute - 1, devices::Person | devices::Vehicle}));
    // The log was not cleared, so the end of this search is the second "complete" in it.
    ASSERT_TRUE(heard.waitForComplete(2));
    // People give minutes 0, 3, 6 and 9, vehicles 0, 4 and 8. Minute 0 has both but is listed
    // once, so there are 4 + 3 - 1 = 6 files.
    EXPECT_EQ(targets->GetSearchTargetFiles().size(), 6U) << "minutes 0, 3, 4, 6, 8 and 9";
    const std::vector<ReplayCore::SearchFilesTargetCond> both = targets->GetSearchFiles();
    ASSERT_EQ(both.size(), 2U);
    EXPECT_EQ(both[1].target, unsigned(devices::Vehicle));
    // The times are kept for each target apart, so minute 0 counts here again. The second vehicle
    // time is minute 4, from kFirst + 240 to kFirst + 299.
    ASSERT_EQ(both[1].times.size(), 3U);
    EXPECT_EQ(both[1].times[1].begin, kFirst + 4 * kMinute);
    EXPECT_EQ(both[1].times[1].end, kFirst + 5 * kMinute - 1);
}

TEST_F(TargetSearchTest, ARefusedStartIsTheStartAndTheFailureOnly)
{
    // One fault in each row: no camera, no target, and a span that ends before it begins.
    const ReplayCore::SearchTargetRecordFilesParam refused[] = {
        {nullptr, kFirst, kFirst + kMinute, devices::Person},
        {&camera(), kFirst, kFirst + kMinute, devices::NoTarget},
        {&camera(), kFirst + kMinute, kFirst, devices::Person},
    };
    for (const auto& param : refused) {
        heard.clear();
        EXPECT_FALSE(targets->SearchRecordFilesTarget(param));
        // There is no "complete" after a refused start, so code that waits for one here would wait
        // in vain.
        EXPECT_EQ(heard.heard, QStringList({"start", "failed"}));
        EXPECT_FALSE(targets->IsSearching());
    }
    test::settle();
    EXPECT_TRUE(notices.shown().isEmpty());
}

TEST_F(TargetSearchTest, ARecorderThatFailsIsToldToTheOperator)
{
    recorder().failWith(kDeviceOffline);
    // The start is accepted, because the recorder's failure shows only once the search runs. That
    // is why this cycle, unlike a refused start, has an end and a notice.
    ASSERT_TRUE(targets->SearchRecordFilesTarget({&camera(), kFirst, kFirst + kMinute, devices::Vehicle}));
    ASSERT_TRUE(heard.waitForComplete());
    EXPECT_EQ(heard.heard, QStringList({"start", "failed", "complete"}));
    EXPECT_TRUE(notices.saw("SearchingTheFileFailed"));
    EXPECT_TRUE(targets->GetSearchFiles().empty());
}

} // namespace
