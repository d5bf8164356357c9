/*
 * Feeds hand-made temperature blocks and manual rule records to the two thermometry data objects
 * and checks the outlines and readings they hand on. A block holds all its rules at once and
 * replaces the reading before it, while manual records come one by one and are handed on when a
 * marker ends the batch. Outlines arrive as parts of the picture and leave in pixels, so each
 * fixture sets a picture size first. The last test covers the calls that need a camera and what
 * happens when it or its device refuses.
 */
#include <Bedrock/ErrorPairs.h>
#include <playwindow/controller/Thermometry/LiveManualThermometryData.h>
#include <playwindow/controller/Thermometry/ThermometricData.h>
#include <support/Environment.h>
#include <support/Site.h>

#include <QSignalSpy>

#include <gmock/gmock.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

using LiveCore::THERMOMETRY_FRAME;
using LiveCore::THERMOMETRY_RULE;
using testing::ElementsAre;

/// A block of rules, each given by its type, its temperatures and its outline in thousandths.
class Block {
public:
    // Clears every rule slot, so a slot that a test leaves alone has no points, and the rule count
    // is 0 until count() is called.
    Block() { std::memset(&m_frame, 0, sizeof m_frame); }

    Block& count(int rules)
    {
        m_frame.ruleCount = static_cast<uint8_t>(rules);
        return *this;
    }
    // Fills the slot at the given place, which need not follow the one before. The points are
    // copied into the rule's own fixed array, so there may be no more than kMaxPoints of them.
    Block& rule(int at, int32_t type, std::vector<THERMOMETRY_RULE::Point> points, float maximum = 0, float minimum = 0,
                float average = 0, float difference = 0)
    {
        THERMOMETRY_RULE& rule = m_frame.rules[at];
        rule.type = type;
        rule.maximum = maximum;
        rule.minimum = minimum;
        rule.average = average;
        rule.difference = difference;
        rule.pointCount = static_cast<int32_t>(points.size());
        std::copy(points.begin(), points.end(), rule.points);
        return *this;
    }
    // Changes only the stated number of points, not the points. It has to follow rule(), which
    // sets that number itself.
    Block& pointCount(int at, int32_t count)
    {
        m_frame.rules[at].pointCount = count;
        return *this;
    }
    // Points into this block, so it is good only as long as the block lives.
    const char* data() const { return reinterpret_cast<const char*>(&m_frame); }

private:
    THERMOMETRY_FRAME m_frame;
};

class ThermometricData : public testing::Test {
protected:
    // With this size, x in thousandths equals x in pixels and y is halved, which makes the
    // expected points easy to work out.
    ThermometricData() { data.SetPictureSize(1000, 500); }

    QMap<int, QPolygon> deliver(const Block& block)
    {
        // The spy lives for one delivery and is read right after the call, so the signal must come
        // within it, once for each block.
        QSignalSpy spy(&data, &CThermometricData::SignalRealRect);
        data.OnThermometricData(block.data(), CThermometricData::kDataBytes);
        EXPECT_EQ(spy.size(), 1);
        return spy.isEmpty() ? QMap<int, QPolygon>() : spy.front().front().value<QMap<int, QPolygon>>();
    }

    CThermometricData data;
};

TEST_F(ThermometricData, OutlinesTheCountedRulesInThePicturesPixels)
{
    // The count is of rules with a shape, not of slots. Slot 0 is the first, slot 1 has only the
    // origin and is passed over, and slot 3 is the second, so slot 5 is not reached.
    const QMap<int, QPolygon> rules = deliver(Block()
                                                  .count(2)
                                                  .rule(0, THERMOMETRY_RULE::AreaRule, {{100, 200}, {0, 0}, {500, 400}})
                                                  .rule(1, THERMOMETRY_RULE::AreaRule, {{0, 0}})
                                                  .rule(3, THERMOMETRY_RULE::LineRule, {{250, 1000}, {750, 1000}})
                                                  .rule(5, THERMOMETRY_RULE::PointRule, {{500, 500}}));
    EXPECT_THAT(rules.keys(), ElementsAre(0, 3)) << "points at the origin count for nothing, nor a rule of them";
    // The origin is dropped from the outline. The point 100, 200 becomes 100 * 1000 / 1000 = 100
    // and 200 * 500 / 1000 = 100.
    EXPECT_EQ(rules[0], QPolygon(QVector<QPoint>{QPoint(100, 100), QPoint(500, 200)}));
    EXPECT_EQ(rules[3], QPolygon(QVector<QPoint>{QPoint(250, 500), QPoint(750, 500)}));

    EXPECT_THAT(deliver(Block().rule(20, THERMOMETRY_RULE::PointRule, {{1, 1}})).keys(), ElementsAre(20))
        << "a count of 0 looks at every rule";
}

