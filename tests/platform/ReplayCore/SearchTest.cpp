/*
 * Checks the camera search against the simulated recorder: recorded() asks the recorder directly,
 * search() sends the same range through the searcher, and the two results are compared. The
 * searcher keeps its files from one search to the next, so a test either clears them first or
 * counts on them adding up. Reports are read through searchHeard, whose next() moves forward only
 * and passes over reports with other codes.
 */
#include "ReplayFixture.h"

#include <Bedrock/ErrorPairs.h>

using namespace Bedrock::Error;
using ReplayCore::CPlaybackFile;

namespace {

using SearchTest = ReplayFixture;

TEST_F(SearchTest, FindsTheRecordersRecordsOfTheRangeByType)
{
    const std::time_t end = now() - 60;
    const std::time_t begin = end - 3 * 3600;
    const int types[] = {ReplayCore::kAnyFileType, int(devices::RecordType::Motion), int(devices::RecordType::Timed),
                         int(devices::RecordType::Alarm)};
    for (const int type : types) {
        std::vector<devices::RecordType> only;
        if (type != ReplayCore::kAnyFileType)
            only.push_back(devices::RecordType(type));
        const std::vector<devices::Record> expected = recorded({begin, end, only});
        // An empty expectation would let the comparison below pass without checking a file.
        EXPECT_FALSE(expected.empty()) << type;

        // Without this the files of the previous type would still be held and counted.
        searcher.SetClearFilesAll();
        const std::vector<CPlaybackFile*> files = search(begin, end, type);
        searchHeard.next(ReplayCore::SearchSucceeded);
        ASSERT_EQ(files.size(), expected.size()) << type;
        for (size_t i = 0; i < files.size(); ++i) {
            EXPECT_EQ(files[i]->GetIndex(), int(i));
            EXPECT_EQ(files[i]->GetFileBegTime(), expected[i].begin);
            EXPECT_EQ(files[i]->GetFileEndTime(), expected[i].end);
            EXPECT_FALSE(files[i]->GetFileName().empty());
            // The kind has to be right before the static_cast below, so a mismatch ends the test
            // here.
            ASSERT_EQ(files[i]->GetFileKind(), ReplayCore::DVRContinuousKind);
            EXPECT_EQ(static_cast<ReplayCore::CDVRContinuousFile*>(files[i])->GetRecordType(), int(expected[i].type));
        }
    }
}

TEST_F(SearchTest, AFaultOfTheRecorderFailsTheSearchWithItsErrorAndLeavesTheFilesHeld)
{
    const std::time_t end = now() - 60;
    const std::vector<CPlaybackFile*> held = search(end - 600, end);
    ASSERT_FALSE(held.empty());

    recorder().failWith(kDeviceOffline);
    // The search is accepted and fails only later, by report. Its span lies outside the first one,
    // so equal lists, compared by pointer, mean that nothing was added, dropped or replaced.
    EXPECT_EQ(search(end - 1200, end - 600), held);
    const auto failed = searchHeard.next(ReplayCore::SearchFailed);
    EXPECT_EQ((ErrorCode{failed.errorModule, failed.errorCode}), kDeviceOffline);
    EXPECT_EQ(failed.camera.strGUID, camera().getGUID());
    searcher.SetClearFilesAll();
    EXPECT_TRUE(search(end - 600, end).empty());

    recorder().failWith({});
    EXPECT_FALSE(search(end - 600, end).empty());
    // The success of the first search cannot satisfy this: next() already passed over it while
    // looking for the second SearchStarted.
    searchHeard.next(ReplayCore::SearchSucceeded);
}

TEST_F(SearchTest, SearchesOfFurtherSpansAddToTheFilesInTheOrderOfTime)
{
    const std::time_t end = now() - 60;
    const std::vector<devices::Record> expected = recorded({end - 1200, end});
    search(end - 600, end);
    // The spans overlap between end - 600 and end - 300, and the list returned covers both
    // searches.
    const std::vector<CPlaybackFile*> files = search(end - 1200, end - 300);
    ASSERT_EQ(files.size(), expected.size()) << "a file found twice is held once";
    for (size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(files[i]->GetFileBegTime(), expected[i].begin);
        EXPECT_EQ(files[i]->GetIndex(), int(i)) << "a file's index is its place in the list";
    }

    // With end at 10000 this clears 8800 to 9399, so the first file left may begin at 9399 at the
    // earliest.
    searcher.ClearFilesByTime(end - 1200, end - 601);
    std::vector<CPlaybackFile*> left;
    ASSERT_TRUE(searcher.GetFiles(left));
    ASSERT_FALSE(left.empty());
    EXPECT_GE(left.front()->GetFileBegTime(), end - 601);
}

TEST_F(SearchTest, RefusesAtOnceWhatItCannotSearch)
{
    const std::time_t t = now() - 600;
    struct Case {
        const char* what;
        ReplayCore::SearchCameraRecordFilesParam param;
        ErrorCode error;
    };
    // The card row passes kAnyLockedType, so its refusal cannot come from the lock value.
    const Case cases[] = {
        {"no camera", {nullptr, t, t + 60}, kNoCamera},
        {"end before begin", {&camera(), t + 60, t}, kInvalidParameter},
        {"by lock", {&camera(), t, t + 60, 0, ReplayCore::kAnyFileType, 1}, kNotSupported},
        {"by card",
         {&camera(), t, t + 60, 0, ReplayCore::kAnyFileType, ReplayCore::kAnyLockedType, 1, "1234"},
         kNotSupported},
    };
    for (const Case& c : cases) {
        // Two neighbouring rows expect kNotSupported; without the reset, the second could pass on
        // the error left by the first.
        SetLastError(kNoError);
        EXPECT_FALSE(searcher.SearchRecordFiles(c.param)) << c.what;
        EXPECT_EQ(GetLastError(), c.error) << c.what;
        EXPECT_FALSE(searcher.IsSearching()) << c.what;
    }
    // Gives a late report time to arrive before none are counted.
    test::settle();
    EXPECT_EQ(searchHeard.count(), 0U) << "a refused search reports nothing";

    ReplayCore::CSearchAduioRecord audio;
    EXPECT_FALSE(audio.SearchRecordFiles({&camera(), t, t + 60})) << "a camera is no audio input";
    EXPECT_EQ(GetLastError(), kInvalidParameter);
}

} // namespace
