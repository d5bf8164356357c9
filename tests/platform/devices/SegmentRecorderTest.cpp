/*
 * Records the one channel of a registered device "gate" and examines the files that are left. A
 * test changes m_settings, makes a recorder, starts it, waits until its list of records shows what
 * is needed, and stops it before it judges the files. Outages are made through m_device, old files
 * are laid out beforehand, and a full disk is imitated by a process limit. The last two tests
 * check the naming of files without a recorder.
 */
#include <devices/DeviceRegistry.h>
#include <devices/SafeName.h>
#include <devices/SegmentRecorder.h>
#include <devices/StreamAddress.h>
#include <media/MediaFile.h>
#include <ovixzentor/StreamKinds.h>
#include <support/Environment.h>
#include <support/Wait.h>

#include <gmock/gmock.h>

#include <QDir>

#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>

using namespace devices;
using namespace std::chrono_literals;

namespace {

namespace fs = std::filesystem;

class SegmentRecorderTest : public testing::Test {
protected:
    SegmentRecorderTest()
    {
        ChannelSpec channel;
        channel.name = "Gate";
        m_device = CDeviceRegistry::Instance()->add({"gate", "Gate", 0, {channel}});
        // A folder for each test, since the tests count records and must not find those of
        // another.
        m_settings.folder = (test::dataFolder() + "recorder/").toStdString()
                            + testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    // Takes m_settings as they stand at the call, so a test changes them first.
    std::unique_ptr<CSegmentRecorder> recorder() const
    {
        return std::make_unique<CSegmentRecorder>(streamAddress("gate", 1, ovixzentor::Stream::MainStream), m_settings);
    }

    static std::vector<Record> recordsOf(const CSegmentRecorder& recorder)
    {
        return recorder.records()->records(0, std::numeric_limits<std::time_t>::max());
    }

    /// A file that is more than the header, so that a picture is in it.
    static bool hasPictures(const std::vector<Record>& records, size_t count)
    {
        std::error_code error;
        // The count is compared first, so that the index exists. With a count of 2 the second
        // record's file is measured, not the first's.
        return records.size() >= count && fs::file_size(records[count - 1].path, error) > 10000;
    }

    /// `previous` is the record before, which may have taken the second of this one's first picture: a busy machine
    /// can start two short files with the same key frame, and then the later one is named a second after the other.
    static void expectReadable(const Record& record, const Record* previous = nullptr)
    {
        media::FileInfo info;
        EXPECT_FALSE(media::readFileInfo(record.path, info)) << record.path;
        EXPECT_GT(info.duration, 0ms) << record.path;
        // The name is the second of the first picture, which a recording takes from before it began.
        const std::time_t named = previous ? std::max(info.beginTime, previous->begin + 1) : info.beginTime;
        // If the previous record began at second 100 and this one's first picture is also from
        // second 100, `named` is 101, and a begin from 100 to 102 passes.
        EXPECT_NEAR(static_cast<double>(named), static_cast<double>(record.begin), 1) << record.path;
    }

    std::shared_ptr<CDevice> m_device;
    SegmentSettings m_settings;
};

TEST_F(SegmentRecorderTest, AnOutageEndsTheFileAndTheNextBeginsWhenTheStreamIsBack)
{
    const auto gate = recorder();
    gate->start();
    ASSERT_TRUE(test::waitUntil([&] { return hasPictures(recordsOf(*gate), 1); }));

    // The recorder isn't started again, so the second record can only come from its own
    // reconnecting.
    m_device->dropStreams();
    ASSERT_TRUE(test::waitUntil([&] { return hasPictures(recordsOf(*gate), 2); }));
    gate->stop();

    const std::vector<Record> records = recordsOf(*gate);
    ASSERT_EQ(records.size(), 2U);
    EXPECT_LE(records[0].end, records[1].begin) << "a gap, not an overlap";
    for (const Record& record : records) {
        EXPECT_EQ(record.type, RecordType::Timed);
        expectReadable(record);
    }
    EXPECT_TRUE(gate->isHealthy());
}

TEST_F(SegmentRecorderTest, RollsToANewFileAfterTheSegmentLength)
{
    m_settings.segmentLength = 2s;
    const auto gate = recorder();
    gate->start();
    ASSERT_TRUE(test::waitUntil([&] { return hasPictures(recordsOf(*gate), 3); }));
    gate->stop();

    const std::vector<Record> records = recordsOf(*gate);
    for (size_t i = 0; i < records.size(); ++i) {
        expectReadable(records[i], i > 0 ? &records[i - 1] : nullptr);
        if (i > 0)
            EXPECT_LT(records[i - 1].begin, records[i].begin);
    }
}

TEST_F(SegmentRecorderTest, DeletesWhatIsOlderThanTheRetentionAndNothingElse)
{
    m_settings.retention = 2h;
    // An output stream creates no folders, and the old files must be in place before the recorder
    // starts.
    fs::create_directories(m_settings.folder);
    // The name tells when the segment began, `age` ago, and the last write, ten minutes later,
    // stands for its end. With a retention of 2 h, an age of 3 h ends 2 h 50 min ago and is
    // deleted, while 2 h 5 min ends 1 h 55 min ago and stays.
    const auto segment = [&](std::chrono::seconds age, const std::string& name = {}) {
        const std::time_t begin = std::time(nullptr) - age.count();
        const std::string path = m_settings.folder + '/' + (name.empty() ? recordFileName(begin) : name);
        std::ofstream(path) << "old";
        fs::last_write_time(path, fs::file_time_type::clock::now() - age + 10min);
        return path;
    };
    const std::string expired = segment(72h);
    const std::string endsTooEarly = segment(3h);
    const std::string endsInTime = segment(2h + 5min);
    const std::string recent = segment(1h);
    // As old as the first file, so nothing but its name can save it.
    const std::string foreign = segment(72h, "notes.txt");

    const auto gate = recorder();
    // No wait lies between start and stop: the deletion has to be done by the time that stop
    // returns.
    gate->start();
    gate->stop();
    EXPECT_FALSE(fs::exists(expired));
    EXPECT_FALSE(fs::exists(endsTooEarly));
    EXPECT_TRUE(fs::exists(endsInTime)) << "its end is within the retention";
    EXPECT_TRUE(fs::exists(recent));
    EXPECT_TRUE(fs::exists(foreign)) << "only recordings are deleted";
}

TEST_F(SegmentRecorderTest, AFullDiskStopsTheRecordingWithOneErrorAndKeepsTheFile)
{
    // A limit on the size of files stands for a full disk: writes beyond it fail.
    std::signal(SIGXFSZ, SIG_IGN);
    // With the signal ignored, a write beyond the limit returns an error instead of ending the
    // process.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit before = limit;
    // Lowers the soft limit alone, which a process may raise again up to the hard one.
    limit.rlim_cur = 300'000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);

    const auto gate = recorder();
    gate->start();
    // Kept in a variable and asserted only after the limit is restored. A failed assertion returns
    // at once and would leave the limit on for later tests in this process.
    const bool stopped = test::waitUntil([&] { return !gate->isHealthy(); });
    m_device->dropStreams(); // a new connection must not begin a new file
    gate->stop();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
    ASSERT_TRUE(stopped);

    const std::vector<Record> records = recordsOf(*gate);
    ASSERT_EQ(records.size(), 1U);
    expectReadable(records.front());
    EXPECT_EQ(test::logText().count("Recording " + QString::fromStdString(records.front().path) + " stopped"), 1);
}

TEST(SafeFileName, KeepsEveryNameInsideItsFolder)
{
    // A percent sign is coded too, so a coded name can't be confused with one that held the code
    // literally. Bytes outside ASCII are coded one by one: "ü" is two bytes in UTF-8 and becomes
    // %C3%BC. The empty name gets a lone percent sign, so that it still names a file.
    const std::pair<std::string, std::string> cases[] = {
        {"Gate", "Gate"},
        {"Yard/Gate", "Yard%2FGate"},
        {"../../etc", "%2E%2E%2F%2E%2E%2Fetc"},
        {"..", "%2E%2E"},
        {".hidden", "%2Ehidden"},
        {"a\\b", "a%5Cb"},
        {"50%", "50%25"},
        {"", "%"},
        {"Tür", "T%C3%BCr"},
    };
    for (const auto& [name, safe] : cases)
        EXPECT_EQ(safeFileName(name), safe) << name;
    EXPECT_NE(safeFileName("a/b"), safeFileName("a_b"));
    // The first becomes "a%252Fb", the second "a%2Fb".
    EXPECT_NE(safeFileName("a%2Fb"), safeFileName("a/b"));
}

TEST(RecordFileName, NamesARecordAfterItsBeginAndReadsThatBack)
{
    constexpr std::time_t kBegin = 1773489659; // 2026-03-14 12:00:59 UTC
    EXPECT_EQ(recordFileName(kBegin), "20260314T120059Z.mkv");
    EXPECT_EQ(recordFileBegin(recordFileName(kBegin)), kBegin);
    // Another extension, no extension, no time, a month 13 and an empty name: each gives -1
    // instead of a time.
    for (const char* other : {"20260314T120059Z.avi", "20260314T120059Z", "notes.mkv", "20261314T120059Z.mkv", ""})
        EXPECT_EQ(recordFileBegin(other), -1) << other;
}

} // namespace