TEST_F(ThermometricData, ReadsNoFurtherThanTheRoomOfARule)
{
    const std::vector<THERMOMETRY_RULE::Point> full(THERMOMETRY_RULE::kMaxPoints, {10, 10});
    // A stated count of 1000 is cut to the room of a rule, and a negative one reads no point,
    // which leaves rule 1 without a shape although its first point is set.
    const QMap<int, QPolygon> rules = deliver(Block()
                                                  .rule(0, THERMOMETRY_RULE::AreaRule, full)
                                                  .pointCount(0, 1000)
                                                  .rule(1, THERMOMETRY_RULE::AreaRule, {{10, 10}})
                                                  .pointCount(1, -3));
    EXPECT_EQ(rules[0].size(), THERMOMETRY_RULE::kMaxPoints);
    EXPECT_FALSE(rules.contains(1));
}

TEST_F(ThermometricData, ReadsARuleAsTheWindowShowsIt)
{
    struct Case {
        int32_t type;
        float maximum, minimum, average, difference;
        bool invalid;
        float shownMaximum, shownAverage, shownDifference, shownCurrent;
    };
    // A point rule shows its average as the current value, and 36.46 is rounded to 36.5. An
    // average of 0.000005 counts as zero, so that row is invalid despite a maximum of 40. A
    // difference of 3 alone makes an area valid but not a line, whose difference is not shown even
    // when the other values are.
    const Case cases[] = {
        {THERMOMETRY_RULE::PointRule, 0, 0, 36.46F, 0, false, 0, 0, 0, 36.5F},
        {THERMOMETRY_RULE::PointRule, 40, 0, 0.000005F, 0, true, 0, 0, 0, 0},
        {THERMOMETRY_RULE::AreaRule, 36.46F, 20, 0.04F, 16.46F, false, 36.5F, 0.0F, 16.5F, 0},
        {THERMOMETRY_RULE::AreaRule, 0, 0, 0, 3, false, 0, 0, 3, 0},
        {THERMOMETRY_RULE::LineRule, 0, 0, 0, 3, true, 0, 0, 0, 0},
        {THERMOMETRY_RULE::LineRule, 50, 10, 30, 40, false, 50, 30, 0, 0},
    };
    for (const Case& c : cases) {
        deliver(Block().rule(2, c.type, {{1, 1}}, c.maximum, c.minimum, c.average, c.difference));
        const TemperatureInfo info = data.GetTemperatureInfo(2);
        EXPECT_EQ(info.invalid, c.invalid) << c.type << " " << c.average;
        EXPECT_EQ(info.ruleType, c.type);
        EXPECT_FLOAT_EQ(info.maximum, c.shownMaximum);
        EXPECT_FLOAT_EQ(info.average, c.shownAverage);
        EXPECT_FLOAT_EQ(info.difference, c.shownDifference);
        EXPECT_FLOAT_EQ(info.current, c.shownCurrent);
    }

    // An empty block replaces the stored reading, so the values of the last case must not be shown
    // any longer.
    data.OnThermometricData(nullptr, 0);
    EXPECT_TRUE(data.GetTemperatureInfo(2).invalid) << "an empty block has nothing to show";
    EXPECT_TRUE(data.GetTemperatureInfo(21).invalid);
}

// Blocks are written on the stream's thread while the window reads them: a reading comes whole from one block.
TEST_F(ThermometricData, AReaderSeesWholeBlocksOnly)
{
    // The two blocks differ in all four values, so a reading put together from both matches
    // neither.
    const Block cool = Block().rule(0, THERMOMETRY_RULE::AreaRule, {{1, 1}}, 20, 10, 15, 10);
    const Block hot = Block().rule(0, THERMOMETRY_RULE::AreaRule, {{1, 1}}, 80, 60, 70, 20);
    // The first block is in place before the thread starts, so the reader cannot meet an empty
    // state and count it as mixed.
    data.OnThermometricData(cool.data(), CThermometricData::kDataBytes);
    std::atomic_bool done = false;
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i)
            data.OnThermometricData((i % 2 ? hot : cool).data(), CThermometricData::kDataBytes);
        done = true;
    });
    int mixed = 0;
    // Reads for as long as the writer runs, so the reads fall between and during its 2000 writes.
    while (!done) {
        const TemperatureInfo info = data.GetTemperatureInfo(0);
        const bool isCool = info.maximum == 20 && info.minimum == 10 && info.average == 15 && info.difference == 10;
        const bool isHot = info.maximum == 80 && info.minimum == 60 && info.average == 70 && info.difference == 20;
        mixed += !isCool && !isHot;
    }
    // Joined before the check, because destroying a thread that can still be joined ends the
    // program.
    writer.join();
    EXPECT_EQ(mixed, 0);
}

