#include "PreviewFixture.h"

#include <devices/Thermal.h>

#include <QPolygonF>

#include <atomic>
#include <cstring>

using namespace Bedrock::Error;

namespace {

/// The frames that a thermometric data callback received.
struct Frames {
    std::mutex mutex;
    std::vector<LiveCore::THERMOMETRY_FRAME> received;
    std::vector<unsigned> lengths;

    static void receive(long /*port*/, LiveCore::AdditionDataInfo* info, void* user)
    {
        auto& self = *static_cast<Frames*>(user);
        LiveCore::THERMOMETRY_FRAME frame;
        std::memcpy(&frame, info->pData, sizeof frame);
        const std::lock_guard lock(self.mutex);
        self.received.push_back(frame);
        self.lengths.push_back(info->dataLength);
    }

    std::size_t count()
    {
        const std::lock_guard lock(mutex);
        return received.size();
    }
};

class Thermometry : public PreviewFixture {
protected:
    void playThermal()
    {
        changeChannel([](devices::ChannelSpec& channel) { channel.isThermal = true; });
        play();
    }

    bool registerFrames(Frames& frames)
    {
        return preview.RegisterThermometricDataFun(preview.GetPlayPort(), &Frames::receive, &frames);
    }
};

QPolygonF outlineIn(const LiveCore::THERMOMETRY_RULE& rule, QSizeF picture)
{
    QPolygonF outline;
    for (int i = 0; i < rule.pointCount; ++i)
        outline << QPointF(rule.points[i].x * picture.width() / 1000, rule.points[i].y * picture.height() / 1000);
    return outline;
}

TEST_F(Thermometry, TheHottestRuleOutlinesTheBrightestPartOfThePicture)
{
    playThermal();
    Frames frames;
    ASSERT_TRUE(registerFrames(frames));
    ASSERT_TRUE(test::waitUntil([&] { return frames.count() >= 2; }));
    LiveCore::THERMOMETRY_FRAME frame;
    {
        const std::lock_guard lock(frames.mutex);
        frame = frames.received.back();
        EXPECT_THAT(frames.lengths, testing::Each(8540U));
    }
    ASSERT_EQ(frame.ruleCount, 4);
    const auto* hottest = std::max_element(std::begin(frame.rules), std::begin(frame.rules) + frame.ruleCount,
                                           [](const auto& a, const auto& b) { return a.maximum < b.maximum; });
    EXPECT_EQ(hottest->type, LiveCore::THERMOMETRY_RULE::AreaRule);

    const QImage picture = window.grab().toImage();
    QPoint brightest;
    for (int y = picture.height() / 4; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) > qGray(picture.pixel(brightest)))
                brightest = {x, y};
        }
    }
    EXPECT_TRUE(outlineIn(*hottest, picture.size()).containsPoint(brightest, Qt::OddEvenFill))
        << brightest.x() << ", " << brightest.y();
}

TEST_F(Thermometry, AnswersTheTemperatureOfAPlaceOnlyWhereTheStreamCarriesIt)
{
    AvBridge::TemperatureData reading;
    EXPECT_FALSE(preview.GetTemperatureData(reading, 320, 180, 0.5F, 0.5F));
    EXPECT_EQ(GetLastError(), kNotPreviewing);

    play();
    Frames frames;
    EXPECT_FALSE(registerFrames(frames));
    EXPECT_EQ(GetLastError(), kNotSupported);
    EXPECT_FALSE(preview.GetTemperatureData(reading, 320, 180, 0.5F, 0.5F));
    preview.StopPreview();

    playThermal();
    EXPECT_FALSE(preview.RegisterThermometricDataFun(preview.GetPlayPort() + 1, &Frames::receive, &frames));
    EXPECT_EQ(GetLastError(), kInvalidParameter);

    const QPointF hot = devices::hottestPlace();
    const QPointF cold = devices::coldestPlace();
    ASSERT_TRUE(
        preview.GetTemperatureData(reading, 320, 180, static_cast<float>(hot.x()), static_cast<float>(hot.y())));
    EXPECT_EQ(reading.show, 1);
    EXPECT_EQ(reading.ruleType, AvBridge::TemperatureData::PointRule);
    EXPECT_GT(reading.current, 80);
    ASSERT_TRUE(
        preview.GetTemperatureData(reading, 320, 180, static_cast<float>(cold.x()), static_cast<float>(cold.y())));
    EXPECT_LT(reading.current, -5);
    EXPECT_FALSE(preview.GetTemperatureData(reading, 320, 180, 1.5F, 0.5F));

    device().features(device().spec().channels.front().number)->thermometry.adjust([](devices::ThermalRules& rules) {
        rules.pixelTemperatures = false;
    });
    EXPECT_FALSE(preview.GetTemperatureData(reading, 320, 180, 0.5F, 0.5F));
    EXPECT_EQ(GetLastError(), kNotSupported);
}

// The receivers go as soon as they are let go of, so a late call would be caught by the address sanitizer.
TEST_F(Thermometry, NoFrameComesOnceTheCallbackIsTakenAwayOrThePreviewStops)
{
    playThermal();
    auto frames = std::make_unique<Frames>();
    ASSERT_TRUE(registerFrames(*frames));
    ASSERT_TRUE(test::waitUntil([&] { return frames->count() > 0; }));
    ASSERT_TRUE(preview.RegisterThermometricDataFun(preview.GetPlayPort(), nullptr, nullptr));
    frames.reset();

    frames = std::make_unique<Frames>();
    ASSERT_TRUE(registerFrames(*frames));
    ASSERT_TRUE(test::waitUntil([&] { return frames->count() > 0; }));
    preview.StopPreview();
    frames.reset();
    EXPECT_FALSE(preview.RegisterThermometricDataFun(preview.GetPlayPort(), &Frames::receive, nullptr));
}

} // namespace
