/*
 * Tests the recordings that a simulated recorder offers: searching them by time, type, tag and
 * target, making their media files on request, and editing their tags. The store checks the
 * device's condition and its own faults, while a generator behind it derives the records from the
 * camera and a clock that the test controls. Searches only list records; a file appears in the
 * cache folder once its media is fetched. The last test covers the cache alone and the order in
 * which it deletes files.
 */
#include <Bedrock/ErrorPairs.h>
#include <devices/Device.h>
#include <devices/GeneratedRecords.h>
#include <devices/SafeName.h>
#include <media/MediaFile.h>
#include <support/Environment.h>
#include <support/Printers.h>

#include <gmock/gmock.h>

#include <QDateTime>
#include <QDir>

#include <filesystem>
#include <fstream>
#include <thread>

using namespace Bedrock::Error;
using namespace devices;

namespace {

namespace fs = std::filesystem;

// 2026-03-14 12:00:00 UTC, a whole minute.
constexpr std::time_t kNow = 1773489600;
// Taken from the generator, so the expected begins and counts below follow its record length.
constexpr std::time_t kMinute = CGeneratedRecords::kRecordSeconds;

// The guid follows from the name, so two specs made with one name describe the same camera. The
// test of the fixed pattern relies on this.
ChannelSpec camera(const char* name)
{
    ChannelSpec channel;
    channel.name = name;
    channel.guid = std::string("guid-") + name;
    return channel;
}

// Gives each test a one-channel device whose store holds generated records. Members are
// initialised in the order they are declared, so the folder has to stay ahead of the cache that is
// built from it.
class RecordStoreTest : public testing::Test {
protected:
    RecordStoreTest()
    {
        // The generator reads the clock through this fixture each time it is asked, so a test
        // moves time on by changing m_now. It must not outlive the fixture, which holds because
        // the device that keeps it is a member.
        m_device.features(1)->records.keep(
            std::make_shared<CGeneratedRecords>(camera("Main Gate"), m_cache, [this] { return m_now; }));
    }

    // Checks the outcome of the search and returns whatever was found. A wrong outcome fails the
    // test without ending it, so callers that need records must check for them before using
    // front() or back().
    std::vector<Record> search(const RecordQuery& query, Refusal expected = {}) const
    {
        std::vector<Record> found;
        EXPECT_EQ(store().search(query, found), expected);
        return found;
    }

    const CRecordStore& store() const { return m_device.features(1)->records; }
    CRecordStore& store() { return m_device.features(1)->records; }