/// Feeds records to the data object as the device's stream would.
class ManualData : public testing::Test {
protected:
    // Manual points are fractions of the picture: 0.5 of 704 is 352 and 0.25 of 576 is 144.
    ManualData() { data.SetPictureSize(704, 576); }

    static QKIT_MANUAL_THERMOMETRY record(uint8_t id, uint8_t type, bool last, std::vector<QKIT_POINT> points = {})
    {
        QKIT_MANUAL_THERMOMETRY r;
        std::memset(&r, 0, sizeof r);
        r.dwSize = sizeof r;
        r.byRuleID = id;
        r.byRuleType = type;
        // The marker is 2 on the record that ends a batch and 1 on one that more will follow.
        r.byBatchMarker = last ? 2 : 1;
        // A point rule has its place in a field of its own, besides the array that the other
        // shapes use.
        if (type == QKIT_MANUAL_THERMOMETRY::PointRule && !points.empty())
            r.struPoint = points.front();
        r.dwPointNum = static_cast<uint32_t>(points.size());
        std::copy(points.begin(), points.end(), r.struPoints);
        return r;
    }

    // The record is a copy that is gone when this returns, so the object has to keep its own copy
    // of whatever it needs later. The last argument tells the static callback which object to
    // serve.
    void send(QKIT_MANUAL_THERMOMETRY r) { CLiveManualThermometryData::StreamCallback(2, &r, sizeof r, &data); }

    CLiveManualThermometryData data;
    QSignalSpy shapes{&data, &CLiveManualThermometryData::SignalManualThermometryRect};
    QSignalSpy lists{&data, &CLiveManualThermometryData::SignalManualThermometryData};

    // Needs at least one signal to have been heard, since back() may not be called on an empty
    // list.
    QMap<int, CLiveManualThermometryData::LiveManualStruct> lastShapes() const
    {
        return shapes.back().front().value<QMap<int, CLiveManualThermometryData::LiveManualStruct>>();
    }
    std::vector<QKIT_MANUAL_THERMOMETRY> lastList() const
    {
        return lists.back().front().value<std::vector<QKIT_MANUAL_THERMOMETRY>>();
    }
};

constexpr auto kPoint = QKIT_MANUAL_THERMOMETRY::PointRule;
constexpr auto kLine = QKIT_MANUAL_THERMOMETRY::LineRule;

TEST_F(ManualData, HandsOnABatchOnlyWhenItIsComplete)
{
    send(record(1, kPoint, false, {{0.5F, 0.25F}}));
    send(record(2, kLine, false, {{0, 0}, {0, 0}}));
    EXPECT_TRUE(shapes.isEmpty());
    EXPECT_TRUE(lists.isEmpty());
    // This record ends the batch, and only now are the shapes and the list sent, once each. Its
    // middle point is the origin and drops out of the outline, and 0.1 * 704 = 70.4 becomes 70.
    send(record(3, kLine, true, {{0.1F, 0.5F}, {0, 0}, {1, 1}}));

    ASSERT_EQ(shapes.size(), 1);
    const auto rules = lastShapes();
    EXPECT_THAT(rules.keys(), ElementsAre(1, 3)) << "a rule whose points are all at the origin has no shape";
    EXPECT_EQ(rules[1].shape, QPolygon(QVector<QPoint>{QPoint(352, 144)}));
    EXPECT_EQ(rules[3].shape, QPolygon(QVector<QPoint>{QPoint(70, 288), QPoint(704, 576)}));
    ASSERT_EQ(lists.size(), 1);
    // The list keeps rule 2, which has no shape, so it has three records against two shapes.
    EXPECT_THAT(lastList(), testing::SizeIs(3));
    EXPECT_THAT(data.RuleRecords(), testing::SizeIs(3));
}

