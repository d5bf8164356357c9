/*
 * Checks that three views of one thermal scene agree: the picture that CScene films, the
 * temperature that sceneCelsius gives for a place, and the readings that measure takes over a
 * rule's outline. Places are fractions of the picture, so they hold for whatever size is filmed,
 * and the time is passed in, so a reading can be repeated. The last test needs no scene: it fills
 * a channel's manual rules and checks which error each refusal gives.
 */
#include <Bedrock/ErrorPairs.h>
#include <devices/Scene.h>
#include <devices/Thermal.h>

#include <gmock/gmock.h>

using namespace devices;

namespace {

// 2024-06-01 12:00:00 UTC, in seconds since the epoch.
constexpr double kNoon = 1717243200;

/// Where a rule's outline lies, in fractions of the picture.
QRectF boundsOf(const DeviceRule& rule)
{
    QPolygonF polygon;
    for (const QPointF& point : rule.outline)
        polygon << point;
    return polygon.boundingRect();
}

TEST(ThermalScene, TheBrightestPixelIsWhereTheHottestRuleMeasures)
{
    ChannelSpec channel;
    channel.name = "Paint Store";
    channel.isThermal = true;
    const QSize size(320, 180);
    const QImage picture = CScene(channel, size).film(QDateTime::fromSecsSinceEpoch(static_cast<qint64>(kNoon)));

    // Below the captions, which are white.
    QPoint brightest;
    // Below the darkest grey, 0, so that the first pixel always counts. Of equally bright pixels
    // the first one found stays.
    int brightness = -1;
    // With a height of 180 the search covers rows 45 to 179.
    for (int y = size.height() / 4; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (const int value = qGray(picture.pixel(x, y)); value > brightness) {
                brightness = value;
                brightest = {x, y};
            }
        }
    }
    const QPointF at(static_cast<double>(brightest.x()) / size.width(),
                     static_cast<double>(brightest.y()) / size.height());

    const std::vector<DeviceRule> rules = deviceRules();
    const auto hottest = std::max_element(rules.begin(), rules.end(), [](const DeviceRule& a, const DeviceRule& b) {
        return measure(a.shape, a.outline, kNoon).maximum < measure(b.shape, b.outline, kNoon).maximum;
    });
    EXPECT_TRUE(boundsOf(*hottest).contains(at)) << at.x() << ", " << at.y();
    // One side is read at the brightest pixel, the other over the rule's outline, so they may
    // differ by up to three degrees.
    EXPECT_NEAR(sceneCelsius(at, kNoon), measure(hottest->shape, hottest->outline, kNoon).maximum, 3);
    EXPECT_LT(qGray(picture.pixel((coldestPlace().x() * size.width()), coldestPlace().y() * size.height())), 40);
}

TEST(ThermalScene, EachRuleReadsItsOwnPartOfTheScene)
{
    const std::vector<DeviceRule> rules = deviceRules();
    ASSERT_THAT(rules, testing::SizeIs(4));
    const RuleReading hot = measure(rules[0].shape, rules[0].outline, kNoon);
    const RuleReading cold = measure(rules[1].shape, rules[1].outline, kNoon);
    EXPECT_GT(hot.maximum, 80);
    EXPECT_LT(cold.minimum, -5);
    EXPECT_FLOAT_EQ(hot.difference, hot.maximum - hot.minimum);
    EXPECT_LT(hot.minimum, hot.average);
    EXPECT_LT(hot.average, hot.maximum);

    // A point has a single place to read, so its minimum, maximum and average are the same.
    const RuleReading point = measure(RuleShape::Point, {hottestPlace()}, kNoon);
    EXPECT_FLOAT_EQ(point.minimum, point.maximum);
    EXPECT_NEAR(point.average, sceneCelsius(hottestPlace(), kNoon), 0.01);
    // An outline without points reads as 0.
    EXPECT_EQ(measure(RuleShape::Area, {}, kNoon).maximum, 0);
}

TEST(ThermalScene, TheWalkerWarmsWhereHeIsOnly)
{
    const QPointF path(0.5, 0.86);
    double warmest = sceneCelsius(path, kNoon);
    double coolest = warmest;
    // The walker may be elsewhere at noon, so the place is read once a second for 40 seconds. The
    // spread shows that he passes.
    for (int second = 0; second < 40; ++second) {
        warmest = std::max(warmest, sceneCelsius(path, kNoon + second));
        coolest = std::min(coolest, sceneCelsius(path, kNoon + second));
    }
    EXPECT_GT(warmest - coolest, 5);
    EXPECT_DOUBLE_EQ(sceneCelsius(hottestPlace(), kNoon), sceneCelsius(hottestPlace(), kNoon + 7));
}

TEST(ThermalRules, AChannelKeepsItsManualRulesUpToItsLimit)
{
    ThermalRules rules;
    for (std::size_t i = 0; i < ThermalRules::kMaxManualRules; ++i)
        ASSERT_FALSE(addPointRule(rules, {0.1, 0.1}));
    // The functions return an error code, which is false on success. This point is valid and is
    // refused only for want of room.
    EXPECT_EQ(addPointRule(rules, {0.2, 0.2}), kNoMoreRules);
    // The list is still full, yet the answer is about the point: its position is checked before
    // the limit.
    EXPECT_EQ(addPointRule(rules, {1.5, 0.2}), Bedrock::Error::kInvalidParameter);

    ASSERT_FALSE(deleteManualRule(rules, 3));
    EXPECT_EQ(deleteManualRule(rules, 3), Bedrock::Error::kInvalidParameter);
    ASSERT_FALSE(addPointRule(rules, {0.3, 0.3}));
    // The new rule takes the freed id but goes to the end of the list, so the list isn't sorted by
    // id.
    EXPECT_EQ(rules.manual.back().id, 3) << "the lowest free id";

    ManualRule off = rules.manual.front();
    off.enabled = false;
    // Putting a rule that isn't enabled takes it out of the list, which frees its place.
    ASSERT_FALSE(putManualRule(rules, off));
    EXPECT_EQ(rules.manual.size(), ThermalRules::kMaxManualRules - 1);
}

} // namespace