    const std::string m_folder = (test::dataFolder() + "recorder/generated").toStdString();
    // The limit is in bytes, here 64 MiB.
    const std::shared_ptr<CRecordCache> m_cache = std::make_shared<CRecordCache>(m_folder, 64 << 20);
    std::time_t m_now = kNow;
    CDevice m_device{{"gate", "Gate", 0, {camera("Main Gate")}}};
};

TEST_F(RecordStoreTest, HoldsEveryMinuteOfTheLastDayAndGrowsAsTimeGoesOn)
{
    // The range reaches back twice as far as the history, so the count also shows that nothing
    // older than the history is offered.
    const std::vector<Record> day = search({kNow - 2 * CGeneratedRecords::kHistorySeconds, kNow});
    ASSERT_EQ(day.size(), CGeneratedRecords::kHistorySeconds / kMinute);
    EXPECT_EQ(day.front().begin, kNow - CGeneratedRecords::kHistorySeconds);
    EXPECT_EQ(day.back().end, kNow);
    for (size_t i = 1; i < day.size(); ++i)
        ASSERT_EQ(day[i].begin, day[i - 1].end) << "a gap after " << day[i - 1].begin;

    // Ten more minutes are complete and the half minute after them is still running, so exactly
    // ten records are added. The oldest ones are not dropped in exchange.
    m_now += 10 * kMinute + 30;
    const std::vector<Record> later = search({kNow - 2 * CGeneratedRecords::kHistorySeconds, m_now});
    EXPECT_EQ(later.size(), day.size() + 10);
    EXPECT_EQ(later.front().begin, day.front().begin) << "what was recorded stays";
}

TEST_F(RecordStoreTest, FindsTheRecordsThatOverlapTheRange)
{
    struct Case {
        std::time_t begin, end;
        std::vector<std::time_t> expectedBegins;
    };
    // A whole minute well inside the history, so records exist on both sides of it and t is itself
    // the begin of one.
    const std::time_t t = kNow - 60 * kMinute;
    const Case cases[] = {
        {t + 10, t + 20, {t}},
        {t, t, {t - kMinute, t}}, // both bounds belong to the range, and a record's end to the record
        {t + 1, t + kMinute + 1, {t, t + kMinute}},
        {kNow - 30, kNow + 3600, {kNow - kMinute}}, // the minute that runs now is not recorded yet
        {kNow + 1, kNow + 3600, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::time_t> begins;
        for (const Record& record : search({c.begin, c.end}))
            begins.push_back(record.begin);
        EXPECT_EQ(begins, c.expectedBegins) << c.begin - t << " to " << c.end - t;
    }
}

TEST_F(RecordStoreTest, FiltersByTypeTagAndTarget)
{
    // The unfiltered day is the reference: the expected records are picked from it by a separate
    // condition, not by the search that is being tested.
    const RecordQuery day{kNow - CGeneratedRecords::kHistorySeconds, kNow};
    const std::vector<Record> all = search(day);

    struct Case {
        const char* what;
        RecordQuery query;
        std::function<bool(const Record&)> belongs;
    };
    // After the two times a query holds types, tag text and targets, and a part left as {} does
    // not filter. Several types are alternatives, while different parts must hold together, as in
    // the last case.
    const Case cases[] = {
        {"motion",
         {day.begin, day.end, {RecordType::Motion}},
         [](const Record& r) { return r.type == RecordType::Motion; }},
        {"alarm or manual",
         {day.begin, day.end, {RecordType::Alarm, RecordType::Manual}},
         [](const Record& r) { return r.type == RecordType::Alarm || r.type == RecordType::Manual; }},
        {"tag text in any case",
         {day.begin, day.end, {}, "deliv"},
         [](const Record& r) { return !r.tags.empty() && r.tags.front().name == "Delivery"; }},
        {"vehicles", {day.begin, day.end, {}, {}, Vehicle}, [](const Record& r) { return r.targets & Vehicle; }},
        {"timed with a tag",
         {day.begin, day.end, {RecordType::Timed}, "PAT"},
         [](const Record& r) { return r.type == RecordType::Timed && !r.tags.empty() && r.tags[0].name == "Patrol"; }},
    };
    for (const Case& c : cases) {
        // The begin is enough to identify a record, because no two records of one camera begin at
        // the same minute.
        std::vector<time_t> expected;
        for (const Record& record : all)
            if (c.belongs(record))
                expected.push_back(record.begin);
        std::vector<time_t> found;
        for (const Record& record : search(c.query))
            found.push_back(record.begin);
        // If no record of the day matched, two empty lists would agree and the case would prove
        // nothing.
        EXPECT_FALSE(expected.empty()) << c.what << ": a day holds some";
        EXPECT_EQ(found, expected) << c.what;
    }
}

TEST_F(RecordStoreTest, GivesEveryCameraItsOwnFixedPatternOfTypesAndTags)
{
    const RecordQuery day{kNow - CGeneratedRecords::kHistorySeconds, kNow};
    const std::vector<Record> first = search(day);
    EXPECT_EQ(search(day).size(), first.size());

    // A second generator for the same camera must arrive at the same records, so the pattern
    // depends on the camera and the time and not on the object.
    const CGeneratedRecords again(camera("Main Gate"), m_cache, [] { return kNow; });
    const CGeneratedRecords other(camera("Driveway"), m_cache, [] { return kNow; });
    // Reduces records to types and tags, leaving out fields such as the path that may differ
    // between cameras for other reasons. Otherwise the inequality below could hold without a
    // different pattern.
    const auto types = [](const std::vector<Record>& records) {
        std::vector<RecordType> types;
        std::vector<std::vector<RecordTag>> tags;
        for (const Record& record : records) {
            types.push_back(record.type);
            tags.push_back(record.tags);
        }
        return std::make_pair(types, tags);
    };
    EXPECT_EQ(types(again.records(day.begin, day.end)), types(first));
    EXPECT_NE(types(other.records(day.begin, day.end)), types(first));

    std::set<RecordType> kinds;
    for (const Record& record : first)
        kinds.insert(record.type);
    EXPECT_GE(kinds.size(), 10U) << "the day shows the types that a search offers";
}

TEST_F(RecordStoreTest, AFaultOrAnOfflineDeviceFailsTheSearchAndTheMedia)
{
    const std::vector<Record> records = search({kNow - kMinute, kNow});
    ASSERT_FALSE(records.empty());

    store().failWith(kStreamLost);
    EXPECT_THAT(search({kNow - kMinute, kNow}, kStreamLost), testing::IsEmpty());
    EXPECT_EQ(store().fetchMedia(records.front()), kStreamLost);
    // Neither listing the record nor the refused fetch may leave a file behind.
    EXPECT_FALSE(fs::exists(records.front().path));

    store().failWith({});
    m_device.setOnline(false);
    // The helper checks the refusal itself, so its result is not needed here.
    search({kNow - kMinute, kNow}, kDeviceOffline);
    m_device.setOnline(true);
    EXPECT_EQ(search({kNow - kMinute, kNow}).size(), records.size());

    // A range that ends before it begins is refused as invalid and not answered with an empty
    // list.
    search({kNow, kNow - 1}, kInvalidParameter);
    // This channel was never given a generator through keep(), which is what makes its store
    // unsupported.
    CDevice plain({"plain", "Plain", 0, {camera("Plain")}});
    std::vector<Record> none;
    EXPECT_EQ(plain.features(1)->records.search({0, kNow}, none), kNotSupported) << "a channel that keeps nothing";
}

TEST_F(RecordStoreTest, MakesARecordsFileOnRequestBeginningAtItsBegin)
{
    // Both bounds belong to the range, so this one moment finds two records: the one that ends
    // there and the one that begins there. back() takes the second.
    const Record record = search({kNow - 90 * kMinute, kNow - 90 * kMinute}).back();
    EXPECT_FALSE(fs::exists(record.path));
    // Files lie one folder below the cache folder, so the parent of the parent is the cache folder
    // itself.
    EXPECT_EQ(fs::path(record.path).parent_path().parent_path(), fs::path(m_folder));
    EXPECT_EQ(fs::path(record.path).filename(), recordFileName(record.begin)) << "a name that the cache knows";

    ASSERT_EQ(store().fetchMedia(record), Refusal());
    media::FileInfo info;
    ASSERT_FALSE(media::readFileInfo(record.path, info)) << record.path;
    EXPECT_EQ(info.beginTime, record.begin);
    EXPECT_NEAR(std::chrono::duration<double>(info.duration).count(), kMinute, 1.0);
    EXPECT_FALSE(info.cover.isNull());
    EXPECT_FALSE(info.hasSound);

    const auto made = fs::last_write_time(record.path);
    ASSERT_EQ(store().fetchMedia(record), Refusal());
    // An unchanged write time shows that the second request used the existing file and did not
    // write it again.
    EXPECT_EQ(fs::last_write_time(record.path), made) << "a file is made once";

    Record foreign = record;
    // Only the path differs from a record that the store holds, so the refusal shows that the path
    // is compared too and that nothing is written where the caller points.
    foreign.path = m_folder + "/../elsewhere.mkv";
    Record future = search({kNow - kMinute, kNow}).back();
    // Moved ten minutes ahead, the record lies after the recorder's present. Its path still
    // belongs to a record whose file has not been made, so the check for a missing file remains
    // valid.
    future.begin += 10 * kMinute;
    future.end += 10 * kMinute;
    for (const Record& unheld : {foreign, future}) {
        EXPECT_NE(store().fetchMedia(unheld), Refusal()) << "only what the recorder holds is made: " << unheld.path;
        EXPECT_FALSE(fs::exists(unheld.path)) << unheld.path;
    }
    // The file at this path already exists by now, so the refusal has to come from the begin.
    // Finding a file is not enough to accept a record.
    Record shifted = record;
    shifted.begin += 1;
    EXPECT_NE(store().fetchMedia(shifted), Refusal()) << "a record begins on its minute";
}

TEST_F(RecordStoreTest, RecordsTheSoundOfACameraThatHasSound)
{
    ChannelSpec withSound = camera("Bell");
    withSound.hasSound = true;
    const CGeneratedRecords records(withSound, m_cache, [] { return kNow; });
    const Record record = records.records(kNow - kMinute, kNow - kMinute).back();
    // Calls the generator directly, without a store or device in between. It answers with an error
    // code, which is false on success.
    ASSERT_FALSE(records.prepare(record));

    media::FileInfo info;
    ASSERT_FALSE(media::readFileInfo(record.path, info));
    EXPECT_TRUE(info.hasSound);
    EXPECT_EQ(info.beginTime, record.begin);
}

TEST_F(RecordStoreTest, CallersOfOneRecordShareOneMaking)
{
    const Record record = search({kNow - 5 * kMinute, kNow - 5 * kMinute}).back();
    std::vector<std::thread> callers;
    std::atomic<int> succeeded{0};
    // The three calls may overlap, and each must report success whether it made the file or found
    // it made by another.
    for (int i = 0; i < 3; ++i)
        callers.emplace_back([&] { succeeded += store().fetchMedia(record) == Refusal(); });
    for (std::thread& caller : callers)
        caller.join();
    EXPECT_EQ(succeeded, 3);
    media::FileInfo info;
    EXPECT_FALSE(media::readFileInfo(record.path, info));
    // No partial file may remain beside the finished one after the callers are done.
    EXPECT_FALSE(fs::exists(record.path + ".part"));
}

/// The tags of the records of a span, in the order of time.
std::vector<RecordTag> tagsOf(const std::vector<Record>& records)
{
    std::vector<RecordTag> tags;
    for (const Record& record : records)
        tags.insert(tags.end(), record.tags.begin(), record.tags.end());
    return tags;
}

TEST_F(RecordStoreTest, AddsRenamesAndDeletesTagsThatSearchesThenFind)
{
    // A short span that contains the edited minute; its tags are noted first, so that the end of
    // the round can be compared with the beginning.
    const std::time_t begin = kNow - 6 * kMinute;
    const std::vector<RecordTag> before = tagsOf(search({begin, kNow}));
    // Seven seconds into the record that begins three minutes ago, since a tag may lie anywhere
    // within a record and not just on its minute.
    const RecordTag added{kNow - 3 * kMinute + 7, "Van at the gate"};

    EXPECT_EQ(store().addTag(added), Refusal());
    std::vector<RecordTag> tags = tagsOf(search({begin, kNow}));
    EXPECT_EQ(tags.size(), before.size() + 1);
    EXPECT_THAT(tags, testing::Contains(added));
    // The text matches as part of the name and without regard to case. The search returns whole
    // records and tagsOf lists all their tags, so this also requires that the record carries no
    // other tag.
    EXPECT_EQ(tagsOf(search({begin, kNow, {}, "van AT"})), std::vector<RecordTag>({added}))
        << "a search by text finds it";

    // A tag is addressed by time and name together. Renaming keeps the time, so the later delete
    // has to use the new name.
    EXPECT_EQ(store().renameTag(added, "Blue van"), Refusal());
    tags = tagsOf(search({begin, kNow}));
    EXPECT_THAT(tags, testing::Not(testing::Contains(added)));
    EXPECT_THAT(tags, testing::Contains(RecordTag{added.time, "Blue van"}));
    EXPECT_EQ(store().deleteTag({added.time, "Blue van"}), Refusal());
    EXPECT_EQ(tagsOf(search({begin, kNow})), before);

    // The recorder's own tags may be edited as well.
    const std::vector<RecordTag> ofTheDay = tagsOf(search({kNow - 24 * 3600 + kMinute, kNow}));
    ASSERT_FALSE(ofTheDay.empty());
    const RecordTag own = ofTheDay.front();
    EXPECT_EQ(store().renameTag(own, "Seen by the guard"), Refusal());
    EXPECT_EQ(store().deleteTag(own), kInvalidParameter) << "it is gone under its old name";
    EXPECT_EQ(store().deleteTag({own.time, "Seen by the guard"}), Refusal());
    // Generated tags follow a fixed pattern, so the edits have to outlast it: the original tag
    // must not come back with the next search.
    EXPECT_THAT(tagsOf(search({own.time, own.time})), testing::Not(testing::Contains(own)));
}

TEST_F(RecordStoreTest, NamesATagThatComesWithoutANameAfterItsTime)
{
    const std::time_t time = kNow - 2 * kMinute;
    // QDateTime uses local time here, so the expected name depends on the time zone of the
    // machine, as the store's default name must too.
    const std::string byTime = QDateTime::fromSecsSinceEpoch(time).toString("yyyy-MM-dd hh:mm:ss").toStdString();
    std::string added;
    // The second argument receives the name under which the tag was stored, which is how a caller
    // learns a name it did not choose.
    ASSERT_EQ(store().addTag({time, ""}, &added), Refusal());
    EXPECT_EQ(added, byTime);
    EXPECT_THAT(tagsOf(search({time, time})), testing::Contains(RecordTag{time, byTime}));
    // The default name comes from the time alone, so the second tag would equal the first in both
    // time and name and is refused as a duplicate.
    EXPECT_EQ(store().addTag({time, ""}), kInvalidParameter) << "a second default tag at the same second";

    ASSERT_EQ(store().addTag({time + 1, "Parcel"}, &added), Refusal());
    EXPECT_EQ(added, "Parcel");
}

TEST_F(RecordStoreTest, RefusesTagEditsThatDoNotFitAndThoseOfAFaultyOrPlainRecorder)
{
    const RecordTag tag{kNow - 2 * kMinute, "Delivery"};
    struct Case {
        const char* what;
        Refusal refusal;
        std::function<Refusal()> edit;
    };
    // The edits run when the loop calls them, not when the table is built. They must come before
    // the tag is added below, because two of them need it to be absent.
    const Case cases[] = {
        {"a time without a record", kInvalidParameter,
         [&] {
             return store().addTag({kNow + kMinute, "x"});
         }},
        {"a tag that is not there", kInvalidParameter, [&] { return store().deleteTag(tag); }},
        {"renaming one that is not there", kInvalidParameter, [&] { return store().renameTag(tag, "y"); }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.edit(), c.refusal) << c.what;

    ASSERT_EQ(store().addTag(tag), Refusal());
    EXPECT_EQ(store().addTag(tag), kInvalidParameter) << "the same tag twice";
    EXPECT_EQ(store().renameTag(tag, ""), kInvalidParameter);

    // This fault is separate from the store's general one: edits are refused while searches go on
    // working, so the tag can still be seen to have survived the refused delete.
    store().failTagEditsWith(kDeviceOffline);
    EXPECT_EQ(store().deleteTag(tag), kDeviceOffline);
    EXPECT_THAT(tagsOf(search({tag.time, tag.time})), testing::Contains(tag)) << "searches still answer";
    store().failTagEditsWith({});
    m_device.setOnline(false);
    EXPECT_EQ(store().addTag({tag.time + 1, "z"}), kDeviceOffline);
    m_device.setOnline(true);
    // The log of edits holds accepted ones only: the duplicate and the attempt while offline are
    // not in it.
    EXPECT_THAT(store().tagEdits().added, testing::ElementsAre(tag));

    ChannelSpec streamOnly = camera("Address");
    streamOnly.mainAddress = "rtsp://192.0.2.10/1";
    CDevice address({"address", "Address", 0, {streamOnly}});
    address.features(1)->records.keep(
        std::make_shared<CGeneratedRecords>(camera("Address"), m_cache, [this] { return m_now; }));
    std::vector<Record> found;
    // The address channel does keep records and answers searches, so the refusal that follows
    // concerns the tags and not the store as a whole.
    EXPECT_EQ(address.features(1)->records.search({tag.time, tag.time}, found), Refusal());
    EXPECT_EQ(address.features(1)->records.addTag(tag), kNotSupported)
        << "a camera that is only a stream address keeps no tags of ours";
}

TEST(RecordCacheTest, DeletesTheOldestFilesBeyondItsSize)
{
    const std::string folder = (test::dataFolder() + "cache").toStdString();
    constexpr uint64_t kFileBytes = 1000;
    // Room for exactly three of the five files made below.
    CRecordCache cache(folder, 3 * kFileBytes);
    // Files made within one tick of the file system's clock would have no order.
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);

    std::vector<std::string> paths;
    for (int i = 0; i < 5; ++i) {
        paths.push_back(folder + "/camera/" + std::to_string(i) + ".mkv");
        // The cache calls the maker with the path to write to, so the maker uses its own argument
        // and not the path that was asked for.
        ASSERT_FALSE(cache.provide(paths.back(), [&](const std::string& path) {
            // The temporary stream is closed at the end of this statement, so the contents are
            // written before the time is set. A later flush would replace that time with the
            // present one.
            std::ofstream(path) << std::string(kFileBytes, 'x');
            fs::last_write_time(path, past + std::chrono::seconds(i));
            return std::error_code();
        }));
    }
    std::vector<bool> kept;
    for (const std::string& path : paths)
        kept.push_back(fs::exists(path));
    // Five files of 1000 bytes exceed the limit of 3000, so the two with the earliest write times,
    // 0 and 1, have to go.
    EXPECT_EQ(kept, (std::vector<bool>{false, false, true, true, true}));
}

} // namespace