TEST_F(ManualData, RuleZeroEmptiesTheListAtOnce)
{
    send(record(1, kPoint, true, {{0.5F, 0.5F}}));
    send(record(2, kPoint, false, {{0.5F, 0.5F}}));
    // Rule 0 acts although its marker says that more will follow. It drops the finished rule 1 and
    // the pending rule 2, and sends an empty list but no new shapes.
    send(record(0, kPoint, false));
    ASSERT_EQ(lists.size(), 2);
    EXPECT_TRUE(lastList().empty());
    EXPECT_TRUE(data.RuleRecords().empty());
    EXPECT_EQ(shapes.size(), 1);
}

// A point at the origin stands for no rule. When it ends its batch, the batch is still handed on.
TEST_F(ManualData, APointAtTheOriginEndsItsBatchWithoutJoiningIt)
{
    send(record(1, kPoint, false, {{0.5F, 0.5F}}));
    send(record(2, kPoint, true, {{0, 0}}));
    ASSERT_EQ(lists.size(), 1);
    EXPECT_THAT(lastList(), testing::SizeIs(1));
    EXPECT_EQ(lastList().front().byRuleID, 1);
    EXPECT_THAT(lastShapes().keys(), ElementsAre(1));

    // This batch holds one record, and so does the list: the new batch replaces the earlier one,
    // and rule 1 is not carried over.
    send(record(3, kPoint, true, {{0.25F, 0.25F}}));
    EXPECT_THAT(lastList(), testing::SizeIs(1)) << "nothing of the earlier batch is left pending";
}

TEST_F(ManualData, IgnoresWhatIsNotARecord)
{
    // The record is a complete batch by itself, so any of the three calls that got through would
    // send a list at once. They are one byte short, without a record, and without an object.
    QKIT_MANUAL_THERMOMETRY r = record(1, kPoint, true, {{0.5F, 0.5F}});
    CLiveManualThermometryData::StreamCallback(2, &r, sizeof r - 1, &data);
    CLiveManualThermometryData::StreamCallback(2, nullptr, sizeof r, &data);
    CLiveManualThermometryData::StreamCallback(2, &r, sizeof r, nullptr);
    EXPECT_TRUE(lists.isEmpty());
}

TEST_F(ManualData, RefusesWhatCannotReachADevice)
{
    test::Site site;
    ovixzentor::ICamera* camera = &site.camera("Gate");
    EXPECT_FALSE(data.StopCallBack()) << "no stream is open";
    EXPECT_FALSE(data.StartCallBack(nullptr));
    EXPECT_FALSE(data.StartCallBack(camera)) << "the camera is not a thermal one";
    EXPECT_FALSE(data.IsStreamOpen());
    // These refusals are decided before a device is asked, so the log has no error. The check must
    // come before the next step, which does write one.
    EXPECT_FALSE(test::logText().contains("ERROR")) << "nothing that was asked for failed";

    // A camera that says it measures, on a device that refuses: that did fail.
    site.camera("Gate").amendRecords([](host::CameraRecords& records) { records.ability.manualThermometry = true; });
    // The camera now passes the ability check, so the call gets as far as the device and its
    // refusal is logged.
    EXPECT_FALSE(data.StartCallBack(camera));
    EXPECT_TRUE(test::logText().contains("QDEV_StartRemoteConfig failed, [50]-[23]."));
    // Takes the ability back, so that the calls below are refused as not supported and do not
    // reach the device.
    site.camera("Gate").amendRecords([](host::CameraRecords& records) { records.ability.manualThermometry = false; });

    CLiveManualThermometryData unsized;
    EXPECT_FALSE(unsized.SetManualThermometryData(10, 10, 10, 10, 2, camera)) << "no picture size yet";
    // Here the picture size is set, but 7 is not a type that can be drawn.
    EXPECT_FALSE(data.SetManualThermometryData(10, 10, 10, 10, 7, camera));
    for (const int type : {2, 3}) {
        EXPECT_FALSE(data.SetManualThermometryData(10, 10, 50, 50, type, camera)) << type;
        EXPECT_EQ(data.GetLastError(), Bedrock::Error::kNotSupported.code) << type;
    }

    QSignalSpy cancelled(&data, &CLiveManualThermometryData::SignalManualThermometryCancelID);
    EXPECT_FALSE(data.DeleteManualTherData(camera, 4));
    EXPECT_THAT(cancelled, testing::SizeIs(1)) << "told whatever the device answers";
    // No rule has been received in this test, so the list is empty and the call succeeds without
    // the device, which refused the single deletion above.
    EXPECT_TRUE(data.DeleteAllManualTherData(camera)) << "there is nothing to delete";
}

} // namespace
