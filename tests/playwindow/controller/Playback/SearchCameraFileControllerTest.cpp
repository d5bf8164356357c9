#include "SearchFixture.h"

#include <playwindow/controller/Playback/SearchCameraFileController.h>

#include <ScreenModelKit/ErrorInfoMgr.h>

#include <QTemporaryDir>

#include <fstream>

using namespace Bedrock::Error;
using OvixPlayWindow::CSearchCameraFileController;
using ReplayCore::CPlaybackFile;
using test::localTime;

namespace {

const QDate kDay1(2026, 3, 1);
constexpr std::time_t kHour = 3600;

QDate day(int number)
{
    return kDay1.addDays(number - 1);
}

class SearchCameraFileControllerTest : public testing::Test {
protected:
    SearchCameraFileControllerTest()
    {
        test::useFarTimeZone();
        records = std::make_shared<test::FixedRecords>(localTime(day(1), {0, 0}), localTime(day(7), {23, 0}), kHour);
        recorder().keep(records);
        window.show();
    }

    ~SearchCameraFileControllerTest() override { records->release(); }

    host::CCamera& camera() const { return site.camera("Gate"); }
    devices::CRecordStore& recorder() const { return site.device("Gate").features(camera().getChannelNo())->records; }

    /// Searches the days and waits for the end.
    void searchDays(int first, int last, bool incremental = false)
    {
        const int completed = heard.heard.count("complete");
        ASSERT_TRUE(search->SearchRecordFilesByDay(&camera(), localTime(day(first), {0, 0}),
                                                   localTime(day(last), {12, 0}), incremental));
        ASSERT_TRUE(heard.waitForComplete(completed + 1));
    }

    QList<QDate> days(int first, int last) const
    {
        QList<QDate> list;
        for (int number = first; number <= last; ++number)
            list.append(day(number));
        return list;
    }

    std::vector<CPlaybackFile*> files() const
    {
        std::vector<CPlaybackFile*> found;
        EXPECT_TRUE(search->GetFiles(found));
        return found;
    }

    /// The local days that the held files begin on.
    QList<QDate> daysOfFiles() const
    {
        QList<QDate> list;
        for (const CPlaybackFile* file : files()) {
            const QDate date = QDateTime::fromSecsSinceEpoch(file->GetFileBegTime(), Qt::LocalTime).date();
            if (!list.contains(date))
                list.append(date);
        }
        return list;
    }

