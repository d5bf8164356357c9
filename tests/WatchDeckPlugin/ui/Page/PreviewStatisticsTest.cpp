/*
 * Checks how the distinct device channels that the windows preview are counted at each tick, and
 * what reaches the file and the usage upload. A manual clock drives the ticks, an upload handler
 * collects the counts in uploads, and fileCounts() reads them back from the written lines.
 * Counting needs an attached upload service, so the tests that expect counts call switchUploadOn()
 * before they tick.
 */
#include "../PageTest.h"

#include <LiveCore/CycleClock.h>
#include <UtilityKit/EventUploadMgr.h>
#include <WatchDeckPlugin/ui/Page/PreviewStatistics.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

using utilkitlib::CEventUploadMgr;
using WatchDeckPlugin::CPreviewStatistics;

// The page's windows as the statistics count them, ten minutes a tick on a clock of the test's own.
class PreviewStatistics : public test::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The clock comes first, so that the statistics start on it and not on real time.
        clock = std::make_unique<LiveCore::CManualCycleClock>();
        statistics = std::make_unique<CPreviewStatistics>(area(), file);
    }

    ~PreviewStatistics() override
    {
        // The statistics go before the clock they run on. The handler holds this fixture while the
        // upload manager is shared, so it is detached before the fixture is gone.
        statistics.reset();
        clock.reset();
        CEventUploadMgr::Instance()->attachService({});
    }

    void switchUploadOn()
    {
        CEventUploadMgr::Instance()->attachService(
            [this](utilkitlib::EventKey key, const CEventUploadMgr::Values& values) {
                const auto count = values.find("preview_route_count");
                if (count != values.end()) {
                    EXPECT_EQ(key, utilkitlib::EventKey::Preview);
                    uploads.push_back(count->second);
                }
                return true;
            });
    }

    void show(const std::vector<std::string>& cameras)
    {
        for (int place = 0; place < int(cameras.size()); ++place) {
            CStreamPlayWindow* playWindow = window(place);
            ASSERT_TRUE(page->StartCameraLiveView(&site.camera(cameras[place]), playWindow, false));
            ASSERT_TRUE(test::waitUntil([&] { return playWindow->IsPreviewing(); })) << cameras[place];
        }
    }

    void tick(int ticks = 1) const { clock->advance(int64_t(ticks) * CPreviewStatistics::kTickMsec); }

    /// The route counts that the file's lines give, in their order.
    std::vector<int> fileCounts() const
    {
        QFile lines(file);
        if (!lines.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        // The whole line must match. One that does not fails the test and is counted as 0.
        static const QRegularExpression line(R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] \[PREVIEW_ROUTE\] (\d+)$)");
        std::vector<int> counts;
        QTextStream stream(&lines);
        while (!stream.atEnd()) {
            const QString text = stream.readLine();
            const QRegularExpressionMatch match = line.match(text);
            EXPECT_TRUE(match.hasMatch()) << text.toStdString();
            counts.push_back(match.captured(1).toInt());
        }
        return counts;
    }

    QTemporaryDir folder;
    // Made from folder, which therefore has to be declared above it.
    const QString file = folder.filePath("systemData.txt");
    std::unique_ptr<LiveCore::CManualCycleClock> clock;
    std::unique_ptr<CPreviewStatistics> statistics;
    std::vector<std::string> uploads;
};

TEST_F(PreviewStatistics, CountNothingWhileUsageUploadIsOff)
{
    show({"Gate"});
    tick(CPreviewStatistics::kTicksPerUpload);
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(PreviewStatistics, CountEachChannelOfEachDeviceOnce)
{
    switchUploadOn();
    // Gate twice is one route; Gate and Dock share their channel number, but not their device.
    show({"Gate", "Gate", "Dock"});
    ASSERT_EQ(site.camera("Gate").getCameraChannelData().sdkChannel,
              site.camera("Dock").getCameraChannelData().sdkChannel);
    // Three windows play, but the one line written says 2.
    tick();
    EXPECT_EQ(fileCounts(), std::vector<int>{2});
}

TEST_F(PreviewStatistics, UploadAChangedCountAtEverySeventhTickAndNeverNone)
{
    switchUploadOn();
    tick(CPreviewStatistics::kTicksPerUpload);
    EXPECT_TRUE(uploads.empty());

    show({"Gate", "Dock", "Lobby"});
    tick(CPreviewStatistics::kTicksPerUpload - 1);
    EXPECT_TRUE(uploads.empty());
    tick();
    EXPECT_EQ(uploads, std::vector<std::string>{"3"});
    // Seven more ticks with the count still at 3 add no upload.
    tick(CPreviewStatistics::kTicksPerUpload);
    EXPECT_EQ(uploads, std::vector<std::string>{"3"});

    page->GetCurrentController()->StopPlayWindow(window(2));
    ASSERT_TRUE(test::waitUntil([&] { return !window(2)->IsPreviewing(); }));
    tick(CPreviewStatistics::kTicksPerUpload);
    EXPECT_EQ(uploads, (std::vector<std::string>{"3", "2"}));

    // The file gets a line at each tick, zeros included: 7 without a picture, 14 with three
    // cameras and 7 after one stopped, 28 in all.
    std::vector<int> expected(7, 0);
    expected.insert(expected.end(), 14, 3);
    expected.insert(expected.end(), 7, 2);
    EXPECT_EQ(fileCounts(), expected);
}

TEST_F(PreviewStatistics, UploadEvenWhenTheFileCannotBeWritten)
{
    switchUploadOn();
    // The folder "missing" is not there, so the file cannot be opened, and the count of 1 must
    // still be uploaded.
    statistics = std::make_unique<CPreviewStatistics>(area(), folder.filePath("missing/systemData.txt"));
    show({"Gate"});
    tick(CPreviewStatistics::kTicksPerUpload);
    EXPECT_EQ(uploads, std::vector<std::string>{"1"});
}

} // namespace
