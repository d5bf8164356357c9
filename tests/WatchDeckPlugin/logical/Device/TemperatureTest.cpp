/*
 * Feeds temperature records to a batcher and opens and closes a receiver's link to a thermal
 * camera. Records of placed rules gather in a batch until one is marked as its end, which empties
 * it and may note its time. The link itself is not visible, so its life is followed by the number
 * of threads in the process.
 */
#include <Bedrock/ErrorPairs.h>
#include <WatchDeckPlugin/logical/Device/TemperatureRealData.h>
#include <support/Environment.h>
#include <support/Printers.h>
#include <support/Site.h>
#include <support/Threads.h>
#include <support/Wait.h>

#include <gtest/gtest.h>

using namespace WatchDeckPlugin;
using Upload = QDEV_THERMOMETRY_UPLOAD;

namespace {

// Adds one whole record. Given a time, the record is also marked as the end of the batch.
void add(CTemperatureBatcher& batcher, Upload::RuleKind kind, float x, std::optional<std::uint32_t> endsBatchAt = {})
{
    Upload record{};
    record.ruleKind = kind;
    record.pointX = x;
    record.batchMark = endsBatchAt ? Upload::EndOfBatch : Upload::InsideBatch;
    record.time = endsBatchAt.value_or(0);
    batcher.AddBlock(&record, sizeof record);
}

TEST(Temperatures, OnlyWholeRecordsOfPlacedRulesJoinTheBatch)
{
    CTemperatureBatcher batcher;
    add(batcher, Upload::PointRule, 0);
    // Differs from zero only by rounding, so the point still counts as unplaced, whereas 0.0001 is
    // a place.
    add(batcher, Upload::PointRule, -0.00001F);
    add(batcher, Upload::AreaRule, 0);
    add(batcher, Upload::PointRule, 0.0001F);
    EXPECT_EQ(batcher.GetBatch().size(), 2U);

    const Upload block = batcher.GetLastRecord();
    batcher.AddBlock(&block, 0);
    EXPECT_TRUE(batcher.IsEndOfData());
    // One byte short, so nothing of the block is used: the last x reads 0, not the 0.0001 just
    // added, and the batch keeps its two records.
    batcher.AddBlock(&block, sizeof block - 1);
    EXPECT_FALSE(batcher.IsEndOfData());
    EXPECT_EQ(batcher.GetLastRecord().pointX, 0);
    EXPECT_EQ(batcher.GetBatch().size(), 2U);

    // An unplaced rule that ends the batch is still dropped, but the batch ends with it: a camera whose last rule
    // is unplaced would otherwise grow its batch for as long as the link stays open.
    add(batcher, Upload::PointRule, 0, 1000);
    EXPECT_TRUE(batcher.GetBatch().empty());
    EXPECT_EQ(batcher.GetLastBatchTime(), std::nullopt);
}

TEST(Temperatures, ABatchIsAcceptedEveryFiveMinutes)
{
    CTemperatureBatcher batcher;
    // From 100, a batch at 399 comes after 299 seconds and is too early, while 400 completes the
    // 300. A time that goes back, 10 after 400, is not accepted either, which an unsigned
    // difference would get wrong.
    for (const auto& [time, accepted] : {std::pair{100, 100}, {399, 100}, {400, 400}, {10, 400}}) {
        add(batcher, Upload::LineRule, 0, time);
        EXPECT_TRUE(batcher.GetBatch().empty());
        EXPECT_EQ(batcher.GetLastBatchTime(), accepted);
    }
}

TEST(Temperatures, AReceiverHoldsOneLinkAndClosesItWhenItGoes)
{
    host::CameraDescription boiler;
    boiler.name = "Boiler";
    boiler.isThermal = true;
    const test::Site site(host::SiteDescription{{{"Cellar", {boiler}}}, {}});
    std::size_t threadsWithOneLink = 0;
    {
        CTemperatureRealData receiver;
        EXPECT_FALSE(receiver.StartCallBack(nullptr));
        EXPECT_TRUE(receiver.StartCallBack(&site.camera("Boiler")));
        threadsWithOneLink = test::threadCount();
        EXPECT_TRUE(receiver.StartCallBack(&site.camera("Boiler")));
    }
    // Fewer threads than with one link means that none is left. Had the second start kept the
    // first link open, the count could not fall below that mark.
    EXPECT_TRUE(test::waitUntil([&] { return test::threadCount() < threadsWithOneLink; }));

    CTemperatureRealData receiver;
    EXPECT_TRUE(receiver.StartCallBack(&site.camera("Boiler")));
    site.device("Boiler").failWith(Bedrock::Error::kNotSupported);
    EXPECT_FALSE(receiver.StartCallBack(&site.camera("Boiler")));
    EXPECT_TRUE(test::logText().contains("QDEV_StartRemoteConfig failed, [50]-["));
    EXPECT_EQ(Bedrock::Error::GetLastError().module, Bedrock::Error::kDeviceModule);
    // The failed start had already closed the earlier link, so there is nothing left to stop.
    EXPECT_FALSE(receiver.StopCallBack());
}

} // namespace