    test::Site site{{"Yard", {"Gate"}}};
    std::shared_ptr<test::FixedRecords> records;
    QWidget window;
    std::unique_ptr<CSearchCameraFileController> search = std::make_unique<CSearchCameraFileController>(&window);
    test::SearchSignals heard{*search};
    test::Notices notices;
};

TEST_F(SearchCameraFileControllerTest, ADaySearchAsksForExactlyTheRangeAndCachesEveryLocalDayOfIt)
{
    const std::time_t begin = localTime(day(1), {23, 30});
    const std::time_t end = localTime(day(3), {0, 30});
    ASSERT_TRUE(search->SearchRecordFilesByDay(&camera(), begin, end, false));
    EXPECT_TRUE(search->IsSearching());
    ASSERT_TRUE(heard.waitForComplete());

    EXPECT_EQ(search->CachedDays(), days(1, 3));
    EXPECT_EQ(search->GetSearchBeginTime(), begin);
    EXPECT_EQ(search->GetSearchEndTime(), end);
    EXPECT_EQ(heard.heard, QStringList({"aboutToClear", "clear", "start", "succeeded", "complete"}));
    EXPECT_EQ(heard.searchingWhenHeard.mid(3), QList<bool>({false, false})) << "the end is known when it is told";

    const std::vector<CPlaybackFile*> found = files();
    ASSERT_EQ(found.size(), 26U) << "23:00 of the first day to 00:00 of the third";
    EXPECT_EQ(found.front()->GetFileBegTime(), localTime(day(1), {23, 0}));
    EXPECT_EQ(found.back()->GetFileBegTime(), localTime(day(3), {0, 0}));
    EXPECT_EQ(search->GetElementName(), camera().getName());
    EXPECT_EQ(search->GetElementGUID(), camera().getGUID());
}

TEST_F(SearchCameraFileControllerTest, AnIncrementalSearchAsksOnlyForTheFirstRunOfDaysThatTheCacheLacks)
{
    struct Case {
        const char* what;
        std::pair<int, int> cached;
        std::pair<int, int> asked;
        std::pair<int, int> searched;
        QList<QDate> held;
    };
    const Case cases[] = {
        {"days after the cache", {1, 2}, {1, 4}, {3, 4}, days(1, 4)},
        {"days before a cached one", {3, 3}, {1, 5}, {1, 2}, days(1, 3)},
    };
    for (const Case& c : cases) {
        searchDays(c.cached.first, c.cached.second);
        heard.clear();
        searchDays(c.asked.first, c.asked.second, true);

        EXPECT_EQ(search->GetSearchBeginTime(), localTime(day(c.searched.first), {0, 0})) << c.what;
        EXPECT_EQ(search->GetSearchEndTime(), localTime(day(c.searched.second), {23, 59, 59})) << c.what;
        EXPECT_EQ(search->CachedDays(), days(c.asked.first, c.asked.second)) << c.what;
        EXPECT_EQ(heard.heard, QStringList({"start", "succeeded", "complete"})) << c.what << ": nothing is cleared";
        EXPECT_EQ(daysOfFiles(), c.held) << c.what << ": what was found before stays";
    }
}

TEST_F(SearchCameraFileControllerTest, AnIncrementalSearchOfCachedDaysDoesNothing)
{
    searchDays(1, 3);
    const std::vector<CPlaybackFile*> before = files();
    heard.clear();

    EXPECT_FALSE(search->SearchRecordFilesByDay(&camera(), localTime(day(2), {1, 0}), localTime(day(3), {1, 0}), true));
    test::settle();
    EXPECT_TRUE(heard.heard.isEmpty());
    EXPECT_EQ(search->CachedDays(), days(2, 3)) << "the cache becomes the days asked for";
    EXPECT_EQ(files(), before);
}

TEST_F(SearchCameraFileControllerTest, RefusesWhatCannotBeSearchedWithoutASignalOrAChange)
{
    searchDays(2, 2);
    heard.clear();
    const std::time_t t = localTime(day(4), {12, 0});
    EXPECT_FALSE(search->SearchRecordFilesByDay(&camera(), t, t - 1, false));
    EXPECT_FALSE(search->SearchRecordFilesByDay(nullptr, t, t, false));
    EXPECT_FALSE(search->SearchRecordFiles(nullptr, t, t));
    test::settle();
    EXPECT_TRUE(heard.heard.isEmpty());
    EXPECT_EQ(search->CachedDays(), days(2, 2));
    EXPECT_EQ(search->GetElement(), &camera());
    EXPECT_FALSE(files().empty());
}

TEST_F(SearchCameraFileControllerTest, WhileASearchRunsItHandsOutNoFilesAndAnotherStartIsRefusedAsOneCycle)
{
    records->hold();
    ASSERT_TRUE(search->SearchRecordFilesByDay(&camera(), localTime(day(1), {0, 0}), localTime(day(1), {6, 0}), false));
    ASSERT_TRUE(records->waitForSearches(1));
    std::vector<CPlaybackFile*> found{nullptr};
    EXPECT_FALSE(search->GetFiles(found));
    EXPECT_TRUE(found.empty());
    EXPECT_FALSE(search->HasFileInTimeRange(0, std::numeric_limits<std::time_t>::max()));

    heard.clear();
    EXPECT_FALSE(search->SearchRecordFilesByDay(&camera(), localTime(day(2), {0, 0}), localTime(day(2), {6, 0}), true));
    EXPECT_EQ(heard.heard, QStringList({"start", "failed", "complete"}));
    EXPECT_FALSE(search->IsSearching());
    test::settle();
    EXPECT_TRUE(notices.shown().isEmpty()) << "a refused day search shows no notice";

    records->release();
    ASSERT_TRUE(heard.waitForComplete(2));
}

TEST_F(SearchCameraFileControllerTest, AFailureOfTheRecorderEndsTheSearchAndTellsTheOperator)
{
    recorder().failWith(kDeviceOffline);
    ASSERT_TRUE(search->SearchRecordFilesByDay(&camera(), localTime(day(1), {0, 0}), localTime(day(1), {6, 0}), false));
    ASSERT_TRUE(heard.waitForComplete());

    EXPECT_EQ(heard.heard.mid(2), QStringList({"start", "failed", "complete"}));
    EXPECT_EQ(heard.searchingWhenHeard.mid(3), QList<bool>({false, false}));
    ASSERT_TRUE(test::waitUntil([&] { return notices.saw("SearchingTheFileFailed"); }));
    EXPECT_TRUE(notices.saw(QString::fromStdString(camera().getName())));
    EXPECT_TRUE(notices.saw(ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(kDeviceOffline)));
}

TEST_F(SearchCameraFileControllerTest, SearchesThatTheLibraryRefusesTellTheOperatorWhereTheyAreMeantTo)
{
    const std::time_t t = localTime(day(1), {1, 0});
    struct Case {
        const char* what;
        std::function<bool()> start;
    };
    const Case cases[] = {
        {"audio", [&] { return search->SearchAudioRecordFiles(&camera(), t, t + kHour); }},
        {"audio by day", [&] { return search->SearchAudioRecordFilesByDay(&camera(), t, t + kHour, false); }},
        {"by card", [&] { return search->SearchRecordFiles(&camera(), t, t + kHour, 255, 1, "1234", 3, 0); }},
    };
    for (const Case& c : cases) {
        heard.clear();
        notices.clear();
        EXPECT_FALSE(c.start()) << c.what;
        EXPECT_EQ(heard.heard.filter(QRegularExpression("start|failed|complete")),
                  QStringList({"start", "failed", "complete"}))
            << c.what;
        EXPECT_FALSE(search->IsSearching()) << c.what;
        EXPECT_TRUE(notices.saw("SearchingTheFileFailed")) << c.what;
    }
}

TEST_F(SearchCameraFileControllerTest, ClearingForgetsTheSearchButNotTheCachedDays)
{
    searchDays(1, 2);
    heard.clear();
    search->ClearSearch();
    EXPECT_EQ(heard.heard, QStringList({"aboutToClear", "clear"}));
    EXPECT_EQ(search->GetElement(), nullptr);
    EXPECT_EQ(search->GetSearchBeginTime(), -1);
    EXPECT_EQ(search->GetSearchEndTime(), -1);
    EXPECT_EQ(search->CachedDays(), days(1, 2));
    std::vector<CPlaybackFile*> found;
    EXPECT_FALSE(search->GetFiles(found)) << "no element";

    search->SearchRecordFiles(&camera(), localTime(day(1), {0, 0}), localTime(day(1), {2, 0}));
    ASSERT_TRUE(heard.waitForComplete());
    EXPECT_EQ(files().size(), 3U) << "only what the last search found";
}

TEST_F(SearchCameraFileControllerTest, TellsWhetherAFileOverlapsARange)
{
    search->SearchRecordFiles(&camera(), localTime(day(1), {2, 0}), localTime(day(1), {3, 59, 59}));
    ASSERT_TRUE(heard.waitForComplete());
    const std::time_t first = localTime(day(1), {2, 0});
    const std::time_t last = localTime(day(1), {3, 59, 59});
    struct Case {
        std::time_t begin;
        std::time_t end;
        bool overlaps;
    };
    const Case cases[] = {
        {first - 10, first, true},    {last, last + 10, true},        {first - 10, last + 10, true},
        {first + 5, first + 9, true}, {first - 10, first - 1, false}, {last + 1, last + 10, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(search->HasFileInTimeRange(c.begin, c.end), c.overlaps) << c.begin - first << " " << c.end - first;
}

TEST_F(SearchCameraFileControllerTest, CountsTheBytesOfTheRecordsInARange)
{
    QTemporaryDir folder;
    records->setFolder(folder.path().toStdString());
    const std::time_t first = localTime(day(1), {2, 0});
    {
        std::ofstream(records->pathOf(first)) << std::string(3600, 'x');
        std::ofstream(records->pathOf(first + kHour)) << std::string(7200, 'x');
    }
    search->SearchRecordFiles(&camera(), first, first + 3 * kHour - 1);
    ASSERT_TRUE(heard.waitForComplete());

    bool complete = false;
    EXPECT_EQ(search->CalculateTotalSizeByTime(complete, first, first + 2 * kHour - 1), 3600U + 7200U);
    EXPECT_TRUE(complete);
    EXPECT_EQ(search->CalculateTotalSizeByTime(first + 1800, first + kHour + 1799), 1800U + 3600U)
        << "a part of a record counts its share";
    EXPECT_EQ(search->CalculateTotalSizeByTime(complete, first, first + 3 * kHour - 1), 3600U + 7200U);
    EXPECT_FALSE(complete) << "the third record has no file yet";
}

TEST_F(SearchCameraFileControllerTest, MayGoWhileASearchRuns)
{
    records->hold();
    ASSERT_TRUE(search->SearchRecordFilesByDay(&camera(), localTime(day(1), {0, 0}), localTime(day(1), {6, 0}), false));
    ASSERT_TRUE(records->waitForSearches(1));
    heard.clear();
    search.reset();
    records->release();
    EXPECT_TRUE(test::waitUntil([&] { return records.use_count() == 2; })) << "the recorder and the test hold it";
    test::settle();
    EXPECT_EQ(heard.heard, QStringList({"aboutToClear", "clear"}));
}

} // namespace
